#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/IDataService.h"
#include "persistence/PlayerSecret.h"

namespace vyr {

/// Reading and writing the player record in the encrypted store, shared by the data controller
/// and the support tool so both treat stored data the same way.
class PlayerDataStorage {
public:
    static constexpr std::string_view PLAYER_DATA_KEY = "PlayerData";
    /// First key of the copies of stored text that did not read as a record; further copies
    /// go to "PlayerData.Backup.2", ".3", ... up to `MAX_BACKUPS`.
    static constexpr std::string_view BACKUP_KEY = "PlayerData.Backup";
    static constexpr int MAX_BACKUPS = 20;

    /// Plain keys of unchanged copies of stored text that did not decrypt:
    /// "PlayerData.Undecryptable", ".2", ... up to `MAX_BACKUPS`. Kept as stored, in the clear:
    /// it is cipher text already, and encrypting it again with settings that may be the wrong
    /// ones would lock it away from the build that has the right ones.
    static constexpr std::string_view UNDECRYPTABLE_KEY = "PlayerData.Undecryptable";

    enum class Source {
        Absent,         ///< nothing was stored: the fallback is the record
        Stored,         ///< the stored document was read
        Unreadable,     ///< stored text did not read as a record; it was backed up
        Undecryptable,  ///< stored text did not decrypt; it was kept unchanged
    };

    struct LoadResult {
        PlayerSecret record;
        Source source = Source::Absent;
        std::string backupKey;              ///< where unreadable text was copied
        std::vector<std::string> warnings;  ///< saved fruits dropped, board values mended
    };

    /// The stored record, or `fallback` when the value is absent, empty, fails its integrity
    /// check or does not read as a record. Text that decrypts but does not read as a record is
    /// first copied to a backup key, text that does not decrypt (altered, or written with other
    /// encryption settings) to an undecryptable copy; both in memory, committed with the next
    /// save, so the first save cannot lose it; and an error naming the key is logged. Board
    /// warnings are logged.
    static LoadResult Load(IDataService& secure, const PlayerSecret& fallback);
    /// Writes the record under `PLAYER_DATA_KEY` (not committed).
    static void Write(IDataService& secure, const PlayerSecret& record);
    /// Copies text to the first free backup key (nothing when a backup holds the same text);
    /// returns the key holding it.
    static std::string Backup(IDataService& secure, std::string_view text);
    /// The backup keys, in order: "PlayerData.Backup", "PlayerData.Backup.2", ...
    static std::vector<std::string> BackupKeys();
    /// Copies stored text that does not decrypt, unchanged, to the first free plain
    /// undecryptable key (nothing when one holds the same text); returns the key holding it.
    static std::string KeepUndecryptable(std::string_view storedText);
    /// The undecryptable copy keys, in order.
    static std::vector<std::string> UndecryptableKeys();
    /// The stored text of "PlayerData" when it is there but does not decrypt; else empty.
    static std::string UndecryptableText();
    /// Copies whatever "PlayerData" holds before it is replaced: readable text to a backup key,
    /// text that does not decrypt unchanged to an undecryptable copy. Returns the key holding
    /// the copy, empty when nothing was stored.
    static std::string KeepCurrent(IDataService& secure);

    /// Deletes every key of the preference store, plain ones included, and commits.
    static bool ResetAll(IDataService& secure);
    /// Writes an empty record text (A/B assignments under other keys stay) and commits.
    static bool ResetKeepingAbTest(IDataService& secure);
};

}  // namespace vyr
