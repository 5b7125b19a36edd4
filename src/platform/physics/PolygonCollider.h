#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace vyr {

/// A filled polygon through `Points()` (local units, offset added, either winding). Concave
/// outlines are split into convex pieces; an outline that crosses itself is logged and stands
/// in as its convex hull.
class PolygonCollider : public Collider {
public:
    PolygonCollider();
    explicit PolygonCollider(std::vector<Vec2> points);

    const std::vector<Vec2>& Points() const { return m_Points; }
    /// Needs at least three finite points; otherwise refused with a warning.
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const physics_detail::ShapeFrame& frame,
                     std::vector<physics_detail::ShapeDef>& out) const override;

private:
    void Split();

    std::vector<Vec2> m_Points;
    std::vector<std::vector<Vec2>> m_Pieces;  ///< convex pieces in local units, offset added
};

}  // namespace vyr
