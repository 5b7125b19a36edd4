#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/DesktopAdNetworkSettings.h"
#include "services/ServicesConfig.h"

namespace vyr {

/// The services' settings: SDK ids, tokens and keys, and addresses. They come from the member
/// "services" of the settings file, each overridable by an environment variable (which wins);
/// the repository's file holds development values only. Ids, tokens and keys are logged only
/// in the development environment, and never by this type.
///
///   "services": {
///     "firebase": {"appId", "failDependencyCheck", "remoteConfigSource"},
///     "facebook": {"appId", "clientToken", "failInit"},
///     "adjust": {"appTokenAndroid", "appTokenIos", "eventTokens": {"<event>": "<token>"}},
///     "applovin": {"android": {"appID", "interstitialID", "bannerID", "rewardID"}, "ios": {...}},
///     "adNetwork": {...the desktop ad client, see DesktopAdNetworkSettings},
///     "emailSupport", "privacyPolicy", "analyticsEndpointHost", "timeServerHost",
///     "locationHost"
///   }
///
/// Every member is optional (absent: empty / false); a member of the wrong kind is an error.
struct ServicesSettings {
    std::string firebaseAppId;
    /// Makes the desktop analytics client's dependency check fail (to exercise that path).
    bool firebaseFailDependencyCheck = false;
    /// Where the desktop remote configuration reads from: an https address or a JSON file.
    std::string remoteConfigSource;
    std::string facebookAppId;
    std::string facebookClientToken;
    /// Makes the desktop social client's start fail.
    bool facebookFailInit = false;
    std::string adjustAppTokenAndroid;
    std::string adjustAppTokenIos;
    /// Event name -> attribution event token.
    std::map<std::string, std::string, std::less<>> adjustEventTokens;
    AdsConfig applovin;
    /// The desktop ad client's simulated network (fill, latency, eCPM, countdowns).
    DesktopAdNetworkSettings adNetwork;
    std::string emailSupport;
    std::string privacyPolicy;
    /// Host (with scheme, e.g. "https://analytics.example") of the tracking-permission report;
    /// empty skips the report.
    std::string analyticsEndpointHost;
    /// Host of the time server (its path is fixed); empty: the device clock only.
    std::string timeServerHost;
    /// Host of the IP-geolocation service (its path is fixed).
    std::string locationHost;

    /// Environment variable -> member it overrides.
    static const std::map<std::string_view, std::string_view>& EnvironmentNames();

    struct LoadResult;
    /// Reads the file (a missing "services" member gives empty settings; a missing or broken
    /// file is an error unless `allowMissingFile`), then the environment overrides.
    /// `environment` looks a variable up (the process environment when empty).
    static LoadResult Load(
        const std::filesystem::path& settingsFile,
        const std::function<std::optional<std::string>(std::string_view)>& environment = {},
        bool allowMissingFile = false);

    /// Fills the configuration's ids and addresses from these settings.
    void ApplyTo(ServicesConfig& config) const;
};

/// The outcome of `ServicesSettings::Load`.
struct ServicesSettings::LoadResult {
    std::optional<ServicesSettings> settings;
    std::string error;  ///< names the source and member, never a value
};

}  // namespace vyr
