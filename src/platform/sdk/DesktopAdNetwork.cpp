/*
 * Simulates an ad SDK on the desktop: loads, shows and banner impressions run on timers, with
 * scripted or random outcomes, and report to the game through listeners. A full-screen ad passes
 * through Load, FinishLoad, Show, StartPresentation and EndShow, and both formats share m_Showing,
 * so one such ad is up at a time. Delayed steps go through After, which drops them once this
 * object is gone. InitializeSdk must have finished by the time a load falls due, or that load
 * fails. The presenter is optional; without one, a timer ends the ad.
 */
#include "platform/sdk/DesktopAdNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Time.h"
#include "platform/core/Xoshiro.h"
#include "platform/sdk/SdkRecord.h"

namespace vyr {

namespace {

constexpr std::string_view SINK = "applovin";
constexpr uint64_t DEFAULT_SEED = 0x9E3779B97F4A7C15ull;

/// Re-posts itself every drain until the real clock reaches `due`.
void PostAt(double due, LifetimeToken::Watcher watcher, std::function<void()> action) {
    MainThreadDispatcher::Post(
        [due, watcher = std::move(watcher), action = std::move(action)]() mutable {
            // Checked before the action on every round, because the actions capture a raw `this`
            // that must not be used after the client is destroyed.
            if (!watcher.Alive()) return;
            // The small slack lets a deadline that is short only by floating-point rounding count
            // as reached, instead of costing another round.
            if (Time::RealtimeSinceStartup() + 1e-9 < due) {
                PostAt(due, std::move(watcher), std::move(action));
                return;
            }
            action();
        });
}

std::string_view FormatName(DesktopAdNetwork::Format format) {
    return format == DesktopAdNetwork::Format::Rewarded ? "REWARDED" : "INTER";
}

template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
    // A copy: the receiver may replace the listeners.
    Callback copy = callback;
    // An unset callback is skipped, so a listener may fill in only the events it cares about.
    if (copy) copy(args...);
}

}  // namespace

// The seed in the settings wins, then the `seed` argument, then the built-in constant; 0 means not
// set. The choice reads m_Settings because `settings` has been moved from, so m_Settings has to be
// declared before m_RandomState in the class.
DesktopAdNetwork::DesktopAdNetwork(DesktopAdNetworkSettings settings, bool interactive,
                                   std::shared_ptr<JsonLineWriter> writer, uint64_t seed)
    : m_Settings(std::move(settings)),
      m_Interactive(interactive),
      m_Writer(std::move(writer)),
      m_RandomState(m_Settings.seed != 0 ? m_Settings.seed : (seed != 0 ? seed : DEFAULT_SEED)) {}

DesktopAdNetwork::~DesktopAdNetwork() = default;

double DesktopAdNetwork::NextRandom() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them into [0, 1). The
    // result never reaches 1, so a fill probability of 1 always fills and one of 0 never does.
    return static_cast<double>(SplitMix64(m_RandomState) >> 11) * 0x1.0p-53;
}

void DesktopAdNetwork::After(double seconds, std::function<void()> action) {
    // Negative delays count as zero. Even a zero delay goes through the dispatcher instead of
    // calling the action directly.
    PostAt(Time::RealtimeSinceStartup() + std::max(0.0, seconds), m_Lifetime.Watch(),
           std::move(action));
}

void DesktopAdNetwork::Record(std::string_view kind, std::string_view format,
                              nlohmann::ordered_json fields) {
    // The writer is optional; without it the simulation behaves the same and just leaves no
    // records.
    if (!m_Writer) return;
    auto record = SdkRecord::Make(SINK, kind);
    record["format"] = std::string(format);
    for (auto& [key, value] : fields.items()) record[key] = value;
    m_Writer->Write(record);
}

