#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/sdk/IAdjustSdk.h"
#include "platform/sdk/IAppLovinSdk.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/AdsStateData.h"
#include "services/AnalyticParams.h"
#include "services/IAdsService.h"
#include "services/ServicesConfig.h"

namespace vyr {

/// The ads service over the ad-mediation SDK: one banner, interstitial and rewarded unit of
/// the running platform's ids, with automatic reload after a close and up to three immediate
/// retries per kind after failed loads. Every result for the game is posted to the main-thread
/// dispatcher. SDK notices may come on any thread: the module's own state and the revenue
/// bookkeeping are handled on the main thread (at once when the notice comes there, else
/// posted). The SDK key and unit ids are logged only in the development environment. Build
/// and call on the main thread; the SDK and the attribution client must outlive the module.
class ApplovinModule final : public IAdsService {
public:
    static constexpr std::string_view APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    /// The hub's push: name, value, parameters.
    using PushEventAction = std::function<void(std::string_view, float, AnalyticParams)>;

    /// `ServiceData::OnAdRevenue`: kind for the books, US dollars. Runs on the main thread.
    std::function<void(AdsEnum, float)> onAdRevenueAction;

    /// `adjust` may be null (no ad-revenue reports).
    ApplovinModule(IAppLovinSdk& sdk, IAdjustSdk* adjust);

    /// Takes the running platform's ids (trimmed), and starts the SDK when the key is set;
    /// `afterInitCallback(true)` follows its start. With no key nothing starts and every load
    /// and show reports FAIL. `isAcceptConsent` is passed to the SDK as the user's consent.
    void Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload,
              std::function<void(bool)> afterInitCallback, PushEventAction pushEventAction);
    /// The player's consent changed: the SDK is told at once when it runs.
    void SetAcceptConsent(bool isAcceptConsent);

    std::string GetInfo(AdsEnum adsType) const override;
    bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
    void Load(AdsEnum adsType, AdsCallback loadCallback = {}) override;
    void Show(AdsEnum adsType, AdsCallback showCallback = {}) override;
    /// Keeps nothing.
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum adsType) const override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum) const override { return 0.0; }
    /// The adaptive banner height times the display density, pixels.
    float GetBannerHeight() const override;

    bool IsInit() const { return m_IsInit; }
    const AdsPlatformConfig& Config() const { return m_Config; }
    const AdsStateData& FullAdsState() const { return m_FullAdsState; }
    const AdsStateData& RewardAdsState() const { return m_RewardAdsState; }
    int LoadFullAdCount() const { return m_LoadFullAdCount; }
    int LoadRewardCount() const { return m_LoadRewardCount; }

private:
    void OnSdkInitialized(const std::function<void(bool)>& afterInitCallback);
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeBanner();
    /// Runs a notice's work on the main thread; nothing once the module is gone.
    std::function<void(std::function<void()>)> NoticeRunner();
    /// The notices both full-screen kinds handle alike: loaded, load failed and revenue; the
    /// caller adds the kind's own show and close notices.
    MaxFullscreenListener FullscreenListener(AdsEnum kind);
    /// A loaded interstitial or rewarded ad: the waiting caller hears of it.
    void OnLoaded(AdsEnum kind);
    /// A failed interstitial or rewarded load: the waiting caller hears of it, and the load is
    /// tried again at once a few times.
    void OnLoadFailed(AdsEnum kind, const MaxErrorInfo& error);
    void OnAdRevenuePaid(const std::string& adUnitId, const MaxAdInfo& info);
    void PushRevenueEvents(const std::string& eventName, const MaxAdInfo& info);
    /// Runs `action` on the main thread while the module lives: now when called there.
    void OnMain(std::function<void()> action);
    bool IsBanner(AdsEnum adsType) const;

    IAppLovinSdk& m_Sdk;
    IAdjustSdk* m_Adjust;
    AdsPlatformConfig m_Config;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    int m_LoadFullAdCount = 0;
    int m_LoadRewardCount = 0;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    PushEventAction pushEventAction;
    std::thread::id m_MainThread;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
