#pragma once

#include "services/IConsentService.h"

namespace vyr {

/// The consent service of the development environment: answers from the stored answers alone
/// (no ads SDK), so a fresh install is asked.
class ConsentMock final : public IConsentService {
public:
    void CheckConsent(std::function<void(ConsentAnswer)> onConsentState) override;
    bool IsHaveConsent() const override;
    void SetAcceptConsent() override;
    void SetDeclineConsent() override;
};

}  // namespace vyr
