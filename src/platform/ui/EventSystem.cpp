/*
 * Turns pointer events into calls on UI handlers or on the world handlers. A Down raycasts the UI
 * and stores a record under the pointer's kind and id; later Drag and Up events look that record
 * up and do nothing without one. The record settles for the whole gesture whether the UI or the
 * world owns it, and an Up raycasts again only to report what lies there and to decide on a click.
 * Everything lives in one process-wide state, with handlers held weakly because callbacks may
 * destroy them.
 */
#include "platform/ui/EventSystem.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/EngineState.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiTree.h"

namespace vyr {
namespace {

// What one held pointer remembers from its press. The press and drag handlers are found separately
// and may sit on different objects; `ui` with both null is a press taken by a graphic that nothing
// handles.
struct Press {
    bool ui = false;
    WeakRef<PointerHandler> press;
    WeakRef<PointerHandler> drag;
    Vec2 pressPosition{};
    Vec2 lastPosition{};  ///< where the drag handler was last told the pointer was
    bool dragging = false;
};

using PointerKey = std::pair<bool, int64_t>;  // (isTouch, id)

struct State {
    float dragThreshold = 10.0f;
    std::map<PointerKey, Press> presses;
    std::vector<std::pair<int, EventSystem::WorldHandler>> worldHandlers;
    int nextHandlerId = 0;
    std::vector<EventSystem::WorldEvent> worldEvents;
};

State& S() {
    static State state;
    return state;
}

const EngineState::Facility kEventSystem{[] { EventSystem::Reset(); }};

bool Alive(const PointerHandler* h) {
    return h && h->IsActiveAndEnabled();
}

// Asked before a press, click or drag is delivered. Release and end of drag ask only `Alive`, so a
// handler made not interactable in mid-press can still reset itself.
bool Accepts(const PointerHandler* h) {
    return Alive(h) && h->AcceptsPointer() && CanvasGroup::EffectiveInteractable(h->Owner());
}

constexpr std::array<PointerEventType, 2> PRESS_KINDS = {PointerEventType::PointerDown,
                                                         PointerEventType::PointerClick};
constexpr std::array<PointerEventType, 3> DRAG_KINDS = {
    PointerEventType::BeginDrag, PointerEventType::Drag, PointerEventType::EndDrag};

/// The nearest handler from `hit` up to its canvas that takes any of `kinds`.
PointerHandler* FindHandler(SceneObject* hit, std::span<const PointerEventType> kinds) {
    Canvas* canvas = hit ? UiLayout::RootCanvasOf(*hit) : nullptr;
    for (SceneObject* o = hit; o; o = o->Parent()) {
        for (PointerHandler* h : o->GetComponents<PointerHandler>()) {
            if (!h->Enabled()) continue;
            for (PointerEventType kind : kinds) {
                if (h->HandlesPointer(kind)) return h;
            }
        }
        // Checked after the canvas object's own components, so a handler on the canvas counts
        // while those above it do not.
        if (canvas && o == &canvas->Owner()) break;
    }
    return nullptr;
}

PointerEventData MakeData(const PointerEvent& e, const Press& p) {
    PointerEventData d;
    d.pointerId = e.pointerId;
    d.isTouch = e.isTouch;
    d.position = e.position;
    d.pressPosition = p.pressPosition;
    d.pointerPress = p.press ? &p.press->Owner() : nullptr;
    d.dragging = p.dragging;
    d.canceled = e.canceled;
    return d;
}

void ToWorld(PointerEventType type, const PointerEventData& data) {
    // Recorded before the handlers run, so one that reads `WorldEvents` already finds this event
    // there.
    S().worldEvents.push_back({type, data});
    // A copy: a handler may add or remove handlers.
    auto handlers = S().worldHandlers;
    for (auto& [id, handler] : handlers) handler(type, data);
}

void RouteUp(Scene& scene, const PointerEvent& e, Vec2 outputSize);

void RouteDown(Scene& scene, const PointerEvent& e, Vec2 outputSize) {
    PointerKey key{e.isTouch, e.pointerId};
    if (S().presses.count(key)) {
        // A press without a release (the state was cut short): end it quietly first.
        PointerEvent cancel = e;
        cancel.phase = PointerPhase::Up;
        // Marked canceled, the old press still gets its release and end of drag but cannot become
        // a click.
        cancel.canceled = true;
        RouteUp(scene, cancel, outputSize);
    }
    Press p;
    p.pressPosition = e.position;
    p.lastPosition = e.position;
    SceneObject* hit = UiTree::Raycast(scene, e.position, outputSize);
    p.ui = hit != nullptr;
    if (hit) {
        PointerHandler* press = FindHandler(hit, PRESS_KINDS);
        PointerHandler* drag = FindHandler(hit, DRAG_KINDS);
        // The nearest handler is chosen first and tested afterwards: one that is not interactable
        // leaves the press without a handler instead of passing it to a parent.
        if (Accepts(press)) p.press = press;
        if (Accepts(drag)) p.drag = drag;
    }
    // Stored before any handler is called, so `IsPressTakenByUI` already answers for this press
    // inside the callback.
    S().presses[key] = p;
    PointerEventData data = MakeData(e, p);
    data.pointerCurrentRaycast = hit;
    if (!p.ui) {
        ToWorld(PointerEventType::PointerDown, data);
        return;
    }
    if (PointerHandler* h = p.press.Get(); h && h->HandlesPointer(PointerEventType::PointerDown)) {
        h->OnPointerDown(data);
    }
}

void RouteDrag(const PointerEvent& e) {
    auto it = S().presses.find({e.isTouch, e.pointerId});
    if (it == S().presses.end()) return;
    Press& p = it->second;
    if (!p.ui) {
        PointerEventData data = MakeData(e, p);
        // World drags have no threshold and pass on the event's own delta.
        data.delta = e.delta;
        ToWorld(PointerEventType::Drag, data);
        return;
    }
    PointerHandler* h = p.drag.Get();
    if (!Alive(h)) return;
    bool begins = false;
    if (!p.dragging) {
        // `lastPosition` stays at the press until the threshold is reached. With a threshold of
        // 10, a press at x 100 moved to 106 returns here; at 112 the drag begins with a delta of
        // 12, not 6.
        if (Vec2::Distance(e.position, p.pressPosition) < S().dragThreshold) return;
        p.dragging = true;
        begins = true;
    }
    PointerEventData data = MakeData(e, p);
    data.delta = e.position - p.lastPosition;
    // Moves on even if the handler refuses the drag below, so movement made while it was not
    // interactable is not delivered later in one jump.
    p.lastPosition = e.position;
    // Handlers may route nothing but may reset the system; take no reference into the map
    // past this point.
    WeakRef<PointerHandler> handler = h;
    if (begins && h->HandlesPointer(PointerEventType::BeginDrag) && Accepts(h)) {
        h->OnBeginDrag(data);
    }
    // Fetched and tested again because `OnBeginDrag` may have destroyed or disabled the handler.
    h = handler.Get();
    if (h && h->HandlesPointer(PointerEventType::Drag) && Accepts(h)) h->OnDrag(data);
}

void RouteUp(Scene& scene, const PointerEvent& e, Vec2 outputSize) {
    auto it = S().presses.find({e.isTouch, e.pointerId});
    if (it == S().presses.end()) return;
    // Copied and erased before any callback, so a handler that resets the system or asks about
    // this pointer finds the press already over.
    Press p = it->second;
    S().presses.erase(it);
    PointerEventData data = MakeData(e, p);
    if (!p.ui) {
        ToWorld(PointerEventType::PointerUp, data);
        return;
    }
    SceneObject* hit = UiTree::Raycast(scene, e.position, outputSize);
    data.pointerCurrentRaycast = hit;
    // The press handler hears its release wherever it happens, so pressed looks reset.
    if (PointerHandler* h = p.press.Get();
        Alive(h) && h->HandlesPointer(PointerEventType::PointerUp)) {
        h->OnPointerUp(data);
    }
    PointerHandler* pressed = p.press.Get();
    // Interactability is asked again after `OnPointerUp`, which may have changed it. Handlers are
    // compared, not graphics: pressing a button's label and releasing on its image still clicks.
    // An earlier drag does not rule the click out; `data.dragging` tells the handler.
    if (!e.canceled && pressed && Accepts(pressed) &&
        pressed->HandlesPointer(PointerEventType::PointerClick) &&
        FindHandler(hit, PRESS_KINDS) == pressed) {
        pressed->OnPointerClick(data);
    }
    if (PointerHandler* h = p.drag.Get();
        p.dragging && Alive(h) && h->HandlesPointer(PointerEventType::EndDrag)) {
        h->OnEndDrag(data);
    }
}

}  // namespace

float EventSystem::DragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    // Negative, infinite or NaN values are ignored and the previous threshold stays. Zero is
    // allowed and starts a drag at the first Drag event.
    if (std::isfinite(pixels) && pixels >= 0.0f) S().dragThreshold = pixels;
}

