#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/sdk/IAppLovinSdk.h"

namespace vyr {

/// An outcome the desktop ad client can be told to give: of a load (fill, no fill) or of a
/// show (completed view, closed early, display failure).
enum class AdOutcome { Fill, NoFill, Complete, Close, Fail };

/// "fill", "nofill", "complete", "close", "fail"; nothing for any other word.
std::optional<AdOutcome> ParseAdOutcome(std::string_view word);
std::string_view AdOutcomeName(AdOutcome outcome);
/// Fill and NoFill are load outcomes; the others show outcomes.
bool IsLoadOutcome(AdOutcome outcome);

/// Settings of the desktop ad client, from the member "services.adNetwork" of the settings
/// file (all optional):
///
///   "adNetwork": {
///     "fillProbability": 0..1, "loadLatencySeconds", "initLatencySeconds",
///     "ecpm": {"banner", "interstitial", "rewarded"},      US dollars per 1000 impressions
///     "countdownSeconds": {"interstitial", "rewarded"},   real seconds
///     "bannerRefreshSeconds", "bannerHeightDp", "screenDensity",
///     "networkReachable", "networkName", "countryCode", "consentApplies",
///     "headlessShowOutcome": "complete" | "close" | "fail", "seed"
///   }
struct DesktopAdNetworkSettings {
    /// Chance that a full-screen load fills.
    double fillProbability = 1.0;
    /// Real seconds a load takes (interstitial, rewarded, banner).
    double loadLatencySeconds = 1.0;
    /// Real seconds the SDK takes to start.
    double initLatencySeconds = 0.5;
    double ecpmBanner = 0.5;
    double ecpmInterstitial = 10.0;
    double ecpmRewarded = 20.0;
    float interstitialCountdownSeconds = 5.0f;
    float rewardedCountdownSeconds = 15.0f;
    /// A visible banner earns one impression when shown and one per refresh; 0 never refreshes.
    double bannerRefreshSeconds = 30.0;
    float bannerHeightDp = 50.0f;
    /// Output pixels per density-independent unit; 0 asks the presenter's display (1 without).
    float screenDensity = 0.0f;
    /// Off: every load fails with no network and nothing is ready.
    bool networkReachable = true;
    std::string networkName = "DesktopSimulatedNetwork";
    std::string countryCode = "US";
    /// Whether the consent dialog state says consent rules apply.
    bool consentApplies = false;
    /// How a show ends when no player decides (headless) and nothing is scripted.
    AdOutcome headlessShowOutcome = AdOutcome::Complete;
    /// Seed of the fill decisions; 0 takes one from the caller (the run's seed).
    uint64_t seed = 0;

    /// A member that cannot be used: its path and what is wrong (never its value).
    struct Error {
        std::string member;
        std::string problem;
    };
    /// Reads the members present in `section` (an object; `path` names it in errors) into
    /// `out`. Returns the first error, or nothing on success.
    static std::optional<Error> Read(const nlohmann::json& section, const std::string& path,
                                     DesktopAdNetworkSettings& out);
};

}  // namespace vyr
