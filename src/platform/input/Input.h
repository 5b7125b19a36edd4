#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "platform/core/Vec2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/Touch.h"

namespace vyr {

/// The process-wide input state: what the mouse, the fingers and the keys did, polled per
/// frame, and the frame's pointer events (press, drag with delta, release) for the UI event
/// system. It knows no window library: the window runner translates its platform events into
/// the Feed calls, and headless scripts call the same ones. Fed events are held until
/// `BeginFrame`, which the frame loop calls once per frame before anything reads input; so a
/// frame sees exactly the events fed before it began. Positions are output pixels (y down,
/// origin top-left). Main thread only.
///
/// Touches also drive mouse button 0 and the mouse position for polling (the first finger
/// only), so code that polls the mouse works on a phone; they do not make extra pointer
/// events. The runner must therefore not feed mouse events that its platform synthesises from
/// touches.
/// One raw event as it was fed, for recorders: feeding the same events before the same
/// frames plays the input again.
struct FedInput {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ReleaseAll };
    Kind kind = Kind::PointerDown;
    int64_t pointerId = 0;
    bool isTouch = false;
    Vec2 position{};
    KeyCode key = KeyCode::None;
};

class Input {
public:
    /// Mouse buttons accepted: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    static constexpr int MOUSE_BUTTONS = 5;

    // ---- polling: the state of the current frame ----

    /// The button is held after this frame's events. Out-of-range buttons read false.
    static bool GetMouseButton(int button);
    /// The button went down (or up) during this frame; a press and release within one frame
    /// sets both edges.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// The last known mouse (or first finger) position, output pixels.
    static Vec2 MousePosition();

    /// Fingers of this frame: those down, and those that ended during it. With multi-touch
    /// off only the first finger is ever seen.
    static int TouchCount();
    /// The finger at `index` (0 .. TouchCount()-1); out of range logs an error and returns a
    /// default touch.
    static Touch GetTouch(int index);
    static std::span<const Touch> Touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// By name (see `KeyFromName`); an unknown name logs a warning and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    /// Any key or mouse button held.
    static bool AnyKey();

    /// When off, a finger that goes down while another is down is ignored until it lifts, and
    /// switching off cancels every finger but the first. On by default.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    /// Whether the first finger drives mouse button 0 and the mouse position. On by default.
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    /// The text typed during this frame (UTF-8), for text fields.
    static std::string_view TextTyped();

    /// This frame's pointer events in the order they happened; consecutive moves of one
    /// pointer are merged into one drag whose delta is their sum.
    static std::span<const PointerEvent> PointerEvents();

    // ---- feeding: raw events for the next frame ----

    /// A press of mouse button `pointerId` (isTouch false) or of finger `pointerId` (isTouch
    /// true) at `position` output pixels. A press of something already pressed is ignored.
    /// Non-finite positions are refused with a warning.
    static void FeedPointerDown(int64_t pointerId, Vec2 position, bool isTouch);
    /// A move. For the mouse the id is ignored (the mouse has one position; every held
    /// button drags); a finger not pressed is ignored.
    static void FeedPointerMove(int64_t pointerId, Vec2 position, bool isTouch);
    /// A release; a release of something not pressed is ignored.
    static void FeedPointerUp(int64_t pointerId, Vec2 position, bool isTouch);
    /// A key press; a press of a held key (auto-repeat) makes no new edge.
    static void FeedKeyDown(KeyCode key);
    static void FeedKeyUp(KeyCode key);
    /// Text typed on a keyboard (UTF-8), for the next frame's `TextTyped`.
    static void FeedText(std::string_view utf8);
    /// Releases everything held (focus lost): buttons and fingers give cancelled releases.
    static void FeedReleaseAll();
    /// Told of every fed event that was accepted (refused ones are not), in feeding order, as
    /// it is fed; for replay recorders. Empty removes it; one observer at a time.
    static void SetFeedObserver(std::function<void(const FedInput&)> observer);

    /// Frame loop only: turns the fed events into this frame's state, edges and pointer
    /// events. Called once per frame before input is read or routed.
    static void BeginFrame();
    /// Back to a fresh run's state (nothing held, switches on, queue empty); for runners and
    /// tests.
    static void Reset();
};

}  // namespace vyr
