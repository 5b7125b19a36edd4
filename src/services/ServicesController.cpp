/*
 * Holds the game's stores, clocks, ads, analytics and SDK start-up together and forwards calls to
 * them. Start-up has two stages: binding, which builds the stores, records and parts and also
 * happens on first use, and `InitServices`, which completes the clients, starts Firebase, binds
 * the remote configuration, builds the sinks and runs the A/B tests. `Setup` belongs before both.
 * A pushed event goes through the analytics part and returns by `AfterPushEvent` to the ads flow
 * and the observer. Results that arrive later check a lifetime watcher before they touch the hub.
 */
#include "services/ServicesController.h"

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/NumberText.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/PlayerPrefsModule.h"
#include "persistence/SaveLog.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/scene/SceneObject.h"
#include "services/AdsMock.h"
#include "services/AnalyticABTestModule.h"
#include "services/ApplovinConsentModule.h"
#include "services/ConsentMock.h"
#include "services/FirebaseRemoteConfigModule.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/ScoreModule.h"
#include "services/TimeModule.h"
#include "services/TimeServerModule.h"
#include "services/UserLocationIP.h"

namespace vyr {

// The support part is built here and not at binding, because `RateUs` and `OpenPrivacyPolicyURL`
// use it without binding first. Its context refers to the hub's configuration pointer, so it sees
// the record a later `Setup` puts there.
ServicesController::ServicesController()
    : config(std::make_shared<ServicesConfig>()),
      m_Support(std::make_unique<ServicesSupport>(Context())) {}

ServicesController::~ServicesController() {
    // The listener exists only if the hub has woken; a hub that was merely bound has nothing to
    // remove.
    if (m_LogListener) Log::RemoveListener(m_LogListener);
}

void ServicesController::Setup(std::shared_ptr<ServicesConfig> servicesConfig,
                               ServicesSettings settings, SdkClients clients) {
    if (isInit) {
        Log::Warning(
            "ServicesController: Setup after the services were bound; the bound "
            "records keep the configuration they were built with");
    }
    // A null configuration becomes a default one, because `ServicesContext::Config` and the code
    // here dereference the pointer without a check.
    config = servicesConfig ? std::move(servicesConfig) : std::make_shared<ServicesConfig>();
    m_Settings = std::move(settings);
    m_Clients = std::move(clients);
}

void ServicesController::Setup(const ServicesStartup& startup, SdkClients clients) {
    Setup(startup.config, startup.settings, std::move(clients));
}

void ServicesController::LocateController() {
    // The same object is entered under three types, so a caller can ask for ads or analytics
    // without knowing the hub's own type.
    Controllers::Add(this);
    Controllers::Add<IGameAds>(this);
    Controllers::Add<IGameAnalytics>(this);
    IDataServices::Register(this, this);
    // The bus locates every controller before any of them wakes: binding here gives each one
    // bound services, whichever asks first.
    EnsureBound();
}

bool ServicesController::IsActive() {
    return IsActiveAndEnabled();
}

void ServicesController::EnsureBound() {
    if (isInit) return;
    // The flag is set before the work: parts under construction receive the hub, and a call back
    // into one of its accessors must return here and not bind a second time.
    isInit = true;
    InitBindingInjection();
}

void ServicesController::Init() {
    EnsureBound();
}

// The order follows the constructor arguments: the JSON module before the stores, the stores
// before the records, the records and the server clock before the analytics, and the analytics
// before the ads flow and the SDK start-up. Each takes references to what stands above it, so
// moving a line up would dereference an empty pointer.
void ServicesController::InitBindingInjection() {
    m_Json = std::make_unique<JsonDotNetModule>();
    m_Time = std::make_unique<TimeModule>();
    m_DataNormal = std::make_unique<PlayerPrefsModule>(*m_Json);
    // The authoring tool's variant of the encrypted store is not part of the game build, so
    // the development environment binds the same module.
    m_DataSecure = std::make_unique<SecurePlayerPrefsModule>(*m_Json);
    m_Location = std::make_unique<UserLocationIP>(m_Settings.locationHost);
    m_TimeServer = std::make_unique<TimeServerModule>(*this);
    // Needs the encrypted store, and must come before the parts below that keep a reference to the
    // service record.
    LoadRecords();
    m_ABTest = std::make_unique<AnalyticABTestModule>(*m_DataNormal, config->abTestConfigs);
    m_Analytics = std::make_unique<ServicesAnalytics>(
        Context(), *m_DataNormal, *m_TimeServer, *m_ServiceData,
        [this](std::string_view eventName) { AfterPushEvent(eventName); });
    m_AdsFlow = std::make_unique<ServicesAds>(*this, Context(), *m_ServiceData, *m_Analytics,
                                              lastFullAdsTime);
    m_AdsFlow->ReadMilestoneLists();
    m_SdkStartup = std::make_unique<ServicesSdkStartup>(*this, Context(), *m_ServiceData,
                                                        *m_Analytics, *m_AdsFlow);
    Pool::Set(m_ServiceData);
    Pool::Set(m_AnalyticSaveData);
}

namespace {

/// The record under `key`, or a fresh one; unreadable stored text gets one warning (it is
/// replaced at the next save).
template <class T>
std::shared_ptr<T> ReadRecord(IDataService& store, std::string_view key) {
    std::string text = store.GetString(key, "");
    // A key that was not stored yet reads as empty text and gives no warning; only text that is
    // present but cannot be parsed does.
    if (text.empty()) return std::make_shared<T>();
    if (auto record = store.JsonService().FromJson<T>(text)) {
        return std::make_shared<T>(std::move(*record));
    }
    Log::Warning("Stored " + std::string(key) + " is unreadable; starting from a fresh record");
    return std::make_shared<T>();
}

}  // namespace

void ServicesController::LoadRecords() {
    m_ServiceData = ReadRecord<ServiceData>(*m_DataSecure, SERVICE_DATA_KEY);
    // Events that come from the record go through the hub's own `PushEvent`, so they are counted
    // and reach the sinks like other pushes. The event configuration passed here is null when none
    // was authored.
    m_ServiceData->Init(config->adjustEventConfig.get(),
                        [watcher = m_Lifetime.Watch(), this](std::string_view name, float value,
                                                             AnalyticParams param) {
                            // The record is registered and may outlive the hub.
                            if (watcher.Alive()) PushEvent(name, value, std::move(param));
                        });
    m_AnalyticSaveData = ReadRecord<AnalyticSaveData>(*m_DataSecure, ANALYTIC_EVENT_DATA_KEY);
}

// The log is captured first, so that messages of the following steps reach the support list. The
// flag at the end keeps a second awake from starting another one-second routine.
void ServicesController::BehaviourAwake() {
    if (isInitAwake) return;
    CaptureLog();
    // The main-thread dispatcher is the engine's and runs from the first frame on.
    EnsureBound();
    InitServices();
    StartTimeServer();
    StartRoutine(CountOneSecond());
    m_Support->StartReviewInfo();
    isInitAwake = true;
}

void ServicesController::CaptureLog() {
    if (m_LogListener) return;
    // The calling thread is taken as the main thread, so the first call has to come from there.
    m_MainThread = std::this_thread::get_id();
    m_LogListener = Log::AddListener([mainThread = m_MainThread](const LogRecord& record) {
        // The fields are copied out of the record, because a posted message is added to the list
        // after this callback has returned.
        Logs log{record.message, record.stackTrace, record.level, record.dateTime};
        // The support list is main-thread only: messages of other threads join it there.
        if (std::this_thread::get_id() == mainThread) {
            SaveLog::AddLog(std::move(log));
        } else {
            MainThreadDispatcher::Post(
                [log = std::move(log)]() mutable { SaveLog::AddLog(std::move(log)); });
        }
    });
}

std::filesystem::path ServicesController::DataFolder() {
    // The records go beside the preferences: the data folder in the game; a store kept in
    // memory (tests, tools) has no folder, and nothing is written.
    const std::filesystem::path file = PlayerPrefs::Store().File();
    // A store file "data/prefs" gives the folder "data"; an empty path stays empty.
    return file.empty() ? std::filesystem::path() : file.parent_path();
}

void ServicesController::InitServices() {
    if (isInitAllServices) return;
    // Set before the work, so that a call arriving through `InitSDKAfterATT` during start-up does
    // not run the sequence again.
    isInitAllServices = true;
    EnsureBound();
    // The clients must be complete before the steps below, since `BindRemoteConfig` dereferences
    // its client without a check.
    m_Clients.FillMissing(DataFolder(), m_Settings, !Application::IsHeadless());
    // On the first run nothing is stored and the default true is read. The flag is cleared at once
    // so that the next start counts as an existing install, while `m_IsNewInstall` keeps the
    // answer for the A/B tests of this run.
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

    // Comes before the remote configuration and the sinks, which both dereference the Firebase
    // set-up object.
    m_SdkStartup->StartFirebase();

    m_AdsFlow->SetService(std::make_unique<AdsMock>(false));
    m_Login = std::make_unique<LoginMock>();
    m_LeaderBoard = std::make_unique<LeaderBoardMock>();
    m_Score = std::make_unique<ScoreModule>(*m_DataSecure, *m_LeaderBoard);

    // The remote store must exist before `BuildSinks`, which reads the Firebase sink's switch from
    // it.
    BindRemoteConfig();
    m_Analytics->BuildSinks(*m_SdkStartup->SetUpFirebase(), m_DataRemote.get());
    // In the development environment this step waits for an explicit call such as `RequestATT`.
    if (!Application::IsDevelopment()) m_SdkStartup->InitSDKAfterATT(true);
    // Last, because a group assignment pushes an event and sets a user property, and both need the
    // sinks.
    InitAnalyticAndSetupAbTest();
}

void ServicesController::BindRemoteConfig() {
    FirebaseRemoteConfigModule::Options options;
    options.isTest = config->isTestRemoteConfig;
    options.platform = LowerAscii(config->platform);
    m_DataRemote = std::make_unique<FirebaseRemoteConfigModule>(
        *m_Json, *m_SdkStartup->SetUpFirebase(), *m_Clients.remoteConfig, *m_DataNormal,
        config->GetRemoteConfigs(), *this, options);
}

// The sinks are initialised before the first test can push its event. The active flags are set by
// version before the tests are handed on, so that set-up sees the final flags.
void ServicesController::InitAnalyticAndSetupAbTest() {
    EnsureBound();
    m_Analytics->InitSinks();
    config->SetActiveAbByVersion();
    for (const ABTestConfig* test : config->GetListAbTestConfig()) SetUpAbTest(*test);
}

// Without an explicit `isNewInstall`, the answer found by `InitServices` in this run applies. The
// callback keeps a reference to `abTest`, so the test must stay in place until its group has been
// reported.
void ServicesController::SetUpAbTest(const ABTestConfig& abTest, std::optional<bool> isNewInstall) {
    EnsureBound();
    m_ABTest->SetUpTest(
        abTest, isNewInstall.value_or(m_IsNewInstall),
        [this, &abTest](const std::string& group) { OnAbGroupAssigned(abTest, group); });
}

void ServicesController::OnAbGroupAssigned(const ABTestConfig& abTest,
                                           const std::string& groupName) {
    Log::Info("AB Test event:" + groupName);
    // The version is the number after the "v" of the group's third "_" part ("AB_date_v2").
    int version = 1;
    // "AB_20220414_v2" splits into "AB", "20220414" and "v2", and the text after the "v" gives 2.
    // "AB_20220414" has only two parts, so an error is logged and the version stays 1. The parts
    // are views into `groupName` and are valid only as long as it is.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = groupName.find('_', start);
        // For the last part `end` is `npos`; the count is then larger than the rest of the text,
        // and `substr` cuts it at the end.
        parts.emplace_back(std::string_view(groupName).substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::optional<int> parsed = parts.size() > 2 && parts[2].starts_with('v')
                                          ? NumberText::ParseInt(parts[2].substr(1))
                                          : std::nullopt;
    if (parsed) {
        version = *parsed;
    } else {
        Log::Error("Version Ab is not a number");
    }
    Log::Info("AbTest event value:" + std::to_string(version));
    AnalyticParams params;
    params.Set("version", AnalyticValue(groupName));
    // The event is pushed even when the number could not be read. It is named after the test and
    // carries the version as its value and the full group name as a parameter.
    PushEvent(abTest.KeyName, static_cast<float>(version), std::move(params));
    SetUserProperty("AB_Version", groupName);
}

// Trailing slashes are removed, so "host/" and "host" give the same address. An empty setting
// gives an empty address, which `StartTimeServer` takes as having no server.
std::string ServicesController::DefaultTimeServerUrl() const {
    if (m_Settings.timeServerHost.empty()) return {};
    std::string host = m_Settings.timeServerHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + std::string(TIME_SERVER_PATH);
}

void ServicesController::StartTimeServer() {
    const std::string fallback = DefaultTimeServerUrl();
    const std::string url = m_DataSecure->GetString(SERVER_URL_KEY, fallback);
    bool hasServer = m_TimeServer->SetServerURL(url) && !url.empty();
    // A stored override that may not be used leaves the built-in endpoint in place.
    if (!hasServer && url != fallback) {
        hasServer = m_TimeServer->SetServerURL(fallback) && !fallback.empty();
    }
    // The authored mode is written into the record, so the next `SaveData` stores it too. This has
    // to happen before the mode is read from the record below.
    if (config->timeCheckType) m_ServiceData->timeCheckType = *config->timeCheckType;
    // Without a server there is nothing to ask: the device clock answers, as offline.
    m_TimeServer->SetCheckType(hasServer ? m_ServiceData->timeCheckType
                                         : TimeCheckType::AllOffline);
    // The answer can arrive after the hub is gone; the watcher is asked first, so `this` is not
    // touched then.
    m_TimeServer->RequestTimeAuto(60.0f, [watcher = m_Lifetime.Watch(), this](bool success) {
        if (watcher.Alive()) OnTimeResult(success);
    });
}

void ServicesController::OnTimeResult(bool success) {
    if (!success) return;
    // The install-day counters are updated before the event is raised, so that listeners find them
    // current. A failed request changes nothing and raises no event.
    m_Analytics->Retention().UpdateTimeNow();
    EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER, EventParam(this));
}

void ServicesController::RequestTimeServer() {
    EnsureBound();
    m_TimeServer->RequestTimeNow([watcher = m_Lifetime.Watch(), this](bool success) {
        if (watcher.Alive()) OnTimeResult(success);
    });
}

Routine ServicesController::CountOneSecond() {
    while (true) {
        // The wait comes first, so the first tick follows a full second after the start and not at
        // once.
        co_await WaitRealSeconds{1.0f};
        EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, EventParam(this));
    }
}

