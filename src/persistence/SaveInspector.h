#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vyr {

/// The support tool's commands over the bound preference store (`PlayerPrefs`) with the
/// configured encryption. Each returns the process exit code: 0 when the command did its work,
/// 1 when it found a problem or refused. Output goes to `out`, problems to `err`. The
/// encryption settings and the derived key material are never printed.
class SaveInspector {
public:
    /// The encrypted keys the game writes, in the order `Dump` shows them.
    static const std::vector<std::string>& KnownSecureKeys();

    SaveInspector(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    /// Prints the decrypted value of each known encrypted key (JSON pretty-printed), the
    /// backups of unreadable records, then every plain key with its value and kind.
    int Dump();
    /// Whether "PlayerData" reads as a record, and which members are missing, malformed or
    /// ignored, and which saved fruits would be dropped.
    int Validate();
    /// "RESET Player Data!!!!!": deletes every key and commits.
    int ResetAll();
    /// "RESET Player Data but same AB test": empties "PlayerData" and commits.
    int ResetKeepingAbTest();
    /// Validates a JSON player record and writes it as the game would (members in stored
    /// order, board sanitised), after copying the stored record (`KeepCurrent`); commits. Nothing
    /// is written when the file does not read as a record or holds values no game can produce
    /// (`PlayerSecretLimits`).
    int Import(const std::filesystem::path& file);

private:
    void DumpSecureKey(const std::string& key);
    void DumpPlainKeys();
    void PrintUndecryptableCopies();

    std::ostream& m_Out;
    std::ostream& m_Err;
};

}  // namespace vyr
