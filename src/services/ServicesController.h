#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/EventInterfaces.h"
#include "persistence/IDataService.h"
#include "persistence/IDataServices.h"
#include "persistence/IJsonService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/AdsEnum.h"
#include "services/AnalyticEvent.h"
#include "services/AnalyticParams.h"
#include "services/AnalyticSaveData.h"
#include "services/IAdsService.h"
#include "services/IAnalyticABTestService.h"
#include "services/IAnalyticEvent.h"
#include "services/IConsentService.h"
#include "services/IGameAds.h"
#include "services/IGameAnalytics.h"
#include "services/ILeaderBoardService.h"
#include "services/ILoginService.h"
#include "services/IScoreService.h"
#include "services/ISetUpSdkService.h"
#include "services/ITimeServer.h"
#include "services/ITimeService.h"
#include "services/IUserLocation.h"
#include "services/RevAdType.h"
#include "services/SdkClients.h"
#include "services/ServiceData.h"
#include "services/ServicesAds.h"
#include "services/ServicesAnalytics.h"
#include "services/ServicesConfig.h"
#include "services/ServicesConfigLoader.h"
#include "services/ServicesContext.h"
#include "services/ServicesSdkStartup.h"
#include "services/ServicesSettings.h"
#include "services/ServicesSupport.h"

namespace vyr {

class AdjustAnalyticModule;
class Canvas;
class SceneObject;

/// The services hub: the one scene component through which the game reaches its services.
/// Its four jobs are parts behind it, each in its own class: the ads (`ServicesAds`), the
/// analytics fan-out (`ServicesAnalytics`), the SDK start-up (`ServicesSdkStartup`) and the
/// support services (`ServicesSupport`); the hub binds the stores and records, decides the
/// start-up order, and forwards its named operations to its parts. The game layers above
/// reach it through the narrow faces it registers, `IGameAds` and `IGameAnalytics`.
///
/// Scene building: put the hub under the event bus and call `Setup` with the services
/// configuration, the settings and (optionally) the SDK clients before the bus starts; clients
/// left out are the desktop clients, writing their records beside the preference store (the
/// data folder, `Application::PersistentDataPath()` in the game; see `DataFolder`).
///
/// Binding runs once, when the bus locates the hub (`LocateController`), so every controller
/// wakes to bound services: the JSON service, the plain and encrypted data services, the server
/// clock, the counters, the hub's parts, and the `ServiceData` and `AnalyticSaveData` records
/// (registered in `Pool`). The preference store must be open (`PlayerPrefs::OpenFolder`) and
/// the encryption configured (`SecurityPlayerPrefs::Configure`) by then. A hub used without a
/// bus (tools, tests) binds at its first accessor call or `Init`, so no accessor ever fails.
///
/// Start-up (the bus's awake phase): substitutes fill every service slot, the analytics sinks
/// are built in their order (logging substitute, Facebook, Firebase, Adjust), the SDKs start
/// (Firebase; outside the development environment Adjust and Facebook), and their readiness
/// notices are queued and raised as "Service.FIREBASE_LOADED", "Service.FACEBOOK_LOADED",
/// "Service.INIT_AD_DONE" and "Service.REMOTE_CONFIG_LOADED" at the bus's start phase, in
/// arrival order. "Service.COUNT_ONE_SEC" follows every second of real time.
///
/// SDK results reach the main thread through `MainThreadDispatcher`, which the engine's frame
/// loop drains once at the start of every frame; the hub relies on that drain and does not
/// drain again itself. Pause and quit save both records. Main thread only.
class ServicesController : public Component,
                           public IController,
                           public IDataServices,
                           public IGameAds,
                           public IGameAnalytics,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
public:
    static constexpr std::string_view SERVICE_DATA_KEY = "ServiceData";
    static constexpr std::string_view SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr std::string_view SERVER_URL_KEY = "ServerUrl";
    static constexpr std::string_view LAST_TOTAL_REV = ServicesAds::LAST_TOTAL_REV;
    static constexpr std::string_view ANALYTIC_EVENT_DATA_KEY = "AnalyticEventData";
    /// Path of the time server's endpoint below its host (a setting).
    static constexpr std::string_view TIME_SERVER_PATH = "/helper/get_time_utc";

    /// The services configuration (never null; a default one until `Setup`).
    std::shared_ptr<ServicesConfig> config;
    /// The binding has run (or is running).
    bool isInit = false;
    /// `InitServices` has run.
    bool isInitAllServices = false;
    /// `BehaviourAwake` has run.
    bool isInitAwake = false;
    /// Real seconds since start-up of the last interstitial shown; negative: none yet.
    float lastFullAdsTime = -1.0f;
    /// Run after every pushed event with its name.
    std::function<void(std::string_view)> onPushEvent;
    /// The banner slot that is loaded and shown.
    AdsEnum bannerPos = AdsEnum::BANNER_BOTTOM;