void ServicesController::BehaviourStart() {
    // The flag is cleared and the queue is emptied into a local list before anything is raised. A
    // listener that calls `RaiseInitEvent` therefore raises directly and cannot change the list
    // being walked; the queued events go out in the order they came.
    m_IsInitializing = false;
    std::vector<std::string> queued;
    queued.swap(m_InitEvents);
    for (const std::string& name : queued) {
        EventController::RaiseEvent(name, EventParam(this));
    }
}

void ServicesController::RaiseInitEvent(std::string_view sEvent) {
    if (m_IsInitializing) {
        // Kept as an own string, because the view passed in may not last until `BehaviourStart`.
        m_InitEvents.emplace_back(sEvent);
        return;
    }
    EventController::RaiseEvent(sEvent, EventParam(this));
}

void ServicesController::BehaviourUpdate(float) {
    // The frame loop drains MainThreadDispatcher at the start of every frame; a second drain
    // here would run late posts out of their frame.
}

void ServicesController::BehaviourPauseApp(bool isPaused) {
    // Saves on the way into a pause and not on the way out. A mobile system may end a paused app
    // without a quit call, so this can be the last chance.
    if (isPaused) SaveData();
}

void ServicesController::BehaviourQuitApp() {
    SaveData();
}

void ServicesController::OnEventRaise(std::string_view gameEvent, EventParam) {
    using Service = EventList::Service;
    if (gameEvent == Service::FACEBOOK_LOADED) {
        // A sink that was not ready may hold events back; they are sent on now that its SDK has
        // reported.
        PushCachedEvents();
    } else if (gameEvent == Service::FIREBASE_LOADED) {
        PushCachedEvents();
        if (m_DataRemote) {
            // The result is ignored, so the event is raised after a failed load too. It goes
            // through `RaiseInitEvent` because the load may finish before `BehaviourStart`. The
            // Firebase switch is applied again afterwards, since `BuildSinks` read it before this
            // load.
            m_DataRemote->Load([watcher = m_Lifetime.Watch(), this](bool) {
                if (!watcher.Alive()) return;
                RaiseInitEvent(Service::REMOTE_CONFIG_LOADED);
                SetPushCustomEventFirebase();
            });
        }
    } else if (gameEvent == Service::INIT_AD_DONE) {
        EnsureBound();
        // The pointer is tested because the ads flow can be bound without having a service yet;
        // `InitServices` provides it.
        if (IAdsService* ads = m_AdsFlow->Service()) ads->Load(bannerPos);
        SetActiveBanner(bannerPos, true);
        m_AdsFlow->StartPreload();
    } else if (gameEvent == Service::ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveData();
    }
}

