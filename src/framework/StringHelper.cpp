/*
 * Caches decimal texts by number and cuts marked spans out of strings. The span functions find the
 * first start marker and look for the end marker only after it, so an earlier end marker is
 * ignored.
 */
#include "framework/StringHelper.h"

#include <unordered_map>

namespace vyr {

namespace {

// Node-based, so references to the texts survive rehashing.
std::unordered_map<int, std::string>& s_MapNumber() {
    static std::unordered_map<int, std::string> map;
    return map;
}

}  // namespace

const std::string& StringHelper::GetNumber(int n) {
    auto& map = s_MapNumber();
    auto it = map.find(n);
    // Nothing erases entries, so the map grows by one text per distinct n.
    if (it == map.end()) it = map.emplace(n, std::to_string(n)).first;
    return it->second;
}

std::string StringHelper::GetBetweenString(std::string_view text, std::string_view start,
                                           std::string_view end, bool includeStartEnd) {
    std::size_t s = text.find(start);
    if (s == std::string_view::npos) return {};
    std::size_t afterStart = s + start.size();
    std::size_t e = end.empty() ? text.size() : text.find(end, afterStart);
    if (e == std::string_view::npos) return {};
    // For "x[ab]y" with "[" and "]", s is 1 and e is 4, so the length is 4 + 1 - 1 = 4: "[ab]".
    if (includeStartEnd) return std::string(text.substr(s, e + end.size() - s));
    return std::string(text.substr(afterStart, e - afterStart));
}

std::string StringHelper::RemoveBetweenString(std::string_view text, std::string_view start,
                                              std::string_view end) {
    std::size_t s = text.find(start);
    if (s == std::string_view::npos) return std::string(text);
    // An empty end matches right here, so only the start marker is removed, unlike in
    // GetBetweenString.
    std::size_t e = text.find(end, s + start.size());
    if (e == std::string_view::npos) return std::string(text);
    std::string result(text.substr(0, s));
    result.append(text.substr(e + end.size()));
    return result;
}

std::string StringHelper::RemoveBetweenParenthesis(std::string_view text) {
    return RemoveBetweenString(text, "(", ")");
}

}  // namespace vyr
