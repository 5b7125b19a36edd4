/*
 * Loads a whole SQLite preference table into memory once, then writes batches of changes back
 * through one connection. Opening runs its steps in order, stopping at the first that does not
 * return Ok, and the resulting Outcome decides whether the file is left alone or renamed aside and
 * replaced. The connection passes from the open helpers to the PreferenceDatabase object, which
 * prepares its statements once and reuses them for each Commit. Failures travel as a bool or
 * Outcome plus a text read from the connection, so the text has to be taken before a later call on
 * that connection replaces it.
 */
#include "platform/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace vyr {

namespace {

// The value column has no declared type on purpose: any declared type would give it an affinity
// that rewrites values (REAL affinity stores whole floats as integers and loses -0.0; NUMERIC
// turns digit strings into numbers). The kind column says what the row holds.
constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS preference ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// ReadRows and DecodeValue fetch these columns by position (0 key, 1 kind, 2 value), so the order
// here must match theirs.
constexpr const char* SELECT_ALL_SQL = "SELECT key, kind, value FROM preference";
// REPLACE swaps out the whole row of an existing key, kind included, so a key that changes from
// int to string still has one row.
constexpr const char* UPSERT_SQL =
    "INSERT OR REPLACE INTO preference (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* DELETE_SQL = "DELETE FROM preference WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM preference";
// Names SQLite derives from the database file name. The last two exist only for a database in WAL
// mode, which a file may still be in before TryOpen switches it to DELETE.
constexpr const char* COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

// Corrupt is the one result that lets Open rename the file aside. A locked file or a disk error
// must come out as Unusable, or good data would be replaced by an empty store.
enum class Outcome { Ok, Corrupt, Unusable };

// Extended codes keep the primary code in their low byte, so the mask makes the test work with
// either form: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// sqlite3_open_v2 hands back a null handle only when it cannot allocate one, hence the fixed text.
// Any other failed open still leaves a handle that carries the message.
std::string ErrorOf(sqlite3* db) {
    if (!db) return "out of memory";
    return std::string(sqlite3_errmsg(db)) + " (code " +
           std::to_string(sqlite3_extended_errcode(db)) + ")";
}

Outcome Fail(sqlite3* db, int rc, std::string& error) {
    error = ErrorOf(db);
    return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Unusable;
}

Outcome Exec(sqlite3* db, const char* sql, std::string& error) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Outcome::Ok : Fail(db, rc, error);
}

// quick_check walks every b-tree page, so a truncated or overwritten file is caught here rather
// than by a later save that would build on broken pages.
Outcome CheckIntegrity(sqlite3* db, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, error);
    rc = sqlite3_step(stmt);
    Outcome outcome = Outcome::Ok;
    if (rc != SQLITE_ROW) {
        outcome = Fail(db, rc, error);
    } else {
        // A sound database yields a single row reading "ok"; otherwise the rows describe problems,
        // and the first is enough to reject the file.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const std::string verdict = text ? text : "";
        if (verdict != "ok") {
            error = "integrity check failed: " + verdict;
            outcome = Outcome::Corrupt;
        }
    }
    sqlite3_finalize(stmt);
    return outcome;
}

// Yields a value only when the kind number and the actual SQLite type agree and the number fits.
// An int row holding 2147483648 is one above INT_MAX and gives nullopt instead of a wrapped value;
// a float row holding 1e39 is beyond FLT_MAX and is refused too.
std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* stmt) {
    const sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == 0 && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double value = sqlite3_column_double(stmt, 2);
        // Out-of-range doubles would become infinities; NaN fails the comparison as well.
        if (std::fabs(value) <= FLT_MAX) return static_cast<float>(value);
    } else if (kind == 2 && type == SQLITE_TEXT) {
        // The text is fetched before its byte count, so the count refers to the UTF-8 form.
        // Passing that count to the string keeps embedded NULs, where a plain C string would stop
        // at the first.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        return std::string(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    }
    return std::nullopt;
}

Outcome ReadRows(sqlite3* db, PreferenceRows& rows, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, SELECT_ALL_SQL, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, error);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        // One bad row costs only its own key: it is left out of `rows`, and loading goes on. The
        // row stays in the file until its key is written or deleted, or the table is cleared.
        if (auto value = DecodeValue(stmt)) {
            rows.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warning("Preference store: ignoring the unreadable stored value of key \"" + key +
                         "\"");
        }
    }
    sqlite3_finalize(stmt);
    // The loop also ends on an error, so only SQLITE_DONE means that all rows were seen. After a
    // failure `rows` may be partly filled, and both callers clear it.
    return rc == SQLITE_DONE ? Outcome::Ok : Fail(db, rc, error);
}

