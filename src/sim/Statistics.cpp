/*
 * Computes sample statistics and, on top of them, a confidence interval for the difference of two
 * means. Welch takes means and variances of both samples and scales the standard error by a
 * critical value, which StudentT975 finds by searching the t distribution; that distribution is
 * evaluated through the incomplete beta function. Nothing is kept between calls, and samples too
 * small for a figure give 0 or an invalid result instead of a division by zero.
 */
#include "sim/Statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vyr::Statistics {

namespace {

// Continued fraction of the regularised incomplete beta function (modified Lentz).
double BetaFraction(double a, double b, double x) {
    constexpr int MAX_TERMS = 300;
    constexpr double EPSILON = 1e-14;
    constexpr double TINY = 1e-300;
    double c = 1.0;
    double d = 1.0 - (a + b) * x / (a + 1.0);
    // TINY stands in for a denominator that has vanished, so the recurrence goes on instead of
    // dividing by zero.
    d = 1.0 / (std::fabs(d) < TINY ? TINY : d);
    double h = d;
    for (int m = 1; m <= MAX_TERMS; ++m) {
        const double m2 = 2.0 * m;
        double term = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
        d = 1.0 + term * d;
        d = 1.0 / (std::fabs(d) < TINY ? TINY : d);
        c = 1.0 + term / (std::fabs(c) < TINY ? TINY : c);
        h *= d * c;
        term = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
        d = 1.0 + term * d;
        d = 1.0 / (std::fabs(d) < TINY ? TINY : d);
        c = 1.0 + term / (std::fabs(c) < TINY ? TINY : c);
        const double step = d * c;
        h *= step;
        // Once a full even and odd step multiplies the result by almost exactly 1, further terms
        // change nothing.
        if (std::fabs(step - 1.0) < EPSILON) break;
    }
    return h;
}

double IncompleteBeta(double a, double b, double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    // Built from logarithms because the gamma values themselves overflow for large samples.
    const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                  a * std::log(x) + b * std::log1p(-x));
    // The fraction converges fast only for x below this point; above it the symmetry I_x(a, b) = 1
    // - I_(1-x)(b, a) moves the work back into the fast range.
    if (x < (a + 1.0) / (a + b + 2.0)) return front * BetaFraction(a, b, x) / a;
    return 1.0 - front * BetaFraction(b, a, 1.0 - x) / b;
}

// P(T <= t) for Student's t with df degrees of freedom, t >= 0.
double StudentCdf(double t, double df) {
    const double x = df / (df + t * t);
    // At t = 0, x is 1 and the result 0.5; as t grows, x falls towards 0 and the result rises
    // towards 1.
    return 1.0 - 0.5 * IncompleteBeta(0.5 * df, 0.5, x);
}

}  // namespace

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Variance(const std::vector<double>& values) {
    if (values.size() < 2) return 0.0;
    const double mean = Mean(values);
    double sum = 0.0;
    for (double v : values) sum += (v - mean) * (v - mean);
    return sum / static_cast<double>(values.size() - 1);
}

// Takes its own copy because it sorts. For {10, 20, 30, 40} and q = 0.9 the position is 2.7, so
// the result lies 0.7 of the way from 30 to 40: 37.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double position = std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At q = 1 there is no item above the last, so both ends are the same one.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * fraction;
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double StudentT975(double df) {
    // Written as a negation so that NaN is turned away as well as zero and negatives.
    if (!(df > 0.0)) return 0.0;
    double low = 0.0;
    double high = 1000.0;
    // Bisection on a rising function: 200 halvings shrink the bracket of 1000 far below double
    // precision. Results cannot exceed 1000.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (StudentCdf(mid, df) < 0.975 ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

MeanDifference Welch(const std::vector<double>& a, const std::vector<double>& b) {
    MeanDifference result;
    if (a.size() < 2 || b.size() < 2) return result;
    const double na = static_cast<double>(a.size());
    const double nb = static_cast<double>(b.size());
    const double va = Variance(a) / na;
    const double vb = Variance(b) / nb;
    result.valid = true;
    result.difference = Mean(b) - Mean(a);
    const double se = std::sqrt(va + vb);
    // Both samples are constant: the interval shrinks to a point, and the formula below would
    // divide 0 by 0.
    if (se == 0.0) {
        result.low = result.high = result.difference;
        result.degreesOfFreedom = na + nb - 2.0;
        return result;
    }
    // For {1, 3} and {5, 9}, va = 1 and vb = 4, so this gives 25 / (1 + 16), about 1.47; it need
    // not be whole.
    result.degreesOfFreedom = (va + vb) * (va + vb) / (va * va / (na - 1.0) + vb * vb / (nb - 1.0));
    const double margin = StudentT975(result.degreesOfFreedom) * se;
    result.low = result.difference - margin;
    result.high = result.difference + margin;
    return result;
}

}  // namespace vyr::Statistics