    ServicesController();
    ~ServicesController() override;

    /// Gives the hub its configuration, settings and SDK clients. Call while building the
    /// scene, before anything binds the services; later calls change nothing already built.
    void Setup(std::shared_ptr<ServicesConfig> servicesConfig, ServicesSettings settings,
               SdkClients clients = {});

    /// The same from a loaded start-up (`ServicesStartup::Load`).
    void Setup(const ServicesStartup& startup, SdkClients clients = {});

    // Bus hooks.
    /// Registers the hub in `Controllers` (under its own type and its two faces) and as the
    /// data services of the player-data side, then binds.
    void LocateController() override;
    /// The hub's scene object is active and the hub enabled.
    bool IsActive() override;
    /// Start-up, once: log capture, binding, services, server clock, tick, review ticket.
    void BehaviourAwake() override;
    /// Raises the queued init events in arrival order; later ones are raised at once.
    void BehaviourStart() override;
    /// Nothing: the frame loop drains the main-thread dispatcher once per frame already.
    void BehaviourUpdate(float deltaTime) override;
    /// Paused: `SaveData()`; resumed: nothing.
    void BehaviourPauseApp(bool isPaused) override;
    void BehaviourQuitApp() override;
    /// "Service.FACEBOOK_LOADED", "Service.FIREBASE_LOADED", "Service.INIT_AD_DONE" and
    /// "Service.ON_ADD_ANALYTIC_SAVE_DATA"; everything else is ignored.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    // Service accessors: each binds first if needed; none fails.
    IDataService& DataNormal() override;
    IDataService& DataSecure() override;
    IJsonService& Json() override;
    /// The remote-configuration store; null until one is bound.
    IDataService* DataRemote();
    ITimeServer& TimeServer();
    /// The countdown formatter.
    ITimeService& Time();
    /// The IP-geolocation lookup.
    IUserLocation& Location();
    /// The ads service; null before start-up.
    IAdsService* Ads();
    /// Null before start-up.
    ILeaderBoardService* LeaderBoard();
    /// Null before start-up.
    ILoginService* Login();
    /// The A/B test assigner.
    IAnalyticABTestService& ABTest();
    /// The best scores; null before start-up.
    IScoreService* Score();
    /// The consent check the consent gate runs before the bus starts: the development
    /// substitute, else the ads SDK's. Built at the first call (the SDK clients with it).
    IConsentService& Consent();
    /// The device's local notifications (built with the SDK clients at the first call).
    ILocalNotifications& LocalNotifications();
    /// The live records (also registered in `Pool`).
    ServiceData& GetServiceData();
    AnalyticSaveData& GetAnalyticSaveData();

    /// Runs the binding once.
    void Init();
    /// Binds if needed; writes "ServiceData" and "AnalyticEventData" into the encrypted store,
    /// then commits the plain and the encrypted store.
    void SaveData() override;
    /// Queues the init event while initialising; afterwards raises it at once (hub as sender).
    void RaiseInitEvent(std::string_view sEvent);
    /// Asks the server clock for the time now.
    void RequestTimeServer();
    /// The first run after install.
    bool IsNewInstall() const { return m_IsNewInstall; }

    // SDK start-up steps (`ServicesSdkStartup`).
    /// `InitSDKAfterATT(true)`.
    void RequestATT();
    /// Outside the development environment `InitSDKAfterATT(true)`; inside nothing.
    void RequestCMP();
    /// Starts the attribution SDK, replaces the Facebook set-up by the real module and starts
    /// it, then `InitAdsAfterGDPR`. The advertiser switches follow `isHaveIDFA` and the
    /// player's stored consent.
    void InitSDKAfterATT(bool isHaveIDFA);
    /// Both arguments are ignored. Development environment: the substitute ads service
    /// (loaded as configured) and "Service.INIT_AD_DONE" at once. Elsewhere the ad-mediation
    /// module over the SDK client, given the player's stored consent; "Service.INIT_AD_DONE"
    /// follows its start (queued while initialising); then the advertising id. Until its SDK
    /// has started the module reports nothing loaded and fails every load and show.
    void InitAdsAfterGDPR(bool isAcceptConsent, bool isAlowAppTracking);
    /// Applies the player's stored consent to the advertiser-tracking and data-sharing
    /// switches of the started SDKs and to the ad client (off until consent is given). Call
    /// when consent changes.
    void ApplyConsentSwitches();

