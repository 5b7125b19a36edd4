/*
 * Keeps a polygon outline together with its split into convex pieces, because a Box2D polygon must
 * be convex. The pieces are made when points are accepted, not when shapes are built, so building
 * only moves ready pieces into the body's frame. Refused points leave the previous outline and
 * pieces in place.
 */
#include "platform/physics/PolygonCollider.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

bool Valid(const std::vector<Vec2>& points) {
    return points.size() >= 3 &&
           std::all_of(points.begin(), points.end(), [](Vec2 p) { return p.IsFinite(); });
}

}  // namespace

PolygonCollider::PolygonCollider()
    : m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {
    physics_detail::SplitIntoConvex(m_Points, m_Pieces);
}

// Delegates to the default constructor first, so refused points leave the unit square, already
// split, rather than an empty collider.
PolygonCollider::PolygonCollider(std::vector<Vec2> points) : PolygonCollider() {
    if (!Valid(points)) {
        Log::Warning("PolygonCollider: refused points (needs at least three finite points)");
        return;
    }
    m_Points = std::move(points);
    if (!physics_detail::SplitIntoConvex(m_Points, m_Pieces)) {
        Log::Warning(
            "PolygonCollider: an outline crosses itself or is degenerate; its convex "
            "hull stands in");
    }
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    if (!Valid(points)) {
        Log::Warning("PolygonCollider: refused points for '" + Owner().Name() +
                     "' (needs at least three finite points)");
        return;
    }
    m_Points = std::move(points);
    // Must run before ShapeChanged, or shapes rebuilt from m_Pieces would still show the old
    // outline.
    Split();
    ShapeChanged();
}

void PolygonCollider::Split() {
    if (!physics_detail::SplitIntoConvex(m_Points, m_Pieces)) {
        Log::Warning("PolygonCollider: the outline of '" + Owner().Name() +
                     "' crosses itself or is degenerate; its convex hull stands in");
    }
}

void PolygonCollider::BuildShapes(const physics_detail::ShapeFrame& frame,
                                  std::vector<physics_detail::ShapeDef>& out) const {
    // Room for one piece at a time: no piece may have more than b2_maxPolygonVertices points.
    b2Vec2 points[b2_maxPolygonVertices];
    for (const auto& piece : m_Pieces) {
        const int count = static_cast<int>(piece.size());
        for (int i = 0; i < count; ++i)
            points[i] = frame.Apply(piece[static_cast<std::size_t>(i)] + Offset());
        b2PolygonShape polygon;
        // A piece that MakePolygon turns down is left out; the others still count.
        if (physics_detail::MakePolygon(points, count, polygon)) out.emplace_back(polygon);
    }
}

}  // namespace vyr
