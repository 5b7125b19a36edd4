#pragma once

#include <filesystem>
#include <string>

namespace vyr {

/// Two simulation tables side by side: games, mean, standard deviation, p10, median, p90 and
/// max score of each, then the difference of the means (B - A) with its 95 % confidence
/// interval by Welch's t, and whether that interval excludes 0.
class ScoreComparison {
public:
    /// The report; false with `error` (one line naming the file) when a table cannot be read.
    static bool Compare(const std::filesystem::path& a, const std::filesystem::path& b,
                        std::string& report, std::string& error);
};

}  // namespace vyr
