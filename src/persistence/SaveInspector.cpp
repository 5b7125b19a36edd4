/*
 * Implements a support tool's commands that show, check, reset and replace the player data held in
 * the preference store. Dump and Validate only read: they go through SecureKeyState, which looks
 * at the raw stored text so that an absent value can be told from an unreadable one. The resets
 * and Import go through a SecurePlayerPrefsModule over the same process-wide store and report
 * failure when the commit fails. SecurityPlayerPrefs must be configured before any command runs,
 * since key names and values both depend on its derived keys.
 */
#include "persistence/SaveInspector.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/PlayerSecretJson.h"
#include "persistence/PlayerSecretLimits.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/core/JsonText.h"

namespace vyr {

namespace {

// Used as the fallback of a string read: getting it back means the key holds no string. The
// control characters make it unlikely that a real value equals it.
const char* const STRING_PROBE = "\x01 no string \x01";

/// The value of a plain key with its kind, as the store holds it.
std::string PlainValueText(const PreferenceStore& store, const std::string& key) {
    std::string text = store.GetString(key, STRING_PROBE);
    if (text != STRING_PROBE) return nlohmann::json(text).dump() + " (string)";
    // A kind mismatch returns the fallback, so two different fallbacks tell the kind apart.
    int a = store.GetInt(key, 1);
    // A stored 7 comes back as 7 both times and prints as an int; a stored float gives 1 and then
    // 2, so the code goes on to read it as a float.
    if (a == store.GetInt(key, 2)) return std::to_string(a) + " (int)";
    std::ostringstream number;
    number << store.GetFloat(key, 0.0f) << " (float)";
    return number.str();
}

void PrintList(std::ostream& out, const char* title, const std::vector<std::string>& names) {
    if (names.empty()) return;
    out << title << ":";
    for (const std::string& name : names) out << " " << name;
    out << "\n";
}

/// The text indented for the dump; JSON text pretty-printed.
std::string Presented(const std::string& value) {
    // Only objects and arrays are pretty-printed. Any other text, including a bare number such as
    // 12, is shown as a quoted JSON string, so control characters appear escaped. Both dumps
    // replace invalid UTF-8, because the default error handler would throw.
    auto json = JsonText::ParseOrdered(value);
    std::string text =
        !json || !(json->is_object() || json->is_array())
            ? nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            : json->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string indented;
    // Line breaks inside JSON strings are escaped by now, so the only newlines met here are those
    // of the pretty-printing.
    for (char c : text) {
        indented += c;
        if (c == '\n') indented += "    ";
    }
    return indented;
}

/// How a secured key stands: empty when it holds a value (then in `value`), else "absent",
/// "empty" or why it cannot be read.
std::string SecureKeyState(const std::string& key, std::string& value) {
    // The raw text is read here because SecurityPlayerPrefs::GetString gives its default for
    // absent, unreadable and empty values alike.
    std::string stored =
        PlayerPrefs::Store().GetString(SecurityPlayerPrefs::StoredKeyName(key), "");
    if (stored.empty()) return "absent";
    auto read = SecurityPlayerPrefs::TryReadSecuredText(stored);
    if (!read) {
        return "stored but unreadable: altered, truncated or written with other encryption "
               "settings";
    }
    // An empty value is still stored as non-empty text, since its MD5 suffix is encrypted with it;
    // that is how "empty" differs from "absent". On the earlier returns `value` is left untouched.
    value = *read;
    return value.empty() ? "empty" : "";
}

}  // namespace

const std::vector<std::string>& SaveInspector::KnownSecureKeys() {
    static const std::vector<std::string> keys{
        "PlayerData", "ServiceData", "AnalyticEventData",
        "ServerUrl",  "ForceSetAB",  "FakeLeaderboardController.FAKE_LB_DATA_SAVE"};
    return keys;
}

void SaveInspector::DumpSecureKey(const std::string& key) {
    std::string value;
    std::string state = SecureKeyState(key, value);
    m_Out << "  " << key << ": " << (state.empty() ? Presented(value) : "(" + state + ")") << "\n";
}

// Sorts the store's keys into three groups: names already covered by Dump are skipped, texts that
// decrypt are held back for their own list, and the rest print as plain values.
void SaveInspector::DumpPlainKeys() {
    PreferenceStore& store = PlayerPrefs::Store();
    std::set<std::string> secureNames;
    for (const std::string& key : KnownSecureKeys()) {
        secureNames.insert(SecurityPlayerPrefs::StoredKeyName(key));
    }
    // Without the backup names, a readable backup would be printed a second time as an unknown
    // encrypted entry.
    for (const std::string& key : PlayerDataStorage::BackupKeys()) {
        secureNames.insert(SecurityPlayerPrefs::StoredKeyName(key));
    }
    std::vector<std::pair<std::string, std::string>> unknownSecure;
    m_Out << "Plain keys:\n";
    int plainCount = 0;
    for (const std::string& key : store.Keys()) {
        if (secureNames.contains(key)) continue;
        // Decryption is the test for an encrypted entry: the text must decode, decrypt and match
        // its MD5 suffix. A key of another kind yields the empty fallback here and so counts as
        // plain.
        std::string secured = SecurityPlayerPrefs::ReadSecuredText(store.GetString(key, ""));
        if (!secured.empty()) {
            unknownSecure.emplace_back(key, secured);
            continue;
        }
        m_Out << "  " << key << " = " << PlainValueText(store, key) << "\n";
        ++plainCount;
    }
    if (plainCount == 0) m_Out << "  (none)\n";
    if (unknownSecure.empty()) return;
    m_Out << "Encrypted entries under names this tool does not know:\n";
    for (const auto& [name, value] : unknownSecure) {
        m_Out << "  " << name << ": " << Presented(value) << "\n";
    }
}

int SaveInspector::Dump() {
    m_Out << "Store: " << PlayerPrefs::Store().File().string() << "\n";
    m_Out << "Encrypted keys:\n";
    for (const std::string& key : KnownSecureKeys()) DumpSecureKey(key);
    // Backups are listed only when they hold a readable value, so unused backup names add no
    // "(absent)" lines.
    for (const std::string& key : PlayerDataStorage::BackupKeys()) {
        if (SecurityPlayerPrefs::HasKey(key)) DumpSecureKey(key);
    }
    DumpPlainKeys();
    return 0;
}

int SaveInspector::Validate() {
    const std::string key(PlayerDataStorage::PLAYER_DATA_KEY);
    std::string text;
    std::string state = SecureKeyState(key, text);
    // An empty PlayerData ends here too, with exit code 1, just like an absent or unreadable one.
    if (!state.empty()) {
        m_Out << "PlayerData: " << state << "; the game starts a new record\n";
        PrintUndecryptableCopies();
        return 1;
    }
    JsonDotNetModule json;
    PlayerRecordReading reading = ReadPlayerRecordText(text, json);
    if (reading.record) {
        m_Out << "PlayerData: reads as a record\n";
    } else {
        m_Out << "PlayerData: does not read as a record: " << reading.failure << "\n";
    }
    // The lists are printed whether or not the record could be read, and they do not affect the
    // exit code.
    PrintList(m_Out, "Missing members (creation values used)", reading.missing);
    PrintList(m_Out, "Malformed members", reading.malformed);
    PrintList(m_Out, "Ignored members", reading.ignored);
    for (const std::string& warning : reading.warnings) m_Out << "Board: " << warning << "\n";
    for (const std::string& backup : PlayerDataStorage::BackupKeys()) {
        if (SecurityPlayerPrefs::HasKey(backup)) m_Out << "Backup held under " << backup << "\n";
    }
    PrintUndecryptableCopies();
    return reading.record ? 0 : 1;
}

void SaveInspector::PrintUndecryptableCopies() {
    for (const std::string& key : PlayerDataStorage::UndecryptableKeys()) {
        // These copies lie under their own names, not hashed ones, so the store is read directly.
        // One that decrypts to a non-empty value appears in DumpPlainKeys among the encrypted
        // entries, as its name is not in `secureNames`.
        std::string stored = PlayerPrefs::Store().GetString(key, "");
        if (stored.empty()) continue;
        m_Out << "Undecryptable copy held under the plain key " << key << ": "
              << (SecurityPlayerPrefs::TryReadSecuredText(stored)
                      ? "decrypts with these settings (dump shows it)"
                      : "does not decrypt with these settings either")
              << "\n";
    }
}

int SaveInspector::ResetAll() {
    // Declared before the module, which keeps a pointer to it.
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    if (!PlayerDataStorage::ResetAll(secure)) {
        m_Err << "The store could not be committed; nothing changed on disk\n";
        return 1;
    }
    m_Out << "Deleted every key of " << PlayerPrefs::Store().File().string() << "\n";
    return 0;
}

int SaveInspector::ResetKeepingAbTest() {
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    if (!PlayerDataStorage::ResetKeepingAbTest(secure)) {
        m_Err << "The store could not be committed; nothing changed on disk\n";
        return 1;
    }
    m_Out << "PlayerData emptied; the A/B assignments stay\n";
    return 0;
}

// Every check comes before the first write, so a refused file leaves the store as it was.
int SaveInspector::Import(const std::filesystem::path& file) {
    // Binary mode hands the parser the file's bytes without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        m_Err << "Cannot read " << file.string() << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    JsonDotNetModule json;
    PlayerRecordReading reading = ReadPlayerRecordText(text.str(), json);
    if (!reading.record) {
        m_Err << file.string() << " does not read as a player record: " << reading.failure
              << "\nNothing was written.\n";
        return 1;
    }
    std::vector<std::string> impossible = PlayerSecretLimits::ImpossibleValues(*reading.record);
    if (!impossible.empty()) {
        m_Err << file.string() << " holds values no game can produce:\n";
        for (const std::string& problem : impossible) m_Err << "  " << problem << "\n";
        m_Err << "Nothing was written.\n";
        return 1;
    }
    PrintList(m_Out, "Missing members (creation values used)", reading.missing);
    PrintList(m_Out, "Ignored members", reading.ignored);
    for (const std::string& warning : reading.warnings) m_Out << "Board: " << warning << "\n";

    SecurePlayerPrefsModule secure(json);
    // Must run before Write, which replaces the record being copied. An empty name means there is
    // no copy to report.
    std::string copy = PlayerDataStorage::KeepCurrent(secure);
    if (!copy.empty()) m_Out << "The record it replaces was copied to " << copy << "\n";
    PlayerDataStorage::Write(secure, *reading.record);
    if (!secure.Save()) {
        m_Err << "The store could not be committed; nothing changed on disk\n";
        return 1;
    }
    m_Out << "Imported " << file.string() << " as PlayerData\n";
    return 0;
}

}  // namespace vyr
