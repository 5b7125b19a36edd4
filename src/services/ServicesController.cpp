#include "services/ServicesController.h"

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/PlayerPrefsModule.h"
#include "persistence/SaveLog.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/scene/SceneObject.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
#include "services/AnalyticEventMock.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"
#include "services/TimeServerMock.h"

namespace vyr {

ServicesController::ServicesController() : config(std::make_shared<ServicesConfig>()) {}

ServicesController::~ServicesController() {
    if (m_LogListener) Log::RemoveListener(m_LogListener);
}

void ServicesController::Setup(std::shared_ptr<ServicesConfig> servicesConfig,
                               ServicesSettings settings, SdkClients clients) {
    if (isInit) {
        Log::Warning(
            "ServicesController: Setup after the services were bound; the bound "
            "records keep the configuration they were built with");
    }
    config = servicesConfig ? std::move(servicesConfig) : std::make_shared<ServicesConfig>();
    m_Settings = std::move(settings);
    m_Clients = std::move(clients);
}

void ServicesController::Setup(const ServicesStartup& startup, SdkClients clients) {
    Setup(startup.config, startup.settings, std::move(clients));
}

void ServicesController::LocateController() {
    Controllers::Add(this);
    IDataServices::Register(this, this);
}

bool ServicesController::IsActive() {
    return IsActiveAndEnabled();
}

void ServicesController::EnsureBound() {
    if (isInit) return;
    isInit = true;
    InitBindingInjection();
}

void ServicesController::Init() {
    EnsureBound();
}

void ServicesController::InitBindingInjection() {
    m_Json = std::make_unique<JsonDotNetModule>();
    // The countdown formatter joins here (its own issue).
    m_DataNormal = std::make_unique<PlayerPrefsModule>(*m_Json);
    // The authoring tool's variant of the encrypted store is not part of the game build, so
    // the development environment binds the same module.
    m_DataSecure = std::make_unique<SecurePlayerPrefsModule>(*m_Json);
    // The IP-geolocation service joins here (its own issue).
    m_TimeServer = std::make_unique<TimeServerMock>(*this);
    m_EventCount = std::make_unique<EventCountModule>(*m_DataNormal);
    m_Retention = std::make_unique<RetentionModule>(*m_DataNormal, *m_TimeServer);
    LoadRecords();
    ReadMilestoneLists();
    Pool::Set(m_ServiceData);
    Pool::Set(m_AnalyticSaveData);
}

namespace {

/// The record under `key`, or a fresh one; unreadable stored text gets one warning (it is
/// replaced at the next save).
template <class T>
std::shared_ptr<T> ReadRecord(IDataService& store, std::string_view key) {
    std::string text = store.GetString(key, "");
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
    m_ServiceData->Init(config->adjustEventConfig.get(),
                        [watcher = m_Lifetime.Watch(), this](std::string_view name, float value,
                                                             AnalyticParams param) {
                            // The record is registered and may outlive the hub.
                            if (watcher.Alive()) PushEvent(name, value, std::move(param));
                        });
    m_AnalyticSaveData = ReadRecord<AnalyticSaveData>(*m_DataSecure, ANALYTIC_EVENT_DATA_KEY);
}

void ServicesController::ReadMilestoneLists() {
    const AdjustAnalyticEventConfig* events = config->adjustEventConfig.get();
    if (!events) return;
    m_DictListMilestoneAd[RevAdType::INTER] = events->GetListRevInter();
    m_DictListMilestoneAd[RevAdType::BANNER] = events->GetListRevBanner();
    m_DictListMilestoneAd[RevAdType::REWARD] = events->GetListRevReward();
    m_DictListMilestoneAd[RevAdType::INTER_N_REWARD] = events->GetListRevInterNReward();
    for (const auto& [type, list] : m_DictListMilestoneAd) {
        std::string line = std::string(RevAdTypeName(type)) + ":";
        for (int value : list) line += std::to_string(value) + ",";
        if (!list.empty()) line.pop_back();
        Log::Info(line);
    }
}

void ServicesController::BehaviourAwake() {
    if (isInitAwake) return;
    CaptureLog();
    // The main-thread dispatcher is the engine's and runs from the first frame on.
    EnsureBound();
    InitServices();
    StartTimeServer();
    StartRoutine(CountOneSecond());
    StartReviewInfo();
    isInitAwake = true;
}

void ServicesController::CaptureLog() {
    if (m_LogListener) return;
    m_MainThread = std::this_thread::get_id();
    m_LogListener = Log::AddListener([mainThread = m_MainThread](const LogRecord& record) {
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
    return file.empty() ? std::filesystem::path() : file.parent_path();
}

void ServicesController::InitServices() {
    if (isInitAllServices) return;
    isInitAllServices = true;
    EnsureBound();
    m_Clients.FillMissing(DataFolder(), m_Settings, !Application::IsHeadless());
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

    m_SetUpFacebook = std::make_unique<SetUpSdkMock>();
    m_SetUpFirebase = std::make_unique<SetUpFirebaseModule>(*m_Clients.analytics);
    m_SetUpFirebase->Init([watcher = m_Lifetime.Watch(), this](bool success) {
        if (watcher.Alive() && success) RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
    });

    m_Ads = std::make_unique<AdsMock>(false);
    m_Login = std::make_unique<LoginMock>();
    m_LeaderBoard = std::make_unique<LeaderBoardMock>();
    // The best-score service and the A/B test assigner join here (their own issues).

    BuildAnalyticSinks();
    if (!Application::IsDevelopment()) InitSDKAfterATT(true);
    InitAnalyticAndSetupAbTest();
}

void ServicesController::BuildAnalyticSinks() {
    const AdjustAnalyticEventConfig* events = config->adjustEventConfig.get();
    m_ListAnalytics.push_back(std::make_unique<AnalyticEventMock>());
    m_ListAnalytics.push_back(std::make_unique<FBAnalyticEvent>(*m_Clients.social));
    auto firebase = std::make_unique<FirebaseAnalyticModule>(
        *m_SetUpFirebase, *m_Clients.analytics,
        events ? events->GetIgnoredFirebaseEvents() : std::vector<std::string>{});
    m_FirebaseAnalytic = firebase.get();
    m_ListAnalytics.push_back(std::move(firebase));
    Log::Info("Firebase Analytic SDK Version: " + config->firebaseSDKVersion);

    // The remote-configuration store joins here (its own issue); until then the switch reads
    // its default.
    SetPushCustomEventFirebase();
    Log::Info("Firebase Remote Config SDK Version: " + config->firebaseRemoteSDKVersion);

    auto adjust = std::make_unique<AdjustAnalyticModule>(*m_Clients.attribution);
    if (events) {
        adjust->DictEvent = std::make_unique<std::map<std::string, std::string, std::less<>>>(
            events->GetDictEvent());
        adjust->m_ListEventRev = events->GetAdjustRevenueEvents();
    }
    m_AdjustAnalytic = adjust.get();
    m_ListAnalytics.push_back(std::move(adjust));
}

void ServicesController::InitAnalyticAndSetupAbTest() {
    for (auto& sink : m_ListAnalytics) {
        sink->Init();
        sink->Init(config->adjustEventConfig.get());
    }
    // The A/B tests are set up here (their own issue).
}

std::string ServicesController::DefaultTimeServerUrl() const {
    if (m_Settings.timeServerHost.empty()) return {};
    std::string host = m_Settings.timeServerHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + std::string(TIME_SERVER_PATH);
}

void ServicesController::StartTimeServer() {
    std::string url = m_DataSecure->GetString(SERVER_URL_KEY, DefaultTimeServerUrl());
    m_TimeServer->SetServerURL(url);
    m_TimeServer->SetCheckType(m_ServiceData->timeCheckType);
    m_TimeServer->RequestTimeAuto(60.0f, [watcher = m_Lifetime.Watch(), this](bool success) {
        if (watcher.Alive()) OnTimeResult(success);
    });
}

void ServicesController::OnTimeResult(bool success) {
    if (!success) return;
    m_Retention->UpdateTimeNow();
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
        co_await WaitRealSeconds{1.0f};
        EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, EventParam(this));
    }
}

void ServicesController::BehaviourStart() {
    m_IsInitializing = false;
    std::vector<std::string> queued;
    queued.swap(m_InitEvents);
    for (const std::string& name : queued) {
        EventController::RaiseEvent(name, EventParam(this));
    }
}

void ServicesController::RaiseInitEvent(std::string_view sEvent) {
    if (m_IsInitializing) {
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
    if (isPaused) SaveData();
}

void ServicesController::BehaviourQuitApp() {
    SaveData();
}

void ServicesController::OnEventRaise(std::string_view gameEvent, EventParam) {
    using Service = EventList::Service;
    if (gameEvent == Service::FACEBOOK_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == Service::FIREBASE_LOADED) {
        PushCachedEvents();
        if (m_DataRemote) {
            m_DataRemote->Load([watcher = m_Lifetime.Watch(), this](bool) {
                if (!watcher.Alive()) return;
                RaiseInitEvent(Service::REMOTE_CONFIG_LOADED);
                SetPushCustomEventFirebase();
            });
        }
    } else if (gameEvent == Service::INIT_AD_DONE) {
        EnsureBound();
        if (m_Ads) m_Ads->Load(bannerPos);
        SetActiveBanner(bannerPos, true);
        StartAdsPreload();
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

IDataService* ServicesController::DataRemote() {
    EnsureBound();
    return m_DataRemote.get();
}

ITimeServer& ServicesController::TimeServer() {
    EnsureBound();
    return *m_TimeServer;
}

IAdsService* ServicesController::Ads() {
    EnsureBound();
    return m_Ads.get();
}

ILeaderBoardService* ServicesController::LeaderBoard() {
    EnsureBound();
    return m_LeaderBoard.get();
}

ILoginService* ServicesController::Login() {
    EnsureBound();
    return m_Login.get();
}

ServiceData& ServicesController::GetServiceData() {
    EnsureBound();
    return *m_ServiceData;
}

AnalyticSaveData& ServicesController::GetAnalyticSaveData() {
    EnsureBound();
    return *m_AnalyticSaveData;
}

std::vector<IAnalyticEvent*> ServicesController::AnalyticSinks() const {
    std::vector<IAnalyticEvent*> sinks;
    for (const auto& sink : m_ListAnalytics) sinks.push_back(sink.get());
    return sinks;
}

void ServicesController::SaveData() {
    EnsureBound();
    m_DataSecure->SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    m_DataSecure->SetObject(ANALYTIC_EVENT_DATA_KEY, *m_AnalyticSaveData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    EnsureBound();
    if (!m_Ads) return;
    if (m_ServiceData->isNoAds && isActive) return;
    if (isActive) {
        m_Ads->Show(bannerType);
    } else {
        m_Ads->Hide(bannerType);
    }
}

}  // namespace vyr
