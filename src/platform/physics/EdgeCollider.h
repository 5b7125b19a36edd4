#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace vyr {

/// A line of connected segments through `Points()` (local units, offset added), solid from
/// both sides; it has no inside, so point queries never find it. Usually a fixed shape.
class EdgeCollider : public Collider {
public:
    EdgeCollider();
    explicit EdgeCollider(std::vector<Vec2> points);

    const std::vector<Vec2>& Points() const { return m_Points; }
    /// Needs at least two finite points; otherwise refused with a warning.
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const physics_detail::ShapeFrame& frame,
                     std::vector<physics_detail::ShapeDef>& out) const override;

private:
    std::vector<Vec2> m_Points;
};

}  // namespace vyr
