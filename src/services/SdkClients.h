#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/HttpClient.h"
#include "platform/sdk/IAdjustSdk.h"
#include "platform/sdk/IAdvertisingId.h"
#include "platform/sdk/IAppLovinSdk.h"
#include "platform/sdk/IFacebookSdk.h"
#include "platform/sdk/IFirebaseAnalytics.h"
#include "platform/sdk/IFirebaseRemoteConfig.h"
#include "platform/sdk/IInAppReview.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/IMailComposer.h"
#include "platform/sdk/ProcessLauncher.h"

namespace vyr {

struct ServicesSettings;

/// The outside SDK clients the services hub works through; the hub owns them. A missing client
/// is replaced by its desktop client when the hub starts.
struct SdkClients {
    /// File of the desktop clients' JSON-line records inside the data folder.
    static constexpr const char* RECORD_FILE = "analytics.jsonl";
    /// Folder of the desktop mail composer inside the data folder.
    static constexpr const char* MAIL_FOLDER = "mail";
    /// File of the desktop notifications' JSON-line records inside the data folder.
    static constexpr const char* NOTIFICATION_FILE = "notifications.jsonl";

    std::unique_ptr<IFirebaseAnalytics> analytics;
    std::unique_ptr<IFirebaseRemoteConfig> remoteConfig;
    std::unique_ptr<IFacebookSdk> social;
    std::unique_ptr<IAdjustSdk> attribution;
    std::unique_ptr<IInAppReview> review;
    /// Local notifications (the desktop one: the desktop's notification service, else a log
    /// line and a record in `NOTIFICATION_FILE`).
    std::unique_ptr<ILocalNotifications> notifications;
    std::unique_ptr<IMailComposer> mail;
    std::unique_ptr<IAdvertisingId> advertisingId;
    /// The ad-mediation SDK (the desktop one: a simulated network showing visible ads).
    std::unique_ptr<IAppLovinSdk> ads;
    /// The client of the hub's own requests (the tracking-permission report).
    std::unique_ptr<HttpClient> http;
    /// Opens an address in the browser; empty opens nothing (headless runs, tests).
    ProgramLauncher browser;

    /// The desktop clients over `dataFolder`: the analytics, social and attribution clients
    /// share one record file, `RECORD_FILE`; mails go to `MAIL_FOLDER`. `openPrograms` false
    /// (headless runs) starts neither the mail handler nor the browser. An empty `dataFolder`
    /// (a preference store in memory: tests, tools) writes no records (one warning) and binds
    /// no mail composer. The preference store must be open and stay bound while the clients
    /// live (the advertising id is kept there).
    static SdkClients Desktop(const std::filesystem::path& dataFolder,
                              const ServicesSettings& settings, bool openPrograms);
    /// Fills every missing client with its desktop client.
    void FillMissing(const std::filesystem::path& dataFolder, const ServicesSettings& settings,
                     bool openPrograms);
};

}  // namespace vyr
