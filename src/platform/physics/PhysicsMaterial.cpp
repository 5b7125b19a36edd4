/*
 * Checks and stores the friction and bounciness of a surface. An accepted value raises the
 * material's own version and the process-wide change count, which PhysicsWorld::SyncTransforms
 * compares to decide whether to walk its colliders. A refused value leaves both counters alone.
 */
#include "platform/physics/PhysicsMaterial.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vyr {

// Goes through the setters, so a refused argument leaves the default in place: friction -1 gives
// 0.4.
PhysicsMaterial::PhysicsMaterial(std::string name, float friction, float bounciness)
    : m_Name(std::move(name)) {
    SetFriction(friction);
    SetBounciness(bounciness);
}

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Create(std::string name, float friction,
                                                         float bounciness) {
    return std::make_shared<PhysicsMaterial>(std::move(name), friction, bounciness);
}

void PhysicsMaterial::SetFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0.0f) {
        Log::Warning("PhysicsMaterial '" + m_Name + "': refused friction " +
                     std::to_string(friction) + " (must be finite and not negative)");
        return;
    }
    // Setting the value it already has still counts as a change.
    m_Friction = friction;
    ++m_Version;
    ++s_Changes;
}

void PhysicsMaterial::SetBounciness(float bounciness) {
    if (!std::isfinite(bounciness) || bounciness < 0.0f || bounciness > 1.0f) {
        Log::Warning("PhysicsMaterial '" + m_Name + "': refused bounciness " +
                     std::to_string(bounciness) + " (must be within 0 to 1)");
        return;
    }
    m_Bounciness = bounciness;
    ++m_Version;
    ++s_Changes;
}

}  // namespace vyr
