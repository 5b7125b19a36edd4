/*
 * Derives the canvas scale and size from a reference resolution and an output size, and converts
 * points between canvas units and pixels. Sizes are worked out on each call and never stored, so a
 * changed output or reference takes effect at once.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

namespace vyr {
namespace {

// Keeps zero, negative, infinite and NaN sides out of the divisions below.
bool Usable(Vec2 v) {
    return v.IsFinite() && v.x > 0.0f && v.y > 0.0f;
}

}  // namespace

float Canvas::ScaleToFit(Vec2 reference, Vec2 outputSize) {
    if (!Usable(reference) || !Usable(outputSize)) return 1.0f;
    // For a 1080 x 1920 reference on a 540 x 1200 output the ratios are 0.5 and 0.625. The smaller
    // one wins, and Size then gives 1080 x 2400 units.
    return std::min(outputSize.x / reference.x, outputSize.y / reference.y);
}

Vec2 Canvas::Reference() const {
    return Usable(referenceResolution) ? referenceResolution : DEFAULT_REFERENCE;
}

float Canvas::ScaleFactor(Vec2 outputSize) const {
    return ScaleToFit(Reference(), outputSize);
}

float Canvas::ScaleFactor() const {
    return ScaleFactor(Screen::Size());
}

Vec2 Canvas::Size(Vec2 outputSize) const {
    if (!Usable(outputSize)) return Reference();
    return outputSize / ScaleFactor(outputSize);
}

Vec2 Canvas::Size() const {
    return Size(Screen::Size());
}

Rect Canvas::CanvasRect(Vec2 outputSize) const {
    Vec2 size = Size(outputSize);
    return {0.0f, 0.0f, size.x, size.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint, float scale, Vec2 outputSize) {
    // Flips y: at scale 0.5 on an output 1200 high, canvas y 100 lands on pixel row 1150.
    return {canvasPoint.x * scale, outputSize.y - canvasPoint.y * scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint, float scale, Vec2 outputSize) {
    // The negated comparison also catches NaN, which `scale <= 0` would let through.
    if (!(scale > 0.0f)) scale = 1.0f;
    return {screenPoint.x / scale, (outputSize.y - screenPoint.y) / scale};
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled()) return false;
    }
    return true;
}

}  // namespace vyr
