#pragma once

#include <string_view>

#include "services/IConsentService.h"

namespace vyr {

/// The consent service of the development environment, and the reader of the stored consent:
/// the preference key "IS_ACCEPT_CONSENT" (in the preference store itself) means the player has
/// consented.
class ConsentMock final : public IConsentService {
public:
    static constexpr std::string_view IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

    void CheckConsent(std::function<void(bool)> onConsentState) override;
    bool IsHaveConsent() const override { return HasStoredConsent(); }
    /// Writes 1 under the key and saves the preferences.
    void SetAcceptConsent() override;

    /// Whether the preference store holds the player's consent.
    static bool HasStoredConsent();
};

}  // namespace vyr
