/*
 * Forwards typed reads and writes to the store that PlayerPrefs holds. The store is looked up on
 * each call rather than kept, so one bound later is picked up at once. Booleans travel as
 * integers, and floats are checked when read.
 */
#include "persistence/PlayerPrefsModule.h"

#include <cmath>

#include "persistence/PlayerPrefs.h"

namespace vyr {

void PlayerPrefsModule::SetInt(std::string_view key, int value) {
    PlayerPrefs::Store().SetInt(key, value);
}

void PlayerPrefsModule::SetBool(std::string_view key, bool value) {
    PlayerPrefs::Store().SetInt(key, value ? 1 : 0);
}

void PlayerPrefsModule::SetFloat(std::string_view key, float value) {
    PlayerPrefs::Store().SetFloat(key, value);
}

void PlayerPrefsModule::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::Store().SetString(key, value);
}

int PlayerPrefsModule::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefs::Store().GetInt(key, defaultValue);
}

bool PlayerPrefsModule::GetBool(std::string_view key, bool defaultValue) {
    // SetBool writes 0 or 1, which leaves -1 free to mean that nothing is stored. Other non-zero
    // integers read as true.
    int stored = GetInt(key, -1);
    if (stored == -1) return defaultValue;
    return stored != 0;
}

float PlayerPrefsModule::GetFloat(std::string_view key, float defaultValue) {
    float stored = PlayerPrefs::Store().GetFloat(key, defaultValue);
    // A stored NaN or infinity is replaced by the default so that it doesn't spread into the
    // caller's arithmetic.
    return std::isfinite(stored) ? stored : defaultValue;
}

std::string PlayerPrefsModule::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::Store().GetString(key, defaultValue);
}

bool PlayerPrefsModule::Save() {
    return PlayerPrefs::Store().Save();
}

void PlayerPrefsModule::Load(std::function<void(bool)>) {}

bool PlayerPrefsModule::HasKey(std::string_view key) {
    return PlayerPrefs::Store().HasKey(key);
}

}  // namespace vyr
