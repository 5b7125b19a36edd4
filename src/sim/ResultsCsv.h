#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sim/GameResult.h"

namespace vyr {

/// The per-game table of a simulation: one header row, then one row per game in game order.
class ResultsCsv {
public:
    static std::string Format(const std::vector<GameResult>& results);
    /// Writes the table whole or not at all; false with `error`.
    static bool Write(const std::filesystem::path& file, const std::vector<GameResult>& results,
                      std::string& error);
    /// The "score" column of a table written by `Write` (or any CSV with such a column).
    /// False with `error` naming the file and line for a missing or unreadable file, a missing
    /// column, a row that is cut short or holds no number there, or no rows at all.
    static bool ReadScores(const std::filesystem::path& file, std::vector<double>& scores,
                           std::string& error);
};

}  // namespace vyr
