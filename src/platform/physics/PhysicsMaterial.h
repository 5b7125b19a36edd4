#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vyr {

/// How a surface responds to contact: friction (0 is ice, usual values up to about 1) and
/// bounciness (0 keeps no speed along the normal, 1 keeps it all). Shared between bodies and
/// colliders through `std::shared_ptr`; a change reaches every user at the next physics step.
/// Where two surfaces touch, friction mixes as the square root of the product and bounciness
/// as the larger of the two.
class PhysicsMaterial {
public:
    static constexpr float DEFAULT_FRICTION = 0.4f;
    static constexpr float DEFAULT_BOUNCINESS = 0.0f;

    explicit PhysicsMaterial(std::string name = "Default", float friction = DEFAULT_FRICTION,
                             float bounciness = DEFAULT_BOUNCINESS);

    /// A new shared material (the usual way to make one).
    static std::shared_ptr<PhysicsMaterial> Create(std::string name, float friction,
                                                   float bounciness);

    const std::string& Name() const { return m_Name; }
    float Friction() const { return m_Friction; }
    float Bounciness() const { return m_Bounciness; }
    /// A negative or non-finite value is refused with a warning (the value stays).
    void SetFriction(float friction);
    /// A value outside 0 to 1 or non-finite is refused with a warning (the value stays).
    void SetBounciness(float bounciness);

    /// Bumps on every change, so colliders can notice it cheaply.
    unsigned Version() const { return m_Version; }
    /// Bumps on every change of any material, so a world can tell that none changed.
    static std::uint64_t Changes() { return s_Changes; }

private:
    static inline std::uint64_t s_Changes = 0;
    std::string m_Name;
    float m_Friction = DEFAULT_FRICTION;
    float m_Bounciness = DEFAULT_BOUNCINESS;
    unsigned m_Version = 0;
};

}  // namespace vyr
