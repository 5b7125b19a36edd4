#pragma once

#include <string>
#include <string_view>

#include "persistence/PreferenceModule.h"

namespace vyr {

/// The process-wide preference store (`PlayerPrefs`) with values stored as they are.
struct PlainPlayerPrefs {
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static bool HasKey(std::string_view key);
    static bool Save();
};

/// The plain data service: values and JSON text stored as they are in the process-wide
/// preference store.
using PlayerPrefsModule = PreferenceModule<PlainPlayerPrefs>;

}  // namespace vyr
