#pragma once

#include <string>

#include "services/AnalyticParams.h"

namespace vyr {

/// Base of every analytics event object: its name, its value (1 unless a kind says otherwise)
/// and its parameters, read when the event is pushed. Push one through the services hub's
/// `IGameAnalytics::PushEvent(event)`, which adds the common parameters.
class AnalyticEvent {
public:
    virtual ~AnalyticEvent() = default;
    virtual std::string Name() const { return "EVENT"; }
    virtual float GetValue() const { return 1.0f; }
    /// A new map of the event's own parameters.
    virtual AnalyticParams GetParams() const { return {}; }
};

}  // namespace vyr
