#pragma once

#include <string_view>

#include "services/IConsentService.h"

namespace vyr {

/// The stored consent answers, in the preference store itself (saved at once when written):
/// "IS_ACCEPT_CONSENT" present means the player accepted (as earlier builds wrote it);
/// "IS_DECLINE_CONSENT" that the player declined; "CONSENT_NOT_REQUIRED" that consent rules did
/// not apply at the last check, which is no consent and is checked again at every start.
class ConsentRecord {
public:
    static constexpr std::string_view IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";
    static constexpr std::string_view IS_DECLINE_CONSENT = "IS_DECLINE_CONSENT";
    static constexpr std::string_view CONSENT_NOT_REQUIRED = "CONSENT_NOT_REQUIRED";

    /// The player's own answer: Given, Declined, or Ask when there is none.
    static ConsentAnswer PlayerAnswer();
    static void StoreAccept();
    static void StoreDecline();
    /// Stores (or clears) that consent rules do not apply.
    static void StoreNotRequired(bool notRequired);
    /// Tracking (ads personalisation, analytics sharing) may be on: the player accepted, or
    /// consent rules did not apply at the last check and the player never declined.
    static bool AllowsTracking();
};

}  // namespace vyr
