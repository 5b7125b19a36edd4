#pragma once

#include <optional>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Transform.h"

namespace vyr {

class Canvas;
class SceneObject;

/// Where a UI object sits: its layout rectangle and the matrices that take points of that
/// rectangle's space to canvas units through every scale and rotation above.
struct UiGeometry {
    Rect rect{};           ///< layout rectangle, canvas units, y up
    Affine toCanvas{};     ///< drawing: press feedback included
    Affine hitToCanvas{};  ///< hit testing: press feedback left out
    float scale = 1.0f;    ///< output pixels per canvas unit
    Vec2 outputSize{};     ///< pixels

    /// A point of the layout space in output pixels (drawing matrix).
    Vec2 ToScreen(Vec2 layoutPoint) const;
    /// An output pixel point in the layout space through the hit matrix; nothing when the
    /// object is scaled to nothing.
    std::optional<Vec2> ScreenToLayout(Vec2 screenPoint) const;
    /// Whether an output pixel point falls inside `rect` (hit matrix).
    bool HitsScreenPoint(Vec2 screenPoint) const;
};

/// Computes UI geometry top-down. Used by the rect transforms' own queries, the event system
/// and the UI renderer so that what is hit is what is drawn.
class UiLayout {
public:
    /// The geometry of a root canvas's own object.
    static UiGeometry ForCanvas(const Canvas& canvas, Vec2 outputSize);
    /// The geometry of `child` given its parent's.
    static UiGeometry ForChild(const UiGeometry& parent, const SceneObject& child);
    /// The geometry of any object, walking up to its root canvas; nothing when it is under no
    /// enabled canvas.
    static std::optional<UiGeometry> For(const SceneObject& object, Vec2 outputSize);
    /// The root canvas that holds `object` (possibly on the object itself), or null.
    static Canvas* RootCanvasOf(const SceneObject& object);
};

}  // namespace vyr
