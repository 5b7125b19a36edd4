#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/DesktopAdNetworkSettings.h"
#include "platform/sdk/IAdPresenter.h"
#include "platform/sdk/IAppLovinSdk.h"
#include "platform/sdk/JsonLineWriter.h"
#include "platform/sdk/LifetimeToken.h"

namespace vyr {

/// The ad-mediation SDK on a desktop: a simulated network with the notices of the real one.
/// (Not final: tests wrap it to watch what the module subscribes.)
///
/// - Start: completes `initLatencySeconds` of real time after `InitializeSdk` (never without
///   an SDK key).
/// - Loads (interstitial, rewarded): complete `loadLatencySeconds` later and fill with
///   `fillProbability` (decided when the load starts, from a seeded source), unless an outcome
///   is queued; without network they fail with `NoNetwork`. Banners always fill.
/// - Shows: the ad is consumed, "displayed" and "revenue paid" (eCPM / 1000 US dollars) are
///   noticed, and the ad goes to the attached presenter: a full-screen panel with its kind, a
///   countdown and a close button. A rewarded ad earns its reward only when the countdown
///   runs out; closing earlier ends it with "hidden" alone. Interstitials hide either way.
///   A queued `fail` (or the headless default) gives the display-failed notice instead.
/// - Who decides how a show ends: a queued show outcome if any; else, when `interactive`, the
///   player in front of the presenter; else `headlessShowOutcome`. Decided ends still pass on
///   screen: a completion waits for the countdown in real time (headless runs: frame time, so
///   a 15 s rewarded ad takes 900 frames at 60 per second and tests never sleep; set the
///   countdown to 0 to skip it), a close ends at the next frame.
/// - Without a presenter the client times the ad itself in the same way.
/// - Banner: a strip at the bottom through the presenter, `bannerHeightDp` x density high,
///   with one impression (revenue notice) when shown and one per `bannerRefreshSeconds`.
///
/// Notices arrive on the main thread from the dispatcher's drain, never inside the call that
/// caused them. Each operation is also written as one JSON line to the record file when a
/// writer is given ({"time","sink":"applovin","kind":"ad_load"|"ad_show"|"ad_revenue",
/// "format",...}); the SDK key and unit ids are never written. Main thread only.
class DesktopAdNetwork : public IAppLovinSdk {
public:
    /// Which full-screen format a queued outcome is for; none: whichever comes next.
    enum class Format { Interstitial, Rewarded };

    /// `interactive`: a player can close the ads (a window run). `seed` is used when the
    /// settings' seed is 0.
    explicit DesktopAdNetwork(DesktopAdNetworkSettings settings = {}, bool interactive = false,
                              std::shared_ptr<JsonLineWriter> writer = nullptr, uint64_t seed = 0);
    ~DesktopAdNetwork() override;

    // IAppLovinSdk.
    void SetSdkKey(std::string_view sdkKey) override { m_SdkKey = sdkKey; }
    void SetVerboseLogging(bool enabled) override { m_Verbose = enabled; }
    void SetHasUserConsent(bool hasUserConsent) override { m_HasUserConsent = hasUserConsent; }
    bool HasUserConsent() const override { return m_HasUserConsent; }
    void InitializeSdk(std::function<void(const MaxSdkConfiguration&)> onInitialized) override;
    bool IsInitialized() const override { return m_Initialized; }
    MaxSdkConfiguration GetSdkConfiguration() const override;
    void SetInterstitialListener(MaxFullscreenListener listener) override;
    void SetRewardedListener(MaxFullscreenListener listener) override;
    void SetBannerListener(MaxBannerListener listener) override;
    void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight() const override { return m_Settings.bannerHeightDp; }
    float GetScreenDensity() const override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    bool IsNetworkReachable() const override { return m_Settings.networkReachable; }

