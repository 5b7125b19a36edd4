#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "persistence/IDataService.h"
#include "services/AnalyticParams.h"
#include "services/EventCountModule.h"
#include "services/IAnalyticEvent.h"
#include "services/ISetUpSdkService.h"
#include "services/ITimeServer.h"
#include "services/RetentionModule.h"
#include "services/ServiceData.h"
#include "services/ServicesContext.h"

namespace vyr {

class AdjustAnalyticModule;

/// The hub's analytics fan-out: the per-event push counters, the install-day counters and the
/// sinks in their order. Every push first flushes what the sinks cached, gets the common
/// parameters and goes to each sink; then `afterPush` runs with its name (the hub's ad
/// follow-ups and its observer). Built by the hub at its binding, the sinks at its start-up.
/// Main thread only.
class ServicesAnalytics {
public:
    /// Path of the tracking-permission report below the analytics endpoint's host.
    static constexpr std::string_view ATT_ANALYTIC_PATH = "/sendAnalyticEvent.php";

    using AfterPush = std::function<void(std::string_view)>;

    /// The counters over the plain store and the server clock; no sinks yet. The stores,
    /// clock and record must outlive this object.
    ServicesAnalytics(ServicesContext context, IDataService& dataNormal, ITimeServer& timeServer,
                      ServiceData& serviceData, AfterPush afterPush);
    ~ServicesAnalytics();

    /// Appends the sinks in their order (logging substitute, Facebook, Firebase over
    /// `firebase`, Adjust) and applies the Firebase sink's remote switch from `remote` (may be
    /// null). Once, at start-up.
    void BuildSinks(ISetUpSdkService& firebase, IDataService* remote);
    /// Every sink, in order, `Init()` and then `Init(config)`.
    void InitSinks();

    /// Adds "count", "Dx", "Dy", "cumulative_revenue", "position" when given and the event's
    /// registered extra parameters, and hands the event to every sink in order.
    void PushEvent(std::string_view eventName, std::string_view position, float value,
                   AnalyticParams param);
    void PushCachedEvents();
    void SetUserProperty(std::string_view name, std::string_view property);
    /// The event's push count in the life of the install.
    int GetEventCount(std::string_view eventName) const;
    /// The Firebase sink is switched off when the remote store's bool of the configured entry
    /// is false; without a remote store the local default (on) applies.
    void SetPushCustomEventFirebase(IDataService* remote);
    /// Posts the tracking-permission report to the analytics endpoint (a setting); without
    /// one it is skipped with one log line.
    void SendATTAnalytic(std::string_view eventName);

    RetentionModule& Retention() { return *m_Retention; }
    IAnalyticEvent* FirebaseSink() const { return m_FirebaseAnalytic; }
    AdjustAnalyticModule* AdjustSink() const { return m_AdjustAnalytic; }
    /// The sinks in their order.
    std::vector<IAnalyticEvent*> Sinks() const;

private:
    ServicesContext m_Context;
    ServiceData& m_ServiceData;
    AfterPush m_AfterPush;
    std::unique_ptr<EventCountModule> m_EventCount;
    std::unique_ptr<RetentionModule> m_Retention;
    std::vector<std::unique_ptr<IAnalyticEvent>> m_ListAnalytics;
    IAnalyticEvent* m_FirebaseAnalytic = nullptr;
    AdjustAnalyticModule* m_AdjustAnalytic = nullptr;
};

}  // namespace vyr
