#pragma once

#include <functional>
#include <thread>

#include "platform/sdk/IAppLovinSdk.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/IConsentService.h"
#include "services/ServicesConfig.h"

namespace vyr {

/// The consent check of a device: the player's stored answer, else the ads SDK's judgement of
/// whether consent rules apply. Where they do not, that is stored apart from consent (and
/// checked again at every start, so a move into a consent region asks); where they may, or
/// when the SDK cannot start, the player is asked. Main thread only.
class ApplovinConsentModule final : public IConsentService {
public:
    /// `sdk` must outlive the module. `platform`: "ios" takes the iOS ids, else Android's.
    ApplovinConsentModule(IAppLovinSdk& sdk, AdsConfig config, std::string platform);

    void CheckConsent(std::function<void(ConsentAnswer)> onConsentState) override;
    bool IsHaveConsent() const override;
    void SetAcceptConsent() override;
    void SetDeclineConsent() override;

private:
    void OnSdkInitialized(const MaxSdkConfiguration& configuration);

    IAppLovinSdk& m_Sdk;
    AdsPlatformConfig m_Config;
    std::function<void(ConsentAnswer)> m_OnConsentState;
    std::thread::id m_MainThread;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
