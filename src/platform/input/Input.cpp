#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {
namespace {

enum class RawKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ReleaseAll };

struct RawEvent {
    RawKind kind = RawKind::PointerDown;
    int64_t id = 0;
    bool isTouch = false;
    Vec2 position{};
    KeyCode key = KeyCode::None;
    bool canceled = false;
    /// Made by the input state itself (a cancel), so the ignore rules do not apply.
    bool system = false;
};

// One finger from its press until the BeginFrame after its release, so an ended finger can still
// be read for a frame. The flags collect what happened during the frame, and PhaseOf reduces them
// to one phase.
struct TrackedTouch {
    Touch touch;
    Vec2 frameStart{};
    bool began = false;
    bool moved = false;
    bool ended = false;
    bool canceled = false;
};

constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KeyCode::Count);

struct State {
    std::vector<RawEvent> queue;

    std::bitset<KEY_COUNT> keysHeld, keysDown, keysUp;

    // The real mouse and the mouse button 0 that the first finger simulates are kept apart,
    // so a finger never makes mouse pointer events.
    std::array<bool, Input::MOUSE_BUTTONS> mouseHeld{};
    std::array<bool, Input::MOUSE_BUTTONS> mouseDown{};
    std::array<bool, Input::MOUSE_BUTTONS> mouseUp{};
    std::array<Vec2, Input::MOUSE_BUTTONS> mousePress{};
    // Tracks the finger's hold on button 0 apart from mouseHeld[0], so lifting the finger does not
    // release a real button that is still down. The edge arrays are shared by both.
    bool simulatedHeld = false;
    bool hasPrimaryFinger = false;
    int64_t primaryFinger = 0;
    Vec2 mousePosition{};

    std::vector<TrackedTouch> tracked;  // arrival order
    // Fingers that are down but must have no effect. An id stays here until its real release
    // arrives, and until then TouchDown refuses it.
    std::vector<int64_t> ignoredFingers;
    std::vector<Touch> touches;
    std::vector<PointerEvent> events;

    bool multiTouch = true;
    bool simulateMouse = true;

    std::string textQueued;
    std::string textTyped;
};

State& S() {
    static State state;
    return state;
}

// Kept outside State, so Input::Reset leaves the installed observer in place.
std::function<void(const FedInput&)>& FeedObserver() {
    static std::function<void(const FedInput&)> observer;
    return observer;
}

const EngineState::Facility kInput{[] {
    Input::Reset();
    FeedObserver() = {};
}};

void Observe(FedInput::Kind kind, int64_t id = 0, bool isTouch = false, Vec2 position = {},
             KeyCode key = KeyCode::None) {
    if (FeedObserver()) FeedObserver()({kind, id, isTouch, position, key});
}

bool ValidButton(int64_t button) {
    return button >= 0 && button < Input::MOUSE_BUTTONS;
}

bool ValidKey(KeyCode key) {
    return key != KeyCode::None && static_cast<std::size_t>(key) < KEY_COUNT;
}

// Ended entries are skipped because a finger that lifts and presses again within one frame has two
// entries with the same id, and only the later one is live.
TrackedTouch* FindLiveTouch(int64_t id) {
    for (auto& t : S().tracked) {
        if (!t.ended && t.touch.fingerId == id) return &t;
    }
    return nullptr;
}

bool HasLiveTouch() {
    return std::any_of(S().tracked.begin(), S().tracked.end(),
                       [](const TrackedTouch& t) { return !t.ended; });
}

bool TakeIgnored(int64_t id) {
    auto& ignored = S().ignoredFingers;
    auto it = std::find(ignored.begin(), ignored.end(), id);
    if (it == ignored.end()) return false;
    ignored.erase(it);
    return true;
}

bool IsIgnored(int64_t id) {
    const auto& ignored = S().ignoredFingers;
    return std::find(ignored.begin(), ignored.end(), id) != ignored.end();
}

// Only the newest event can absorb a move, which keeps the order between pointers. Moves from
// (0,0) to (3,0) and on to (5,0) give one drag with delta (5,0). With two buttons held, each move
// emits a drag for both, so these alternate and do not merge.
void EmitDrag(int64_t id, bool isTouch, Vec2 position, Vec2 delta, Vec2 press) {
    auto& events = S().events;
    if (!events.empty()) {
        PointerEvent& last = events.back();
        if (last.phase == PointerPhase::Drag && last.pointerId == id && last.isTouch == isTouch) {
            last.delta += delta;
            last.position = position;
            return;
        }
    }
    events.push_back({PointerPhase::Drag, id, isTouch, position, delta, press, false});
}

