#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vyr {

/// The SQLite file behind a preference store: one table of typed rows (key, kind, value), a
/// rollback journal and synchronous=FULL, so a commit is all-or-nothing even when the process
/// is killed or the power fails mid-write. Owned by one store; main thread only.
class PreferenceDatabase {
public:
    /// Opens or creates `file` and reads every row into `rows`. A file that is not a database or
    /// fails its integrity check is renamed aside (with its journal) and a fresh file is used.
    /// Returns nullptr with `error` set when the file cannot be used at all (folder missing and
    /// not creatable, no permission, disk error); nothing is renamed then. Statements wait up to
    /// `busyTimeout` for another connection's lock.
    static std::unique_ptr<PreferenceDatabase> Open(const std::filesystem::path& file,
                                                    std::chrono::milliseconds busyTimeout,
                                                    PreferenceRows& rows, std::string& error);
    /// Reads every row of an existing `file` without changing anything on disk: the file is
    /// opened read-only, nothing is created, rolled back or renamed. False with `error` set
    /// when the file is missing, damaged, cannot be read, or holds a save that was cut short
    /// (only a writer may roll that back). Reading waits up to `busyTimeout` for a writer.
    static bool ReadOnly(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout,
                         PreferenceRows& rows, std::string& error);
    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    /// Applies the changes in one transaction, after deleting every row when `clearAll`. On
    /// failure the file keeps its previous committed state and `error` says why.
    bool Commit(bool clearAll, const PreferenceChanges& changes, std::string& error);

    const std::filesystem::path& File() const { return m_File; }

private:
    PreferenceDatabase(std::filesystem::path file, sqlite3* db);
    bool Prepare(std::string& error);
    bool ApplyChanges(bool clearAll, const PreferenceChanges& changes);
    bool WriteRow(const std::string& key, const PreferenceValue& value);
    bool DeleteRow(const std::string& key);
    std::string LastError() const;

    std::filesystem::path m_File;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
};

}  // namespace vyr
