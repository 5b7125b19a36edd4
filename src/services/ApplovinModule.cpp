/*
 * Runs banner, interstitial and rewarded ads through the AppLovin SDK and reports ad revenue. Init
 * must come first: its SDK callback leads to OnSdkInitialized, which passes on the consent,
 * registers the listeners and opens Load and Show, which until then answer FAIL. For the two
 * full-screen kinds, callers' callbacks wait in an AdsStateData until SDK notices, brought to the
 * main thread, answer them. Failed loads are retried a few times, and with auto reload on, a
 * closed ad is loaded again. Revenue goes to the revenue action, the event action and Adjust.
 */
#include "services/ApplovinModule.h"

#include "persistence/NumberText.h"
#include "persistence/PlayerPrefs.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "services/SdkIdText.h"

namespace vyr {

namespace {

// Interstitial and rewarded ads each have their own counter against this limit, so one kind's
// failures do not use up the other's retries.
constexpr int MAX_IMMEDIATE_RELOADS = 3;

// Blank text comes back empty, so an id of spaces fails the empty() checks in Init and Load like a
// missing one. For "  ab " first is 2 and last is 3, which keeps 3 - 2 + 1 = 2 characters.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Number(double value) {
    return NumberText::Format(static_cast<float>(value));
}

}  // namespace

// Must run on the main thread, as OnMain compares against the constructing thread's id. A null
// adjust is allowed; revenue is then not sent there.
ApplovinModule::ApplovinModule(IAppLovinSdk& sdk, IAdjustSdk* adjust)
    : m_Sdk(sdk), m_Adjust(adjust), m_MainThread(std::this_thread::get_id()) {}

// On the main thread the action runs at once, so its effects are visible on return; from other
// threads it is queued, and dropped if the module is gone by then. This reads m_MainThread, so
// callers on SDK threads check their watcher first.
void ApplovinModule::OnMain(std::function<void()> action) {
    if (std::this_thread::get_id() == m_MainThread) {
        action();
        return;
    }
    MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), action = std::move(action)] {
        if (watcher.Alive()) action();
    });
}

void ApplovinModule::Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback, PushEventAction pushEvent) {
    const AdsPlatformConfig& entry =
        Application::PlatformName() == "Android" ? adsConfig.android : adsConfig.ios;
    m_Config.appID = Trimmed(entry.appID);
    m_Config.bannerID = Trimmed(entry.bannerID);
    m_Config.interstitialID = Trimmed(entry.interstitialID);
    m_Config.rewardID = Trimmed(entry.rewardID);
    // The key and ids are settings: shown only in the development environment.
    Log::Info("Applovin App ID:" + SdkIdText(m_Config.appID));
    Log::Info("Applovin Banner ID:" + SdkIdText(m_Config.bannerID));
    Log::Info("Applovin Inter ID:" + SdkIdText(m_Config.interstitialID));
    Log::Info("Applovin Reward ID:" + SdkIdText(m_Config.rewardID));
    pushEventAction = std::move(pushEvent);
    m_IsAutoReload = isAutoReload;
    m_IsAcceptConsent = isAcceptConsent;
    // Without a key the SDK is not started and m_IsInit is not set, so Load and Show keep
    // answering FAIL.
    if (m_Config.appID.empty()) return;
    m_Sdk.SetSdkKey(m_Config.appID);
    // The store is read only when one is bound. The setting goes in before InitializeSdk, so that
    // the start-up itself runs with it.
    if (PlayerPrefs::IsBound() && PlayerPrefs::Store().GetInt(APPLOVIN_VERBOSE_LOGGING, 0) != 0) {
        m_Sdk.SetVerboseLogging(true);
    }
    m_Sdk.InitializeSdk(
        [watcher = m_Lifetime.Watch(), this,
         afterInitCallback = std::move(afterInitCallback)](const MaxSdkConfiguration&) {
            // Checked before OnMain, which reads members; a queued action is checked once more
            // when it runs.
            if (!watcher.Alive()) return;
            OnMain([this, afterInitCallback] { OnSdkInitialized(afterInitCallback); });
        });
}

