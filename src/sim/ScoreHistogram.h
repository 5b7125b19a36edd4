#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vyr {

/// The picture of a score distribution: a bar chart of the scores with the 10th percentile,
/// the median and the 90th percentile (and the mean) marked and labelled, drawn with Cairo.
class ScoreHistogram {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;

    /// Writes the PNG whole or not at all; false with `error`. `title` heads the chart.
    static bool Write(const std::filesystem::path& file, const std::vector<double>& scores,
                      const std::string& title, std::string& error);
    /// The bin counts the chart draws: `bins` equal bins from 0 to the top score (rounded up).
    static std::vector<int> Bins(const std::vector<double>& scores, int bins, double& binWidth);
};

}  // namespace vyr
