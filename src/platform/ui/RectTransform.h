#pragma once

#include <optional>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawTypes.h"
#include "platform/scene/Component.h"

namespace vyr {

class Canvas;

/// Which side of a rectangle an operation measures.
enum class RectAxis { Horizontal, Vertical };

/// The layout rectangle of a UI object, relative to its parent's rectangle, in canvas units
/// (y up). The anchors are fractions of the parent's rectangle; where they meet the object has
/// a fixed size `sizeDelta`, where they are apart the object stretches and `sizeDelta` adds to
/// the span. `anchoredPosition` moves the pivot from the anchors' reference point, and the
/// pivot (fractions of the object's own rectangle) is the point it scales and turns about.
/// The object's transform adds to that: its local scale and rotation turn the drawn and hit
/// rectangle about the pivot (children included), and its local position adds to the
/// anchored position. Objects under a canvas without a rect transform cover their parent.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    /// A transient extra scale for feedback (a pressed button); drawn, but not part of the
    /// layout or the hit area.
    float feedbackScale = 1.0f;

    /// The rectangle inside `parent` (both canvas units, y up). A negative span reads as 0.
    static Rect Layout(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                       Vec2 anchoredPosition, Vec2 sizeDelta);
    Rect LayoutIn(const Rect& parent) const;

    /// The layout rectangle in canvas units (before this object's or its parents' scale and
    /// rotation), for an output of `outputSize` pixels or the `Screen` size. Empty when the
    /// object is under no canvas.
    Rect LayoutRect(Vec2 outputSize) const;
    Rect LayoutRect() const;
    /// Width and height of the layout rectangle.
    Vec2 Size() const { return LayoutRect().Size(); }

    /// The four corners after every scale and rotation, in canvas units and in output pixels
    /// (top-left, top-right, bottom-right, bottom-left of the rectangle).
    bool CanvasCorners(Vec2 out[4]) const;
    Quad ScreenQuad() const;
    /// The axis-aligned output-pixel rectangle around `ScreenQuad` (y down).
    Rect ScreenRect() const;
    /// Whether an output pixel point falls inside the (turned, scaled) rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// An output pixel point relative to this object's pivot, in its own canvas units; nothing
    /// when under no canvas or scaled to nothing.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint) const;

    /// Sets the size along one axis keeping the anchors (the delta absorbs the parent span).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors at the parent's corners, no offsets: covers the parent exactly.
    void StretchToParent();

    /// The root canvas above (or on) this object, or null.
    Canvas* RootCanvas() const;
};

}  // namespace vyr
