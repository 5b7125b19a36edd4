/*
 * Builds each flavour of store from the same BufferedPreferenceStore class; they differ only in
 * the database, rows, path and reason for being unable to save that they hand to it.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/storage/BufferedPreferenceStore.h"

namespace vyr {

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file,
                                                       std::chrono::milliseconds busyTimeout) {
    PreferenceRows rows;
    std::string error;
    auto database = PreferenceDatabase::Open(file, busyTimeout, rows, error);
    if (!database) {
        Log::Error("Preference store: " + error + "; using a store in memory, changes will not " +
                   "be saved");
        // Starts from new empty rows instead of `rows`, which a failure late in the open can leave
        // filled.
        return std::make_unique<BufferedPreferenceStore>(nullptr, PreferenceRows{}, file, error);
    }
    return std::make_unique<BufferedPreferenceStore>(std::move(database), std::move(rows), file,
                                                     std::string{});
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnly(const std::filesystem::path& file,
                                                               std::string& error) {
    PreferenceRows rows;
    if (!PreferenceDatabase::ReadOnly(file, DEFAULT_BUSY_TIMEOUT, rows, error)) return nullptr;
    // ReadOnly has already closed its connection, so only the loaded rows remain. The reason text
    // sets this store apart from InMemory(), which has no database either but gives no reason.
    return std::make_unique<BufferedPreferenceStore>(nullptr, std::move(rows), file,
                                                     "opened read-only for inspection");
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::make_unique<BufferedPreferenceStore>(nullptr, PreferenceRows{},
                                                     std::filesystem::path{}, std::string{});
}

}  // namespace vyr
