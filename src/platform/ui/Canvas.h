#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace vyr {

/// The root of a UI tree, drawn over the world in output pixels. Its content is laid out in
/// canvas units (y up, origin at the bottom-left of the output) against a portrait reference
/// resolution. The canvas is scaled by the largest factor that keeps the whole reference
/// visible (`ScaleToFit`): on an output taller or wider than the reference's aspect the canvas
/// grows in that dimension, so full-stretch content fills the output and centred content
/// stays whole. The canvas always covers the whole output; its object's transform and rect
/// transform are not used. Only a canvas with no canvas above it is a root; a canvas inside
/// another acts as a plain node of its parent's tree. Canvases draw in `sortingOrder` (lower
/// first, higher on top); equal orders draw in hierarchy order.
class Canvas final : public Component {
public:
    static constexpr Vec2 DEFAULT_REFERENCE{1080.0f, 1920.0f};

    /// Canvas units of the design, portrait. Non-positive or non-finite sides fall back to
    /// the default when used.
    Vec2 referenceResolution = DEFAULT_REFERENCE;
    int sortingOrder = 0;

    /// Output pixels per canvas unit: min(output.x / reference.x, output.y / reference.y).
    /// 1 when either size is not positive and finite.
    static float ScaleToFit(Vec2 reference, Vec2 outputSize);

    /// The scale for an output of `outputSize` pixels, or for the `Screen` size.
    float ScaleFactor(Vec2 outputSize) const;
    float ScaleFactor() const;
    /// The canvas size in canvas units (the output divided by the scale).
    Vec2 Size(Vec2 outputSize) const;
    Vec2 Size() const;
    /// The canvas area: (0, 0) to Size().
    Rect CanvasRect(Vec2 outputSize) const;

    /// Canvas units (y up) to output pixels (y down) and back, for a given scale and output.
    static Vec2 CanvasToScreen(Vec2 canvasPoint, float scale, Vec2 outputSize);
    static Vec2 ScreenToCanvas(Vec2 screenPoint, float scale, Vec2 outputSize);

    /// No enabled canvas sits on a parent of this object.
    bool IsRootCanvas() const;

private:
    Vec2 Reference() const;
};

}  // namespace vyr
