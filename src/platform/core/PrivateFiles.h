#pragma once

#include <filesystem>
#include <system_error>

namespace vyr {

/// The player's data folder and what is written into it (the store, logs, mails, replays) are
/// the player's alone: folders this game makes are owner-only (0700), files owner read-write
/// (0600). Folders and files that exist already keep their mode unless a caller restricts
/// them. Thread-safe.
class PrivateFiles {
public:
    static constexpr unsigned FOLDER_MODE = 0700;
    static constexpr unsigned FILE_MODE = 0600;

    /// Makes one folder owner-only. True when it was made; false when it exists (`error`
    /// clear) or cannot be made (`error` set).
    static bool MakeFolder(const std::filesystem::path& folder, std::error_code& error);
    /// Makes the folder and every missing parent owner-only. True when the folder exists
    /// afterwards.
    static bool CreateFolders(const std::filesystem::path& folder, std::error_code& error);
    /// Limits an existing file to its owner, for files that a library creates readable by all
    /// (streams, SQLite). False when the mode could not be changed.
    static bool Restrict(const std::filesystem::path& file);
};

}  // namespace vyr
