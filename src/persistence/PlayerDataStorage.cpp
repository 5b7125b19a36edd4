/*
 * Loads the player record from the data service and writes it back, keeping a copy of stored text
 * that can't be read. Load tells three outcomes apart: absent text, a readable record, and
 * unreadable text, which goes through Backup before the fallback is returned. Load and Write share
 * one key, and the two reset methods save by themselves.
 */
#include "persistence/PlayerDataStorage.h"

#include "persistence/PlayerSecretJson.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/core/Log.h"

namespace vyr {

std::vector<std::string> PlayerDataStorage::BackupKeys() {
    std::vector<std::string> keys{std::string(BACKUP_KEY)};
    // Starts at 2 because the first key has no number; the last one ends in ".20".
    for (int i = 2; i <= MAX_BACKUPS; ++i)
        keys.push_back(std::string(BACKUP_KEY) + "." + std::to_string(i));
    return keys;
}

std::string PlayerDataStorage::Backup(IDataService& secure, std::string_view text) {
    std::vector<std::string> keys = BackupKeys();
    for (const std::string& key : keys) {
        std::string held = secure.GetString(key, "");
        // Tested before the free-slot check, so loading the same unreadable text again reuses its
        // copy instead of filling another slot.
        if (held == text) return key;
        if (held.empty()) {
            secure.SetString(key, text);
            return key;
        }
    }
    // Every slot is taken: the newest copy replaces the last one, the oldest copies stay.
    secure.SetString(keys.back(), text);
    return keys.back();
}

PlayerDataStorage::LoadResult PlayerDataStorage::Load(IDataService& secure,
                                                      const PlayerSecret& fallback) {
    LoadResult result{fallback, Source::Absent, {}, {}};
    std::string text = secure.GetString(PLAYER_DATA_KEY, "");
    // Empty text counts as absent, which is how the record emptied by ResetKeepingAbTest comes
    // back as the fallback without a backup.
    if (text.empty()) return result;
    PlayerRecordReading reading = ReadPlayerRecordText(text, secure.JsonService());
    if (!reading.record) {
        result.source = Source::Unreadable;
        result.backupKey = Backup(secure, text);
        Log::Error("PlayerData does not read as a record (" + reading.failure +
                   "); its stored text was copied to " + result.backupKey);
        return result;
    }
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
    secure.SetString(PLAYER_DATA_KEY, "");
    return secure.Save();
}

}  // namespace vyr