IDataService& ServicesController::DataNormal() {
    EnsureBound();
    return *m_DataNormal;
}

IDataService& ServicesController::DataSecure() {
    EnsureBound();
    return *m_DataSecure;
}

IJsonService& ServicesController::Json() {
    EnsureBound();
    return *m_Json;
}

// A pointer and not a reference, because binding alone does not create this store; it is null
// until `InitServices` reaches `BindRemoteConfig`. Login, leaderboard and score are likewise null
// before that stage.
IDataService* ServicesController::DataRemote() {
    EnsureBound();
    return m_DataRemote.get();
}

ITimeService& ServicesController::Time() {
    EnsureBound();
    return *m_Time;
}

IUserLocation& ServicesController::Location() {
    EnsureBound();
    return *m_Location;
}

ITimeServer& ServicesController::TimeServer() {
    EnsureBound();
    return *m_TimeServer;
}

IAdsService* ServicesController::Ads() {
    EnsureBound();
    return m_AdsFlow->Service();
}

ILeaderBoardService* ServicesController::LeaderBoard() {
    EnsureBound();
    return m_LeaderBoard.get();
}

ILoginService* ServicesController::Login() {
    EnsureBound();
    return m_Login.get();
}

IScoreService* ServicesController::Score() {
    EnsureBound();
    return m_Score.get();
}

