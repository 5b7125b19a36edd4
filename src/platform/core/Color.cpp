/*
 * Turns text into colours, either from a fixed table of names or from hex digits. `Parse` looks
 * through the names first and hands whatever is left to `FromHex`, so it accepts everything
 * `FromHex` does. Text that fits neither gives an empty optional instead of a default colour.
 */
#include "platform/core/Color.h"

#include <array>
#include <utility>

namespace vyr {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Negative, so that a bad character cannot be mistaken for the digit 0.
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Either length is even, so the loop below can read its digits in pairs without running past
    // the end.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts opaque and is replaced only when eight digits are given. "#FF8000" becomes 255,
    // 128, 0, 255.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Rgba8(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Color>, 24> kNames{{
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"clear", {0, 0, 0, 0}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"teal", {0, 0.5f, 0.5f, 1}},
    }};
    for (const auto& [name, color] : kNames) {
        // The match is exact: "Red" or " red" is not a name, and fails as hex too.
        if (name == text) return color;
    }
    return FromHex(text);
}

}  // namespace vyr
