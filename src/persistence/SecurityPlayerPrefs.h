#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/EncryptionSettings.h"
#include "platform/crypto/Crypto.h"

namespace vyr {

/// Encrypted values in the process-wide preference store (`PlayerPrefs`). A key name is stored
/// as MD5(key + key-name salt); a value as Base64(AES-256-CBC(value + MD5(value))). A stored
/// value that is absent, empty, not Base64, of the wrong length, badly padded, truncated or
/// altered reads as absent (the empty string), so every getter falls back to its default.
///
/// `Configure` must run once at start, before the first use; it derives the key-name salt, the
/// cipher key and the IV from the settings. Used unconfigured, setters write nothing and
/// getters read as absent, with an error log. Main thread only.
class SecurityPlayerPrefs {
public:
    static constexpr int keySize = 256;    ///< bits of the cipher key
    static constexpr int blockSize = 128;  ///< bits of the cipher block and IV
    static constexpr int _hashLen = 32;    ///< characters of an MD5 digest in hex
    static constexpr int DERIVATION_ITERATIONS = 1000;

    /// Derives the salt, key and IV from the secrets. The secrets themselves are not kept.
    static void Configure(const EncryptionSettings& settings);
    static bool IsConfigured();

    /// MD5 of the UTF-8 bytes in 32 lowercase hex characters.
    static std::string MakeHash(std::string_view text);
    static std::optional<Bytes> EncryptBytes(std::span<const uint8_t> plain);
    static std::optional<Bytes> DecryptBytes(std::span<const uint8_t> cipher);
    /// Base64 of the encrypted UTF-8 bytes (empty when unconfigured).
    static std::string Encrypt(std::string_view text);
    /// The text of a Base64 cipher text, or nothing when it does not decode or decrypt.
    static std::optional<std::string> Decrypt(std::string_view base64);

    /// The name under which `key` is stored in the preference store.
    static std::string StoredKeyName(std::string_view key);
    /// Writes `value` with its integrity suffix under the stored key name (not committed).
    static void SetSecurityValue(std::string_view key, std::string_view value);
    /// The value under `key`, or the empty string when absent or unreadable.
    static std::string GetSecurityValue(std::string_view key);
    /// The value of a stored (already encrypted) text, or the empty string when unreadable.
    static std::string ReadSecuredText(std::string_view storedText);
    /// The same, telling a readable empty value (an empty string) from an unreadable or absent
    /// text (nothing); for support tools.
    static std::optional<std::string> TryReadSecuredText(std::string_view storedText);

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    /// Stored as the shortest decimal text that reads back to the same float, in every locale.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    /// Non-finite values read as the default.
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Deletes every key of the preference store, plain ones included.
    static void DeleteAll();
    /// Commits the preference store; false when the disk refused.
    static bool Save();
};

}  // namespace vyr