// Built on the first request and then kept, so later callers get the same object.
IConsentService& ServicesController::Consent() {
    EnsureBound();
    if (m_Consent) return *m_Consent;
    if (Application::IsDevelopment()) {
        m_Consent = std::make_unique<ConsentMock>();
    } else {
        // Consent may be asked for before `InitServices` has run, and the ads client is
        // dereferenced just below.
        m_Clients.FillMissing(DataFolder(), m_Settings, !Application::IsHeadless());
        m_Consent = std::make_unique<ApplovinConsentModule>(*m_Clients.ads, config->ApplovinConfig,
                                                            LowerAscii(config->platform));
    }
    return *m_Consent;
}

ILocalNotifications& ServicesController::LocalNotifications() {
    EnsureBound();
    // Repeated here for the same reason as in `Consent`: the caller may come before
    // `InitServices`.
    m_Clients.FillMissing(DataFolder(), m_Settings, !Application::IsHeadless());
    return *m_Clients.notifications;
}

IAnalyticABTestService& ServicesController::ABTest() {
    EnsureBound();
    return *m_ABTest;
}

// Gives the live record; a change made through it reaches the store only with the next `SaveData`.
ServiceData& ServicesController::GetServiceData() {
    EnsureBound();
    return *m_ServiceData;
}

