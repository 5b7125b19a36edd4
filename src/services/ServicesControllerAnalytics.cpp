/*
 * Sends analytics events to every registered sink and posts the tracking-permission report over
 * HTTP. The PushEvent overloads lead into the one that takes a position, which raises the event's
 * count, adds the shared parameters, feeds the sinks and then runs the ad follow-ups. Those
 * follow-ups may push further events, so PushEvent must tolerate being entered again before it has
 * returned.
 */
#include <algorithm>
#include <cctype>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/net/HttpForm.h"
#include "services/DeviceFacts.h"
#include "services/ServicesController.h"

namespace vyr {

void ServicesController::PushEvent(const AnalyticEvent& evt) {
    PushEvent(evt.Name(), {}, evt.GetValue(), evt.GetParams());
}

void ServicesController::PushEvent(std::string_view eventName, float value, AnalyticParams param) {
    PushEvent(eventName, {}, value, std::move(param));
}

void ServicesController::PushEvent(std::string_view eventName, std::string_view position,
                                   float value, AnalyticParams param) {
    EnsureBound();
    // Events cached while an SDK was not ready go out before this one.
    PushCachedEvents();
    // The count goes up before sending, so the first event carries 1 and the follow-ups below read
    // a total that includes this event.
    param.Set("count", static_cast<int32_t>(m_EventCount->IncreaseCount(eventName)));
    param.Set("Dx", static_cast<int32_t>(m_Retention->GetCountDate()));
    param.Set("Dy", static_cast<int32_t>(m_Retention->GetCountDay()));
    param.Set("cumulative_revenue", m_ServiceData->revTotalAd);
    if (!position.empty()) param.Set("position", std::string(position));
    // The provider is called at push time, so its values are those of this moment rather than of
    // its registration.
    if (const ServiceData::ParamProvider* provider = m_ServiceData->FindEventParam(eventName)) {
        param.Merge((*provider)());
    }
    for (auto& sink : m_ListAnalytics) sink->PushEvent(eventName, value, param);
    // The ad follow-ups: count milestones and the Facebook revenue report.
    AfterPushEvent(eventName);
    // Listeners hear follow-up events first: if an ad reaches a milestone, the milestone's name
    // arrives here before the ad's own, although the sinks received the ad first.
    if (onPushEvent) onPushEvent(eventName);
}

void ServicesController::PushCachedEvents() {
    for (auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesController::SetUserProperty(std::string_view name, std::string_view property) {
    for (auto& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

// Within AfterPushEvent and later, the count already includes the event being pushed.
int ServicesController::GetEventCount(std::string_view eventName) {
    EnsureBound();
    return m_EventCount->GetCount(eventName);
}

// The remote value says whether the sink is on, while the sink takes a disable flag, hence the
// negation. A key missing from the remote store is asked for with true as its default.
void ServicesController::SetPushCustomEventFirebase() {
    if (!config->remoteCustomEventFirebase || !m_FirebaseAnalytic) return;
    const std::string& key = config->remoteCustomEventFirebase->keyName;
    // Without a remote store the local default applies: the sink stays on.
    const bool isOn = m_DataRemote ? m_DataRemote->GetBool(key, true) : true;
    m_FirebaseAnalytic->SetIsDisable(!isOn);
}

void ServicesController::SendATTAnalytic(std::string_view eventName) {
    EnsureBound();
    // Works on a copy, so trimming trailing slashes leaves the settings alone. A host made only of
    // slashes ends up empty and is skipped like an unset one.
    std::string host = m_Settings.analyticsEndpointHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        Log::Info("Tracking-permission report skipped: no analytics endpoint host is set");
        return;
    }
    // The client is created on the first report and kept for later ones.
    if (!m_Clients.http) m_Clients.http = std::make_unique<HttpClient>();
    HttpFormFields fields = {
        {"data[bundleId]", config->applicationId},
        {"data[eventName]", std::string(eventName)},
        {"data[deviceModel]", DeviceFacts::Model()},
        {"data[deviceVersion]", DeviceFacts::OperatingSystem()},
        {"data[appVersion]", Application::Version()},
    };
    // The answer is not read; a failure is only worth a line for support.
    m_Clients.http->PostForm(
        host + std::string(ATT_ANALYTIC_PATH), fields, [](const HttpResponse& response) {
            // This callback uses only the response and no controller state, so it needs no
            // lifetime check like the ad callbacks have.
            if (!response.success) {
                Log::Info("Tracking-permission report failed: " + response.error);
            }
        });
}

}  // namespace vyr
