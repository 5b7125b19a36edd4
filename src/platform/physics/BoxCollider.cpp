/*
 * Keeps a box's local size and turns it into a four-cornered Box2D polygon when shapes are built.
 * Sizes pass one check on both ways in, so the stored size is finite and not negative; zero is
 * accepted.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

bool Valid(Vec2 size) {
    return size.IsFinite() && size.x >= 0.0f && size.y >= 0.0f;
}

}  // namespace

// An invalid size becomes 1 by 1 here, whereas SetSize keeps the previous one.
BoxCollider::BoxCollider(Vec2 size) : m_Size(Valid(size) ? size : Vec2{1.0f, 1.0f}) {}

void BoxCollider::SetSize(Vec2 size) {
    if (!Valid(size)) {
        Log::Warning("BoxCollider: refused a negative or non-finite size for '" + Owner().Name() +
                     "'");
        return;
    }
    m_Size = size;
    ShapeChanged();
}

Vec2 BoxCollider::WorldSize() const {
    // A mirrored object has a negative scale, hence fabs: size (2, 1) at scale (-3, 2) gives (6,
    // 2).
    Vec3 s = Owner().transform.LossyScale();
    return {m_Size.x * std::fabs(s.x), m_Size.y * std::fabs(s.y)};
}

void BoxCollider::BuildShapes(const physics_detail::ShapeFrame& frame,
                              std::vector<physics_detail::ShapeDef>& out) const {
    const Vec2 h = m_Size * 0.5f;
    const Vec2 o = Offset();
    // The corners run around the box in order. Size (2, 1) with offset (1, 0) gives x from 0 to 2
    // and y from -0.5 to 0.5 before the frame is applied.
    const b2Vec2 corners[4] = {
        frame.Apply({o.x - h.x, o.y - h.y}), frame.Apply({o.x + h.x, o.y - h.y}),
        frame.Apply({o.x + h.x, o.y + h.y}), frame.Apply({o.x - h.x, o.y + h.y})};
    b2PolygonShape box;
    if (physics_detail::MakePolygon(corners, 4, box)) out.emplace_back(box);
}

}  // namespace vyr