AnalyticSaveData& ServicesController::GetAnalyticSaveData() {
    EnsureBound();
    return *m_AnalyticSaveData;
}

// Both records are put into the encrypted store before the stores are saved, so that the write
// contains their current state. The plain store is saved along with it for its flags and counters.
void ServicesController::SaveData() {
    EnsureBound();
    m_DataSecure->SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    m_DataSecure->SetObject(ANALYTIC_EVENT_DATA_KEY, *m_AnalyticSaveData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesController::AfterPushEvent(std::string_view eventName) {
    // The analytics part is built before the ads flow and holds this callback, so a push in
    // between would find no ads flow. The ads follow-ups run before the observer.
    if (m_AdsFlow) m_AdsFlow->AfterPushEvent(eventName);
    if (onPushEvent) onPushEvent(eventName);
}

// --- Forwarding to the parts -------------------------------------------------------------

void ServicesController::RequestATT() {
    InitSDKAfterATT(true);
}

void ServicesController::RequestCMP() {
    if (!Application::IsDevelopment()) InitSDKAfterATT(true);
}

// Can be called before the hub wakes, in which case the services are started first. Outside
// development `InitServices` makes the same call itself, so the start-up part can receive it more
// than once.
void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    EnsureBound();
    if (!isInitAllServices) InitServices();
    m_SdkStartup->InitSDKAfterATT(isHaveIDFA);
}

void ServicesController::InitAdsAfterGDPR(bool, bool) {
    EnsureBound();
    m_SdkStartup->InitAdsAfterGDPR();
}

void ServicesController::ApplyConsentSwitches() {
    EnsureBound();
    m_SdkStartup->ApplyConsentSwitches();
}

// This and the other const accessors cannot bind, so they give null before binding and callers
// have to test for it.
ISetUpSdkService* ServicesController::SetUpFirebase() const {
    return m_SdkStartup ? m_SdkStartup->SetUpFirebase() : nullptr;
}

ISetUpSdkService* ServicesController::SetUpFacebook() const {
    return m_SdkStartup ? m_SdkStartup->SetUpFacebook() : nullptr;
}

void ServicesController::PushEvent(const AnalyticEvent& evt) {
    // The shorter overloads end in the one with a position; the empty position passed here means
    // that none was given.
    PushEvent(evt.Name(), {}, evt.GetValue(), evt.GetParams());
}

void ServicesController::PushEvent(std::string_view eventName, float value, AnalyticParams param) {
    PushEvent(eventName, {}, value, std::move(param));
}

void ServicesController::PushEvent(std::string_view eventName, std::string_view position,
                                   float value, AnalyticParams param) {
    EnsureBound();
    m_Analytics->PushEvent(eventName, position, value, std::move(param));
}

void ServicesController::PushCachedEvents() {
    // Does not bind: before the analytics part exists there are no sinks and so nothing cached to
    // send.
    if (m_Analytics) m_Analytics->PushCachedEvents();
}

void ServicesController::SetUserProperty(std::string_view name, std::string_view property) {
    if (m_Analytics) m_Analytics->SetUserProperty(name, property);
}

const AdjustAnalyticEventConfig* ServicesController::AdjustEventConfig() const {
    return config ? config->adjustEventConfig.get() : nullptr;
}

int ServicesController::GetEventCount(std::string_view eventName) {
    EnsureBound();
    return m_Analytics->GetEventCount(eventName);
}

void ServicesController::SetPushCustomEventFirebase() {
    if (m_Analytics) m_Analytics->SetPushCustomEventFirebase(m_DataRemote.get());
}

void ServicesController::SendATTAnalytic(std::string_view eventName) {
    EnsureBound();
    m_Analytics->SendATTAnalytic(eventName);
}

IAnalyticEvent* ServicesController::FirebaseAnalytic() const {
    return m_Analytics ? m_Analytics->FirebaseSink() : nullptr;
}

AdjustAnalyticModule* ServicesController::AdjustAnalytic() const {
    return m_Analytics ? m_Analytics->AdjustSink() : nullptr;
}

std::vector<IAnalyticEvent*> ServicesController::AnalyticSinks() const {
    return m_Analytics ? m_Analytics->Sinks() : std::vector<IAnalyticEvent*>{};
}

bool ServicesController::IsCanShowFullAds() {
    EnsureBound();
    return m_AdsFlow->IsCanShowFullAds();
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    EnsureBound();
    return m_AdsFlow->IsCanShowFullAdsWithTime(timeCondition);
}

void ServicesController::ShowFullAds(std::string_view position, AdsAction closeCallback) {
    // The callback comes first in the called overload and the position last; the two empty
    // callbacks leave the can-show and cannot-show cases unreported.
    ShowFullAds(std::move(closeCallback), {}, {}, position);
}

void ServicesController::ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback,
                                     AdsAction cantShowCallback, std::string_view position) {
    EnsureBound();
    m_AdsFlow->ShowFullAds(std::move(closeCallback), std::move(canShowCallback),
                           std::move(cantShowCallback), position);
}

