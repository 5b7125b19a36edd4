#pragma once

#include <cstdint>

#include "platform/core/Vec2.h"

namespace vyr {

/// What happened to a pointer (a mouse button or a finger) during a frame.
enum class PointerPhase {
    Down,  ///< pressed
    Drag,  ///< moved while pressed
    Up,    ///< released (or cancelled by the system, see `PointerEvent::canceled`)
};

/// One pointer event of the current frame, made by `Input::BeginFrame` from the fed raw events.
/// Positions are output pixels (y down, origin top-left).
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    /// Mouse: the button (0 left, 1 right, 2 middle). Touch: the finger id as fed.
    int64_t pointerId = 0;
    bool isTouch = false;
    Vec2 position{};
    /// Drag: the movement since the pointer's previous event; zero for Down and Up.
    Vec2 delta{};
    /// Where this pointer went down.
    Vec2 pressPosition{};
    /// Up only: released by the system (focus lost, multi-touch switched off), not the player;
    /// such a release must not count as a click.
    bool canceled = false;

    /// The left mouse button or a finger: the pointers that press buttons and drive the game.
    bool IsPrimary() const { return isTouch || pointerId == 0; }
};

}  // namespace vyr
