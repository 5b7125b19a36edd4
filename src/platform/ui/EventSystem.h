#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/core/Vec2.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/PointerEventData.h"

namespace vyr {

class Scene;
class SceneObject;

/// Routes the frame's pointer events, UI first. A press goes to the top-most UI graphic under
/// it (canvas sorting order, then hierarchy order); its release, click and drags follow that
/// press wherever the pointer goes. A press that hits no UI graphic belongs to the world: it
/// and its drags and release go to the world handlers, even when the pointer later moves over
/// the UI. A graphic with no handler above it still takes the press (a backdrop blocks the
/// world). Drags begin once the pointer is `DragThreshold()` pixels from the press; the first
/// drag carries the whole movement since the press. Only the left mouse button and fingers
/// are routed. Process-wide, main thread only; holds no owning references.
class EventSystem {
public:
    /// Pixels a press must travel before it counts as a drag (10 by default).
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// Frame loop only (step 1, after `Input::BeginFrame`): routes `Input::PointerEvents()`
    /// for an output of the `Screen` size.
    static void Route(Scene& scene);
    /// Routes the given events for an output of `outputSize` pixels.
    static void Route(Scene& scene, std::span<const PointerEvent> events, Vec2 outputSize);

    /// A world handler is told of presses, drags and releases that no UI element took; the
    /// type is PointerDown, Drag or PointerUp. Returns an id for removal.
    using WorldHandler = std::function<void(PointerEventType type, const PointerEventData& data)>;
    static int AddWorldHandler(WorldHandler handler);
    static bool RemoveWorldHandler(int id);
    /// The world's events of the last `Route`, for code that polls instead.
    struct WorldEvent {
        PointerEventType type = PointerEventType::PointerDown;
        PointerEventData data;
    };
    static std::span<const WorldEvent> WorldEvents();

    /// The top-most UI object with a raycast-target graphic under an output pixel point.
    static SceneObject* RaycastTop(const Scene& scene, Vec2 screenPoint);
    /// Whether a UI graphic would take a press at that point.
    static bool IsPointerOverUI(const Scene& scene, Vec2 screenPoint);
    /// Whether the pointer is pressed and its press went to the UI.
    static bool IsPressTakenByUI(int64_t pointerId, bool isTouch);

    /// Forgets every press and world handler; for runners and tests.
    static void Reset();
};

}  // namespace vyr