    // Analytics (`ServicesAnalytics`).
    void PushEvent(const AnalyticEvent& evt) override;
    void PushEvent(std::string_view eventName, float value = 1.0f,
                   AnalyticParams param = {}) override;
    /// The fan-out: flushes every sink's cache, adds the common parameters ("count", "Dx",
    /// "Dy", "cumulative_revenue", "position" when given, then the event's registered extra
    /// parameters) and hands the event to every sink in order.
    void PushEvent(std::string_view eventName, std::string_view position, float value,
                   AnalyticParams param);
    void PushCachedEvents();
    void SetUserProperty(std::string_view name, std::string_view property) override;
    /// `config->adjustEventConfig`.
    const AdjustAnalyticEventConfig* AdjustEventConfig() const override;
    /// The event's push count in the life of the install.
    int GetEventCount(std::string_view eventName);
    /// The remote switch of the Firebase sink.
    void SetPushCustomEventFirebase();
    /// Posts the tracking-permission report to the analytics endpoint (a setting); without
    /// one it is skipped with one log line.
    void SendATTAnalytic(std::string_view eventName);
    /// Every sink, once, `Init()` and then `Init(config)`; then every listed A/B test is set
    /// up (after the version rule picked the active one).
    void InitAnalyticAndSetupAbTest();
    /// Assigns the install to a group of `abTest` when the test takes it; the assignment is
    /// logged, pushed as the event named after the test (value: the group's version) and set as
    /// the user property "AB_Version". `isNewInstall` defaults to this run's.
    void SetUpAbTest(const ABTestConfig& abTest, std::optional<bool> isNewInstall = {});

    // Ads (`ServicesAds`). Every continuation runs on the main thread, never inside the call
    // that asked for the ad unless stated ("at once"); the elapsed time of the pacing is real
    // time.
    /// An interstitial is loaded.
    bool IsCanShowFullAds();
    /// The pacing rule alone: no interstitial yet this run, or at least `timeCondition` real
    /// seconds since the last one (or the last rewarded ad that reset the cooldown); and one
    /// is loaded.
    bool IsCanShowFullAdsWithTime(float timeCondition);
    /// `ShowFullAds(closeCallback, {}, {}, position)`.
    void ShowFullAds(std::string_view position, AdsAction closeCallback);
    /// Shows an interstitial now, without pacing. With no-ads (build or player) only
    /// `closeCallback` runs, at once. Otherwise, after the ad: `canShowCallback` when it was
    /// shown, `cantShowCallback` when it could not be, then `closeCallback` in both cases
    /// (all empty ones skipped). `position` (may be empty) goes with "show_full_ad".
    void ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback, AdsAction cantShowCallback,
                     std::string_view position = {});
    /// The paced request without a shown-callback (see the next form).
    void ShowFullAdsWithTime(float timeCondition, std::string_view position,
                             AdsAction closeCallback);
    /// The paced interstitial: when it may show (not blocked on the first level, no no-ads)
    /// and the pacing rule's time has passed, `ShowFullAds` and true; otherwise
    /// `closeCallback` at once and false. `closeCallback` always runs exactly once.
    bool ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                             AdsAction canShowCallback = {},
                             std::string_view position = {}) override;
    /// The rewarded flow. `closeCallback` means the reward is granted (only after a completed
    /// view; at once in the development environment or with rewarded no-ads), `skipCallback`
    /// that it is not (display failure, closed early, no fallback). Returns false when no
    /// rewarded ad is ready: the toast "The ads is not ready" is shown and neither callback
    /// will run; true means exactly one of the two callbacks will run. `isResetInterCD`
    /// restarts the interstitial cooldown when the ad is shown (the game always passes true).
    bool ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback,
                       bool isResetInterCD) override;
    /// A rewarded ad is loaded (development environment: `SetIsRewardLoaded`'s value).
    bool IsRewardLoaded();
    /// Development environment only: what `IsRewardLoaded` answers (the developer switch).
    void SetIsRewardLoaded(bool isLoaded);
    /// A rewarded request is waiting for its ad's outcome.
    bool IsRewardInFlight() const { return m_AdsFlow && m_AdsFlow->IsRewardInFlight(); }
    /// Real seconds since start-up of the interstitials shown this run (the first 100).
    std::vector<float> FullAdsShownAt() const {
        return m_AdsFlow ? m_AdsFlow->FullAdsShownAt() : std::vector<float>{};
    }
    /// Logs the configuration and answers whether the build has no interstitial and rewarded
    /// ads.
    bool IsConfigNoAds();
    /// The player's no-ads purchase: stored at once; the banner goes (or comes back).
    void ActiveNoAds(bool isActive);
    /// With no-ads set, showing does nothing; otherwise shows or hides the banner.
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    /// Restarts the interstitial cooldown now.
    void ResetTimeShowFullAds();
    /// `ServiceData.revTotalAd`, US dollars.
    void SetRevAllAd(float value);
    float GetRevAllAd();
    /// The banner's height in units of `canvasScaler` (a root canvas): the ads service's
    /// banner height in pixels plus the safe area's top, over the canvas's pixel scale, times
    /// 1.2 on tall screens.
    float GetBannerHeight(const Canvas& canvasScaler);
    /// Builds the white banner backdrop (`whiteBannerTemplate`, under `whiteBannerParent`)
    /// and sizes its `BannerAds` element; nothing without a template.
    void ShowWhiteBanner();
    /// The white banner backdrop, scene data; none until the scene sets it.
    std::optional<Template> whiteBannerTemplate;
    /// Where `ShowWhiteBanner` puts it: a root object of the scene when null.
    WeakRef<SceneObject> whiteBannerParent;
    /// The power of ten, from 10 up, reached by multiplying by 10 while number / it > 9
    /// (at most nine times): 10 for 1 to 99, 100 for 100 to 999, ...
    static int GetMilestone(int number) { return ServicesAds::GetMilestone(number); }
    /// Pushes the count milestones of one revenue bucket that `count` is a multiple of.
    void PushEventMilestoneAd(RevAdType adType, int count);

    // Support (`ServicesSupport`).
    /// Launches the store's review flow when a ticket was obtained at start-up.
    void RateUs();
    /// Writes the support log file, then hands the support mail to the mail composer. Only
    /// for the player's own request for support.
    void SendEmail();
    /// Writes the support log file (replacing it); see `SendEmail`. The advertising id is left
    /// out; the records are included only encrypted.
    void SaveLogToFile();
    /// Opens the configured privacy-policy address in the browser.
    void OpenPrivacyPolicyURL();
    /// Asks for the advertising id when none is held. The id is never logged.
    void RequestUserIdfa();
    const std::optional<std::string>& UserIDFA() const { return m_Support->UserIDFA(); }
    bool IsHaveIDFA() const { return m_Support->IsHaveIDFA(); }

    // Inspection (tests and tools).
    const std::vector<std::string>& QueuedInitEvents() const { return m_InitEvents; }
    ISetUpSdkService* SetUpFirebase() const;
    ISetUpSdkService* SetUpFacebook() const;
    IAnalyticEvent* FirebaseAnalytic() const;
    AdjustAnalyticModule* AdjustAnalytic() const;
    /// The sinks in their order.
    std::vector<IAnalyticEvent*> AnalyticSinks() const;
    /// The ad-count revenue milestones of the event configuration per bucket.
    const std::map<RevAdType, std::vector<int>>& DictListMilestoneAd();
    const SdkClients& Clients() const { return m_Clients; }
    const ServicesSettings& Settings() const { return m_Settings; }
    bool HasReviewTicket() const { return m_Support->HasReviewTicket(); }
    /// The folder of the preference store's file; empty for a store kept in memory.
    static std::filesystem::path DataFolder();

