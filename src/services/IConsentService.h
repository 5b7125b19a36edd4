#pragma once

#include <functional>

namespace vyr {

/// What a consent check found.
enum class ConsentAnswer {
    Ask,          ///< no answer yet: the player is asked
    Given,        ///< the player accepted
    Declined,     ///< the player declined: the game runs without tracking
    NotRequired,  ///< consent rules do not apply where the player is (asked again next start)
};

/// The player's consent to data processing, asked once per install. The answers live in the
/// preference store itself (see `ConsentRecord`) and are saved at once.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// Calls `onConsentState` once with what is known (at once, or when the ads SDK answered).
    virtual void CheckConsent(std::function<void(ConsentAnswer)> onConsentState) = 0;
    virtual bool IsHaveConsent() const = 0;
    virtual void SetAcceptConsent() = 0;
    virtual void SetDeclineConsent() = 0;
};

}  // namespace vyr
