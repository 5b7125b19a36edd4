/*
 * Detects transform changes by hashing and converts between 3D transforms and 2D poses. A stamp is
 * built from the root down, so an object's stamp can be derived from its parent's; the two caching
 * classes use this to avoid repeated work for siblings.
 */
#include "platform/physics/TransformStamp.h"

#include <bit>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace vyr::physics_detail {

namespace {

constexpr std::uint64_t FNV_OFFSET = 1469598103934665603ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

// Depends on order, so the same values met in another sequence give a different hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * FNV_PRIME;
}

std::uint64_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

}  // namespace

// Recurses to the root first. A root costs one step, an object three levels down four.
std::uint64_t PoseStamp(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return PoseStampOver(parent ? PoseStamp(*parent) : FNV_OFFSET, object);
}

std::uint64_t PoseStampOver(std::uint64_t parentStamp, const SceneObject& object) {
    return Mix(Mix(parentStamp, reinterpret_cast<std::uintptr_t>(&object)),
               object.transform.Version());
}

std::uint64_t ParentStamps::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return PoseStampOver(FNV_OFFSET, object);
    // The kept stamp is not checked again, so an instance must not outlive a pass in which
    // transforms stay still.
    if (parent != m_Parent) {
        m_Parent = parent;
        m_Stamp = PoseStamp(*parent);
    }
    return PoseStampOver(m_Stamp, object);
}

std::uint64_t ShapeStamp(const SceneObject& collider, const SceneObject& bodyObject) {
    std::uint64_t hash = FNV_OFFSET;
    // Goes on past the body's object up to the root, so changes to the body's parents count as
    // well.
    for (const SceneObject* o = &collider; o; o = o->Parent()) {
        hash = Mix(hash, reinterpret_cast<std::uintptr_t>(o));
        if (o == &bodyObject) {
            Vec3 s = o->transform.LocalScale();
            Vec3 e = o->transform.LocalEulerAngles();
            hash = Mix(Mix(Mix(hash, Bits(s.x)), Bits(s.y)), Bits(s.z));
            hash = Mix(Mix(hash, Bits(e.x)), Bits(e.y));
        } else {
            hash = Mix(hash, o->transform.Version());
        }
    }
    return hash;
}

Pose2D WorldPose(const SceneObject& object) {
    Vec3 p = object.transform.Position();
    return {{p.x, p.y}, object.transform.EulerAngles().z};
}

}  // namespace vyr::physics_detail

namespace vyr::physics_detail {

// Examples: -90 gives 270 and 725 gives 5. A tiny negative such as -0.000001 rounds to exactly 360
// after the addition, which the last line turns into 0.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

std::uint64_t PoseWriter::Write(SceneObject& object, Vec2 position, float degrees) {
    Transform& t = object.transform;
    const Vec3 local = t.LocalPosition();
    const Vec3 euler = t.LocalEulerAngles();
    const SceneObject* parent = object.Parent();
    if (!parent) {
        t.SetLocalPosition({position.x, position.y, local.z});
        t.SetLocalEulerAngles({euler.x, euler.y, WrapDegrees(degrees)});
        return PoseStampOver(FNV_OFFSET, object);
    }
    // Hashed anew on each call, because an earlier write may have moved this parent, for instance
    // when it is a body itself. The matrices are rebuilt only if the stamp differs.
    const std::uint64_t stamp = PoseStamp(*parent);
    if (parent != m_Parent || stamp != m_ParentStamp) {
        m_Parent = parent;
        m_ParentStamp = stamp;
        m_ParentWorld = parent->transform.WorldMatrix();
        m_ParentInverse = m_ParentWorld.Inverse();
        m_ParentDegrees = parent->transform.EulerAngles().z;
    }
    // The object's present depth in the world, needed so that going back through the inverse
    // changes x and y without shifting it in depth.
    const float worldZ = m_ParentWorld.Apply(local).z;
    t.SetLocalPosition(m_ParentInverse.Apply({position.x, position.y, worldZ}));
    // Under a parent turned by 90 degrees, a world angle of 30 becomes -60, stored as 300.
    t.SetLocalEulerAngles({euler.x, euler.y, WrapDegrees(degrees - m_ParentDegrees)});
    return PoseStampOver(m_ParentStamp, object);
}

}  // namespace vyr::physics_detail
