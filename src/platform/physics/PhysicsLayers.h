#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vyr {

/// A set of physics layers, one bit per layer (bit i is layer i).
using LayerMask = std::uint32_t;

/// Every layer: the default mask of the queries.
inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

/// The 32 physics layers of the process: their names and which pairs collide. A collider is on
/// the layer of its scene object (`SceneObject::Layer()`). Layer 0 is "Default"; the others are
/// unnamed until named. Every pair collides until told to ignore each other. Process-wide state,
/// main thread only; changes reach every physics world at its next step.
class PhysicsLayers {
public:
    static constexpr int COUNT = 32;

    /// The name of a layer; empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// Names a layer. Refused with an error log (returns false) for an index outside 0 to 31,
    /// an empty name, or a name another layer already has.
    static bool SetLayerName(int layer, std::string name);

    /// The mask of the named layers; an unknown name is logged as a warning and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// The mask of one layer index; an index outside 0 to 31 gives an empty mask.
    static LayerMask MaskOf(int layer);

    /// Makes two layers pass through each other (or collide again). Out-of-range indices are
    /// refused with an error log. Touching pairs that now ignore each other end at the next step.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Whether colliders of the two layers collide; out-of-range indices never do.
    static bool Collides(int a, int b);
    /// The layers that `layer` collides with.
    static LayerMask CollisionMask(int layer);

    /// Back to the start state: only "Default" named, every pair colliding.
    static void Reset();
    /// Bumps whenever the collision matrix changes (worlds refilter their contacts then).
    static unsigned MatrixVersion();
};

}  // namespace vyr
