/*
 * Sends events straight on once the SDK is initialised and holds them until then. Becoming ready
 * does not empty the cache by itself: `PushCachedEvents` has to be called, and it feeds the held
 * events through `PushEvent` again.
 */
#include "services/FBAnalyticEvent.h"

#include "platform/core/Log.h"
#include "services/SdkValues.h"

namespace vyr {

void FBAnalyticEvent::PushEvent(std::string_view eventName, float value,
                                const AnalyticParams& param) {
    if (m_IsDisable) return;
    if (m_Sdk.IsInitialized()) {
        Log::Info("Push Facebook Event: " + std::string(eventName) + ", " + FloatText(value));
        m_Sdk.LogAppEvent(eventName, static_cast<double>(value), ToSdkParameters(param));
        return;
    }
    Log::Info("Push Facebook Event Failed: " + std::string(eventName));
    m_ListCachedEvents.Push({std::string(eventName), value, param});
}

void FBAnalyticEvent::PushCachedEvents() {
    if (m_IsDisable || !m_Sdk.IsInitialized() || m_ListCachedEvents.empty()) return;
    Log::Info("Push Facebook CachedEvents: " + std::to_string(m_ListCachedEvents.size()));
    // `TakeAll` empties the cache before the loop starts, so an event that `PushEvent` caches
    // again waits for the next call.
    for (const AnalyticEventData& event : m_ListCachedEvents.TakeAll()) {
        PushEvent(event.eventName, event.value, event.param);
    }
}

}  // namespace vyr
