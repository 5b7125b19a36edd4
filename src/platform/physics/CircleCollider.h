#pragma once

#include "platform/physics/Collider.h"

namespace vyr {

/// A circle collider. Its radius is given in the object's local units and grows with the larger
/// of the object's world x and y scales; `WorldRadius()` is the size the world sees.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f);

    /// Local radius (before scale).
    float Radius() const { return m_Radius; }
    /// A negative or non-finite radius is refused with a warning.
    void SetRadius(float radius);
    /// Radius in world units: Radius() times the object's scale.
    float WorldRadius() const { return m_Radius * RadiusScale(); }
    /// World position of the centre (the object's position plus the scaled, turned offset).
    Vec2 WorldCenter() const;

protected:
    void BuildShapes(const physics_detail::ShapeFrame& frame,
                     std::vector<physics_detail::ShapeDef>& out) const override;

private:
    float m_Radius;
};

}  // namespace vyr
