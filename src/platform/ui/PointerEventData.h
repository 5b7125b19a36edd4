#pragma once

#include <cstdint>

#include "platform/core/Vec2.h"

namespace vyr {

class SceneObject;

/// The kinds of pointer event a UI handler can take (and an event trigger can list).
enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// What a pointer handler is told. Positions and deltas are output pixels (y down, origin
/// top-left). The object pointers are valid during the call only; keep a WeakRef to keep one.
struct PointerEventData {
    /// Mouse: the button (0 left). Touch: the finger id.
    int64_t pointerId = 0;
    bool isTouch = false;
    Vec2 position{};
    /// Drag events: the movement since the handler was last told of this pointer; the first
    /// drag carries everything since the press, so the deltas of a drag add up to its path.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// The object whose handler took the press, or null.
    SceneObject* pointerPress = nullptr;
    /// The top-most UI object under the pointer for press and release events; null otherwise.
    SceneObject* pointerCurrentRaycast = nullptr;
    /// A drag has begun for this press.
    bool dragging = false;
    /// The release was made by the system (focus lost), not the player: it never clicks.
    bool canceled = false;
};

}  // namespace vyr