// The order matters: the SDK has the consent before the listeners are set, and those are in place
// before afterInitCallback, which may call Load right away because m_IsInit is already true.
void ApplovinModule::OnSdkInitialized(const std::function<void(bool)>& afterInitCallback) {
    m_IsInit = true;
    // The player's stored answer, not a blanket yes.
    m_Sdk.SetHasUserConsent(m_IsAcceptConsent);
    SubscribeBanner();
    SubscribeInterstitial();
    SubscribeRewarded();
    if (afterInitCallback) afterInitCallback(true);
}

void ApplovinModule::SetAcceptConsent(bool isAcceptConsent) {
    m_IsAcceptConsent = isAcceptConsent;
    // Before the start the answer is only kept; OnSdkInitialized passes it on.
    if (m_IsInit) m_Sdk.SetHasUserConsent(isAcceptConsent);
}

bool ApplovinModule::IsBanner(AdsEnum adsType) const {
    return adsType == AdsEnum::BANNER_TOP || adsType == AdsEnum::BANNER_BOTTOM;
}

std::string ApplovinModule::GetInfo(AdsEnum adsType) const {
    if (IsBanner(adsType)) return m_Config.bannerID;
    if (adsType == AdsEnum::INTERSTITIAL) return m_Config.interstitialID;
    if (adsType == AdsEnum::REWARD) return m_Config.rewardID;
    return "ApplovinAds";
}

bool ApplovinModule::IsLoaded(AdsEnum adsType) const {
    if (!m_IsInit) return false;
    // A banner counts as loaded as soon as the SDK runs, whatever its load notices say, because
    // those are only logged.
    if (IsBanner(adsType)) return true;
    if (adsType == AdsEnum::INTERSTITIAL) {
        return m_Sdk.IsInterstitialReady(m_Config.interstitialID) && m_Sdk.IsNetworkReachable();
    }
    if (adsType == AdsEnum::REWARD) {
        return m_Sdk.IsRewardedAdReady(m_Config.rewardID) && m_Sdk.IsNetworkReachable();
    }
    return false;
}

void ApplovinModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!m_IsInit) return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL);
    if (IsBanner(adsType)) {
        if (m_Config.bannerID.empty()) {
            return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
        }
        m_Sdk.CreateBanner(m_Config.bannerID, adsType == AdsEnum::BANNER_TOP
                                                  ? MaxBannerPosition::TopCenter
                                                  : MaxBannerPosition::BottomCenter);
        m_Sdk.SetBannerBackgroundColor(m_Config.bannerID, Color::White());
        // DONE means that the banner was created, not that it has an ad to show.
        return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::DONE);
    }
    if (adsType == AdsEnum::INTERSTITIAL) {
        if (m_Config.interstitialID.empty()) {
            return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
        }
        // Copied rather than moved, because the ready branch below still hands loadCallback on.
        // While a load is running, a new call replaces the waiting callback, and only the newest
        // one hears the result.
        m_FullAdsState.onLoad = loadCallback;
        if (m_FullAdsState.isLoading) return;
        if (m_Sdk.IsInterstitialReady(m_Config.interstitialID)) {
            return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::DONE);
        }
        // Set before LoadInterstitial: notices on the main thread run inline, so a result given
        // during that call would otherwise be overwritten by these flags.
        m_FullAdsState.isLoading = true;
        m_FullAdsState.isLoaded = false;
        m_FullAdsState.isWaitToShow = false;
        m_Sdk.LoadInterstitial(m_Config.interstitialID);
        return;
    }
    if (adsType == AdsEnum::REWARD) {
        if (m_Config.rewardID.empty()) {
            return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
        }
        m_RewardAdsState.onLoad = std::move(loadCallback);
        if (m_RewardAdsState.isLoading || m_Sdk.IsRewardedAdReady(m_Config.rewardID)) return;
        m_RewardAdsState.isLoading = true;
        m_RewardAdsState.isLoaded = false;
        m_Sdk.LoadRewardedAd(m_Config.rewardID);
        return;
    }
    AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL);
}

