/*
 * Answers consent checks from the stored record alone, calling back before CheckConsent returns,
 * and writes the player's choice where the next check reads it.
 */
#include "services/ConsentMock.h"

#include "services/ConsentRecord.h"

namespace vyr {

void ConsentMock::CheckConsent(std::function<void(ConsentAnswer)> onConsentState) {
    if (onConsentState) onConsentState(ConsentRecord::PlayerAnswer());
}

bool ConsentMock::IsHaveConsent() const {
    return ConsentRecord::PlayerAnswer() == ConsentAnswer::Given;
}

void ConsentMock::SetAcceptConsent() {
    ConsentRecord::StoreAccept();
}

void ConsentMock::SetDeclineConsent() {
    ConsentRecord::StoreDecline();
}

}  // namespace vyr
