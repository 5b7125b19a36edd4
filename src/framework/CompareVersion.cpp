/*
 * Turns both texts into arrays of four ints, with -1 for what is missing, and compares them from
 * the left. The five predicates each test the sign of one Compare result. Since an unreadable text
 * makes them all false, a false IsHigher does not imply IsLowerOrEqual.
 */
#include "framework/CompareVersion.h"

#include <charconv>
#include <string>

#include "platform/core/Log.h"

namespace vyr {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseComponent(std::string_view part) {
    if (part.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars reports an overflow as an error, stops early at a stray character as in "3b", and
    // accepts a minus sign, so all three are tested.
    if (error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::array<int, 4>> CompareVersion::Parse(std::string_view version) {
    std::string_view rest = Trim(version);
    std::array<int, 4> parts{-1, -1, -1, -1};
    int count = 0;
    while (true) {
        std::size_t dot = rest.find('.');
        // A fifth component, as in "1.2.3.4.5", is refused here before it could be written past
        // the array.
        if (count == 4) return std::nullopt;
        // Without a dot, substr takes the whole rest. A trailing dot, as in "1.2.", leaves an
        // empty part, which ParseComponent refuses.
        std::optional<int> value = ParseComponent(rest.substr(0, dot));
        if (!value) return std::nullopt;
        parts[count++] = *value;
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return parts;
}

std::optional<int> CompareVersion::Compare(std::string_view version,
                                           std::string_view compareVersion) {
    auto a = Parse(version);
    auto b = Parse(compareVersion);
    if (!a || !b) {
        // When both texts are unreadable, only the first is named.
        Log::Error("CompareVersion: not a version: \"" + std::string(a ? compareVersion : version) +
                   "\"");
        return std::nullopt;
    }
    // Components compare as numbers: 1.10 against 1.9 differs at index 1, where 10 > 9 gives 1.
    for (int i = 0; i < 4; ++i) {
        if ((*a)[i] != (*b)[i]) return (*a)[i] < (*b)[i] ? -1 : 1;
    }
    return 0;
}

bool CompareVersion::IsHigher(std::string_view v, std::string_view c) {
    auto r = Compare(v, c);
    return r && *r > 0;
}

bool CompareVersion::IsLower(std::string_view v, std::string_view c) {
    auto r = Compare(v, c);
    return r && *r < 0;
}

bool CompareVersion::IsEqual(std::string_view v, std::string_view c) {
    auto r = Compare(v, c);
    return r && *r == 0;
}

bool CompareVersion::IsHigherOrEqual(std::string_view v, std::string_view c) {
    auto r = Compare(v, c);
    return r && *r >= 0;
}

bool CompareVersion::IsLowerOrEqual(std::string_view v, std::string_view c) {
    auto r = Compare(v, c);
    return r && *r <= 0;
}

}  // namespace vyr
