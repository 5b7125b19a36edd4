/*
 * Checks a player's name twice, character by character while it is typed and as a whole before it
 * is accepted.
 */
#include "progression/leaderboard/NameInputValidator.h"

#include <algorithm>

namespace vyr::fakeleaderboard {

namespace {

bool IsLetterOrDigit(char c) {
    // Explicit ASCII ranges keep the answer independent of the locale and refuse the bytes of
    // multi-byte characters.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

char NameInputValidator::ValidateInput(std::string_view text, char typed) {
    if (!IsLetterOrDigit(typed) || int(text.size()) > MAX_LENGTH) return 0;
    return typed;
}

bool NameInputValidator::IsValidName(std::string_view name) {
    return int(name.size()) >= MIN_LENGTH && int(name.size()) <= MAX_LENGTH &&
           std::all_of(name.begin(), name.end(), IsLetterOrDigit);
}

}  // namespace vyr::fakeleaderboard
