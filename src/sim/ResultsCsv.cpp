/*
 * Turns game results into comma-separated text and reads the scores back out of such a table.
 * Writing builds the whole text in memory before AtomicFile stores it. Reading finds its column by
 * the header name, so other columns may differ or move, and it stops at the first bad row. Cells
 * are split at every comma, with no support for quoted ones.
 */
#include "sim/ResultsCsv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "sim/AtomicFile.h"

namespace vyr {

namespace {

// The names must stay in the order of the values in Format's row.
constexpr const char* HEADER =
    "game,seed,score,merges,drops,game_seconds,frames,highest_fruit,hammers,continues_declined,"
    "end";

std::vector<std::string> SplitRow(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        cells.push_back(cell);
    }
    // getline yields nothing after a final comma, so the empty last cell is added here: "a,b,"
    // gives three cells, not two.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole cell must be the number: "12x" and "12 " fail because parsing stops before the
    // end. from_chars also accepts "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::string Quoted(const std::filesystem::path& file) {
    std::string text = "'";
    text += file.string();
    text += '\'';
    return text;
}

}  // namespace

std::string ResultsCsv::Format(const std::vector<GameResult>& results) {
    std::string text = std::string(HEADER) + "\n";
    char row[256];
    for (const GameResult& r : results) {
        // The casts make the 64-bit values match %llu and %lld on platforms where those integer
        // types are plain long.
        std::snprintf(row, sizeof row, "%d,%llu,%d,%d,%d,%.3f,%lld,%d,%d,%d,%s\n", r.index,
                      static_cast<unsigned long long>(r.seed), r.score, r.merges, r.drops,
                      r.gameSeconds, static_cast<long long>(r.frames), r.highestFruit, r.hammers,
                      r.continuesDeclined, GameEndName(r.end).c_str());
        text += row;
    }
    return text;
}

bool ResultsCsv::Write(const std::filesystem::path& file, const std::vector<GameResult>& results,
                       std::string& error) {
    return AtomicFile::Write(file, Format(results), error);
}

bool ResultsCsv::ReadScores(const std::filesystem::path& file, std::vector<double>& scores,
                            std::string& error) {
    scores.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + Quoted(file);
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = Quoted(file) + " is empty";
        return false;
    }
    const std::vector<std::string> header = SplitRow(line);
    // The header size stands for "not found". If several columns are called "score", the last one
    // is used.
    std::size_t column = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "score") column = i;
    }
    if (column == header.size()) {
        error = Quoted(file) + " has no score column";
        return false;
    }
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line == "\r") continue;
        const std::vector<std::string> cells = SplitRow(line);
        double value = 0.0;
        // The size check comes first and keeps cells[column] in range. It also rejects a row cut
        // to 9 of 11 cells although its score, the third, is intact. Scores read before the bad
        // row stay in the list.
        if (cells.size() != header.size() || !ParseNumber(cells[column], value)) {
            error = Quoted(file) + " line " + std::to_string(number) +
                    ": the row is cut short or its score is not a number";
            return false;
        }
        scores.push_back(value);
    }
    if (scores.empty()) {
        error = Quoted(file) + " has no games";
        return false;
    }
    return true;
}

}  // namespace vyr
