#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "platform/physics/ContactReports.h"

class b2Body;
struct b2BodyDef;

namespace vyr {

class Collider;
class RigidBody;
class Scene;

/// The Box2D world of one scene. It owns every Box2D body of the scene's rigid bodies and
/// colliders. It exists while the scene has at least one of them: made when the first one enters
/// (`For`), removed when the last one leaves, so a scene without physics pays nothing and the
/// scene itself needs to know nothing about physics. The frame loop steps it through
/// `Physics::FixedStep(scene)` right after the scene's fixed update. Main thread only.
class PhysicsWorld {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the scene, made on first use. Bodies and colliders call it; others use Find.
    static PhysicsWorld& For(Scene& scene);
    /// The world of the scene, or null while the scene has no physics.
    static PhysicsWorld* Find(const Scene& scene);
    /// Worlds that exist now (for checks and benchmarks).
    static std::size_t WorldCount();
    /// Bumps whenever what a query could find in any world may have changed: a body or fixed
    /// shape placed or moved, shapes made, changed or dropped, filters changed, a body switched
    /// on or off or its kind changed, a world made or removed. Never goes back to a value it had.
    static std::uint64_t Changes() { return s_Changes; }

    /// One fixed step (Time::FIXED_STEP seconds): pushes transforms that game code moved or
    /// scaled into their bodies, steps Box2D, writes the bodies' poses back into their transforms,
    /// then delivers the contact and trigger reports of the step. Handlers may create, disable
    /// and destroy bodies. The world may be removed by this call when the reports leave it empty:
    /// do not use it afterwards (`Physics::FixedStep` does this for you). Not during a report.
    void FixedStep();
    /// Pushes moved transforms into their bodies now, so queries see them before the next step.
    void SyncTransforms();

    Scene& GetScene() const { return m_Scene; }
    /// Box2D bodies of the world (rigid bodies, and one per fixed collider).
    std::size_t BodyCount() const { return static_cast<std::size_t>(m_World.GetBodyCount()); }
    /// The Box2D world, for benchmarks and tests; game code never needs it.
    b2World& Box2D() { return m_World; }
    const b2World& Box2D() const { return m_World; }

private:
    friend class Collider;
    friend class RigidBody;
    friend class Physics;

    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    /// Removes the world when nothing of it is left, unless it is stepping (then FixedStep does
    /// it at its end). Callers must not touch the world afterwards.
    static void RemoveIfEmpty(PhysicsWorld* world);
    bool Empty() const;
    void AddRigidBody(RigidBody* body);
    void RemoveRigidBody(RigidBody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    /// Wakes the dynamic bodies touching or overlapping `body` (after a fixed shape moved).
    void WakeAround(b2Body* body);
    ContactReports& Reports() { return m_Reports; }
    static void ForgetEverywhere(const Collider* collider);
    static void SetGravityEverywhere(b2Vec2 gravity);
    static void Remove(PhysicsWorld* world);

    static void NoteChange() { ++s_Changes; }
    void RefilterIfLayersChanged();
    void WriteBack();

    // Not reset with the engine, so that no cache sees a value of before the reset again.
    static inline std::uint64_t s_Changes = 0;

    Scene& m_Scene;
    b2World m_World;
    ContactReports m_Reports;
    struct BodySlot {
        RigidBody* body = nullptr;
        b2Body* box2d = nullptr;  ///< the body's own (a slot lasts only while it does)
        bool settled = false;     ///< asleep or off at the last write-back, its pose written
    };
    std::vector<BodySlot> m_Bodies;
    std::vector<Collider*> m_Colliders;
    unsigned m_LayerVersion = 0;
    /// What SyncTransforms last walked for (none yet: the first call walks).
    std::uint64_t m_SyncedWatchedVersion = ~std::uint64_t{0};
    std::uint64_t m_SyncedMaterialChanges = ~std::uint64_t{0};
    bool m_Busy = false;
};

}  // namespace vyr