    // Desktop side.
    /// Shows the ads on `presenter` from now on (null: none); the presenter must detach
    /// before it is destroyed.
    void AttachPresenter(IAdPresenter* presenter);
    /// Detaches `presenter` if it is the attached one. An ad it was showing ends as closed.
    void DetachPresenter(IAdPresenter* presenter);
    /// Queues an outcome for the next load (fill, nofill) or show (complete, close, fail) of
    /// `format`, or of whichever format comes next when none is given. Outcomes of one kind
    /// are used in the order queued.
    void QueueOutcome(AdOutcome outcome, std::optional<Format> format = std::nullopt);
    /// Makes `outcome` the standing answer of its kind (loads or shows) once the queue is
    /// empty, in place of the fill probability or of the player/headless default.
    void SetStandingOutcome(AdOutcome outcome);
    /// Drops queued and standing outcomes.
    void ClearOutcomes();
    /// Outcomes still queued (all formats).
    std::size_t QueuedOutcomes() const;
    /// A full-screen ad is on screen.
    bool IsShowing() const { return m_Showing.has_value(); }
    /// The banner strip is on screen.
    bool IsBannerVisible() const;
    const DesktopAdNetworkSettings& Settings() const { return m_Settings; }

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    struct Banner {
        MaxBannerPosition position = MaxBannerPosition::BottomCenter;
        Color background = Color::White();
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        int generation = 0;  ///< moves on at every hide, ending older refresh loops
    };
    struct Showing {
        Format format;
        std::string adUnitId;
        MaxAdInfo info;
        uint64_t id = 0;
    };

    void Load(Format format, const std::string& adUnitId);
    void FinishLoad(Format format, const std::string& adUnitId, bool fill);
    void Show(Format format, const std::string& adUnitId);
    void StartPresentation(Format format, const std::string& adUnitId,
                           std::optional<AdPresentationEnd> autoEnd);
    void EndShow(uint64_t showId, AdPresentationEnd end);
    void DisplayFailed(Format format, const std::string& adUnitId, MaxErrorCode code,
                       std::string message);
    void LoadBanner(const std::string& adUnitId);
    void PresentBanner(const std::string& adUnitId);
    void BannerImpression(const std::string& adUnitId, int generation);
    std::optional<AdOutcome> TakeOutcome(Format format, bool load);
    bool DecideFill(Format format);
    std::map<std::string, Unit>& Units(Format format);
    const std::map<std::string, Unit>& Units(Format format) const;
    MaxFullscreenListener& Listener(Format format);
    MaxAdInfo Info(Format format, const std::string& adUnitId, bool withRevenue) const;
    /// Runs `action` on the main thread once `seconds` of real time have passed (at the
    /// earliest in the next drain), while this client lives.
    void After(double seconds, std::function<void()> action);
    void Record(std::string_view kind, std::string_view format, nlohmann::ordered_json fields);
    double NextRandom();

    DesktopAdNetworkSettings m_Settings;
    bool m_Interactive;
    std::shared_ptr<JsonLineWriter> m_Writer;
    uint64_t m_RandomState;
    std::string m_SdkKey;
    bool m_Verbose = false;
    bool m_HasUserConsent = false;
    bool m_Initialized = false;
    bool m_Initializing = false;
    std::vector<std::function<void(const MaxSdkConfiguration&)>> m_WaitingInit;
    MaxFullscreenListener m_InterstitialListener;
    MaxFullscreenListener m_RewardedListener;
    MaxBannerListener m_BannerListener;
    std::map<std::string, Unit> m_Interstitials;
    std::map<std::string, Unit> m_Rewarded;
    std::map<std::string, Banner> m_Banners;
    std::optional<Showing> m_Showing;
    uint64_t m_NextShowId = 0;
    IAdPresenter* m_Presenter = nullptr;
    /// Queued outcomes: per format, then those for whichever format comes next.
    std::map<std::optional<Format>, std::deque<AdOutcome>> m_Queued;
    std::optional<AdOutcome> m_StandingLoad;
    std::optional<AdOutcome> m_StandingShow;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