// Leaves `db` for the caller to close whatever the outcome, because even a failed open can return
// a handle. Resetting `db` and `rows` first lets Open call it a second time. The integrity check
// comes before the CREATE TABLE so that nothing is added to a damaged file.
Outcome TryOpen(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout,
                sqlite3*& db, PreferenceRows& rows, std::string& error) {
    db = nullptr;
    rows.clear();
    const int rc = sqlite3_open_v2(file.string().c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, error);
    // SQLite makes the file readable by all; its journals take the file's mode. A store of an
    // earlier build is limited to its owner too.
    PrivateFiles::Restrict(file);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    // The first statements read the header, and roll back a journal left by a killed save.
    Outcome outcome = Exec(db, "PRAGMA journal_mode=DELETE", error);
    if (outcome == Outcome::Ok) outcome = Exec(db, "PRAGMA synchronous=FULL", error);
    if (outcome == Outcome::Ok) outcome = CheckIntegrity(db, error);
    if (outcome == Outcome::Ok) outcome = Exec(db, CREATE_TABLE_SQL, error);
    if (outcome == Outcome::Ok) outcome = ReadRows(db, rows, error);
    return outcome;
}

Outcome TryReadOnly(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout,
                    sqlite3*& db, PreferenceRows& rows, std::string& error) {
    db = nullptr;
    rows.clear();
    const int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, error);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    Outcome outcome = CheckIntegrity(db, error);
    if (outcome == Outcome::Ok) outcome = ReadRows(db, rows, error);
    return outcome;
}

// Picks a name that does not exist yet, so an earlier damaged copy is not overwritten. With stamp
// S the tries are ".corrupt-S", ".corrupt-S-2", ".corrupt-S-3" and so on.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path aside = file.string() + ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = file.string() + ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

// The journal goes with the file: left behind, it would be rolled back into the fresh database.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside,
               std::string& error) {
    aside = AsidePath(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = "cannot rename it aside: " + ec.message();
        return false;
    }
    for (const char* suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path companion = file.string() + suffix;
        if (!std::filesystem::exists(companion, ec)) continue;
        // The suffix goes after the new name, so SQLite would still find the journal beside the
        // renamed database.
        std::filesystem::rename(companion, aside.string() + suffix, ec);
        if (ec) {
            error = "cannot rename " + companion.string() + " aside: " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::filesystem::path& file,
                                                             std::chrono::milliseconds busyTimeout,
                                                             PreferenceRows& rows,
                                                             std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) PrivateFiles::CreateFolders(file.parent_path(), ec);
    if (ec) {
        error = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
        return nullptr;
    }
    sqlite3* db = nullptr;
    Outcome outcome = TryOpen(file, busyTimeout, db, rows, error);
    if (outcome == Outcome::Corrupt) {
        // The connection must be closed before the rename: Windows normally refuses to rename an
        // open file, and elsewhere the handle would stay attached to the moved one.
        sqlite3_close(db);
        db = nullptr;
        std::filesystem::path aside;
        // MoveAside writes `error` only when it fails, so after a success it still holds the
        // reason from TryOpen for the warning below.
        if (!MoveAside(file, aside, error)) {
            error = file.string() + " is damaged and " + error;
            return nullptr;
        }
        Log::Warning("Preference store: " + file.string() + " is corrupt or not a database (" +
                     error + "); moved it to " + aside.string() + " and started a fresh store");
        // There is one retry only. If the fresh file also fails, even as Corrupt, the block below
        // reports it and nothing more is renamed.
        outcome = TryOpen(file, busyTimeout, db, rows, error);
    }
    if (outcome != Outcome::Ok) {
        sqlite3_close(db);
        rows.clear();
        error = "cannot open " + file.string() + ": " + error;
        return nullptr;
    }
    // From here the object owns `db`, so a failed Prepare closes it through the destructor.
    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase(file, db));
    if (!database->Prepare(error)) return nullptr;
    return database;
}