// A full-screen ad that is not ready is answered at once, with FAIL for interstitials and
// FAIL_NOT_LOADED for rewarded ads. Otherwise the callback waits in onShow for the close, reward
// or display failure notice.
void ApplovinModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!m_IsInit) return AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
    if (IsBanner(adsType)) {
        m_Sdk.ShowBanner(m_Config.bannerID);
        m_Sdk.SetBannerBackgroundColor(m_Config.bannerID, Color::White());
        return AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE);
    }
    if (adsType == AdsEnum::INTERSTITIAL) {
        m_FullAdsState.isWaitToShow = true;
        if (!m_Sdk.IsInterstitialReady(m_Config.interstitialID)) {
            return AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
        }
        // Stored before the SDK call, so that a display failure reported during ShowInterstitial
        // already finds it.
        m_FullAdsState.onShow = std::move(showCallback);
        m_Sdk.ShowInterstitial(m_Config.interstitialID);
        return;
    }
    if (adsType == AdsEnum::REWARD) {
        if (!m_Sdk.IsRewardedAdReady(m_Config.rewardID)) {
            return AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL_NOT_LOADED);
        }
        m_RewardAdsState.onShow = std::move(showCallback);
        m_Sdk.ShowRewardedAd(m_Config.rewardID);
        return;
    }
    AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
}

void ApplovinModule::Hide(AdsEnum adsType) {
    if (IsBanner(adsType) && m_IsInit) m_Sdk.HideBanner(m_Config.bannerID);
}

// Scales the SDK's banner height by the screen density: a height of 50 at density 2.5 gives 125.
float ApplovinModule::GetBannerHeight() const {
    const float height = m_Sdk.GetAdaptiveBannerHeight();
    const float density = m_Sdk.GetScreenDensity();
    Log::Info("GetAdaptiveBannerHeight: " + Number(height));
    Log::Info("GetScreenDensity: " + Number(density));
    return height * density;
}

// --- Notices ------------------------------------------------------------------------------

std::function<void(std::function<void()>)> ApplovinModule::NoticeRunner() {
    // Wraps OnMain for listener callbacks, which the SDK may still call after the module is gone:
    // the watch is tested before any member is touched. The returned function can be copied into
    // several callbacks.
    return [watch = m_Lifetime.Watch(), this](std::function<void()> action) {
        if (watch.Alive()) OnMain(std::move(action));
    };
}

// Builds the part of the listener that both full-screen kinds share; SubscribeInterstitial and
// SubscribeRewarded add the show notices. The captured kind, not the reported unit id, decides
// which state OnLoaded and OnLoadFailed change.
MaxFullscreenListener ApplovinModule::FullscreenListener(AdsEnum kind) {
    MaxFullscreenListener listener;
    auto onMain = NoticeRunner();
    listener.onAdLoaded = [onMain, this, kind](const std::string&, const MaxAdInfo&) {
        onMain([this, kind] { OnLoaded(kind); });
    };
    listener.onAdLoadFailed = [onMain, this, kind](const std::string&, const MaxErrorInfo& error) {
        // The error is copied into the action, which may run after the SDK's reference has ended.
        onMain([this, kind, error] { OnLoadFailed(kind, error); });
    };
    listener.onAdRevenuePaid = [watch = m_Lifetime.Watch(), this](const std::string& id,
                                                                  const MaxAdInfo& info) {
        if (watch.Alive()) OnAdRevenuePaid(id, info);
    };
    return listener;
}

void ApplovinModule::SubscribeInterstitial() {
    MaxFullscreenListener listener = FullscreenListener(AdsEnum::INTERSTITIAL);
    auto onMain = NoticeRunner();
    listener.onAdHidden = [onMain, this](const std::string&, const MaxAdInfo&) {
        onMain([this] {
            Log::Info("InterstitialAd_OnAdClosed");
            // Cleared before the reload below, because Load returns early while isLoading is set.
            m_FullAdsState.isLoading = m_FullAdsState.isLoaded = false;
            AdsStateData::SafeInvoke(std::move(m_FullAdsState.onShow), AdsEventArgs::DONE);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly;
            // otherwise a later notice could call the same callback again.
            m_FullAdsState.onShow = {};
            if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL);
        });
    };
    listener.onAdDisplayFailed = [onMain, this](const std::string&, const MaxErrorInfo&,
                                                const MaxAdInfo&) {
        onMain([this] {
            Log::Info("InterstitialAd_OnAdFailedToDisplay");
            AdsStateData::SafeInvoke(std::move(m_FullAdsState.onShow), AdsEventArgs::FAIL);
            m_FullAdsState.onShow = {};
            m_FullAdsState.isLoading = m_FullAdsState.isLoaded = false;
            if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL);
        });
    };
    m_Sdk.SetInterstitialListener(std::move(listener));
}

