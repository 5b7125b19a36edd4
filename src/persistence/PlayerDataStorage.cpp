/*
 * Loads, writes and resets the player record, and sets aside a copy of stored text that cannot be
 * used. Load tells apart an absent record, one that does not decrypt, one that decrypts but does
 * not parse as a record, and a good one. Decrypted text is backed up through the secure service,
 * while undecryptable text goes raw into the plain store. Loading and keeping copies do not
 * commit, so a copy reaches disk only with a later save.
 */
#include "persistence/PlayerDataStorage.h"

#include "persistence/PlayerPrefs.h"
#include "persistence/PlayerSecretJson.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// The first key has no suffix and numbering starts at 2: "K" gives "K", "K.2", "K.3" and so on up
// to MAX_BACKUPS.
std::vector<std::string> NumberedKeys(std::string_view first) {
    std::vector<std::string> keys{std::string(first)};
    for (int i = 2; i <= PlayerDataStorage::MAX_BACKUPS; ++i)
        keys.push_back(std::string(first) + "." + std::to_string(i));
    return keys;
}

/// Puts text in the first free key (or the one already holding it); when every key is taken
/// the newest copy replaces the last one and the oldest copies stay.
template <class Get, class Set>
std::string KeepInFirstFreeKey(const std::vector<std::string>& keys, std::string_view text, Get get,
                               Set set) {
    for (const std::string& key : keys) {
        std::string held = get(key);
        // Comparing before looking for a free key means that loading the same bad text again
        // reuses its copy and does not fill another key.
        if (held == text) return key;
        if (held.empty()) {
            set(key, text);
            return key;
        }
    }
    set(keys.back(), text);
    return keys.back();
}

}  // namespace

std::vector<std::string> PlayerDataStorage::BackupKeys() {
    return NumberedKeys(BACKUP_KEY);
}

std::vector<std::string> PlayerDataStorage::UndecryptableKeys() {
    return NumberedKeys(UNDECRYPTABLE_KEY);
}

std::string PlayerDataStorage::Backup(IDataService& secure, std::string_view text) {
    return KeepInFirstFreeKey(
        BackupKeys(), text, [&](const std::string& key) { return secure.GetString(key, ""); },
        [&](const std::string& key, std::string_view value) { secure.SetString(key, value); });
}

std::string PlayerDataStorage::KeepUndecryptable(std::string_view storedText) {
    // Bypasses the secure service so that the text stays byte for byte as stored and could still
    // be decrypted under the right settings.
    PreferenceStore& store = PlayerPrefs::Store();
    return KeepInFirstFreeKey(
        UndecryptableKeys(), storedText,
        [&](const std::string& key) { return store.GetString(key, ""); },
        [&](const std::string& key, std::string_view value) { store.SetString(key, value); });
}

std::string PlayerDataStorage::UndecryptableText() {
    if (!SecurityPlayerPrefs::IsConfigured()) return {};
    std::string stored =
        PlayerPrefs::Store().GetString(SecurityPlayerPrefs::StoredKeyName(PLAYER_DATA_KEY), "");
    // Text that decrypts is not this case, even if the secure service read it as empty; Load then
    // reports the record as absent.
    if (stored.empty() || SecurityPlayerPrefs::TryReadSecuredText(stored)) return {};
    return stored;
}

std::string PlayerDataStorage::KeepCurrent(IDataService& secure) {
    std::string text = secure.GetString(PLAYER_DATA_KEY, "");
    if (!text.empty()) return Backup(secure, text);
    std::string stored = UndecryptableText();
    return stored.empty() ? std::string() : KeepUndecryptable(stored);
}

PlayerDataStorage::LoadResult PlayerDataStorage::Load(IDataService& secure,
                                                      const PlayerSecret& fallback) {
    // Every early return below hands back the fallback record; only a successful reading replaces
    // it.
    LoadResult result{fallback, Source::Absent, {}, {}};
    std::string text = secure.GetString(PLAYER_DATA_KEY, "");
    if (text.empty()) {
        std::string stored = UndecryptableText();
        if (stored.empty()) return result;
        result.source = Source::Undecryptable;
        result.backupKey = KeepUndecryptable(stored);
        Log::Error(
            "PlayerData is stored but does not decrypt (altered, or written with other "
            "encryption settings); its stored text was kept unchanged under the plain "
            "key " +
            result.backupKey);
        return result;
    }
    PlayerRecordReading reading = ReadPlayerRecordText(text, secure.JsonService());
    if (!reading.record) {
        result.source = Source::Unreadable;
        result.backupKey = Backup(secure, text);
        Log::Error("PlayerData does not read as a record (" + reading.failure +
                   "); its stored text was copied to " + result.backupKey);
        return result;
    }
    // Warnings are logged before the move further down empties the list.
    for (const std::string& warning : reading.warnings) Log::Warning(warning);
    result.record = std::move(*reading.record);
    result.source = Source::Stored;
    result.warnings = std::move(reading.warnings);
    return result;
}

void PlayerDataStorage::Write(IDataService& secure, const PlayerSecret& record) {
    secure.SetObject(PLAYER_DATA_KEY, record);
}

bool PlayerDataStorage::ResetAll(IDataService& secure) {
    SecurityPlayerPrefs::DeleteAll();
    return secure.Save();
}

bool PlayerDataStorage::ResetKeepingAbTest(IDataService& secure) {
    // An empty text stands for no record when loading, so only this key is overwritten and the
    // other stored keys survive, unlike in ResetAll.
    secure.SetString(PLAYER_DATA_KEY, "");
    return secure.Save();
}

}  // namespace vyr
