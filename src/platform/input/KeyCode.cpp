/*
 * Translates between key codes and their names through one table indexed by the code's numeric
 * value. KeyName reads it directly, while KeyFromName searches it without regard to case, after
 * trying two aliases that KeyName never returns.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace vyr {
namespace {

// The order must match the KeyCode enum, since position is the only link between them. "A" is
// entry 1 and "0" is entry 27, so "7" maps to code 34.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> NAMES = {
    "",           "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "0",          "1",           "2",
    "3",          "4",           "5",
    "6",          "7",           "8",
    "9",          "Left",        "Right",
    "Up",         "Down",        "Space",
    "Return",     "Escape",      "Backspace",
    "Tab",        "Delete",      "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because std::tolower is undefined for negative values, which a
        // plain char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    int index = static_cast<int>(key);
    if (index <= 0 || index >= static_cast<int>(KeyCode::Count)) return {};
    return NAMES[index];
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Common alternative spellings seen in scripts and key bindings.
    if (EqualsIgnoreCase(name, "Esc")) return KeyCode::Escape;
    if (EqualsIgnoreCase(name, "Enter")) return KeyCode::Return;
    // Starts at 1 to skip the nameless entry 0, so None is never a result.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        if (EqualsIgnoreCase(name, NAMES[i])) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace vyr
