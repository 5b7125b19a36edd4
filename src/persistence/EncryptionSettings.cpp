/*
 * Loads the three encryption values one after another and stops at the first one that is missing
 * or malformed, so a result holds either complete settings or an error text, not a partly filled
 * set. A reader object looks each value up in the environment first and opens the settings file
 * only when a variable is absent. The parsed file and the last lookup error stay in that reader,
 * which Load asks for the error right after a failed lookup.
 */
#include "persistence/EncryptionSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/crypto/Crypto.h"

namespace vyr {

namespace {

using Environment = std::function<std::optional<std::string>(std::string_view)>;

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise, hence the temporary
    // copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool IsLowerHex(std::string_view text) {
    // Empty text passes because no character fails, so callers must check the length themselves.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

/// One setting: where it came from (for the error text) and its text.
struct SettingSource {
    std::string origin;
    std::optional<std::string> text;
};

class SettingsReader {
public:
    SettingsReader(std::filesystem::path file, Environment environment)
        : m_File(std::move(file)), m_Environment(std::move(environment)) {}

    SettingSource Find(std::string_view member, std::string_view envName) {
        // A variable that is set but empty still counts as found: it then fails the form check in
        // Load and ends with an error instead of falling back to the file.
        if (auto value = m_Environment(envName)) {
            return {"environment variable " + std::string(envName), value};
        }
        std::string origin =
            m_File.filename().string() + ": member encryption." + std::string(member);
        if (!LoadFile()) return {origin, std::nullopt};
        // The contains test comes first because operator[] on a non-const object would insert a
        // null member for an absent name.
        const auto* section = m_Json.contains("encryption") ? &m_Json["encryption"] : nullptr;
        if (section == nullptr || !section->is_object() || !section->contains(member)) {
            m_Error = origin + " is missing";
            return {origin, std::nullopt};
        }
        const auto& value = (*section)[std::string(member)];
        if (!value.is_string()) {
            m_Error = origin + " must be a string";
            return {origin, std::nullopt};
        }
        return {origin, value.get<std::string>()};
    }

    const std::string& Error() const { return m_Error; }

private:
    bool LoadFile() {
        // Later lookups reuse the outcome of the first attempt; after a failure m_Json is null, so
        // they fail too and m_Error keeps the first message.
        if (m_Loaded) return m_Json.is_object();
        m_Loaded = true;
        std::ifstream in(m_File, std::ios::binary);
        if (!in) {
            m_Error = "settings file " + m_File.string() + " cannot be read";
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        // Text that does not parse becomes a null value, so it shares the error path of valid JSON
        // that is not an object.
        m_Json = JsonText::Parse(text.str()).value_or(nlohmann::json());
        if (!m_Json.is_object()) {
            // The parser's message is left out: it may quote the file's text.
            m_Error = m_File.filename().string() + ": not a JSON object";
            m_Json = nlohmann::json();
            return false;
        }
        return true;
    }

    std::filesystem::path m_File;
    Environment m_Environment;
    nlohmann::json m_Json;
    bool m_Loaded = false;
    std::string m_Error;
};

}  // namespace

bool EncryptionSettings::IsPasswordForm(std::string_view text) {
    return text.size() == 32 && IsLowerHex(text);
}

std::optional<std::array<uint8_t, 8>> EncryptionSettings::ParseSalt(std::string_view text) {
    if (text.size() != 16 || !IsLowerHex(text)) return std::nullopt;
    auto bytes = Crypto::FromHex(text);
    if (!bytes) return std::nullopt;
    // Sixteen digits at two per byte give exactly eight bytes; the copy relies on that length
    // check, having no bound of its own.
    std::array<uint8_t, 8> salt{};
    std::copy(bytes->begin(), bytes->end(), salt.begin());
    return salt;
}

EncryptionSettings::LoadResult EncryptionSettings::Load(const std::filesystem::path& settingsFile,
                                                        const Environment& environment) {
    SettingsReader reader(settingsFile,
                          environment ? environment : Environment(ProcessEnvironment));
    EncryptionSettings settings;

    auto keyName = reader.Find("keyNamePassword", KEY_NAME_PASSWORD_ENV);
    if (!keyName.text) return {std::nullopt, reader.Error()};
    if (!IsPasswordForm(*keyName.text)) {
        return {std::nullopt, keyName.origin + " must be 32 lowercase hexadecimal characters"};
    }
    settings.keyNamePassword = *keyName.text;

    auto cipher = reader.Find("cipherPassword", CIPHER_PASSWORD_ENV);
    if (!cipher.text) return {std::nullopt, reader.Error()};
    if (!IsPasswordForm(*cipher.text)) {
        return {std::nullopt, cipher.origin + " must be 32 lowercase hexadecimal characters"};
    }
    settings.cipherPassword = *cipher.text;

    auto salt = reader.Find("derivationSalt", DERIVATION_SALT_ENV);
    if (!salt.text) return {std::nullopt, reader.Error()};
    auto saltBytes = ParseSalt(*salt.text);
    if (!saltBytes) {
        return {std::nullopt,
                salt.origin + " must be 16 lowercase hexadecimal characters (8 bytes)"};
    }
    settings.derivationSalt = *saltBytes;
    return {settings, {}};
}

}  // namespace vyr
