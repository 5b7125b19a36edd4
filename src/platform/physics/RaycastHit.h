#pragma once

#include "platform/core/Vec2.h"

namespace vyr {

class Collider;
class RigidBody;
class SceneObject;

/// One collider met by a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;      ///< the collider's body, null for a fixed shape
    SceneObject* object = nullptr;  ///< the body's object, else the collider's own
    Vec2 point{};                   ///< where the ray meets the collider, world units
    Vec2 normal{};                  ///< the surface normal there (against the ray at the start)
    float distance = 0.0f;          ///< from the ray's origin, world units (0: starts inside)
};

}  // namespace vyr
