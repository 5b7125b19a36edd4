/*
 * Formats and parses numbers with the charconv functions, which ignore the locale. The three
 * public parsers share ParseWhole, which strips a plus sign and insists that the whole text is
 * consumed.
 */
#include "persistence/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vyr {

namespace {

// "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it; stripping it would let
// the text read as -5.
std::string_view WithoutPlus(std::string_view text) {
    // from_chars refuses a leading '+', which other writers may put there.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = WithoutPlus(text);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 with `end` short
    // of the text's end.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string NumberText::Format(int64_t value) {
    return std::to_string(value);
}

std::string NumberText::Format(float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    auto value = ParseWhole<float>(text);
    // from_chars accepts "inf" and "nan" for floats.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace vyr
