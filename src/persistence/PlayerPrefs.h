#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/storage/PreferenceStore.h"

namespace vyr {

/// The process-wide preference store that both data services, the logging switch and the
/// consent flags write through. The application opens it on the data folder at start, before
/// any service is used; tools and tests bind a store of their own. Main thread only.
class PlayerPrefs {
public:
    /// File name of the store inside the data folder.
    static constexpr std::string_view FILE_NAME = "preferences.sqlite";

    /// Creates the folder if needed (owner-only) and opens (or creates) the store file in it,
    /// replacing any store bound before. Returns the store.
    static PreferenceStore& OpenFolder(const std::filesystem::path& dataFolder);
    /// Binds the store file of the data folder for inspection (`PreferenceStore::OpenReadOnly`):
    /// nothing on disk changes. Empty on success, else why the store cannot be read.
    static std::string OpenFolderReadOnly(const std::filesystem::path& dataFolder);
    /// Binds the given store (ownership passes here), replacing any store bound before.
    static PreferenceStore& Bind(std::unique_ptr<PreferenceStore> store);
    /// Closes the bound store without saving it.
    static void Unbind();
    static bool IsBound();
    /// The bound store. Used before any was bound, it logs an error naming the forgotten call
    /// and binds a store that lives in memory only, so nothing reaches disk by accident.
    static PreferenceStore& Store();
};

}  // namespace vyr
