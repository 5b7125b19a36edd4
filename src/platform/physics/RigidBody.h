#pragma once

#include <memory>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

class b2Body;

namespace vyr {

namespace physics_detail {
class ParentStamps;
class PoseWriter;
}  // namespace physics_detail

class Collider;
class PhysicsWorld;

/// How a body moves: pushed by forces and contacts (Dynamic), only by its velocity or by game
/// code (Kinematic), or never (Static).
enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// A 2D rigid body on its scene object. The colliders of the object and of its children (down to
/// the next body) are its shape. The body follows the object's transform when game code moves it
/// and writes its pose (world position x, y and the z turn) back after every physics step.
/// World units are metres, time is seconds, angles are degrees. The body lives in the physics
/// world of its scene, which owns the Box2D body; it is taken out of the simulation while its
/// object is inactive or the component disabled, and comes back at the object's pose, at rest.
/// Safe to use inside physics reports. Main thread only.
class RigidBody : public Component {
public:
    RigidBody() = default;
    ~RigidBody() override;

    BodyType Type() const { return m_Type; }
    void SetType(BodyType type);

    /// A body that is not simulated keeps its velocity but neither moves, collides, reports nor
    /// shows up in queries; its object may be moved freely meanwhile.
    bool Simulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);

    /// Mass in kilograms, spread over the body's colliders by area. Default 1. A value that is
    /// not positive and finite is refused with a warning.
    float Mass() const { return m_Mass; }
    void SetMass(float kilograms);
    /// Multiplier of the world's gravity for this body (0: floats). Non-finite is refused.
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    /// Damping of the linear and angular velocity, per second (0: none). Negative or
    /// non-finite values are refused.
    float LinearDamping() const { return m_LinearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return m_AngularDamping; }
    void SetAngularDamping(float damping);
    /// A body with fixed rotation never turns.
    bool FixedRotation() const { return m_FixedRotation; }
    void SetFixedRotation(bool fixed);
    /// Whether the body may fall asleep when it rests (on by default). A sleeping body costs
    /// almost nothing; it wakes when touched, pushed or moved.
    bool SleepingAllowed() const { return m_SleepingAllowed; }
    void SetSleepingAllowed(bool allowed);
    bool IsSleeping() const;
    void WakeUp();

    /// Velocity in world units per second. A non-finite value is refused with a warning.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Turn rate in degrees per second (counter-clockwise positive). Non-finite is refused.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Adds a force (newtons) at the centre of mass, applied over the next physics step only.
    /// Several forces before a step add up. Wakes the body. Non-finite is refused.
    void AddForce(Vec2 force);
    /// As AddForce, at a world point: the body also starts to turn.
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    /// Adds a torque (newton metres, counter-clockwise positive) over the next step only.
    void AddTorque(float torque);
    /// Changes the velocity at once by impulse / mass (impulse in newton seconds). Wakes the body.
    /// Forces, torques and impulses are ignored while the body is out of the simulation (not
    /// simulated, inactive, or not yet enabled).
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);

    /// The body's world position and z turn (degrees): those of its object.
    Vec2 Position() const;
    /// Where the last step put the body (or the last push moved it), when its object has not
    /// moved since: true and `position` set without working out any world matrix. False when
    /// there is no body or game code has moved the object (read `Position()` then).
    bool SyncedPosition(Vec2& position) const;
    float Rotation() const;
    /// Teleports body and object now (not swept: nothing in between is hit). Non-finite is
    /// refused with a warning.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    /// The material of every attached collider that has none of its own; null: the default
    /// material (friction 0.4, bounciness 0).
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);

    /// The enabled colliders that make up this body now.
    const std::vector<Collider*>& AttachedColliders() const { return m_Colliders; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    b2Body* EnsureBody();
    void ReleaseBody();
    void ApplyEnabled();
    void ApplyMass();
    void Attach(Collider* collider);
    void Detach(Collider* collider);
    void PushPose();
    void PushPoseIfMoved(physics_detail::ParentStamps& stamps);
    void PullPose(physics_detail::PoseWriter& writer);

    BodyType m_Type = BodyType::Dynamic;
    bool m_Simulated = true;
    bool m_FixedRotation = false;
    bool m_SleepingAllowed = true;
    float m_Mass = 1.0f;
    float m_GravityScale = 1.0f;
    float m_LinearDamping = 0.0f;
    float m_AngularDamping = 0.05f;
    Vec2 m_Velocity{};               ///< kept while there is no Box2D body
    float m_AngularVelocity = 0.0f;  ///< radians per second, kept while there is no body
    std::shared_ptr<PhysicsMaterial> m_Material;
    std::vector<Collider*> m_Colliders;
    bool m_Active = false;  ///< between OnEnable and OnDisable

    PhysicsWorld* m_World = nullptr;
    b2Body* m_Body = nullptr;
    std::size_t m_WorldIndex = 0;
    std::uint64_t m_PoseStamp = 0;
    bool m_PoseChanged = false;  ///< game code moved the object (or a parent) before this step
    Vec2 m_LastPosition{};       ///< the last pose synced either way (a safe place to go back to)
    float m_LastAngle = 0.0f;    ///< radians
};

}  // namespace vyr