void DesktopAdNetwork::InitializeSdk(
    std::function<void(const MaxSdkConfiguration&)> onInitialized) {
    // On this path the callback is dropped and will not be called later.
    if (m_SdkKey.empty()) {
        Log::Warning("Ad SDK: no SDK key is set, so it cannot start");
        return;
    }
    // Calls made while a start is under way join the same list and are answered together. A call
    // after the start has finished gets its own round with no latency.
    m_WaitingInit.push_back(std::move(onInitialized));
    if (m_Initializing) return;
    m_Initializing = true;
    After(m_Initialized ? 0.0 : m_Settings.initLatencySeconds, [this] {
        m_Initializing = false;
        m_Initialized = true;
        std::vector<std::function<void(const MaxSdkConfiguration&)>> waiting;
        // The list is emptied and m_Initializing cleared before any callback runs. A callback may
        // therefore call InitializeSdk again: it starts a new round instead of growing the vector
        // being walked.
        waiting.swap(m_WaitingInit);
        const MaxSdkConfiguration configuration = GetSdkConfiguration();
        for (auto& done : waiting) {
            if (done) done(configuration);
        }
    });
}

MaxSdkConfiguration DesktopAdNetwork::GetSdkConfiguration() const {
    MaxSdkConfiguration configuration;
    configuration.isSuccessfullyInitialized = m_Initialized;
    configuration.countryCode = m_Settings.countryCode;
    configuration.consentDialogState = m_Settings.consentApplies
                                           ? MaxConsentDialogState::Applies
                                           : MaxConsentDialogState::DoesNotApply;
    return configuration;
}

void DesktopAdNetwork::SetInterstitialListener(MaxFullscreenListener listener) {
    m_InterstitialListener = std::move(listener);
}

void DesktopAdNetwork::SetRewardedListener(MaxFullscreenListener listener) {
    m_RewardedListener = std::move(listener);
}

void DesktopAdNetwork::SetBannerListener(MaxBannerListener listener) {
    m_BannerListener = std::move(listener);
}

float DesktopAdNetwork::GetScreenDensity() const {
    // A positive setting overrides the presenter's value. The fallback to 1 keeps the result above
    // zero, since PresentBanner multiplies the banner height by it.
    if (m_Settings.screenDensity > 0.0f) return m_Settings.screenDensity;
    const float density = m_Presenter ? m_Presenter->DisplayDensity() : 1.0f;
    return density > 0.0f ? density : 1.0f;
}

std::map<std::string, DesktopAdNetwork::Unit>& DesktopAdNetwork::Units(Format format) {
    return format == Format::Rewarded ? m_Rewarded : m_Interstitials;
}

const std::map<std::string, DesktopAdNetwork::Unit>& DesktopAdNetwork::Units(Format format) const {
    return format == Format::Rewarded ? m_Rewarded : m_Interstitials;
}

MaxFullscreenListener& DesktopAdNetwork::Listener(Format format) {
    return format == Format::Rewarded ? m_RewardedListener : m_InterstitialListener;
}

MaxAdInfo DesktopAdNetwork::Info(Format format, const std::string& adUnitId,
                                 bool withRevenue) const {
    MaxAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = std::string(FormatName(format));
    info.networkName = m_Settings.networkName;
    // Only a show that is starting asks for revenue; load and display-failure reports keep the
    // default value.
    if (withRevenue) {
        const double ecpm =
            format == Format::Rewarded ? m_Settings.ecpmRewarded : m_Settings.ecpmInterstitial;
        // eCPM is the price of a thousand impressions, so an eCPM of 12 makes one show worth
        // 0.012.
        info.revenue = ecpm / 1000.0;
    }
    return info;
}

// --- Outcomes ---------------------------------------------------------------------------

void DesktopAdNetwork::QueueOutcome(AdOutcome outcome, std::optional<Format> format) {
    // An empty format is a key of its own, for an outcome that either format may take. Load and
    // show outcomes share a queue and are told apart only when taken.
    m_Queued[format].push_back(outcome);
}

void DesktopAdNetwork::SetStandingOutcome(AdOutcome outcome) {
    (IsLoadOutcome(outcome) ? m_StandingLoad : m_StandingShow) = outcome;
}