void ApplovinModule::OnLoaded(AdsEnum kind) {
    const bool full = kind == AdsEnum::INTERSTITIAL;
    // Any kind but INTERSTITIAL falls to the rewarded state; FullscreenListener is built for just
    // these two.
    AdsStateData& state = full ? m_FullAdsState : m_RewardAdsState;
    Log::Info(full ? "InterstitialAd_OnAdLoaded" : "RewardedAdsView_OnAdLoaded");
    state.isLoading = false;
    state.isLoaded = true;
    AdsStateData::SafeInvoke(std::move(state.onLoad), AdsEventArgs::DONE);
    state.onLoad = {};
}

// The waiting caller hears FAIL on the first failure, and the retries run without a callback. From
// a counter of 0, three failures each start a new load and the fourth starts none. The flags must
// be cleared before the retry, or Load would return without asking the SDK.
void ApplovinModule::OnLoadFailed(AdsEnum kind, const MaxErrorInfo& error) {
    const bool full = kind == AdsEnum::INTERSTITIAL;
    AdsStateData& state = full ? m_FullAdsState : m_RewardAdsState;
    int& reloads = full ? m_LoadFullAdCount : m_LoadRewardCount;
    Log::Info(std::string(full ? "InterstitialAd_OnAdFailedToLoad : "
                               : "RewardedAdsView_OnAdFailedToLoad : ") +
              std::string(MaxErrorCodeName(error.code)));
    state.isLoading = state.isLoaded = false;
    AdsStateData::SafeInvoke(std::move(state.onLoad), AdsEventArgs::FAIL);
    state.onLoad = {};
    if (reloads < MAX_IMMEDIATE_RELOADS) {
        ++reloads;
        Log::Info(std::string(full ? "Reload full ad after failed to load:"
                                   : "Reload reward after failed to load:") +
                  std::to_string(reloads));
        Load(kind);
    }
}

void ApplovinModule::SubscribeRewarded() {
    MaxFullscreenListener listener = FullscreenListener(AdsEnum::REWARD);
    auto onMain = NoticeRunner();
    listener.onAdDisplayFailed = [onMain, this](const std::string&, const MaxErrorInfo& error,
                                                const MaxAdInfo&) {
        onMain([this, error] {
            m_RewardAdsState.isLoading = m_RewardAdsState.isLoaded = false;
            Log::Info("RewardedAdsView_OnAdFailedToShow : " +
                      std::string(MaxErrorCodeName(error.code)));
            AdsStateData::SafeInvoke(std::move(m_RewardAdsState.onShow), AdsEventArgs::FAIL);
            m_RewardAdsState.onShow = {};
        });
    };
    listener.onAdReceivedReward = [onMain, this](const std::string&, const MaxReward&,
                                                 const MaxAdInfo&) {
        onMain([this] {
            AdsStateData::SafeInvoke(std::move(m_RewardAdsState.onShow),
                                     AdsEventArgs::DONE_NO_SKIP);
            // Being empty is what tells onAdHidden that the reward was given, so closing the ad
            // afterwards does not also report DONE_SKIP.
            m_RewardAdsState.onShow = {};
        });
    };
    listener.onAdHidden = [onMain, this](const std::string&, const MaxAdInfo&) {
        onMain([this] {
            Log::Info("RewardedAdsView_OnAdClosed");
            m_RewardAdsState.isLoading = m_RewardAdsState.isLoaded = false;
            // Closed before the reward: the caller still hears that no reward comes.
            if (m_RewardAdsState.onShow) {
                AdsStateData::SafeInvoke(std::move(m_RewardAdsState.onShow),
                                         AdsEventArgs::DONE_SKIP);
                m_RewardAdsState.onShow = {};
            }
            if (m_IsAutoReload) Load(AdsEnum::REWARD);
        });
    };
    m_Sdk.SetRewardedListener(std::move(listener));
}

