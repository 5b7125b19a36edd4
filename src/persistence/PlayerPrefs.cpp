/*
 * Holds the process's one preference store in a static owner that opening, binding and closing all
 * go through. Both ways of opening a folder end in Bind, which destroys the store held before.
 * Store hands out the current one and puts a memory store in its place when none is bound.
 */
#include "persistence/PlayerPrefs.h"

#include <system_error>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace vyr {

namespace {

std::unique_ptr<PreferenceStore>& Bound() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// Unbinding closes the store; whoever runs next opens its own.
const EngineState::Facility kBoundStore{[] { PlayerPrefs::Unbind(); }};

}  // namespace

PreferenceStore& PlayerPrefs::OpenFolder(const std::filesystem::path& dataFolder) {
    std::error_code error;
    PrivateFiles::CreateFolders(dataFolder, error);
    // An unusable folder is reported by the store itself, which then stays in memory.
    return Bind(PreferenceStore::Open(dataFolder / FILE_NAME));
}

std::string PlayerPrefs::OpenFolderReadOnly(const std::filesystem::path& dataFolder) {
    std::string error;
    auto store = PreferenceStore::OpenReadOnly(dataFolder / FILE_NAME, error);
    // A failed open leaves the store bound before in place.
    if (store) Bind(std::move(store));
    return error;
}

// The store must not be null, as it is dereferenced at once. The reference lasts until the next
// Bind or Unbind.
PreferenceStore& PlayerPrefs::Bind(std::unique_ptr<PreferenceStore> store) {
    Bound() = std::move(store);
    return *Bound();
}

void PlayerPrefs::Unbind() {
    Bound().reset();
}

bool PlayerPrefs::IsBound() {
    return Bound() != nullptr;
}

PreferenceStore& PlayerPrefs::Store() {
    if (!Bound()) {
        Log::Error("Preference store used before PlayerPrefs::OpenFolder; keeping data in memory");
        Bound() = PreferenceStore::InMemory();
    }
    return *Bound();
}

}  // namespace vyr
