#pragma once

#include <vector>

namespace vyr {

/// Plain statistics of a sample, for the simulator's reports.
namespace Statistics {

double Mean(const std::vector<double>& values);
/// Sample variance (n - 1); 0 for fewer than two values.
double Variance(const std::vector<double>& values);
/// The q-quantile (0..1) by linear interpolation between order statistics; 0 when empty.
double Quantile(std::vector<double> values, double q);
double Max(const std::vector<double>& values);

/// The two-sided 95 % critical value of Student's t with `df` degrees of freedom.
double StudentT975(double df);

/// Welch's comparison of two means: the difference b - a, its 95 % confidence interval and the
/// Welch-Satterthwaite degrees of freedom. Needs two values in each sample (else `valid` false).
struct MeanDifference {
    bool valid = false;
    double difference = 0.0;
    double low = 0.0;
    double high = 0.0;
    double degreesOfFreedom = 0.0;
};
MeanDifference Welch(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace Statistics

}  // namespace vyr
