#pragma once

#include <string_view>

#include "framework/EventParam.h"

namespace vyr {

// The listener interfaces through which the event bus relays the engine's lifecycle calls and
// the named events to its controllers. A controller implements any subset; every interface
// shares one `IsActive()`, asked before every call.

/// Base of the listener interfaces.
class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    /// Whether the bus serves this listener now (usually: its own scene object is on).
    virtual bool IsActive() = 0;
};

/// Receives every raised event, synchronously and in listener order.
class IEventListener : public virtual IEventBehaviour {
public:
    virtual void OnEventRaise(std::string_view gameEvent, EventParam param) = 0;
};

/// Called once, when the bus initialises. Set-up belongs here, not in `Component::Awake`,
/// which may run after it.
class IEventAwake : public virtual IEventBehaviour {
public:
    virtual void BehaviourAwake() = 0;
};

/// Called once, when the bus starts (after every awake step).
class IEventStart : public virtual IEventBehaviour {
public:
    virtual void BehaviourStart() = 0;
};

/// Every frame, with the frame's scaled duration in seconds.
class IEventUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

/// Every physics step, with the fixed step in seconds.
class IEventFixedUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

/// Every frame after all frame updates, with the frame's scaled duration in seconds.
class IEventLateUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

/// When the application is paused (true) or resumed (false).
class IEventPauseApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

/// When the application quits.
class IEventQuitApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourQuitApp() = 0;
};

/// A controller: registers itself in `Controllers` when the bus locates it.
class IController {
public:
    virtual ~IController() = default;
    virtual void LocateController() = 0;
};

/// A group: registers itself in `Pool` when the bus locates the groups.
class IGroup {
public:
    virtual ~IGroup() = default;
    virtual void LocateGroup() = 0;
};

}  // namespace vyr
