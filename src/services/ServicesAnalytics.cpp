/*
 * Sends each analytics event to a list of sinks, after adding the event's count, retention days,
 * ad revenue and any extra parameters registered for it. BuildSinks creates the sinks from the SDK
 * clients and InitSinks then initialises them, so both belong before the first event that has to
 * reach an SDK. A callback given at construction runs after each push and may push further events.
 * A separate path posts the tracking-permission report over HTTP and bypasses the sinks.
 */
#include "services/ServicesAnalytics.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/net/HttpForm.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AnalyticEventMock.h"
#include "services/DeviceFacts.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"

namespace vyr {

// Counting and retention share one data store and exist from construction on, so an event pushed
// before BuildSinks is still counted although no sink receives it.
ServicesAnalytics::ServicesAnalytics(ServicesContext context, IDataService& dataNormal,
                                     ITimeServer& timeServer, ServiceData& serviceData,
                                     AfterPush afterPush)
    : m_Context(context),
      m_ServiceData(serviceData),
      m_AfterPush(std::move(afterPush)),
      m_EventCount(std::make_unique<EventCountModule>(dataNormal)),
      m_Retention(std::make_unique<RetentionModule>(dataNormal, timeServer)) {}

ServicesAnalytics::~ServicesAnalytics() = default;

// The social, analytics and attribution clients are dereferenced here and must be set beforehand.
// Call it once: the list is only appended to, so a second call would deliver each event twice.
void ServicesAnalytics::BuildSinks(ISetUpSdkService& firebase, IDataService* remote) {
    const ServicesConfig& config = m_Context.Config();
    SdkClients& clients = m_Context.clients;
    const AdjustAnalyticEventConfig* events = config.adjustEventConfig.get();
    m_ListAnalytics.push_back(std::make_unique<AnalyticEventMock>());
    m_ListAnalytics.push_back(std::make_unique<FBAnalyticEvent>(*clients.social));
    auto firebaseSink = std::make_unique<FirebaseAnalyticModule>(
        firebase, *clients.analytics,
        events ? events->GetIgnoredFirebaseEvents() : std::vector<std::string>{});
    // The plain pointer stays valid after the move, because the list takes over the same object;
    // it lives as long as its list entry.
    m_FirebaseAnalytic = firebaseSink.get();
    m_ListAnalytics.push_back(std::move(firebaseSink));
    Log::Info("Firebase Analytic SDK Version: " + config.firebaseSDKVersion);

    // The remote-configuration store joins here (its own issue); until then the switch reads
    // its default.
    SetPushCustomEventFirebase(remote);
    Log::Info("Firebase Remote Config SDK Version: " + config.firebaseRemoteSDKVersion);

    auto adjust = std::make_unique<AdjustAnalyticModule>(*clients.attribution);
    if (events) {
        // The sink gets a map of its own. Without an event configuration, both this and the
        // revenue events keep the values the module was created with.
        adjust->DictEvent = std::make_unique<std::map<std::string, std::string, std::less<>>>(
            events->GetDictEvent());
        adjust->m_ListEventRev = events->GetAdjustRevenueEvents();
    }
    m_AdjustAnalytic = adjust.get();
    m_ListAnalytics.push_back(std::move(adjust));
}

// Each sink gets its plain Init first and then the one with the event configuration, which is null
// when none is set.
void ServicesAnalytics::InitSinks() {
    const AdjustAnalyticEventConfig* events = m_Context.Config().adjustEventConfig.get();
    for (auto& sink : m_ListAnalytics) {
        sink->Init();
        sink->Init(events);
    }
}

void ServicesAnalytics::PushEvent(std::string_view eventName, std::string_view position,
                                  float value, AnalyticParams param) {
    // Events cached while an SDK was not ready go out before this one.
    PushCachedEvents();
    // Counted before the sinks and the callback run, so a GetEventCount made from the callback
    // already includes this event. This line raises the count even when a sink later drops the
    // event.
    param.Set("count", static_cast<int32_t>(m_EventCount->IncreaseCount(eventName)));
    param.Set("Dx", static_cast<int32_t>(m_Retention->GetCountDate()));
    param.Set("Dy", static_cast<int32_t>(m_Retention->GetCountDay()));
    param.Set("cumulative_revenue", m_ServiceData.revTotalAd);
    if (!position.empty()) param.Set("position", std::string(position));
    // The provider is called anew at each push, so its values are those of this moment, and it
    // runs before any sink sees the event.
    if (const ServiceData::ParamProvider* provider = m_ServiceData.FindEventParam(eventName)) {
        param.Merge((*provider)());
    }
    for (auto& sink : m_ListAnalytics) sink->PushEvent(eventName, value, param);
    // Comes last so that follow-up events go out after the one that caused them. The callback may
    // re-enter PushEvent, so it has to stop by event name or it would never end.
    if (m_AfterPush) m_AfterPush(eventName);
}

void ServicesAnalytics::PushCachedEvents() {
    for (auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesAnalytics::SetUserProperty(std::string_view name, std::string_view property) {
    for (auto& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

int ServicesAnalytics::GetEventCount(std::string_view eventName) const {
    return m_EventCount->GetCount(eventName);
}

// Does nothing unless the configuration names a switch and BuildSinks has created the Firebase
// sink. The remote value says "on" while the sink takes "disabled", hence the negation below.
void ServicesAnalytics::SetPushCustomEventFirebase(IDataService* remote) {
    const ServicesConfig& config = m_Context.Config();
    if (!config.remoteCustomEventFirebase || !m_FirebaseAnalytic) return;
    const std::string& key = config.remoteCustomEventFirebase->keyName;
    // Without a remote store the local default applies: the sink stays on.
    const bool isOn = remote ? remote->GetBool(key, true) : true;
    m_FirebaseAnalytic->SetIsDisable(!isOn);
}

void ServicesAnalytics::SendATTAnalytic(std::string_view eventName) {
    // A copy, since the trailing slashes are cut off before the path is appended. A host made only
    // of slashes ends up empty and counts as not set.
    std::string host = m_Context.settings.analyticsEndpointHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        Log::Info("Tracking-permission report skipped: no analytics endpoint host is set");
        return;
    }
    SdkClients& clients = m_Context.clients;
    // Created on first need; a client that is already in place is kept and used.
    if (!clients.http) clients.http = std::make_unique<HttpClient>();
    HttpFormFields fields = {
        {"data[bundleId]", m_Context.Config().applicationId},
        {"data[eventName]", std::string(eventName)},
        {"data[deviceModel]", DeviceFacts::Model()},
        {"data[deviceVersion]", DeviceFacts::OperatingSystem()},
        {"data[appVersion]", Application::Version()},
    };
    // The answer is not read; a failure is only worth a line for support.
    clients.http->PostForm(
        host + std::string(ATT_ANALYTIC_PATH), fields, [](const HttpResponse& response) {
            if (!response.success) {
                Log::Info("Tracking-permission report failed: " + response.error);
            }
        });
}

// The pointers are borrowed: the list keeps ownership, so they must not be deleted or used after
// this object is gone. Their order is the order in which events are delivered.
std::vector<IAnalyticEvent*> ServicesAnalytics::Sinks() const {
    std::vector<IAnalyticEvent*> sinks;
    for (const auto& sink : m_ListAnalytics) sinks.push_back(sink.get());
    return sinks;
}

}  // namespace vyr
