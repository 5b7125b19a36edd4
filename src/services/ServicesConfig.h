#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ABTestConfig.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/NotificationData.h"
#include "services/TimeCheckType.h"

namespace vyr {

/// A build version and the A/B test it runs.
struct VersionConfig {
    std::string version = "1.0.0";
    std::string abTest = "AB_20220414";
};

/// The ad-mediation ids of one platform (settings).
struct AdsPlatformConfig {
    std::string appID;
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;
};

struct AdsConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;
};

/// An id per platform (settings).
struct PlatformConfig {
    std::string androidID;
    std::string iosID;
};

/// A remote-configuration key with its remote names per platform (empty: `keyName`) and the
/// value of a test build.
struct RemoteConfigData {
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string testValue;

    bool operator==(const RemoteConfigData&) const = default;
};

/// The texts of the consent panel (authored; the program holds none).
struct ConsentPanelTexts {
    std::string title;
    std::string message;
    std::string privacyButton;
    std::string acceptButton;
    std::string declineButton;
};

/// The services configuration: authored data (assets/config/services_config.json and the event
/// configuration it names) with the ids and addresses filled from the settings. Read-only at
/// run time.
class ServicesConfig {
public:
    /// The application's id in the stores ("bundle id"), reported by the tracking report.
    std::string applicationId = "com.vyr.game";
    bool isVersionByPlatform = false;
    std::string platform = "android";
    VersionConfig versionAndroid;
    VersionConfig versionIOS;
    std::vector<ABTestConfig> abTestConfigs;
    bool IsNoAds = false;
    /// In the development environment, the substitute ads service reports ads as loaded.
    bool IsEditorAdsLoaded = false;
    AdsConfig ApplovinConfig;
    /// The attribution app token per platform.
    PlatformConfig adjustConfig;
    /// The event configuration; null for none.
    std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig;
    /// The remote switch of the analytics sink; none when unset.
    std::optional<RemoteConfigData> remoteCustomEventFirebase;
    bool isTestRemoteConfig = false;
    /// How the server clock is consulted; when authored it replaces the one stored in
    /// `ServiceData`.
    std::optional<TimeCheckType> timeCheckType;
    std::vector<RemoteConfigData> remoteConfigs;
    std::string emailSupport;
    std::string privacyPolicy;
    ConsentPanelTexts consentPanel;
    /// The reminders scheduled when the player leaves.
    NotificationData notificationData;
    std::string firebaseSDKVersion;
    std::string firebaseRemoteSDKVersion;

    /// `remoteConfigs` with `remoteCustomEventFirebase` appended when it is set and absent.
    std::vector<RemoteConfigData> GetRemoteConfigs() const;
    /// `versionIOS` when `platform` (lower-cased) is "ios", else `versionAndroid`.
    const VersionConfig& GetPlatformVersion() const;
    /// The tests in their authored order; with `isVersionByPlatform`, only those for
    /// `platform`.
    std::vector<const ABTestConfig*> GetListAbTestConfig() const;
    /// With `isVersionByPlatform`, only the test named by the platform's version entry is
    /// active; otherwise the flags stay as authored.
    void SetActiveAbByVersion();
};

}  // namespace vyr
