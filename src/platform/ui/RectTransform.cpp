/*
 * Works out a UI object's rectangle from its anchors, pivot and offsets, and tells where it lands
 * on the canvas and the screen. Layout is plain arithmetic against a given parent rectangle. The
 * queries on a live object ask UiLayout for its geometry at each call and store nothing in the
 * component; when there is none, they return an empty or negative answer.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace vyr {

Rect RectTransform::Layout(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                           Vec2 anchoredPosition, Vec2 sizeDelta) {
    Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    // In a parent 200 wide at x 0, anchors at 0.25 and 0.75 span 50 to 150; a delta of 20 makes
    // the width 120, and a centred pivot at 100 puts the left edge at 40.
    Vec2 size = (hi - lo) + sizeDelta;
    size.x = std::max(size.x, 0.0f);
    size.y = std::max(size.y, 0.0f);
    // The reference point comes from the anchor span, not the clamped size, so a rectangle clamped
    // to zero collapses onto its pivot.
    Vec2 pivotPoint{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                    lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
    return Layout(parent, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

Rect RectTransform::LayoutRect(Vec2 outputSize) const {
    auto g = UiLayout::For(Owner(), outputSize);
    return g ? g->rect : Rect{};
}

Rect RectTransform::LayoutRect() const {
    return LayoutRect(Screen::Size());
}

bool RectTransform::CanvasCorners(Vec2 out[4]) const {
    auto g = UiLayout::For(Owner(), Screen::Size());
    // The output array is left untouched on failure, so callers must check the result before
    // reading it.
    if (!g) return false;
    const Rect& r = g->rect;
    const Vec2 local[4] = {{r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}, {r.x, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = g->toCanvas.Apply({local[i].x, local[i].y, 0.0f}).XY();
    return true;
}

Quad RectTransform::ScreenQuad() const {
    Quad q{};
    auto g = UiLayout::For(Owner(), Screen::Size());
    if (!g) return q;
    const Rect& r = g->rect;
    const Vec2 local[4] = {{r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}, {r.x, r.y}};
    for (int i = 0; i < 4; ++i) q.corners[i] = g->ToScreen(local[i]);
    return q;
}

Rect RectTransform::ScreenRect() const {
    Quad q = ScreenQuad();
    float inf = std::numeric_limits<float>::infinity();
    // Starting from reversed infinities lets the first corner set both bounds. All four corners
    // are needed because rotation can make any of them the outermost.
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    for (const Vec2& c : q.corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    auto g = UiLayout::For(Owner(), Screen::Size());
    return g && g->HitsScreenPoint(screenPoint);
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    auto g = UiLayout::For(Owner(), Screen::Size());
    if (!g) return std::nullopt;
    auto p = g->ScreenToLayout(screenPoint);
    if (!p) return std::nullopt;
    // The geometry's rectangle shares its origin with the converted point, so subtracting the
    // pivot's place in it gives an offset from the pivot.
    Vec2 pivotPoint{g->rect.x + pivot.x * g->rect.w, g->rect.y + pivot.y * g->rect.h};
    return *p - pivotPoint;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    if (!std::isfinite(size)) return;
    Rect parent{};
    if (const SceneObject* p = Owner().Parent()) {
        // Without a parent that has a geometry the span stays empty, and the delta becomes the
        // requested size itself.
        if (auto g = UiLayout::For(*p, Screen::Size())) parent = g->rect;
    }
    if (axis == RectAxis::Horizontal) {
        // Inverts the size sum in Layout: 150 wanted in a parent 200 wide with anchors at 0 and 1
        // gives -50. With the anchors apart, a later change of the parent's size changes this one
        // again.
        sizeDelta.x = size - parent.w * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parent.h * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::StretchToParent() {
    // The pivot can stay as it is: with no offsets and the full span, its terms cancel out in
    // Layout.
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

Canvas* RectTransform::RootCanvas() const {
    return UiLayout::RootCanvasOf(Owner());
}

}  // namespace vyr
