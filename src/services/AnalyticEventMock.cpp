/*
 * Writes analytics events and user properties to the log; both methods return early while the
 * disable flag is set, so no text is built then.
 */
#include "services/AnalyticEventMock.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace vyr {

void AnalyticEventMock::PushEvent(std::string_view eventName, float, const AnalyticParams& param) {
    if (m_IsDisable) return;
    Log::Info("AnalyticMockEvent " + std::string(eventName) + ": " + param.ToJson().dump());
}

void AnalyticEventMock::SetUserProperty(std::string_view name, std::string_view property) {
    if (m_IsDisable) return;
    Log::Info("AnalyticMock SetUserProperty: " + std::string(name) + "; " + std::string(property));
}

}  // namespace vyr
