#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/PreferenceDatabase.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceValue.h"

namespace vyr {

/// The preference store proper: every value lives in memory, reads never touch the disk, and
/// the changes since the last save are kept apart so Save() writes only those, in one commit.
/// Without a database it is a memory-only store; with an `unavailableReason` it is the stand-in
/// for a file that could not be opened, and Save() keeps failing with that reason.
class BufferedPreferenceStore final : public PreferenceStore {
public:
    /// `database` may be null (memory only). `rows` are the values it already holds.
    BufferedPreferenceStore(std::unique_ptr<PreferenceDatabase> database, PreferenceRows rows,
                            std::filesystem::path file, std::string unavailableReason);

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    SaveFailures Failures() const override { return m_Failures; }
    std::vector<std::string> Keys() const override;
    std::filesystem::path File() const override { return m_File; }

private:
    void Put(std::string_view key, PreferenceValue value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<PreferenceDatabase> m_Database;
    PreferenceRows m_Rows;
    PreferenceChanges m_Pending;
    bool m_PendingClearAll = false;
    std::filesystem::path m_File;
    std::string m_UnavailableReason;
    SaveFailures m_Failures;
};

}  // namespace vyr
