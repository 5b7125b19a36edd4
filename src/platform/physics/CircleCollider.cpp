/*
 * Keeps a circle's local radius and turns it into a Box2D circle when shapes are built. The stored
 * radius is finite and not negative: the constructor replaces a bad one with 0.5, and SetRadius
 * keeps the old one.
 */
#include "platform/physics/CircleCollider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

CircleCollider::CircleCollider(float radius) : m_Radius(radius) {
    if (!std::isfinite(radius) || radius < 0.0f) m_Radius = 0.5f;
}

void CircleCollider::SetRadius(float radius) {
    // NaN < 0 is false, so the sign test alone would let NaN through.
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("CircleCollider: refused radius " + std::to_string(radius) + " for '" +
                     Owner().Name() + "'");
        return;
    }
    m_Radius = radius;
    ShapeChanged();
}

Vec2 CircleCollider::WorldCenter() const {
    Vec3 p = Owner().transform.TransformPoint({Offset().x, Offset().y, 0.0f});
    return {p.x, p.y};
}

void CircleCollider::BuildShapes(const physics_detail::ShapeFrame& frame,
                                 std::vector<physics_detail::ShapeDef>& out) const {
    b2CircleShape circle;
    circle.m_p = frame.Apply(Offset());
    // A circle has just one radius, so it takes a single scale factor: 0.5 at a radiusScale of 3
    // gives 1.5.
    circle.m_radius = m_Radius * frame.radiusScale;
    out.emplace_back(circle);
}

}  // namespace vyr
