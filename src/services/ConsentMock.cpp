/*
 * Treats the mere presence of the preference key as consent: the stored number is not read, so a 0
 * under the key would count too.
 */
#include "services/ConsentMock.h"

#include "persistence/PlayerPrefs.h"

namespace vyr {

bool ConsentMock::HasStoredConsent() {
    return PlayerPrefs::Store().HasKey(IS_ACCEPT_CONSENT);
}

void ConsentMock::CheckConsent(std::function<void(bool)> onConsentState) {
    if (onConsentState) onConsentState(IsHaveConsent());
}

void ConsentMock::SetAcceptConsent() {
    PlayerPrefs::Store().SetInt(IS_ACCEPT_CONSENT, 1);
    PlayerPrefs::Store().Save();
}

}  // namespace vyr
