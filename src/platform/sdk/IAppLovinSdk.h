#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace vyr {

/// Error codes of the ad-mediation SDK (AppLovin MAX's values).
enum class MaxErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    AdDisplayFailed = -4205,
};

/// "NoFill", "NoNetwork", ... ("Unspecified" for unknown values).
std::string_view MaxErrorCodeName(MaxErrorCode code);

/// What the SDK tells about one ad (an impression, a load).
struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  ///< "BANNER", "INTER", "REWARDED"
    std::string networkName;
    std::string placement;
    /// US dollars earned by this impression (0 where the notice is not about revenue).
    double revenue = 0.0;
};

struct MaxErrorInfo {
    MaxErrorCode code = MaxErrorCode::Unspecified;
    std::string message;
};

struct MaxReward {
    std::string label;
    int amount = 0;
};

enum class MaxBannerPosition { TopCenter, BottomCenter };

/// Whether consent rules may apply to the user, as the SDK judged at start.
enum class MaxConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
    MaxConsentDialogState consentDialogState = MaxConsentDialogState::Unknown;
};

/// The notices of one full-screen format. Each may be empty. The SDK may call them on any
/// thread; receivers that touch game state must hand the work to the main thread.
struct MaxFullscreenListener {
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdLoaded;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> onAdLoadFailed;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdDisplayed;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&, const MaxAdInfo&)>
        onAdDisplayFailed;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdClicked;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdHidden;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdRevenuePaid;
    /// Rewarded format only: the view earned its reward (before it is hidden).
    std::function<void(const std::string& adUnitId, const MaxReward&, const MaxAdInfo&)>
        onAdReceivedReward;
};

/// The banner's notices; same threading rule.
struct MaxBannerListener {
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdLoaded;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> onAdLoadFailed;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdClicked;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdRevenuePaid;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdExpanded;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> onAdCollapsed;
};

/// The ad-mediation SDK (AppLovin MAX): start with an SDK key, the user's consent, one banner,
/// interstitial and rewarded units by id, their notices and revenue, the adaptive banner
/// height and the display density. Calls are made on the main thread; notices may arrive on
/// any thread (see the listeners). The SDK key and unit ids are settings of the caller.
class IAppLovinSdk {
public:
    virtual ~IAppLovinSdk() = default;

    /// The key the SDK starts with; set before `InitializeSdk`.
    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    /// The user's consent to personalised ads, passed on to the networks.
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual bool HasUserConsent() const = 0;
    /// Starts the SDK; `onInitialized` runs once when it has started (never inside this
    /// call). Without a key it never starts. A second call while started completes at once
    /// (in a later notice) with the same configuration.
    virtual void InitializeSdk(std::function<void(const MaxSdkConfiguration&)> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    /// The configuration of the start (a default one before it): country code, consent state.
    virtual MaxSdkConfiguration GetSdkConfiguration() const = 0;

    /// Listeners replace earlier ones of the same format.
    virtual void SetInterstitialListener(MaxFullscreenListener listener) = 0;
    virtual void SetRewardedListener(MaxFullscreenListener listener) = 0;
    virtual void SetBannerListener(MaxBannerListener listener) = 0;

    /// Creates (and starts loading) the banner of a unit at a position; a second call for the
    /// same unit moves it.
    virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    /// The banner's height for the full screen width, density-independent units.
    virtual float GetAdaptiveBannerHeight() const = 0;
    /// Output pixels per density-independent unit.
    virtual float GetScreenDensity() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    /// Shows a ready interstitial; otherwise the display-failed notice follows.
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    /// Shows a ready rewarded ad; otherwise the display-failed notice follows.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    /// Whether the device reaches the network, as the SDK sees it.
    virtual bool IsNetworkReachable() const = 0;
};

}  // namespace vyr