void MouseMove(Vec2 position) {
    State& s = S();
    Vec2 delta = position - s.mousePosition;
    s.mousePosition = position;
    // A move to the same place makes no drag, so a release without movement gives a bare Up event.
    if (delta == Vec2{}) return;
    for (int b = 0; b < Input::MOUSE_BUTTONS; ++b) {
        if (s.mouseHeld[b]) EmitDrag(b, false, position, delta, s.mousePress[b]);
    }
}

void MouseDown(int64_t button, Vec2 position) {
    State& s = S();
    if (s.mouseHeld[button]) return;
    s.mousePosition = position;
    s.mouseHeld[button] = true;
    s.mouseDown[button] = true;
    s.mousePress[button] = position;
    s.events.push_back({PointerPhase::Down, button, false, position, {}, position, false});
}

void MouseUp(int64_t button, Vec2 position, bool canceled) {
    State& s = S();
    if (!s.mouseHeld[button]) return;
    // A release away from the last move carries a movement of its own.
    MouseMove(position);
    s.mouseHeld[button] = false;
    s.mouseUp[button] = true;
    s.events.push_back(
        {PointerPhase::Up, button, false, position, {}, s.mousePress[button], canceled});
}

void TouchMove(int64_t id, Vec2 position) {
    State& s = S();
    TrackedTouch* t = FindLiveTouch(id);
    if (!t) return;
    Vec2 delta = position - t->touch.position;
    if (delta == Vec2{}) return;
    t->touch.position = position;
    t->moved = true;
    EmitDrag(id, true, position, delta, t->touch.pressPosition);
    if (s.hasPrimaryFinger && s.primaryFinger == id) s.mousePosition = position;
}

void TouchDown(int64_t id, Vec2 position) {
    State& s = S();
    // A repeated press of a live finger changes nothing, and an ignored finger stays ignored even
    // if multi-touch has been switched on since.
    if (FindLiveTouch(id) || IsIgnored(id)) return;
    if (!s.multiTouch && HasLiveTouch()) {
        s.ignoredFingers.push_back(id);
        return;
    }
    TrackedTouch t;
    t.touch = {id, position, {}, position, TouchPhase::Began};
    t.frameStart = position;
    t.began = true;
    s.tracked.push_back(t);
    s.events.push_back({PointerPhase::Down, id, true, position, {}, position, false});
    // When the primary finger lifts, a second finger already down does not take over. The role
    // stays free until the next new press.
    if (s.simulateMouse && !s.hasPrimaryFinger) {
        s.hasPrimaryFinger = true;
        s.primaryFinger = id;
        s.simulatedHeld = true;
        s.mouseDown[0] = true;
        s.mousePosition = position;
    }
}

void TouchUp(int64_t id, Vec2 position, bool canceled) {
    State& s = S();
    TrackedTouch* t = FindLiveTouch(id);
    // The release of an ignored finger makes no event. It only ends the ignoring, so the next
    // press with that id counts again.
    if (!t) {
        TakeIgnored(id);
        return;
    }
    TouchMove(id, position);  // never adds touches, so `t` stays valid
    t->ended = true;
    t->canceled = canceled;
    s.events.push_back(
        {PointerPhase::Up, id, true, position, {}, t->touch.pressPosition, canceled});
    // Tests the recorded finger and not simulateMouse, so button 0 is still released when the
    // simulation was switched off during the press.
    if (s.hasPrimaryFinger && s.primaryFinger == id) {
        s.hasPrimaryFinger = false;
        s.simulatedHeld = false;
        s.mouseUp[0] = true;
    }
}

// Ends every live finger and held button through the normal release paths, marked as canceled and
// at its last known position, so no extra drag arises. Held keys get an up edge.
void ReleaseAllNow() {
    State& s = S();
    std::vector<std::pair<int64_t, Vec2>> live;
    for (const auto& t : s.tracked) {
        if (!t.ended) live.emplace_back(t.touch.fingerId, t.touch.position);
    }
    for (const auto& [id, position] : live) TouchUp(id, position, true);
    for (int b = 0; b < Input::MOUSE_BUTTONS; ++b) MouseUp(b, s.mousePosition, true);
    s.keysUp |= s.keysHeld;
    s.keysHeld.reset();
}

