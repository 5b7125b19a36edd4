/*
 * Runs the game's event bus: one current EventController finds listeners near itself and passes
 * engine callbacks and named events on to them. Awake settles which bus is current, registers
 * controllers and groups, and then builds the listener arrays, at once or after consent. From then
 * on each engine callback walks its own array through Relay. The static entry points go through
 * s_Instance, so events raised while there is no bus are dropped.
 */
#include "framework/EventController.h"

#include <algorithm>
#include <string>

#include "framework/CameraHelper.h"
#include "framework/Controllers.h"
#include "framework/IConsentGate.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace vyr {

WeakRef<EventController> EventController::s_Instance;
WeakRef<StaticObjectsContainer> EventController::s_StaticObjects;
bool EventController::s_IsCheckInstance = false;
const EngineState::Facility EventController::s_EngineState{[] {
    s_Instance = {};
    s_StaticObjects = {};
    s_IsCheckInstance = false;
}};

namespace {

// The payload and the name are copies held by the routine's frame.
Routine DelayThenRaise(float timeDelay, std::string gameEvent, EventParam param) {
    // RaiseEvent looks the bus up again after the wait, so no bus pointer is held across it.
    co_await WaitSeconds{timeDelay};
    EventController::RaiseEvent(gameEvent, param);
}

// Children of the node, each followed by its own children: two levels, no deeper.
template <class Visit>
void VisitTwoLevels(SceneObject& node, Visit&& visit) {
    // The node itself is not visited. A child awaiting destruction is skipped together with its
    // children.
    for (SceneObject* child : node.Children()) {
        if (child->IsDestroyPending()) continue;
        visit(*child);
        for (SceneObject* grandchild : child->Children()) {
            if (!grandchild->IsDestroyPending()) visit(*grandchild);
        }
    }
}

}  // namespace

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
    if (EventController* bus = s_Instance.Get()) bus->RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent,
                                      const EventParam& param) {
    EventController* bus = s_Instance.Get();
    if (!bus) return;
    // The routine belongs to the bus: when the bus goes, the pending event goes with it.
    bus->StartRoutine(DelayThenRaise(timeDelay, std::string(gameEvent), param));
}

void EventController::RaiseEventLocal(std::string_view gameEvent, const EventParam& param) {
    Relay(m_Listeners, [&](IEventListener* l) { l->OnEventRaise(gameEvent, param); });
}

void EventController::OnApplicationPause(bool isPause) {
    Relay(m_PauseAppEvents, [isPause](IEventPauseApp* l) { l->BehaviourPauseApp(isPause); });
}

void EventController::OnApplicationQuit() {
    Relay(m_QuitAppEvents, [](IEventQuitApp* l) { l->BehaviourQuitApp(); });
}

void EventController::Awake() {
    if (!CheckSingleInstance()) return;
    // CheckSingleInstance can also succeed for a bus that is not the current one; that bus must go
    // no further, or it would register itself over the current one.
    if (s_Instance.Get() != this) return;
    Log::Info("EventController Awake");
    if (m_IsDontDestroy) Owner().SetDontDestroyOnLoad();
    KeepStaticContainer();
    LocateControllers();
    LocateGroups();
    AskConsentThenInit();
}

bool EventController::CheckSingleInstance() {
    // Once per scene load; but a load whose bus never came up (its scene was dropped before it
    // started) must not leave the next scene without a check.
    if (s_IsCheckInstance && s_Instance) return true;
    // Set before the search, so once a bus is current, further calls return early until Start
    // clears the flag.
    s_IsCheckInstance = true;
    EventController* current = s_Instance.Get();
    std::vector<EventController*> found = GetScene().FindObjectsOfType<EventController>();
    // With the carried-over bus taken out, the count covers newcomers only: an old bus plus one
    // new one leaves 1, which is accepted, while two new ones are an error.
    std::erase(found, current);
    if (found.size() > 1) {
        Log::Error("More than 1 EventController on Scene");
        return false;
    }
    // No newcomer means the current bus simply stays.
    if (found.empty()) return true;
    // A bus carried over from an earlier scene gives way to the new scene's bus.
    if (current) GetScene().Destroy(&current->Owner());
    s_Instance = found.front();
    return true;
}

void EventController::KeepStaticContainer() {
    std::vector<StaticObjectsContainer*> all =
        GetScene().FindObjectsOfType<StaticObjectsContainer>();
    if (!s_StaticObjects) {
        if (all.empty()) return;
        s_StaticObjects = all.front();
        all.front()->Owner().SetDontDestroyOnLoad();
        return;
    }
    // The container kept from an earlier scene wins, and duplicates brought by a newly loaded
    // scene are destroyed.
    for (StaticObjectsContainer* other : all) {
        if (other != s_StaticObjects.Get()) GetScene().Destroy(&other->Owner());
    }
}

std::vector<SceneObject*> EventController::SearchRoots() const {
    std::vector<SceneObject*> roots;
    if (StaticObjectsContainer* container = s_StaticObjects.Get()) {
        if (SceneObject* parent = container->staticControllersParent.Get()) roots.push_back(parent);
    }
    // The static parent comes first, so its objects precede the bus's own in every walk. The test
    // avoids listing the bus's object twice when it is that parent.
    if (roots.empty() || roots.front() != &Owner()) roots.push_back(&Owner());
    return roots;
}

