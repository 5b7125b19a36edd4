/*
 * Checks how deep a JSON text nests, parses it, and writes values back as text. Both parse
 * functions go through one template, which scans for depth first and calls the library only on a
 * text that passes, then turns the library's exceptions into an empty result and a message.
 */
#include "platform/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace vyr {

namespace {

std::string DepthError() {
    return "nests arrays and objects deeper than " + std::to_string(JsonText::MAX_DEPTH) +
           " levels";
}

template <class Json>
std::optional<Json> ParseBounded(std::string_view text, std::string* error) {
    if (JsonText::NestsDeeperThan(text, JsonText::MAX_DEPTH)) {
        if (error) *error = DepthError();
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const typename Json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace

// Brackets inside strings are skipped. With a limit of 2, `[[1],[2]]` peaks at 2 and passes, while
// `[[[` returns true at its third bracket.
bool JsonText::NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped character is consumed whatever it is, so `\"` does not end the string but
            // the quote after `\\` does.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored; a negative depth would let later openers nest
            // past the limit uncounted.
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string* error) {
    return ParseBounded<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> JsonText::ParseOrdered(std::string_view text,
                                                             std::string* error) {
    return ParseBounded<nlohmann::ordered_json>(text, error);
}

std::string JsonText::Write(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vyr
