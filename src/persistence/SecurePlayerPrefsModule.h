#pragma once

#include "persistence/PreferenceModule.h"
#include "persistence/SecurityPlayerPrefs.h"

namespace vyr {

/// The encrypted data service: every value goes through `SecurityPlayerPrefs` (hashed key
/// names, AES-256 values with an MD5 integrity suffix). Absent, undecryptable, truncated or
/// altered values read as the default; `HasKey` is true only for a readable non-empty value.
using SecurePlayerPrefsModule = PreferenceModule<SecurityPlayerPrefs>;

}  // namespace vyr
