#pragma once

#include <string_view>

#include "services/AnalyticEvent.h"
#include "services/AnalyticParams.h"

namespace vyr {

class AdjustAnalyticEventConfig;

/// The analytics of the game's screens and controllers, answered by the services hub, which
/// adds the common parameters and hands every event to each sink. The hub registers itself
/// under this interface in `Controllers` when it is located; reach it with
/// `Services<IGameAnalytics>()` (null in a scene without services). Main thread only.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// Pushes an event record: its name, value and parameters, read now.
    virtual void PushEvent(const AnalyticEvent& evt) = 0;
    /// Pushes a named event.
    virtual void PushEvent(std::string_view eventName, float value = 1.0f,
                           AnalyticParams param = {}) = 0;
    /// Sets a user property on every sink.
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;
    /// The event configuration (tokens and milestone lists); null when none is configured.
    virtual const AdjustAnalyticEventConfig* AdjustEventConfig() const = 0;
};

}  // namespace vyr
