/*
 * Brings up persistence in a fixed order: load the settings, configure the encryption, then give
 * PlayerPrefs its store. A settings error returns before the last two steps, leaving the
 * encryption configuration and the store as they were.
 */
#include "persistence/PersistenceSetup.h"

#include "persistence/EncryptionSettings.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

namespace vyr {

std::string PersistenceSetup::Open(const std::filesystem::path& dataFolder,
                                   const std::filesystem::path& settingsFile, bool onDisk) {
    EncryptionSettings::LoadResult settings = EncryptionSettings::Load(settingsFile);
    if (!settings.settings) return "Encryption settings: " + settings.error;
    SecurityPlayerPrefs::Configure(*settings.settings);
    if (onDisk) {
        PlayerPrefs::OpenFolder(dataFolder);
    } else {
        PlayerPrefs::Bind(PreferenceStore::InMemory());
    }
    return {};
}

std::string PersistenceSetup::OpenReadOnly(const std::filesystem::path& dataFolder,
                                           const std::filesystem::path& settingsFile) {
    EncryptionSettings::LoadResult settings = EncryptionSettings::Load(settingsFile);
    if (!settings.settings) return "Encryption settings: " + settings.error;
    SecurityPlayerPrefs::Configure(*settings.settings);
    // The text from OpenFolderReadOnly is passed on unchanged, so a non-empty result here need not
    // come from the settings; the encryption is already configured by then.
    return PlayerPrefs::OpenFolderReadOnly(dataFolder);
}

std::filesystem::path PersistenceSetup::StoreFile(const std::filesystem::path& dataFolder) {
    return dataFolder / PlayerPrefs::FILE_NAME;
}

}  // namespace vyr
