#pragma once

#include <functional>

namespace vyr {

/// What the event bus asks of the consent component (`ConsentController`): when a component
/// implementing this is active in the scene at the bus's creation, the bus switches itself off
/// and waits for `onGetDone` before it initialises the controllers. The implementation takes
/// the services configuration itself (from `Controllers::Get<ServicesController>()`) and calls
/// `onGetDone` once, after acceptance; later calls are ignored by the bus.
class IConsentGate {
public:
    virtual ~IConsentGate() = default;
    virtual void StartGetConsent(std::function<void()> onGetDone) = 0;
};

}  // namespace vyr
