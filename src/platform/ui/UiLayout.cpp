#include "platform/ui/UiLayout.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vyr {
namespace {

/// Scale and turn about `pivotPoint`, then move by `offset`; z scale stays 1 so a flattened
/// object keeps an invertible matrix in the plane that matters.
Affine AboutPivot(Vec2 pivotPoint, Vec3 offset, Vec3 euler, Vec3 scale, float extraScale) {
    Vec3 moved{pivotPoint.x + offset.x, pivotPoint.y + offset.y, 0.0f};
    Vec3 s{scale.x * extraScale, scale.y * extraScale, 1.0f};
    // The right-hand matrix acts first and brings the pivot to the origin. With pivot (100, 50),
    // no offset or rotation and scale 2, the point (110, 50) becomes (10, 0), then (20, 0), then
    // (120, 50).
    return Affine::TRS(moved, euler, s) *
           Affine::TRS({-pivotPoint.x, -pivotPoint.y, 0.0f}, {}, {1.0f, 1.0f, 1.0f});
}

}  // namespace

Vec2 UiGeometry::ToScreen(Vec2 layoutPoint) const {
    Vec3 c = toCanvas.Apply({layoutPoint.x, layoutPoint.y, 0.0f});
    return Canvas::CanvasToScreen(c.XY(), scale, outputSize);
}

std::optional<Vec2> UiGeometry::ScreenToLayout(Vec2 screenPoint) const {
    Vec2 c = Canvas::ScreenToCanvas(screenPoint, scale, outputSize);
    // Only the plane matters: points sit at z = 0 and the view looks straight down z.
    const auto& m = hitToCanvas.m;
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    float dx = c.x - m[0][3];
    float dy = c.y - m[1][3];
    // Solves the 2x2 system by Cramer's rule. With 2 and 4 on the diagonal, zeros beside them, dx
    // 6 and dy 8, det is 8 and the result is (3, 2).
    return Vec2{(m[1][1] * dx - m[0][1] * dy) / det, (m[0][0] * dy - m[1][0] * dx) / det};
}

bool UiGeometry::HitsScreenPoint(Vec2 screenPoint) const {
    auto p = ScreenToLayout(screenPoint);
    // Inclusive edges: a point on the border of a button belongs to it.
    return p && p->x >= rect.x && p->x <= rect.XMax() && p->y >= rect.y && p->y <= rect.YMax();
}

UiGeometry UiLayout::ForCanvas(const Canvas& canvas, Vec2 outputSize) {
    UiGeometry g;
    g.rect = canvas.CanvasRect(outputSize);
    g.scale = canvas.ScaleFactor(outputSize);
    g.outputSize = outputSize;
    return g;
}

UiGeometry UiLayout::ForChild(const UiGeometry& parent, const SceneObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    UiGeometry g = parent;
    g.rect = rt ? rt->LayoutIn(parent.rect) : parent.rect;
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 pivotPoint{g.rect.x + pivot.x * g.rect.w, g.rect.y + pivot.y * g.rect.h};
    float feedback = rt && std::isfinite(rt->feedbackScale) ? rt->feedbackScale : 1.0f;
    const Transform& t = child.transform;
    Vec3 offset = t.LocalPosition();
    Vec3 euler = t.LocalEulerAngles();
    Vec3 scale = t.LocalScale();
    const Affine local = AboutPivot(pivotPoint, offset, euler, scale, 1.0f);
    g.hitToCanvas = parent.hitToCanvas * local;
    // Most objects have no press feedback on them or above them: their drawing matrix is their
    // hit matrix, the same product of the same factors.
    if (feedback != 1.0f) {
        g.toCanvas = parent.toCanvas * AboutPivot(pivotPoint, offset, euler, scale, feedback);
    } else if (std::memcmp(parent.toCanvas.m, parent.hitToCanvas.m, sizeof parent.toCanvas.m) ==
               0) {
        g.toCanvas = g.hitToCanvas;
    } else {
        g.toCanvas = parent.toCanvas * local;
    }
    return g;
}

Canvas* UiLayout::RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // There is no early exit: the last match on the way up wins, so an enabled canvas nested
        // in another enabled one yields the outer one.
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    }
    return root;
}

std::optional<UiGeometry> UiLayout::For(const SceneObject& object, Vec2 outputSize) {
    Canvas* canvas = RootCanvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o != &canvas->Owner(); o = o->Parent()) {
        chain.push_back(o);
    }
    UiGeometry g = ForCanvas(*canvas, outputSize);
    // The chain was gathered from the object upwards, without the canvas's owner, so it is
    // replayed backwards to handle each parent before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) g = ForChild(g, **it);
    return g;
}

}  // namespace vyr
