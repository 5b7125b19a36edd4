/*
 * Forwards each typed read, write, key check and save, with its arguments unchanged, to whatever
 * store is bound at that moment. The store is looked up anew on every call and no reference is
 * kept, so a rebinding takes effect with the next call. No setter saves; committing is the
 * caller's step.
 */
#include "persistence/PlayerPrefsModule.h"

#include "persistence/PlayerPrefs.h"

namespace vyr {

void PlainPlayerPrefs::SetInt(std::string_view key, int value) {
    PlayerPrefs::Store().SetInt(key, value);
}

void PlainPlayerPrefs::SetFloat(std::string_view key, float value) {
    PlayerPrefs::Store().SetFloat(key, value);
}

void PlainPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::Store().SetString(key, value);
}

int PlainPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefs::Store().GetInt(key, defaultValue);
}

float PlainPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::Store().GetFloat(key, defaultValue);
}

std::string PlainPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::Store().GetString(key, defaultValue);
}

bool PlainPlayerPrefs::HasKey(std::string_view key) {
    return PlayerPrefs::Store().HasKey(key);
}

bool PlainPlayerPrefs::Save() {
    return PlayerPrefs::Store().Save();
}

}  // namespace vyr
