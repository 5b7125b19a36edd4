#pragma once

#include "persistence/EncryptionSettings.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SecurityPlayerPrefs.h"

namespace vyr::test {

/// Secrets used by the tests only; the game's come from its settings.
inline constexpr const char* TEST_KEY_NAME_PASSWORD = "00112233445566778899aabbccddeeff";
inline constexpr const char* TEST_CIPHER_PASSWORD = "ffeeddccbbaa99887766554433221100";
inline constexpr const char* TEST_SALT_HEX = "0123456789abcdef";

inline EncryptionSettings TestEncryptionSettings() {
    EncryptionSettings settings;
    settings.keyNamePassword = TEST_KEY_NAME_PASSWORD;
    settings.cipherPassword = TEST_CIPHER_PASSWORD;
    settings.derivationSalt = *EncryptionSettings::ParseSalt(TEST_SALT_HEX);
    return settings;
}

/// A fresh in-memory preference store and configured encryption for one test.
inline PreferenceStore& UseFreshStore() {
    SecurityPlayerPrefs::Configure(TestEncryptionSettings());
    return PlayerPrefs::Bind(PreferenceStore::InMemory());
}

}  // namespace vyr::test