void ServicesController::ShowFullAdsWithTime(float timeCondition, std::string_view position,
                                             AdsAction closeCallback) {
    ShowFullAdsWithTime(timeCondition, std::move(closeCallback), {}, position);
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                                             AdsAction canShowCallback, std::string_view position) {
    EnsureBound();
    return m_AdsFlow->ShowFullAdsWithTime(timeCondition, std::move(closeCallback),
                                          std::move(canShowCallback), position);
}

bool ServicesController::ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback,
                                       bool isResetInterCD) {
    EnsureBound();
    return m_AdsFlow->ShowRewardAds(std::move(closeCallback), std::move(skipCallback),
                                    isResetInterCD);
}

bool ServicesController::IsRewardLoaded() {
    EnsureBound();
    return m_AdsFlow->IsRewardLoaded();
}

void ServicesController::SetIsRewardLoaded(bool isLoaded) {
    EnsureBound();
    m_AdsFlow->SetIsRewardLoaded(isLoaded);
}

bool ServicesController::IsConfigNoAds() {
    EnsureBound();
    return m_AdsFlow->IsConfigNoAds();
}

void ServicesController::ActiveNoAds(bool isActive) {
    GetServiceData().isNoAds = isActive;
    // Saved at once and not at the next pause, so that the choice survives a crash. The banner
    // follows last, with the record already up to date, and returns when the option is switched
    // off.
    SaveData();
    SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    EnsureBound();
    m_AdsFlow->SetActiveBanner(bannerType, isActive);
}