void DesktopAdNetwork::ClearOutcomes() {
    m_Queued.clear();
    m_StandingLoad.reset();
    m_StandingShow.reset();
}

std::size_t DesktopAdNetwork::QueuedOutcomes() const {
    std::size_t count = 0;
    for (const auto& [format, queue] : m_Queued) count += queue.size();
    return count;
}

// Finds the scripted result for a load or a show. A queued entry is used up, a standing outcome
// stays in force, and an empty result leaves the decision to the caller. Entries of the other kind
// are skipped in place: with Fail then Fill queued, a load takes Fill and leaves Fail for the next
// show.
std::optional<AdOutcome> DesktopAdNetwork::TakeOutcome(Format format, bool load) {
    // The format's own queue first, then the queue of whichever comes next.
    for (std::optional<Format> key : {std::optional<Format>(format), std::optional<Format>()}) {
        auto it = m_Queued.find(key);
        if (it == m_Queued.end()) continue;
        for (auto entry = it->second.begin(); entry != it->second.end(); ++entry) {
            if (IsLoadOutcome(*entry) != load) continue;
            const AdOutcome outcome = *entry;
            it->second.erase(entry);
            return outcome;
        }
    }
    return load ? m_StandingLoad : m_StandingShow;
}

bool DesktopAdNetwork::DecideFill(Format format) {
    if (auto outcome = TakeOutcome(format, true)) return *outcome == AdOutcome::Fill;
    // A number is drawn only when nothing is scripted, so scripted loads do not advance the random
    // sequence.
    return NextRandom() < m_Settings.fillProbability;
}

// --- Loads --------------------------------------------------------------------------------

void DesktopAdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Load(Format::Interstitial, adUnitId);
}

void DesktopAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Load(Format::Rewarded, adUnitId);
}

void DesktopAdNetwork::Load(Format format, const std::string& adUnitId) {
    Unit& unit = Units(format)[adUnitId];
    // A repeated request is ignored without a callback; the caller hears only about the load
    // already running or finished.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    // Decided at request time, so scripted outcomes are handed out in the order of the Load calls.
    // Start-up and network state are looked at later, in FinishLoad.
    const bool fill = DecideFill(format);
    After(m_Settings.loadLatencySeconds,
          [this, format, adUnitId, fill] { FinishLoad(format, adUnitId, fill); });
}

void DesktopAdNetwork::FinishLoad(Format format, const std::string& adUnitId, bool fill) {
    Unit& unit = Units(format)[adUnitId];
    // Cleared before the listener is told, so a new load can be requested from inside
    // onAdLoadFailed without being ignored.
    unit.loading = false;
    MaxErrorInfo error;
    // The order sets which error is reported. A scripted Fill still fails when the SDK has not
    // started or the network is unreachable.
    if (!m_Initialized) {
        error = {MaxErrorCode::Unspecified, "The SDK has not started"};
    } else if (!m_Settings.networkReachable) {
        error = {MaxErrorCode::NoNetwork, "No network"};
    } else if (!fill) {
        error = {MaxErrorCode::NoFill, "No fill"};
    } else {
        unit.ready = true;
        Record("ad_load", FormatName(format), {{"success", true}});
        Notify(Listener(format).onAdLoaded, adUnitId, Info(format, adUnitId, false));
        return;
    }
    Record("ad_load", FormatName(format),
           {{"success", false}, {"error", std::string(MaxErrorCodeName(error.code))}});
    Notify(Listener(format).onAdLoadFailed, adUnitId, error);
}

bool DesktopAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    auto it = m_Interstitials.find(adUnitId);
    return it != m_Interstitials.end() && it->second.ready;
}

bool DesktopAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = m_Rewarded.find(adUnitId);
    return it != m_Rewarded.end() && it->second.ready;
}

// --- Shows --------------------------------------------------------------------------------

void DesktopAdNetwork::ShowInterstitial(const std::string& adUnitId) {
    Show(Format::Interstitial, adUnitId);
}

void DesktopAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    Show(Format::Rewarded, adUnitId);
}

void DesktopAdNetwork::DisplayFailed(Format format, const std::string& adUnitId, MaxErrorCode code,
                                     std::string message) {
    Record("ad_show", FormatName(format),
           {{"result", "display_failed"}, {"error", std::string(MaxErrorCodeName(code))}});
    // The record is written at once, but the listener hears of the failure through the dispatcher,
    // not from within the Show call.
    After(0.0, [this, format, adUnitId, code, message = std::move(message)] {
        Notify(Listener(format).onAdDisplayFailed, adUnitId, MaxErrorInfo{code, message},
               Info(format, adUnitId, false));
    });
}

void DesktopAdNetwork::Show(Format format, const std::string& adUnitId) {
    Unit& unit = Units(format)[adUnitId];
    if (!unit.ready) {
        return DisplayFailed(format, adUnitId, MaxErrorCode::FullscreenAdNotReady,
                             "No ad is ready");
    }
    if (m_Showing) {
        return DisplayFailed(format, adUnitId, MaxErrorCode::FullscreenAdAlreadyShowing,
                             "Another ad is showing");
    }
    // The ad is spent from here on, even if displaying it fails, so another load is needed before
    // the next show. The two refusals above leave `ready` untouched: an ad blocked by another one
    // can still be shown afterwards.
    unit.ready = false;
    std::optional<AdOutcome> outcome = TakeOutcome(format, false);
    // With nothing scripted, an interactive run leaves the outcome empty, and the presentation
    // then has no automatic end. A non-interactive run takes the configured outcome instead.
    if (!outcome && !m_Interactive) outcome = m_Settings.headlessShowOutcome;
    if (outcome == AdOutcome::Fail) {
        return DisplayFailed(format, adUnitId, MaxErrorCode::AdDisplayFailed,
                             "Simulated display failure");
    }
    std::optional<AdPresentationEnd> autoEnd;
    if (outcome) {
        autoEnd = *outcome == AdOutcome::Close ? AdPresentationEnd::ClosedEarly
                                               : AdPresentationEnd::Completed;
    }
    StartPresentation(format, adUnitId, autoEnd);
}

void DesktopAdNetwork::StartPresentation(Format format, const std::string& adUnitId,
                                         std::optional<AdPresentationEnd> autoEnd) {
    const uint64_t showId = ++m_NextShowId;
    // Set before Present is called, so that EndShow finds a matching show whenever the presenter
    // reports the end.
    m_Showing = Showing{format, adUnitId, Info(format, adUnitId, true), showId};
    AdPresentation presentation;
    presentation.kind = format == Format::Rewarded ? AdPresentationKind::Rewarded
                                                   : AdPresentationKind::Interstitial;
    presentation.title = format == Format::Rewarded ? "Rewarded ad" : "Interstitial ad";
    presentation.networkName = m_Settings.networkName;
    presentation.countdownSeconds = format == Format::Rewarded
                                        ? m_Settings.rewardedCountdownSeconds
                                        : m_Settings.interstitialCountdownSeconds;
    presentation.autoEnd = autoEnd;
    // The impression counts once the ad is up, whatever ends it; posted before any end.
    Record("ad_show", FormatName(format),
           {{"result", "displayed"}, {"revenue", m_Showing->info.revenue}});
    // Carries a copy because m_Showing may already be empty, or hold another ad, when this runs.
    After(0.0, [this, shown = *m_Showing] {
        Notify(Listener(shown.format).onAdDisplayed, shown.adUnitId, shown.info);
        Notify(Listener(shown.format).onAdRevenuePaid, shown.adUnitId, shown.info);
    });
    const bool presented =
        m_Presenter && m_Presenter->Present(presentation, [watcher = m_Lifetime.Watch(), this,
                                                           showId](AdPresentationEnd end) {
            // The presenter holds this callback and could call it after the client is destroyed,
            // so the watcher is asked before `this` is used.
            if (watcher.Alive()) EndShow(showId, end);
        });
    if (m_Presenter && !presented) {
        m_Showing.reset();
        return DisplayFailed(format, adUnitId, MaxErrorCode::FullscreenAdAlreadyShowing,
                             "The presenter is busy");
    }
    if (!presented) {
        // No screen to show on: the client times the ad itself.
        const AdPresentationEnd end = autoEnd.value_or(AdPresentationEnd::Completed);
        const double seconds =
            end == AdPresentationEnd::Completed ? presentation.countdownSeconds : 0.0;
        After(seconds, [this, showId, end] { EndShow(showId, end); });
    }
}

