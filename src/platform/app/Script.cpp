/*
 * Turns script text into numbered command lines by cutting at newlines, dropping comments and
 * splitting on white space, and reads single arguments as numbers on demand.
 */
#include "platform/app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vyr {

Script Script::Parse(std::string_view text) {
    Script script;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        // Counted before blank lines are skipped, so the numbers match the file.
        ++number;
        start = end + 1;
        if (std::size_t hash = raw.find('#'); hash != std::string_view::npos)
            raw = raw.substr(0, hash);
        std::istringstream words{std::string(raw)};
        ScriptLine line{number, {}, {}};
        // Extraction treats a carriage return as white space, so Windows line endings leave no
        // trace in the words.
        if (!(words >> line.command)) continue;
        for (std::string word; words >> word;) line.args.push_back(word);
        script.lines.push_back(std::move(line));
    }
    return script;
}

std::optional<Script> Script::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script '" + file.string() + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::optional<double> ScriptNumber(const ScriptLine& line, std::size_t index) {
    if (index >= line.args.size()) return std::nullopt;
    const std::string& text = line.args[index];
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "1.5s" stops at the "s" and gives nothing. The finite test
    // is needed because from_chars accepts "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace vyr
