/*
 * Keeps consent as the presence of keys in the preference store, whatever their values. The accept
 * and decline writers each remove the other's key, and AllowsTracking combines the player's answer
 * with the not-required mark.
 */
#include "services/ConsentRecord.h"

#include "persistence/PlayerPrefs.h"

namespace vyr {

ConsentAnswer ConsentRecord::PlayerAnswer() {
    PreferenceStore& store = PlayerPrefs::Store();
    if (store.HasKey(IS_ACCEPT_CONSENT)) return ConsentAnswer::Given;
    if (store.HasKey(IS_DECLINE_CONSENT)) return ConsentAnswer::Declined;
    return ConsentAnswer::Ask;
}

void ConsentRecord::StoreAccept() {
    PreferenceStore& store = PlayerPrefs::Store();
    store.DeleteKey(IS_DECLINE_CONSENT);
    store.SetInt(IS_ACCEPT_CONSENT, 1);
    store.Save();
}

void ConsentRecord::StoreDecline() {
    PreferenceStore& store = PlayerPrefs::Store();
    // PlayerAnswer looks for the accept key first, so an old one left here would outweigh the new
    // refusal.
    store.DeleteKey(IS_ACCEPT_CONSENT);
    store.SetInt(IS_DECLINE_CONSENT, 1);
    store.Save();
}

void ConsentRecord::StoreNotRequired(bool notRequired) {
    PreferenceStore& store = PlayerPrefs::Store();
    if (notRequired) {
        store.SetInt(CONSENT_NOT_REQUIRED, 1);
    } else {
        store.DeleteKey(CONSENT_NOT_REQUIRED);
    }
    store.Save();
}

bool ConsentRecord::AllowsTracking() {
    const ConsentAnswer answer = PlayerAnswer();
    // The player's own answer outranks the mark: declined with the mark present still gives false.
    if (answer != ConsentAnswer::Ask) return answer == ConsentAnswer::Given;
    return PlayerPrefs::Store().HasKey(CONSENT_NOT_REQUIRED);
}

}  // namespace vyr
