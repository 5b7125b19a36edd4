/*
 * Implements the data service by forwarding to the static `SecurityPlayerPrefs`, so all instances
 * share the same keys. Only booleans are converted here, to an int.
 */
#include "persistence/SecurePlayerPrefsModule.h"

#include "persistence/SecurityPlayerPrefs.h"

namespace vyr {

void SecurePlayerPrefsModule::SetInt(std::string_view key, int value) {
    SecurityPlayerPrefs::SetInt(key, value);
}

void SecurePlayerPrefsModule::SetBool(std::string_view key, bool value) {
    SecurityPlayerPrefs::SetInt(key, value ? 1 : 0);
}

void SecurePlayerPrefsModule::SetFloat(std::string_view key, float value) {
    SecurityPlayerPrefs::SetFloat(key, value);
}

void SecurePlayerPrefsModule::SetString(std::string_view key, std::string_view value) {
    SecurityPlayerPrefs::SetString(key, value);
}

int SecurePlayerPrefsModule::GetInt(std::string_view key, int defaultValue) {
    return SecurityPlayerPrefs::GetInt(key, defaultValue);
}

bool SecurePlayerPrefsModule::GetBool(std::string_view key, bool defaultValue) {
    // -1 marks an absent or unreadable value, which works because `SetBool` writes only 0 or 1. A
    // 5 stored through `SetInt` reads as true, but a stored -1 reads as the default.
    int stored = GetInt(key, -1);
    if (stored == -1) return defaultValue;
    return stored != 0;
}

float SecurePlayerPrefsModule::GetFloat(std::string_view key, float defaultValue) {
    return SecurityPlayerPrefs::GetFloat(key, defaultValue);
}

std::string SecurePlayerPrefsModule::GetString(std::string_view key,
                                               std::string_view defaultValue) {
    return SecurityPlayerPrefs::GetString(key, defaultValue);
}

bool SecurePlayerPrefsModule::Save() {
    // Commits the whole store, which also holds the plain `PlayerPrefs` keys.
    return SecurityPlayerPrefs::Save();
}

void SecurePlayerPrefsModule::Load(std::function<void(bool)>) {}

bool SecurePlayerPrefsModule::HasKey(std::string_view key) {
    return SecurityPlayerPrefs::HasKey(key);
}

}  // namespace vyr