void EventSystem::Route(Scene& scene) {
    Route(scene, Input::PointerEvents(), Screen::Size());
}

void EventSystem::Route(Scene& scene, std::span<const PointerEvent> events, Vec2 outputSize) {
    S().worldEvents.clear();
    for (const PointerEvent& e : events) {
        if (!e.IsPrimary()) continue;
        switch (e.phase) {
            case PointerPhase::Down:
                RouteDown(scene, e, outputSize);
                break;
            case PointerPhase::Drag:
                RouteDrag(e);
                break;
            case PointerPhase::Up:
                RouteUp(scene, e, outputSize);
                break;
        }
    }
}

int EventSystem::AddWorldHandler(WorldHandler handler) {
    // Ids count up from 1, so 0 can mean that an empty handler was refused.
    if (!handler) return 0;
    int id = ++S().nextHandlerId;
    S().worldHandlers.emplace_back(id, std::move(handler));
    return id;
}

bool EventSystem::RemoveWorldHandler(int id) {
    auto& handlers = S().worldHandlers;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        if (it->first == id) {
            handlers.erase(it);
            return true;
        }
    }
    return false;
}

// A view into the live list, which the next `Route` clears; copy whatever must last longer.
std::span<const EventSystem::WorldEvent> EventSystem::WorldEvents() {
    return S().worldEvents;
}

SceneObject* EventSystem::RaycastTop(const Scene& scene, Vec2 screenPoint) {
    return UiTree::Raycast(scene, screenPoint, Screen::Size());
}

bool EventSystem::IsPointerOverUI(const Scene& scene, Vec2 screenPoint) {
    return RaycastTop(scene, screenPoint) != nullptr;
}

bool EventSystem::IsPressTakenByUI(int64_t pointerId, bool isTouch) {
    auto it = S().presses.find({isTouch, pointerId});
    return it != S().presses.end() && it->second.ui;
}

// Puts the drag threshold back to 10 and restarts the handler ids as well. Held presses are
// dropped without a release or end-of-drag call.
void EventSystem::Reset() {
    S() = State{};
}

}  // namespace vyr
