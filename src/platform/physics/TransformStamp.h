#pragma once

#include <cstdint>

#include "platform/core/Vec2.h"
#include "platform/scene/Transform.h"

namespace vyr {
class SceneObject;
}

namespace vyr::physics_detail {

/// A hash of an object's transform chain (the object and its parents: who they are and the
/// version of each transform). It changes whenever game code moves, turns or scales any of
/// them, or the object is re-parented, so bodies notice moves without being told.
std::uint64_t PoseStamp(const SceneObject& object);
/// The same, from the stamp of the object's parent (or of nothing, for a root).
std::uint64_t PoseStampOver(std::uint64_t parentStamp, const SceneObject& object);

/// PoseStamp for many objects in one pass that moves nothing: the last parent's stamp is kept,
/// since the bodies of a container usually share one.
class ParentStamps {
public:
    std::uint64_t Of(const SceneObject& object);

private:
    const SceneObject* m_Parent = nullptr;
    std::uint64_t m_Stamp = 0;
};

/// A hash of what gives a collider its shape relative to its body. The body's own object adds
/// only its scale and its x and y turns (its position and z turn are the body's pose, which
/// physics itself writes every step); every other object of the chain counts whole.
std::uint64_t ShapeStamp(const SceneObject& collider, const SceneObject& bodyObject);

/// The 2D pose of an object in the world: position (x, y) and the z turn in degrees.
struct Pose2D {
    Vec2 position{};
    float degrees = 0.0f;
};
Pose2D WorldPose(const SceneObject& object);

/// Writes 2D world poses into transforms (keeping each object's z and its x and y turns). It
/// remembers the last parent's matrices, since the bodies of a container usually share one.
class PoseWriter {
public:
    /// Returns the object's PoseStamp after the write.
    std::uint64_t Write(SceneObject& object, Vec2 position, float degrees);

private:
    const SceneObject* m_Parent = nullptr;
    std::uint64_t m_ParentStamp = 0;
    Affine m_ParentWorld;
    Affine m_ParentInverse;
    float m_ParentDegrees = 0.0f;
};

/// Degrees folded into [0, 360), as rotations read back from the engine are.
float WrapDegrees(float degrees);

}  // namespace vyr::physics_detail