void EventController::LocateControllers() {
    // The bus registers first, so a LocateController call below can already get it from
    // Controllers.
    Controllers::Add<EventController>(this);
    for (SceneObject* root : SearchRoots()) {
        VisitTwoLevels(*root, [](SceneObject& object) {
            if (!object.ActiveInHierarchy()) return;
            for (IController* controller : object.GetComponents<IController>()) {
                controller->LocateController();
            }
        });
    }
}

void EventController::LocateGroups() {
    for (IGroup* group : GetScene().FindObjectsOfType<IGroup>()) group->LocateGroup();
}

void EventController::AskConsentThenInit() {
    IConsentGate* gate = GetScene().FindObjectOfType<IConsentGate>();
    if (!gate) {
        InitFromAwake();
        return;
    }
    // Switched off, no controller under the bus runs until consent is in hand.
    m_WaitingForConsent = true;
    Owner().SetActive(false);
    // Consent may arrive after the bus is gone, so the callback holds a weak reference rather than
    // this.
    WeakRef<EventController> self(this);
    gate->StartGetConsent([self] {
        EventController* bus = self.Get();
        // The flag makes a repeated answer do nothing. It is set before StartGetConsent, so an
        // answer given during that call works too.
        if (!bus || !bus->m_WaitingForConsent) return;
        bus->m_WaitingForConsent = false;
        // Must come before InitFromAwake, because Collect leaves out listeners that are not
        // active.
        bus->Owner().SetActive(true);
        bus->InitFromAwake();
    });
}

void EventController::InitFromAwake() {
    // The arrays are built once per bus; listeners added to the scene later are not picked up.
    if (m_IsBuilt) return;
    Collect(m_Listeners);
    Collect(m_AwakeEvents);
    Collect(m_StartEvents);
    Collect(m_UpdateEvents);
    Collect(m_FixedUpdateEvents);
    Collect(m_PauseAppEvents);
    Collect(m_QuitAppEvents);
    Collect(m_LateUpdateEvents);
    m_IsBuilt = true;
    if (Application::IsDevelopment()) Log::SetFilter(LogFilter::Everything);
    // Set before the awake relay, so BehaviourAwake handlers can already read the camera's
    // measures.
    CameraHelper::SetMainCam(Camera::Main());
    Application::SetTargetFrameRate(Application::IsDevelopment() ? 300 : 60);
    // Runs last, when all arrays are filled, so an event raised by an awake handler reaches
    // listeners whose own BehaviourAwake has not run yet.
    Relay(m_AwakeEvents, [](IEventAwake* l) { l->BehaviourAwake(); });
}

template <class I>
void EventController::Collect(Slots<I>& out) {
    for (SceneObject* root : SearchRoots()) {
        VisitTwoLevels(*root, [&out](SceneObject& object) {
            for (I* listener : object.GetComponents<I>()) {
                // The two roots can overlap, for example when the static parent is a child of the
                // bus; a listener reached twice is still stored once.
                bool known = std::any_of(out.begin(), out.end(), [listener](const Slot<I>& s) {
                    return s.listener == listener;
                });
                if (known || !listener->IsActive()) continue;
                // The interface pointer cannot show whether its object still exists, so a weak
                // reference to the component goes with it. A listener that is not a Component gets
                // an empty one and is skipped by Relay.
                out.push_back(
                    Slot<I>{listener, WeakRef<Component>(dynamic_cast<Component*>(listener))});
            }
        });
    }
}

template <class I, class Call>
void EventController::Relay(const Slots<I>& slots, Call&& call) {
    // The arrays never change once built, so handlers may raise events freely; only the bus
    // itself vanishing (a scene reload inside a handler) ends the walk early.
    WeakRef<EventController> self(this);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot<I>& slot = slots[i];
        // Life is tested first, since a destroyed listener must not be asked IsActive. An inactive
        // one keeps its slot and is called again once active.
        if (!slot.life || !slot.listener->IsActive()) continue;
        call(slot.listener);
        // The slots belong to the bus, so after its destruction even reading slots.size() would
        // touch freed memory.
        if (!self) return;
    }
}

void EventController::Start() {
    if (s_Instance.Get() != this || !m_IsBuilt) return;
    Log::Info("EventController Start");
    // Cleared before the relay, so the next scene's bus searches again even if a start handler
    // loads that scene.
    s_IsCheckInstance = false;
    Relay(m_StartEvents, [](IEventStart* l) { l->BehaviourStart(); });
}

void EventController::Update() {
    // Read once, so all listeners in this walk get the same value.
    float deltaTime = Time::DeltaTime();
    Relay(m_UpdateEvents, [deltaTime](IEventUpdate* l) { l->BehaviourUpdate(deltaTime); });
}

void EventController::FixedUpdate() {
    float step = Time::FixedDeltaTime();
    Relay(m_FixedUpdateEvents, [step](IEventFixedUpdate* l) { l->BehaviourFixedUpdate(step); });
}

void EventController::LateUpdate() {
    float deltaTime = Time::DeltaTime();
    Relay(m_LateUpdateEvents,
          [deltaTime](IEventLateUpdate* l) { l->BehaviourLateUpdate(deltaTime); });
}

}  // namespace vyr
