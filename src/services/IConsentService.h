#pragma once

#include <functional>

namespace vyr {

/// The player's consent to data processing, asked once per install.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// Calls `onConsentState(consent in hand)`.
    virtual void CheckConsent(std::function<void(bool)> onConsentState) = 0;
    virtual bool IsHaveConsent() const = 0;
    /// Records the acceptance and saves the preferences at once.
    virtual void SetAcceptConsent() = 0;
};

}  // namespace vyr
