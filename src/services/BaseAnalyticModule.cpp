/*
 * Decides whether a once-only event may still go to a sink, remembering its first pass per sink
 * type in the shared save data.
 */
#include "services/BaseAnalyticModule.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace vyr {

bool BaseAnalyticModule::CheckPushedUniqueEvent(std::string_view eventName,
                                                AnalyticDataParamType type) {
    if (!eventConfig) return false;
    const PlatformParam* param = eventConfig->GetEventParam(eventName);
    if (!param || !param->isUnique) return false;
    AnalyticSaveData* saved = Pool::Get<AnalyticSaveData>();
    if (saved->IsPushed(eventName, type)) return true;
    // The event counts as received from here on, before the caller has sent it, so ask only when
    // the event can go out at once.
    saved->AddAnalyticSaveData(eventName, type);
    EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
    return false;
}

}  // namespace vyr