void Process(const RawEvent& e) {
    State& s = S();
    switch (e.kind) {
        case RawKind::PointerDown:
            e.isTouch ? TouchDown(e.id, e.position) : MouseDown(e.id, e.position);
            break;
        case RawKind::PointerMove:
            e.isTouch ? TouchMove(e.id, e.position) : MouseMove(e.position);
            break;
        case RawKind::PointerUp:
            if (e.isTouch && e.system) {
                // A cancel made when multi-touch was switched off: the finger stays ignored
                // until the player really lifts it.
                if (FindLiveTouch(e.id)) {
                    TouchUp(e.id, e.position, true);
                    s.ignoredFingers.push_back(e.id);
                }
            } else {
                e.isTouch ? TouchUp(e.id, e.position, e.canceled)
                          : MouseUp(e.id, e.position, e.canceled);
            }
            break;
        case RawKind::KeyDown: {
            auto k = static_cast<std::size_t>(e.key);
            // The edge depends on the held state before this event, so auto-repeat adds none. A
            // press and release in one frame set both edges and leave the key not held.
            if (!s.keysHeld[k]) s.keysDown[k] = true;
            s.keysHeld[k] = true;
            break;
        }
        case RawKind::KeyUp: {
            auto k = static_cast<std::size_t>(e.key);
            if (s.keysHeld[k]) s.keysUp[k] = true;
            s.keysHeld[k] = false;
            break;
        }
        case RawKind::ReleaseAll:
            ReleaseAllNow();
            break;
    }
}

// The end of a touch outranks its start: a finger that presses and lifts within one frame is
// reported as Ended or Canceled and never as Began.
TouchPhase PhaseOf(const TrackedTouch& t) {
    if (t.ended) return t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (t.began) return TouchPhase::Began;
    return t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

void BuildTouches() {
    State& s = S();
    s.touches.clear();
    for (auto& t : s.tracked) {
        t.touch.phase = PhaseOf(t);
        // The net movement over the frame, not the path. A finger that goes from (10,10) to
        // (14,10) and back has phase Moved with a zero delta.
        t.touch.deltaPosition = t.began ? Vec2{} : t.touch.position - t.frameStart;
        s.touches.push_back(t.touch);
    }
}

bool CheckPosition(Vec2 position, const char* what) {
    if (position.IsFinite()) return true;
    Log::Warning(std::string("Input: refused a pointer ") + what + " at a non-finite position");
    return false;
}

// Finger ids may be any number, but a mouse id is used as an array index in MouseDown and MouseUp,
// so it has to be checked before it is queued.
bool CheckPointer(int64_t id, bool isTouch, const char* what) {
    if (isTouch || ValidButton(id)) return true;
    Log::Warning(std::string("Input: refused a pointer ") + what + " of unknown mouse button " +
                 std::to_string(id));
    return false;
}

std::optional<KeyCode> NamedKey(std::string_view name) {
    auto key = KeyFromName(name);
    if (!key) Log::Warning("Input: unknown key name \"" + std::string(name) + "\"");
    return key;
}

}  // namespace

bool Input::GetMouseButton(int button) {
    if (!ValidButton(button)) return false;
    return S().mouseHeld[button] || (button == 0 && S().simulatedHeld);
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().mouseDown[button];
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().mouseUp[button];
}

Vec2 Input::MousePosition() {
    return S().mousePosition;
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(TouchCount()) + " touches)");
        return {};
    }
    return S().touches[static_cast<std::size_t>(index)];
}

