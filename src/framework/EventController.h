#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/EventInterfaces.h"
#include "framework/EventParam.h"
#include "framework/StaticObjectsContainer.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Object.h"

namespace vyr {

/// The event bus: the one component whose engine hooks drive the controllers. At its creation
/// it makes sure it is the only bus, registers the controllers under its node (and under the
/// persistent container's node) and every group, waits for the consent gate when one is
/// present, builds its listener arrays once and runs the awake phase; at its start it runs the
/// start phase; then it relays every frame, physics step, late update, pause and quit to the
/// listeners that report themselves active, and carries the named events. Main thread only.
///
/// Scene building: the bus searches the scene at its creation (its `Awake`), so the whole scene
/// must exist by then: build it with one template, or create the bus's object inactive and
/// switch it on once everything else is in place. Controllers are searched two levels deep
/// below the bus's node.
///
/// Application notifications: the runner calls `OnApplicationPause` and `OnApplicationQuit` on
/// `EventController::Instance()` when the application is paused, resumed or quits.
class EventController : public _BaseBehaviour {
public:
    /// `isDontDestroy`: the bus persists across scene loads (scene setting).
    explicit EventController(bool isDontDestroy = false) : m_IsDontDestroy(isDontDestroy) {}

    /// The one active bus, or null.
    static EventController* Instance() { return s_Instance.Get(); }

    /// Delivers the event through the current bus; nothing happens when there is none or its
    /// listener array is not built yet (the event is not kept).
    static void RaiseEvent(std::string_view gameEvent, const EventParam& param = {});
    /// Delivers the event through the bus of that moment after `timeDelay` seconds of game
    /// time. The payload is copied now; the event is dropped when there is no bus now, when the
    /// bus is switched off (a routine cannot start then) or when it is gone before the end.
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent,
                                const EventParam& param = {});

    /// Delivers to each listener, in order, that is active at that moment, a copy of the
    /// payload. Synchronous and re-entrant: an event raised in a handler is delivered to every
    /// listener before the outer delivery goes on.
    void RaiseEventLocal(std::string_view gameEvent, const EventParam& param);

    /// Runner entry points: relay the application's pause (true) / resume (false) and quit.
    void OnApplicationPause(bool isPause);
    void OnApplicationQuit();

    bool IsDontDestroy() const { return m_IsDontDestroy; }
    /// Takes effect only before the bus's creation step.
    void SetIsDontDestroy(bool isDontDestroy) { m_IsDontDestroy = isDontDestroy; }
    /// The listener arrays are built (the awake phase has run).
    bool IsInitialised() const { return m_IsBuilt; }
    /// Waiting for the consent gate.
    bool IsWaitingForConsent() const { return m_WaitingForConsent; }

    /// Engine hooks: creation (the start-up steps and the awake phase), start (the start
    /// phase), and the per-frame, per-step and late relays.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    /// A listener with the life token of its component, so a destroyed controller is skipped
    /// instead of called through a dangling pointer.
    template <class I>
    struct Slot {
        I* listener = nullptr;
        WeakRef<Component> life;
    };
    template <class I>
    using Slots = std::vector<Slot<I>>;

    bool CheckSingleInstance();
    void KeepStaticContainer();
    void LocateControllers();
    void LocateGroups();
    void AskConsentThenInit();
    void InitFromAwake();
    template <class I>
    void Collect(Slots<I>& out);
    std::vector<SceneObject*> SearchRoots() const;
    template <class I, class Call>
    void Relay(const Slots<I>& slots, Call&& call);

    static WeakRef<EventController> s_Instance;
    static WeakRef<StaticObjectsContainer> s_StaticObjects;
    static bool s_IsCheckInstance;
    static const EngineState::Facility s_EngineState;

    bool m_IsDontDestroy = false;
    bool m_IsBuilt = false;
    bool m_WaitingForConsent = false;
    Slots<IEventListener> m_Listeners;
    Slots<IEventAwake> m_AwakeEvents;
    Slots<IEventStart> m_StartEvents;
    Slots<IEventUpdate> m_UpdateEvents;
    Slots<IEventFixedUpdate> m_FixedUpdateEvents;
    Slots<IEventPauseApp> m_PauseAppEvents;
    Slots<IEventQuitApp> m_QuitAppEvents;
    Slots<IEventLateUpdate> m_LateUpdateEvents;
};

}  // namespace vyr
