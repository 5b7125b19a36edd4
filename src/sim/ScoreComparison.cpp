/*
 * Reads two score tables, summarises each as a distribution and builds a text report with one
 * column per table. Welch's test on the raw scores then supplies the closing verdict. The report
 * is left untouched when either table cannot be read.
 */
#include "sim/ScoreComparison.h"

#include <cstdio>
#include <vector>

#include "sim/ResultsCsv.h"
#include "sim/SimSummary.h"
#include "sim/Statistics.h"

namespace vyr {

namespace {

std::string Row(const char* label, double a, double b, int decimals) {
    char text[160];
    // Each * takes its precision from the argument before the value. The widths 10, 14 and 14
    // match the heading line in Compare, which keeps the columns aligned.
    std::snprintf(text, sizeof text, "%-10s %14.*f %14.*f\n", label, decimals, a, decimals, b);
    return text;
}

}  // namespace

bool ScoreComparison::Compare(const std::filesystem::path& a, const std::filesystem::path& b,
                              std::string& report, std::string& error) {
    std::vector<double> first, second;
    if (!ResultsCsv::ReadScores(a, first, error) || !ResultsCsv::ReadScores(b, second, error)) {
        return false;
    }
    const Distribution da = Distribution::Of(first);
    const Distribution db = Distribution::Of(second);
    char text[400];
    std::snprintf(text, sizeof text, "%-10s %14s %14s\n", "score", "A", "B");
    report = text;
    report += "A: " + a.string() + "\nB: " + b.string() + "\n";
    report += Row("games", double(first.size()), double(second.size()), 0);
    report += Row("mean", da.mean, db.mean, 1);
    report += Row("sd", da.standardDeviation, db.standardDeviation, 1);
    report += Row("p10", da.p10, db.p10, 1);
    report += Row("median", da.median, db.median, 1);
    report += Row("p90", da.p90, db.p90, 1);
    report += Row("max", da.max, db.max, 1);
    const Statistics::MeanDifference d = Statistics::Welch(first, second);
    // Too few games is not a failure: the plain difference is still reported and the result is
    // true.
    if (!d.valid) {
        report += "difference of means (B - A): " + std::to_string(db.mean - da.mean) +
                  " (too few games for a confidence interval: two per table at least)\n";
        return true;
    }
    // The verdict needs the whole interval on one side of 0: [3.2, 18.0] is clear, while [-1.5,
    // 9.0] is not. An end exactly at 0 does not count as clear.
    const bool clear = d.low > 0.0 || d.high < 0.0;
    std::snprintf(text, sizeof text,
                  "difference of means (B - A): %.1f, 95%% confidence interval [%.1f, %.1f] "
                  "(Welch, %.1f degrees of freedom): %s\n",
                  d.difference, d.low, d.high, d.degreesOfFreedom,
                  clear ? (d.difference > 0.0 ? "B scores higher" : "B scores lower")
                        : "no clear difference");
    report += text;
    return true;
}

}  // namespace vyr