void DesktopAdNetwork::EndShow(uint64_t showId, AdPresentationEnd end) {
    // An end can be reported twice, for example by the presenter and by DetachPresenter. The first
    // one clears m_Showing; a later one finds it empty or holding a different id and is ignored,
    // so no reward is given twice and no newer ad is cut off.
    if (!m_Showing || m_Showing->id != showId) return;
    const Showing shown = *m_Showing;
    // Cleared before the listeners run, so they can start another ad from onAdReceivedReward or
    // onAdHidden without being told that one is still showing.
    m_Showing.reset();
    const bool completed = end == AdPresentationEnd::Completed;
    Record("ad_show", FormatName(shown.format),
           {{"result", completed ? "completed" : "closed_early"}});
    // The reward is reported before onAdHidden, so a game that resumes on hidden already knows
    // whether it was earned. An ad closed early gives none.
    if (shown.format == Format::Rewarded && completed) {
        Notify(m_RewardedListener.onAdReceivedReward, shown.adUnitId, MaxReward{"reward", 1},
               shown.info);
    }
    Notify(Listener(shown.format).onAdHidden, shown.adUnitId, shown.info);
}

// --- Presenter ----------------------------------------------------------------------------

void DesktopAdNetwork::AttachPresenter(IAdPresenter* presenter) {
    m_Presenter = presenter;
    // Banners that finished loading while no presenter was attached are drawn now. One that is
    // still loading is drawn when its load ends.
    for (auto& [id, banner] : m_Banners) {
        if (banner.visible && banner.loaded) PresentBanner(id);
    }
}

void DesktopAdNetwork::DetachPresenter(IAdPresenter* presenter) {
    // Only the current presenter can detach. If a new one was attached first, the late detach of
    // the old one must not remove it.
    if (m_Presenter != presenter || !presenter) return;
    m_Presenter = nullptr;
    // The screen the ad was on is gone: the ad ends as if closed.
    if (m_Showing) {
        const uint64_t showId = m_Showing->id;
        // The id is captured so that, if this ad ends by other means first, the posted end does
        // nothing.
        After(0.0, [this, showId] { EndShow(showId, AdPresentationEnd::ClosedEarly); });
    }
}

// --- Banner -------------------------------------------------------------------------------

void DesktopAdNetwork::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    Banner& banner = m_Banners[adUnitId];
    banner.position = position;
    // Creating a banner loads it but does not make it visible; that takes ShowBanner. Calling
    // again for a loaded or loading banner just updates its position.
    if (banner.loaded || banner.loading) return;
    LoadBanner(adUnitId);
}

void DesktopAdNetwork::LoadBanner(const std::string& adUnitId) {
    m_Banners[adUnitId].loading = true;
    After(m_Settings.loadLatencySeconds, [this, adUnitId] {
        Banner& banner = m_Banners[adUnitId];
        banner.loading = false;
        MaxAdInfo info;
        info.adUnitIdentifier = adUnitId;
        info.adFormat = "BANNER";
        info.networkName = m_Settings.networkName;
        // Banner loads take no scripted outcome and roll no fill chance: they fail only when the
        // SDK has not started or the network is unreachable.
        if (!m_Initialized || !m_Settings.networkReachable) {
            const MaxErrorCode code =
                m_Initialized ? MaxErrorCode::NoNetwork : MaxErrorCode::Unspecified;
            Notify(m_BannerListener.onAdLoadFailed, adUnitId,
                   MaxErrorInfo{code, "The banner could not load"});
            return;
        }
        banner.loaded = true;
        Notify(m_BannerListener.onAdLoaded, adUnitId, info);
        if (banner.visible) PresentBanner(adUnitId);
    });
}

void DesktopAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    m_Banners[adUnitId].background = color;
}

void DesktopAdNetwork::ShowBanner(const std::string& adUnitId) {
    Banner& banner = m_Banners[adUnitId];
    // Showing a visible banner again does nothing, which keeps this call from starting a second
    // chain of paid impressions.
    if (banner.visible) return;
    banner.visible = true;
    // A loaded banner goes up now. One still loading needs only the flag set above, which
    // LoadBanner's callback checks when it finishes. Otherwise a load starts here, so ShowBanner
    // also works without CreateBanner.
    if (banner.loaded) {
        PresentBanner(adUnitId);
    } else if (!banner.loading) {
        LoadBanner(adUnitId);
    }
}

void DesktopAdNetwork::HideBanner(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end() || !it->second.visible) return;
    it->second.visible = false;
    // Makes the pending impression of this showing stale. With a 30 second refresh, hiding at 10
    // and showing again at 12 leaves a timer due at 30; it carries the old number and stops, so
    // only the new chain goes on earning.
    ++it->second.generation;
    if (m_Presenter) m_Presenter->HideBanner();
}

bool DesktopAdNetwork::IsBannerVisible() const {
    for (const auto& [id, banner] : m_Banners) {
        // A banner that was asked for but is still loading does not count as visible.
        if (banner.visible && banner.loaded) return true;
    }
    return false;
}

void DesktopAdNetwork::PresentBanner(const std::string& adUnitId) {
    Banner& banner = m_Banners[adUnitId];
    if (m_Presenter) {
        m_Presenter->ShowBanner("Banner ad - " + m_Settings.networkName,
                                GetAdaptiveBannerHeight() * GetScreenDensity(), banner.background);
    }
    // Posted with or without a presenter, so a run with no screen still reports banner revenue.
    After(0.0, [this, adUnitId, generation = banner.generation] {
        BannerImpression(adUnitId, generation);
    });
}

void DesktopAdNetwork::BannerImpression(const std::string& adUnitId, int generation) {
    const Banner& banner = m_Banners[adUnitId];
    // Returning here ends the chain, because the next impression is scheduled only further down.
    if (!banner.visible || banner.generation != generation) return;
    MaxAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = "BANNER";
    info.networkName = m_Settings.networkName;
    info.revenue = m_Settings.ecpmBanner / 1000.0;
    Record("ad_revenue", "BANNER", {{"revenue", info.revenue}});
    Notify(m_BannerListener.onAdRevenuePaid, adUnitId, info);
    // Each impression schedules the next with the same generation, so the chain runs until the
    // banner is hidden. A refresh time of 0 or less gives a single impression for each
    // presentation.
    if (m_Settings.bannerRefreshSeconds > 0.0) {
        After(m_Settings.bannerRefreshSeconds,
              [this, adUnitId, generation] { BannerImpression(adUnitId, generation); });
    }
}

// --- Names --------------------------------------------------------------------------------

std::string_view MaxErrorCodeName(MaxErrorCode code) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // code. Values without a case fall through to "Unspecified". The names are written into the
    // load and show records, so renaming one changes that output.
    switch (code) {
        case MaxErrorCode::NoFill:
            return "NoFill";
        case MaxErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case MaxErrorCode::NetworkError:
            return "NetworkError";
        case MaxErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MaxErrorCode::NoNetwork:
            return "NoNetwork";
        case MaxErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case MaxErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case MaxErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case MaxErrorCode::Unspecified:
            break;
    }
    return "Unspecified";
}

}  // namespace vyr