// The span views the list that BeginFrame rebuilds, so it must not be kept past the next
// BeginFrame or Reset.
std::span<const Touch> Input::Touches() {
    return S().touches;
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().keysHeld[std::size_t(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && S().keysDown[std::size_t(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && S().keysUp[std::size_t(key)];
}

// The name is looked up on every call, so polling an unknown name each frame logs a warning each
// frame.
bool Input::GetKey(std::string_view name) {
    auto key = NamedKey(name);
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) {
    auto key = NamedKey(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) {
    auto key = NamedKey(name);
    return key && GetKeyUp(*key);
}

bool Input::AnyKey() {
    const State& s = S();
    return s.keysHeld.any() || s.simulatedHeld ||
           std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; });
}

bool Input::MultiTouchEnabled() {
    return S().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State& s = S();
    if (s.multiTouch == enabled) return;
    // Takes effect at once, so presses already waiting in the queue are judged by the new setting.
    s.multiTouch = enabled;
    if (enabled) return;
    bool first = true;
    // Tracked fingers are in arrival order, so the first live one is the oldest and is kept. The
    // others get a queued cancel that acts at the next BeginFrame. These cancels bypass the
    // observer, which is told only of fed events.
    for (const auto& t : s.tracked) {
        if (t.ended) continue;
        if (first) {
            first = false;
            continue;
        }
        RawEvent cancel{RawKind::PointerUp, t.touch.fingerId, true, t.touch.position};
        cancel.canceled = true;
        cancel.system = true;
        s.queue.push_back(cancel);
    }
}

bool Input::SimulateMouseWithTouches() {
    return S().simulateMouse;
}

void Input::SetSimulateMouseWithTouches(bool simulate) {
    S().simulateMouse = simulate;
}

std::span<const PointerEvent> Input::PointerEvents() {
    return S().events;
}

void Input::FeedPointerDown(int64_t pointerId, Vec2 position, bool isTouch) {
    if (!CheckPosition(position, "press") || !CheckPointer(pointerId, isTouch, "press")) return;
    S().queue.push_back({RawKind::PointerDown, pointerId, isTouch, position});
    Observe(FedInput::Kind::PointerDown, pointerId, isTouch, position);
}

void Input::FeedPointerMove(int64_t pointerId, Vec2 position, bool isTouch) {
    // The button id is not checked here because a mouse move applies to all held buttons and never
    // uses it.
    if (!CheckPosition(position, "move")) return;
    S().queue.push_back({RawKind::PointerMove, pointerId, isTouch, position});
    Observe(FedInput::Kind::PointerMove, pointerId, isTouch, position);
}

void Input::FeedPointerUp(int64_t pointerId, Vec2 position, bool isTouch) {
    if (!CheckPosition(position, "release") || !CheckPointer(pointerId, isTouch, "release")) return;
    S().queue.push_back({RawKind::PointerUp, pointerId, isTouch, position});
    Observe(FedInput::Kind::PointerUp, pointerId, isTouch, position);
}

void Input::FeedKeyDown(KeyCode key) {
    if (!ValidKey(key)) return;
    RawEvent e{RawKind::KeyDown};
    e.key = key;
    S().queue.push_back(e);
    Observe(FedInput::Kind::KeyDown, 0, false, {}, key);
}

void Input::FeedKeyUp(KeyCode key) {
    if (!ValidKey(key)) return;
    RawEvent e{RawKind::KeyUp};
    e.key = key;
    S().queue.push_back(e);
    Observe(FedInput::Kind::KeyUp, 0, false, {}, key);
}

void Input::FeedText(std::string_view utf8) {
    S().textQueued += utf8;
}

std::string_view Input::TextTyped() {
    return S().textTyped;
}

void Input::FeedReleaseAll() {
    S().queue.push_back({RawKind::ReleaseAll});
    Observe(FedInput::Kind::ReleaseAll);
}

void Input::SetFeedObserver(std::function<void(const FedInput&)> observer) {
    FeedObserver() = std::move(observer);
}

void Input::BeginFrame() {
    State& s = S();
    std::erase_if(s.tracked, [](const TrackedTouch& t) { return t.ended; });
    for (auto& t : s.tracked) {
        t.frameStart = t.touch.position;
        t.began = false;
        t.moved = false;
    }
    s.keysDown.reset();
    s.keysUp.reset();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.events.clear();
    s.textTyped = std::move(s.textQueued);
    s.textQueued.clear();

    // Taken out first: processing may queue nothing, but a handler fed during this frame
    // must land in the next one.
    std::vector<RawEvent> queue;
    queue.swap(s.queue);
    for (const RawEvent& e : queue) Process(e);
    BuildTouches();
}

void Input::Reset() {
    S() = State{};
}

}  // namespace vyr
