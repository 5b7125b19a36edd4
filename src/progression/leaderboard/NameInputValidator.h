#pragma once

#include <string_view>

namespace vyr::fakeleaderboard {

/// The rules of a player's shown name: letters and digits only (ASCII), 4 to 12 of them.
class NameInputValidator {
public:
    static constexpr int MIN_LENGTH = 4;
    static constexpr int MAX_LENGTH = 12;

    /// The character typed after `text`, or 0 when it is refused: only letters and digits,
    /// and only while the text holds at most `MAX_LENGTH` characters (so one too many can be
    /// typed, and OK stays off until it is deleted).
    static char ValidateInput(std::string_view text, char typed);
    /// A name that may be stored and shown.
    static bool IsValidName(std::string_view name);
};

}  // namespace vyr::fakeleaderboard
