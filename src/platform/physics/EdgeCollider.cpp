/*
 * Keeps a line of at least two finite points and turns each neighbouring pair into a two-sided
 * Box2D edge. The constructor and the setter share one check, so building relies on it and a
 * refused list leaves the earlier line in place.
 */
#include "platform/physics/EdgeCollider.h"

#include <algorithm>

#include <box2d/b2_common.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

bool Valid(const std::vector<Vec2>& points) {
    return points.size() >= 2 &&
           std::all_of(points.begin(), points.end(), [](Vec2 p) { return p.IsFinite(); });
}

}  // namespace

EdgeCollider::EdgeCollider() : m_Points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

// Delegates first, so a refused list still leaves the default segment from (-0.5, 0) to (0.5, 0).
EdgeCollider::EdgeCollider(std::vector<Vec2> points) : EdgeCollider() {
    if (!Valid(points)) {
        Log::Warning("EdgeCollider: refused points (needs at least two finite points)");
        return;
    }
    m_Points = std::move(points);
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    if (!Valid(points)) {
        Log::Warning("EdgeCollider: refused points for '" + Owner().Name() +
                     "' (needs at least two finite points)");
        return;
    }
    m_Points = std::move(points);
    ShapeChanged();
}

void EdgeCollider::BuildShapes(const physics_detail::ShapeFrame& frame,
                               std::vector<physics_detail::ShapeDef>& out) const {
    // Three points give two edges, 0 to 1 and 1 to 2; the line is not closed.
    for (std::size_t i = 0; i + 1 < m_Points.size(); ++i) {
        const b2Vec2 a = frame.Apply(m_Points[i] + Offset());
        const b2Vec2 b = frame.Apply(m_Points[i + 1] + Offset());
        // Measured after the frame is applied, so the limit concerns the length Box2D would get.
        if ((b - a).Length() <= b2_linearSlop) continue;  // too short to collide with
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        out.emplace_back(edge);
    }
}

}  // namespace vyr
