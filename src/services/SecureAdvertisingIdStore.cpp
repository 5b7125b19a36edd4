/*
 * Keeps the install id in the encrypted preferences and clears out a plain copy when reading.
 */
#include "services/SecureAdvertisingIdStore.h"

#include "persistence/PlayerPrefs.h"
#include "persistence/SecurityPlayerPrefs.h"

namespace vyr {

std::string SecureAdvertisingIdStore::Read() {
    std::string id = SecurityPlayerPrefs::GetString(KEY, "");
    PreferenceStore& store = PlayerPrefs::Store();
    if (!store.HasKey(KEY)) return id;
    // An encrypted id wins; a plain one beside it is then deleted unread.
    if (id.empty()) {
        id = store.GetString(KEY, "");
        if (!id.empty()) SecurityPlayerPrefs::SetString(KEY, id);
    }
    // The deletion must follow the copy above, or the plain id would be lost.
    store.DeleteKey(KEY);
    Save();
    return id;
}

void SecureAdvertisingIdStore::Write(std::string_view id) {
    SecurityPlayerPrefs::SetString(KEY, id);
}

bool SecureAdvertisingIdStore::Save() {
    return SecurityPlayerPrefs::Save();
}

}  // namespace vyr
