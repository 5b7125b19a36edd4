#pragma once

namespace vyr {

/// Surface of a 2D body: Coulomb friction (0 = ice) and bounciness (0 = no bounce, 1 = a
/// perfectly elastic bounce).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace vyr