bool PreferenceDatabase::ReadOnly(const std::filesystem::path& file,
                                  std::chrono::milliseconds busyTimeout, PreferenceRows& rows,
                                  std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + " does not exist";
        return false;
    }
    sqlite3* db = nullptr;
    const Outcome outcome = TryReadOnly(file, busyTimeout, db, rows, error);
    // Has to be read before the close, which ends the handle. This code means a leftover journal
    // needs a rollback that a read-only connection cannot do.
    const bool interrupted = db && sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK;
    sqlite3_close(db);
    if (outcome == Outcome::Ok) return true;
    rows.clear();
    if (interrupted) {
        error = file.string() +
                " holds a save that was cut short; start the game once to roll "
                "it back";
    } else if (outcome == Outcome::Corrupt) {
        error = file.string() + " is corrupt or not a database (" + error + ")";
    } else {
        error = "cannot read " + file.string() + ": " + error;
    }
    return false;
}

PreferenceDatabase::PreferenceDatabase(std::filesystem::path file, sqlite3* db)
    : m_File(std::move(file)), m_Db(db) {}

// Statements go first, since sqlite3_close refuses to close a connection that still has some.
// Finalizing null does nothing, which covers a Prepare that stopped early.
PreferenceDatabase::~PreferenceDatabase() {
    sqlite3_finalize(m_Upsert);
    sqlite3_finalize(m_Delete);
    sqlite3_finalize(m_DeleteAll);
    sqlite3_close(m_Db);
}

bool PreferenceDatabase::Prepare(std::string& error) {
    const bool ok =
        sqlite3_prepare_v2(m_Db, UPSERT_SQL, -1, &m_Upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(m_Db, DELETE_SQL, -1, &m_Delete, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(m_Db, DELETE_ALL_SQL, -1, &m_DeleteAll, nullptr) == SQLITE_OK;
    if (!ok) error = "cannot prepare statements on " + m_File.string() + ": " + LastError();
    return ok;
}

bool PreferenceDatabase::Commit(bool clearAll, const PreferenceChanges& changes,
                                std::string& error) {
    // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway.
    if (sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = LastError();
        return false;
    }
    if (ApplyChanges(clearAll, changes) &&
        sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    // Taken before the ROLLBACK, which would replace the connection's message. SQLite ends the
    // transaction by itself after some errors; autocommit is then back on and no ROLLBACK is sent.
    error = LastError();
    // A failed COMMIT can leave the transaction open; the file keeps its last committed state.
    if (!sqlite3_get_autocommit(m_Db)) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// The clear must come first, or it would erase the rows just written: clearAll with one change a=5
// leaves exactly the row a. Stops at the first failure and leaves the rollback to Commit.
bool PreferenceDatabase::ApplyChanges(bool clearAll, const PreferenceChanges& changes) {
    if (clearAll) {
        const int rc = sqlite3_step(m_DeleteAll);
        sqlite3_reset(m_DeleteAll);
        if (rc != SQLITE_DONE) return false;
    }
    for (const auto& [key, change] : changes) {
        const bool ok = change ? WriteRow(key, *change) : DeleteRow(key);
        if (!ok) return false;
    }
    return true;
}

bool PreferenceDatabase::WriteRow(const std::string& key, const PreferenceValue& value) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying, so `key` and `value` must
    // stay unchanged until the step is done. Clearing the bindings afterwards drops those
    // pointers.
    sqlite3_bind_text64(m_Upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(m_Upsert, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(m_Upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // Every float is exactly a double, and a double row keeps all 64 bits.
        sqlite3_bind_double(m_Upsert, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text64(m_Upsert, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(m_Upsert);
    // Reset on failure as well, because a statement that has been stepped takes no new bindings
    // until it is reset.
    sqlite3_reset(m_Upsert);
    sqlite3_clear_bindings(m_Upsert);
    return rc == SQLITE_DONE;
}

// Deleting a key that has no row also ends in SQLITE_DONE, so a key set and deleted between two
// saves is no error.
bool PreferenceDatabase::DeleteRow(const std::string& key) {
    sqlite3_bind_text64(m_Delete, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(m_Delete);
    sqlite3_reset(m_Delete);
    sqlite3_clear_bindings(m_Delete);
    return rc == SQLITE_DONE;
}

std::string PreferenceDatabase::LastError() const {
    return ErrorOf(m_Db);
}

}  // namespace vyr
