#pragma once

#include <filesystem>
#include <string>

namespace vyr {

/// Start-up of the stored data, the same for the game and its tools: reads the encryption
/// settings (settings file, environment variables win), configures the encryption and opens the
/// preference store of the data folder.
class PersistenceSetup {
public:
    /// Empty on success; otherwise the error, which names the settings source and member but
    /// never a value. On error nothing is opened. Without `onDisk` the store is kept in memory
    /// only, for a throwaway run of a fresh data folder (nothing is read from or written to it).
    static std::string Open(const std::filesystem::path& dataFolder,
                            const std::filesystem::path& settingsFile, bool onDisk = true);
    /// The same for inspection: the store is opened read-only and nothing on disk changes.
    static std::string OpenReadOnly(const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& settingsFile);
    /// The preference store file of a data folder.
    static std::filesystem::path StoreFile(const std::filesystem::path& dataFolder);
};

}  // namespace vyr
