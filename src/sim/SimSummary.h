#pragma once

#include <string>
#include <vector>

#include "sim/GameResult.h"

namespace vyr {

/// The distribution of one number over the games.
struct Distribution {
    double mean = 0.0;
    double median = 0.0;
    double p10 = 0.0;
    double p90 = 0.0;
    double max = 0.0;
    double standardDeviation = 0.0;

    static Distribution Of(const std::vector<double>& values);
};

/// The statistics of a simulation run: what a designer reads to compare two configurations.
/// Computed from the records alone, so it is the same for the same games however they were
/// spread over processes.
struct SimSummary {
    int games = 0;
    Distribution score;
    Distribution merges;
    Distribution drops;
    Distribution gameSeconds;
    Distribution hammers;
    long long totalHammers = 0;
    /// reachedShare[t]: the share of games whose highest fruit was kind t or higher (t >= 1).
    std::vector<double> reachedShare;
    int highestFruit = 0;
    int capped = 0;
    int stuck = 0;

    static SimSummary Of(const std::vector<GameResult>& results);
    /// The report as printed: a heading line with the run's description, then one line per
    /// figure.
    std::string Format(const std::string& heading) const;
};

}  // namespace vyr
