/*
 * Fills the gaps in a set of SDK clients with desktop implementations. Each slot is tested first,
 * so a client supplied by the caller survives and a repeated call replaces nothing. The analytics,
 * social, attribution and ad clients share one record writer, while notifications get a writer and
 * file of their own. Desktop is the same fill applied to an empty set.
 */
#include "services/SdkClients.h"

#include "platform/core/Random.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/sdk/DesktopAdvertisingId.h"
#include "platform/sdk/DesktopAnalyticsClient.h"
#include "platform/sdk/DesktopAttributionClient.h"
#include "platform/sdk/DesktopInAppReview.h"
#include "platform/sdk/DesktopMailComposer.h"
#include "platform/sdk/DesktopNotifications.h"
#include "platform/sdk/DesktopRemoteConfig.h"
#include "platform/sdk/DesktopSocialClient.h"
#include "services/SecureAdvertisingIdStore.h"
#include "services/ServicesSettings.h"

namespace vyr {

SdkClients SdkClients::Desktop(const std::filesystem::path& dataFolder,
                               const ServicesSettings& settings, bool openPrograms) {
    SdkClients clients;
    clients.FillMissing(dataFolder, settings, openPrograms);
    return clients;
}

void SdkClients::FillMissing(const std::filesystem::path& dataFolder,
                             const ServicesSettings& settings, bool openPrograms) {
    // Stays null until a client that records through it has to be created, so a caller who
    // supplies all four of those causes no writer to be built.
    std::shared_ptr<JsonLineWriter> writer;
    // Capturing by reference lets the first call store the writer and later calls return the same
    // object, rather than a second writer for the same file.
    auto sharedWriter = [&] {
        // Without a data folder there is nowhere to write: the writer warns once.
        if (!writer) {
            // An empty folder is passed on as an empty path, because joining it with RECORD_FILE
            // would give a relative name that resolves against the working directory.
            writer = std::make_shared<JsonLineWriter>(
                dataFolder.empty() ? std::filesystem::path() : dataFolder / RECORD_FILE);
        }
        return writer;
    };
    if (!analytics) {
        AnalyticsClientSettings analyticsSettings;
        analyticsSettings.appId = settings.firebaseAppId;
        analyticsSettings.failDependencyCheck = settings.firebaseFailDependencyCheck;
        analytics = std::make_unique<DesktopAnalyticsClient>(sharedWriter(), analyticsSettings);
    }
    if (!remoteConfig) {
        RemoteConfigSettings remoteSettings;
        remoteSettings.source = settings.remoteConfigSource;
        remoteConfig = std::make_unique<DesktopRemoteConfig>(remoteSettings);
    }
    if (!social) {
        SocialClientSettings socialSettings;
        socialSettings.appId = settings.facebookAppId;
        socialSettings.clientToken = settings.facebookClientToken;
        socialSettings.failInit = settings.facebookFailInit;
        social = std::make_unique<DesktopSocialClient>(sharedWriter(), socialSettings);
    }
    if (!attribution) attribution = std::make_unique<DesktopAttributionClient>(sharedWriter());
    if (!review) review = std::make_unique<DesktopInAppReview>();
    if (!notifications) {
        // This local shadows the shared writer and targets NOTIFICATION_FILE, so the reminder
        // records stay out of RECORD_FILE.
        auto writer = std::make_shared<JsonLineWriter>(
            dataFolder.empty() ? std::filesystem::path() : dataFolder / NOTIFICATION_FILE);
        // Headless runs never pop up on the desktop.
        notifications = std::make_unique<DesktopNotifications>(writer, "Vyr", openPrograms);
    }
    // Without a data folder there is no place for MAIL_FOLDER, so mail stays null and its users
    // must check for that.
    if (!mail && !dataFolder.empty()) {
        // With openPrograms false the composer is still created, but with an empty launcher.
        ProgramLauncher launcher =
            openPrograms ? ProgramLauncher(ProcessLauncher::SpawnDetached) : ProgramLauncher();
        mail = std::make_unique<DesktopMailComposer>(dataFolder / MAIL_FOLDER, launcher);
    }
    if (!advertisingId) {
        advertisingId =
            std::make_unique<DesktopAdvertisingId>(std::make_unique<SecureAdvertisingIdStore>());
    }
    // The run's seed must be set before this point, since CurrentSeed is read while the network is
    // being built.
    if (!ads) {
        // A window run lets the player close the ads; headless runs take their outcomes from
        // the settings or the script. Fill decisions follow the run's seed.
        ads = std::make_unique<DesktopAdNetwork>(settings.adNetwork, openPrograms, sharedWriter(),
                                                 Random::CurrentSeed());
    }
    if (!http) http = std::make_unique<HttpClient>();
    // An unset browser stays empty when openPrograms is false, while one the caller supplied is
    // kept even then.
    if (!browser && openPrograms) browser = ProcessLauncher::SpawnDetached;
}

}  // namespace vyr
