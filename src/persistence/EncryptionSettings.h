#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

/// The three secrets of the stored-value encryption. They come from the settings file or the
/// environment at start and are never written to a log, an error text or any output: nothing
/// here prints them, and the type has no text form.
///
/// Settings file: a JSON object with a member "encryption" holding "keyNamePassword" and
/// "cipherPassword" (32 lowercase hexadecimal characters each) and "derivationSalt" (the 8 salt
/// bytes as 16 lowercase hexadecimal characters). Environment variables VYR_KEY_NAME_PASSWORD,
/// VYR_CIPHER_PASSWORD and VYR_DERIVATION_SALT, in the same forms, win over the file.
struct EncryptionSettings {
    static constexpr std::string_view KEY_NAME_PASSWORD_ENV = "VYR_KEY_NAME_PASSWORD";
    static constexpr std::string_view CIPHER_PASSWORD_ENV = "VYR_CIPHER_PASSWORD";
    static constexpr std::string_view DERIVATION_SALT_ENV = "VYR_DERIVATION_SALT";

    std::string keyNamePassword;
    std::string cipherPassword;
    std::array<uint8_t, 8> derivationSalt{};

    struct LoadResult;
    /// Reads the settings: each value from its environment variable when set, else from the file.
    /// `environment` looks a variable up (the process environment when empty); the file may be
    /// missing when the environment supplies all three values.
    static LoadResult Load(
        const std::filesystem::path& settingsFile,
        const std::function<std::optional<std::string>(std::string_view)>& environment = {});

    /// Whether the text has the form of a password: 32 lowercase hexadecimal characters.
    static bool IsPasswordForm(std::string_view text);
    /// The salt of a 16-character lowercase hexadecimal text, or nothing.
    static std::optional<std::array<uint8_t, 8>> ParseSalt(std::string_view text);
};

/// The outcome of `EncryptionSettings::Load`.
struct EncryptionSettings::LoadResult {
    std::optional<EncryptionSettings> settings;
    std::string error;  ///< names the source and member, never a value
};

}  // namespace vyr
