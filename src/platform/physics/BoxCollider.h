#pragma once

#include "platform/physics/Collider.h"

namespace vyr {

/// A box collider: a rectangle of `Size()` (local units, full width and height) around the
/// offset, scaled and turned with its object.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f});

    Vec2 Size() const { return m_Size; }
    /// A negative or non-finite size is refused with a warning.
    void SetSize(Vec2 size);
    /// Full width and height in world units (the size times the object's world scale).
    Vec2 WorldSize() const;

protected:
    void BuildShapes(const physics_detail::ShapeFrame& frame,
                     std::vector<physics_detail::ShapeDef>& out) const override;

private:
    Vec2 m_Size;
};

}  // namespace vyr