private:
    /// Builds the service modules in their fixed order. Callers set `isInit` before calling, so
    /// a request made during the build does not start it again.
    void InitBindingInjection();
    void EnsureBound();
    void LoadRecords();
    void InitServices();
    void StartTimeServer();
    void OnTimeResult(bool success);
    void OnAbGroupAssigned(const ABTestConfig& abTest, const std::string& groupName);
    void BindRemoteConfig();
    void AfterPushEvent(std::string_view eventName);
    void CaptureLog();
    Routine CountOneSecond();
    std::string DefaultTimeServerUrl() const;
    ServicesContext Context() { return {config, m_Settings, m_Clients}; }

    ServicesSettings m_Settings;
    SdkClients m_Clients;

    std::shared_ptr<ServiceData> m_ServiceData;
    std::shared_ptr<AnalyticSaveData> m_AnalyticSaveData;
    bool m_IsNewInstall = true;
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    std::unique_ptr<IDataService> m_DataNormal;
    std::unique_ptr<IDataService> m_DataSecure;
    std::unique_ptr<IDataService> m_DataRemote;
    std::unique_ptr<IJsonService> m_Json;
    std::unique_ptr<ITimeService> m_Time;
    std::unique_ptr<IUserLocation> m_Location;
    std::unique_ptr<ITimeServer> m_TimeServer;
    std::unique_ptr<ILeaderBoardService> m_LeaderBoard;
    std::unique_ptr<ILoginService> m_Login;
    std::unique_ptr<IAnalyticABTestService> m_ABTest;
    std::unique_ptr<IScoreService> m_Score;
    std::unique_ptr<IConsentService> m_Consent;
    // The parts, after everything they refer to (they go first); the sinks go before the
    // set-up modules they read.
    std::unique_ptr<ServicesSdkStartup> m_SdkStartup;
    std::unique_ptr<ServicesAnalytics> m_Analytics;
    std::unique_ptr<ServicesAds> m_AdsFlow;
    std::unique_ptr<ServicesSupport> m_Support;
    int m_LogListener = 0;
    std::thread::id m_MainThread;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
