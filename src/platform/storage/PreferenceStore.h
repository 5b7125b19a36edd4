#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

/// The typed key-value preference store: int, float and string values under string keys, kept
/// in memory and written to one SQLite file only by Save(), which commits atomically (a process
/// killed at any instant leaves either the old or the new committed state on disk). A key holds
/// one value of one kind; setting another kind replaces it. Main thread only.
class PreferenceStore {
public:
    /// How long opening and saving wait for another process (a support tool) that holds the
    /// file locked, before they fail.
    static constexpr std::chrono::milliseconds DEFAULT_BUSY_TIMEOUT{2000};

    /// Opens (or creates) the store file. A file that is corrupt or not a database is renamed
    /// aside (".corrupt-<time>") with a warning and a fresh store is used; an unusable folder
    /// gives an error log and a store that lives in memory only (Save() then reports false).
    static std::unique_ptr<PreferenceStore> Open(
        const std::filesystem::path& file,
        std::chrono::milliseconds busyTimeout = DEFAULT_BUSY_TIMEOUT);
    /// The values of an existing store file for inspection: nothing on disk is created,
    /// changed or moved, and Save() fails. Null with `error` set when the file cannot be read
    /// as it is (missing, corrupt, a save cut short).
    static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::filesystem::path& file,
                                                         std::string& error);
    /// A store that never touches disk (tools and tests); its Save() succeeds and keeps nothing.
    static std::unique_ptr<PreferenceStore> InMemory();
    virtual ~PreferenceStore() = default;

    /// Sets the value in memory; nothing reaches disk before Save().
    virtual void SetInt(std::string_view key, int value) = 0;
    /// NaN and infinities are refused with a warning and the previous value is kept. Finite
    /// values, subnormals and -0.0 included, come back bit for bit.
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// Any bytes, embedded NULs included.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// The value when the key holds one of that kind, else `fallback`.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    /// Whether the key holds a value of any kind.
    virtual bool HasKey(std::string_view key) const = 0;
    /// Removes the key (a no-op when absent); on disk after Save().
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key; on disk after Save().
    virtual void DeleteAll() = 0;
    /// Commits every change since the last save in one transaction. False (with an error log)
    /// when the disk refused; the changes stay in memory for the next try.
    virtual bool Save() = 0;
    /// The saves that failed since the store was opened, and why the last of them failed.
    struct SaveFailures {
        int count = 0;
        std::string lastReason;
    };
    virtual SaveFailures Failures() const = 0;
    /// Every key currently held, sorted (support tools).
    virtual std::vector<std::string> Keys() const = 0;
    /// The file behind the store (for a stand-in after a failed open, the file it could not
    /// use); empty for InMemory().
    virtual std::filesystem::path File() const = 0;
};

}  // namespace vyr
