#pragma once

#include <string_view>

#include "services/AnalyticParams.h"

namespace vyr {

class AdjustAnalyticEventConfig;

/// An analytics sink: takes the events the services hub fans out and sends, caches or drops
/// them as its service needs. Main thread only.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;

    virtual void Init() = 0;
    /// Keeps the event configuration (null: none); it must outlive the sink.
    virtual void Init(const AdjustAnalyticEventConfig* config) = 0;
    /// Sends what was cached while the service was not ready.
    virtual void PushCachedEvents() = 0;
    /// One event with its value and its full parameter map (the common parameters included).
    virtual void PushEvent(std::string_view eventName, float value,
                           const AnalyticParams& param) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;
    /// A disabled sink does nothing at all.
    virtual bool IsDisable() const = 0;
    virtual void SetIsDisable(bool isDisable) = 0;
};

}  // namespace vyr
