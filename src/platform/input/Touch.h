#pragma once

#include <cstdint>

#include "platform/core/Vec2.h"

namespace vyr {

/// Where a finger is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger as polled in the current frame. Positions in output pixels (y down).
struct Touch {
    int64_t fingerId = 0;
    Vec2 position{};
    /// Movement since the previous frame (zero in the frame it began).
    Vec2 deltaPosition{};
    /// Where the finger went down.
    Vec2 pressPosition{};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace vyr
