#pragma once

#include <optional>
#include <string_view>

namespace vyr {

/// The keys the game and its developer shortcuts read. Letters and digits are their own names
/// ("A", "7"); the others are named below ("Left", "Space", "Escape", ...). The window runner
/// maps its platform's key codes onto these; keys without a mapping are not fed.
// clang-format off
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Left, Right, Up, Down,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  ///< number of codes; not a key
};
// clang-format on

/// The name of a key ("Left", "O", "5", "F3"); empty for `None` and out-of-range values.
std::string_view KeyName(KeyCode key);
/// The key of a name, ignoring letter case ("escape", "Esc", "Enter" and "Return" included);
/// nothing for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace vyr
