#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

/// One command line of an automation script: its name, its arguments split on blanks, and its
/// line number in the file (1-based) for error messages.
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

/// A parsed automation script: one command per line, blank lines and text after '#' ignored.
struct Script {
    std::vector<ScriptLine> lines;

    /// Splits the text into lines; never fails (commands are checked when they run).
    static Script Parse(std::string_view text);
    /// Reads and parses a file; nothing (and an error text in `error`) when it cannot be read.
    static std::optional<Script> Load(const std::filesystem::path& file, std::string& error);
};

/// Reads argument `index` of a line as a number: nothing when it is missing or not a finite
/// number in its entirety.
std::optional<double> ScriptNumber(const ScriptLine& line, std::size_t index);

}  // namespace vyr