void ApplovinModule::SubscribeBanner() {
    MaxBannerListener listener;
    // The notices that only log capture nothing and need no watch; the revenue notice below uses
    // the module and does.
    listener.onAdClicked = [](const std::string&, const MaxAdInfo&) {
        Log::Info("BannerAd_OnAdClicked");
    };
    listener.onAdLoaded = [](const std::string&, const MaxAdInfo&) {
        Log::Info("BannerAd_OnAdLoaded");
    };
    listener.onAdCollapsed = [](const std::string&, const MaxAdInfo&) {
        Log::Info("BannerAd_OnAdCollapsed");
    };
    listener.onAdExpanded = [](const std::string&, const MaxAdInfo&) {
        Log::Info("BannerAd_OnAdExpanded");
    };
    listener.onAdLoadFailed = [](const std::string&, const MaxErrorInfo& error) {
        Log::Info("BannerAd_OnAdFailedToLoad:" + std::string(MaxErrorCodeName(error.code)));
    };
    listener.onAdRevenuePaid = [watch = m_Lifetime.Watch(), this](const std::string& id,
                                                                  const MaxAdInfo& info) {
        if (watch.Alive()) OnAdRevenuePaid(id, info);
    };
    m_Sdk.SetBannerListener(std::move(listener));
}

// --- Revenue ------------------------------------------------------------------------------

void ApplovinModule::OnAdRevenuePaid(const std::string& adUnitId, const MaxAdInfo& info) {
    // The books and the pushes belong to the main thread, wherever the SDK reports from.
    OnMain([this, adUnitId, info] {
        const std::string country = m_Sdk.GetSdkConfiguration().countryCode;
        Log::Info("Ads Revenue Event:" + SdkIdText(adUnitId));
        Log::Info("rev:" + Number(info.revenue));
        Log::Info("country code:" + country);
        Log::Info("network name:" + info.networkName);
        Log::Info("ad unit identifier:" + SdkIdText(info.adUnitIdentifier));
        Log::Info("placement:" + info.placement);
        // An id that matches none of the three keeps "rev" and BANNER_BOTTOM. Banners are reported
        // as BANNER_BOTTOM too, wherever they are placed, since both positions share one unit id.
        std::string eventName = "rev";
        AdsEnum kind = AdsEnum::BANNER_BOTTOM;
        if (adUnitId == m_Config.bannerID) {
            eventName = "rev_banner_ad";
        } else if (adUnitId == m_Config.interstitialID) {
            eventName = "rev_full_ad";
            kind = AdsEnum::INTERSTITIAL;
        } else if (adUnitId == m_Config.rewardID) {
            eventName = "rev_reward_ad";
            kind = AdsEnum::REWARD;
        }
        if (onAdRevenueAction) onAdRevenueAction(kind, static_cast<float>(info.revenue));
        // Tested here because PushRevenueEvents calls the action without a check.
        if (pushEventAction) PushRevenueEvents(eventName, info);
        if (m_Adjust) {
            AdjustAdRevenue revenue;
            revenue.source = "applovin_max_sdk";
            revenue.revenue = info.revenue;
            revenue.currency = "USD";
            revenue.network = info.networkName;
            revenue.unit = info.adUnitIdentifier;
            revenue.placement = info.placement;
            m_Adjust->TrackAdRevenue(revenue);
        }
        Log::Info("[Adjust ad track] revenue: " + Number(info.revenue) + "-USD | network: " +
                  info.networkName + " | adUnit: " + SdkIdText(info.adUnitIdentifier));
    });
}

// Sends three events for one paid ad: one named after its kind, one common to all kinds, and an
// impression. An interstitial gives "rev_full_ad", then "rev_all_ad" with ad_type "rev_full_ad",
// then "ad_impression"; ad_type thus carries the event name, while the SDK's own format goes into
// ad_format.
void ApplovinModule::PushRevenueEvents(const std::string& eventName, const MaxAdInfo& info) {
    const float value = static_cast<float>(info.revenue);
    pushEventAction(eventName, value,
                    {{"revenue", info.revenue},
                     {"ad_unit_id", info.adUnitIdentifier},
                     {"network_name", info.networkName}});
    pushEventAction("rev_all_ad", value,
                    {{"ad_type", eventName}, {"network_name", info.networkName}});
    pushEventAction("ad_impression", value,
                    {{"ad_platform", std::string("AppLovin")},
                     {"ad_source", info.networkName},
                     {"ad_unit_name", info.adUnitIdentifier},
                     {"ad_format", info.adFormat},
                     {"value", info.revenue},
                     {"currency", std::string("USD")}});
}

}  // namespace vyr