void ServicesController::ResetTimeShowFullAds() {
    EnsureBound();
    m_AdsFlow->ResetTimeShowFullAds();
}

void ServicesController::SetRevAllAd(float value) {
    // Changes only the record in memory; it is stored with the next `SaveData`.
    GetServiceData().revTotalAd = value;
}

float ServicesController::GetRevAllAd() {
    return GetServiceData().revTotalAd;
}

float ServicesController::GetBannerHeight(const Canvas& canvasScaler) {
    EnsureBound();
    return m_AdsFlow->GetBannerHeight(canvasScaler);
}

void ServicesController::ShowWhiteBanner() {
    // Without a template there is nothing to show, so the call ends before it would bind anything.
    if (!whiteBannerTemplate) return;
    EnsureBound();
    m_AdsFlow->ShowWhiteBanner(*whiteBannerTemplate, whiteBannerParent.Get());
}

void ServicesController::PushEventMilestoneAd(RevAdType adType, int count) {
    EnsureBound();
    m_AdsFlow->PushEventMilestoneAd(adType, count);
}

const std::map<RevAdType, std::vector<int>>& ServicesController::DictListMilestoneAd() {
    EnsureBound();
    return m_AdsFlow->DictListMilestoneAd();
}

void ServicesController::RateUs() {
    m_Support->RateUs();
}

void ServicesController::SendEmail() {
    // Binding is needed here, unlike in `RateUs`, because the JSON module and the service record
    // are dereferenced for the call.
    EnsureBound();
    m_Support->SendEmail(*m_Json, *m_ServiceData);
}

void ServicesController::SaveLogToFile() {
    EnsureBound();
    m_Support->SaveLogToFile(*m_Json, *m_ServiceData);
}

void ServicesController::OpenPrivacyPolicyURL() {
    m_Support->OpenPrivacyPolicyURL();
}

void ServicesController::RequestUserIdfa() {
    m_Support->RequestUserIdfa();
}

}  // namespace vyr
