/*
 * Keeps the pose and motion of a scene object in step with a Box2D body. Settings and velocities
 * also live in fields, so they can be set before a body exists; EnsureBody copies them into a new
 * body, and ReleaseBody saves the velocities back. In a fixed step, PushPoseIfMoved carries moves
 * by game code into Box2D beforehand and PullPose writes the result to the transform afterwards,
 * with the pose stamp telling the two apart. Disabling switches the body off but keeps it and its
 * colliders; destroying releases it.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include <box2d/b2_body.h>

#include "platform/core/Log.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TransformStamp.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

using physics_detail::DEG_TO_RAD;
using physics_detail::RAD_TO_DEG;
using physics_detail::ToB2;
using physics_detail::ToVec2;

namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            // Leaves the switch, so a value outside the enumerators also ends up dynamic.
            break;
    }
    return b2_dynamicBody;
}

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

RigidBody::~RigidBody() {
    if (m_Body) ReleaseBody();
}

// Makes the body on first need and returns the same one afterwards. It starts switched off, at the
// object's current world pose.
b2Body* RigidBody::EnsureBody() {
    if (m_Body) return m_Body;
    m_World = &PhysicsWorld::For(GetScene());
    const physics_detail::Pose2D pose = physics_detail::WorldPose(Owner());
    b2BodyDef def;
    def.type = ToB2(m_Type);
    def.position = ToB2(pose.position);
    def.angle = pose.degrees * DEG_TO_RAD;
    def.linearVelocity = ToB2(m_Velocity);
    def.angularVelocity = m_AngularVelocity;
    def.linearDamping = m_LinearDamping;
    def.angularDamping = m_AngularDamping;
    def.allowSleep = m_SleepingAllowed;
    def.fixedRotation = m_FixedRotation;
    def.gravityScale = m_GravityScale;
    def.enabled = false;  // ApplyEnabled decides once the component runs
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_Body = m_World->CreateBody(def);
    // Must follow the assignment of m_Body, because AddRigidBody copies that pointer into the
    // world's slot.
    m_World->AddRigidBody(this);
    // Records the pose just used, so the next sync does not take the new body for one that was
    // moved.
    m_PoseStamp = physics_detail::PoseStamp(Owner());
    m_LastPosition = pose.position;
    m_LastAngle = def.angle;
    ApplyMass();
    return m_Body;
}

// Takes the body out of its world in a fixed order: colliders off, velocities saved, slot removed,
// body destroyed, colliders rehomed, world dropped if empty. Needs a non-null m_Body; callers
// check it.
void RigidBody::ReleaseBody() {
    // Colliders leave first, while whole, so their contacts end with proper reports.
    std::vector<Collider*> colliders = m_Colliders;
    // Walks the copy, since RigidBody::Detach erases from m_Colliders and would upset a loop over
    // it.
    for (Collider* c : colliders) c->Detach();
    m_Colliders.clear();
    // Must be read before the body is destroyed; a later EnsureBody starts from these values.
    m_Velocity = ToVec2(m_Body->GetLinearVelocity());
    m_AngularVelocity = m_Body->GetAngularVelocity();
    PhysicsWorld* world = m_World;
    b2Body* body = m_Body;
    m_World = nullptr;
    m_Body = nullptr;
    // The slot goes before the body, as it holds a raw pointer to it.
    world->RemoveRigidBody(this);
    world->DestroyBody(body);
    // Colliders that stay enabled find their new home: a body further up, or a fixed shape.
    for (Collider* c : colliders) {
        if (c->m_Active) c->Attach();
    }
    // Comes last, because it may delete the world, and after the colliders were attached again,
    // because one of them may still need that world.
    PhysicsWorld::RemoveIfEmpty(world);
}

void RigidBody::Attach(Collider* collider) {
    m_Colliders.push_back(collider);
}

void RigidBody::Detach(Collider* collider) {
    std::erase(m_Colliders, collider);
}

// Brings the body's on/off state in line with the component: on needs both m_Active and
// m_Simulated. Does nothing when the state already matches, so callers may repeat it freely.
void RigidBody::ApplyEnabled() {
    if (!m_Body) return;
    const bool on = m_Active && m_Simulated;
    if (m_Body->IsEnabled() == on) return;
    PhysicsWorld::NoteChange();
    if (on) PushPose();  // appear where the object is now, not where the body was left
    if (!on) {
        for (Collider* c : m_Colliders) c->m_InWorld = false;  // out before its contacts end
    }
    m_Body->SetEnabled(on);
    for (Collider* c : m_Colliders) c->RefreshState();
}

// Scales Box2D's mass and inertia to the total m_Mass. Must run again after whatever makes Box2D
// recompute mass from the fixtures.
void RigidBody::ApplyMass() {
    if (!m_Body || m_Type != BodyType::Dynamic) return;
    // Box2D derives mass from density and area; keep the area split but set the total.
    m_Body->ResetMassData();
    b2MassData data;
    m_Body->GetMassData(&data);
    const float centreSq = b2Dot(data.center, data.center);
    // Without fixture mass there is nothing to scale; 0 avoids a division by zero.
    const float ratio = data.mass > 0.0f ? m_Mass / data.mass : 0.0f;
    const float inertiaAtCentre = data.I - data.mass * centreSq;
    data.I = inertiaAtCentre * ratio + m_Mass * centreSq;
    data.mass = m_Mass;
    m_Body->SetMassData(&data);
}

// Teleports the body to the object's world pose. Stamp and last pose are renewed too, so the next
// sync does not push again and PullPose sees no movement until Box2D makes some.
void RigidBody::PushPose() {
    if (!m_Body) return;
    const physics_detail::Pose2D pose = physics_detail::WorldPose(Owner());
    const float angle = pose.degrees * DEG_TO_RAD;
    PhysicsWorld::NoteChange();
    m_Body->SetTransform(ToB2(pose.position), angle);
    m_PoseStamp = physics_detail::PoseStamp(Owner());
    m_LastPosition = pose.position;
    m_LastAngle = angle;
    if (m_Type == BodyType::Dynamic) {
        m_Body->SetAwake(true);  // a sleeping body moved into the air must fall
    } else if (m_Body->IsEnabled()) {
        m_World->WakeAround(m_Body);
    }
}

void RigidBody::PushPoseIfMoved(physics_detail::ParentStamps& stamps) {
    // The flag stays up while the colliders sync; SyncTransforms clears it once they are done.
    m_PoseChanged = m_Body && stamps.Of(Owner()) != m_PoseStamp;
    if (m_PoseChanged) PushPose();
}

// Writes the pose Box2D reached into the transform. Static and switched-off bodies are skipped, as
// the step does not move them.
void RigidBody::PullPose(physics_detail::PoseWriter& writer) {
    if (!m_Body || m_Type == BodyType::Static || !m_Body->IsEnabled()) return;
    const b2Vec2 p = m_Body->GetPosition();
    const float angle = m_Body->GetAngle();
    // An exact comparison is enough, since both sides are the same stored floats. NaN equals
    // nothing, so a NaN position or angle gets past this line to the check below.
    if (p.x == m_LastPosition.x && p.y == m_LastPosition.y && angle == m_LastAngle) return;
    PhysicsWorld::NoteChange();
    if (!p.IsValid() || !Finite(angle) || !m_Body->GetLinearVelocity().IsValid() ||
        !Finite(m_Body->GetAngularVelocity())) {
        Log::Error("RigidBody: the body of '" + Owner().Name() +
                   "' reached a non-finite state; it is put back at its last place, at rest");
        // The last pose was never overwritten with the bad one, and the transform still holds it.
        m_Body->SetTransform(ToB2(m_LastPosition), m_LastAngle);
        m_Body->SetLinearVelocity(b2Vec2_zero);
        m_Body->SetAngularVelocity(0.0f);
        return;
    }
    // Keeping the stamp of our own write stops the next sync from reading it as a move by game
    // code. The transform gets degrees, while m_LastAngle stays in radians for the comparison
    // above.
    m_PoseStamp = writer.Write(Owner(), ToVec2(p), angle * RAD_TO_DEG);
    m_LastPosition = ToVec2(p);
    m_LastAngle = angle;
}

void RigidBody::OnEnable() {
    m_Active = true;
    EnsureBody();
    // Colliders already running below (enabled before this body) join it now.
    for (Collider* c : Owner().GetComponentsInChildren<Collider>(false)) {
        // A collider that ResolveBody assigns to another body is left there.
        if (c->m_Active && c->m_Body != this && c->ResolveBody() == this) c->Reattach();
    }
    // Runs after the colliders joined, so that RefreshState reaches them as well.
    ApplyEnabled();
}

void RigidBody::OnDisable() {
    m_Active = false;
    ApplyEnabled();
    // Back at rest when it comes back, like a fresh object.
    m_Velocity = {};
    m_AngularVelocity = 0.0f;
    if (m_Body) {
        // The body needs clearing too, because ReleaseBody would copy its old velocity back into
        // the fields.
        m_Body->SetLinearVelocity(b2Vec2_zero);
        m_Body->SetAngularVelocity(0.0f);
    }
}

void RigidBody::OnDestroy() {
    // ReleaseBody nulls m_Body, so the destructor does not release a second time.
    if (m_Body) ReleaseBody();
}

void RigidBody::SetType(BodyType type) {
    if (m_Type == type) return;
    m_Type = type;
    if (!m_Body) return;
    PhysicsWorld::NoteChange();
    m_Body->SetType(ToB2(type));
    // Box2D's SetType recomputes the mass from the fixtures, which would lose the chosen total.
    ApplyMass();
}

void RigidBody::SetSimulated(bool simulated) {
    m_Simulated = simulated;
    ApplyEnabled();
}

void RigidBody::SetMass(float kilograms) {
    if (!Finite(kilograms) || kilograms <= 0.0f) {
        Log::Warning("RigidBody: refused mass " + std::to_string(kilograms) + " for '" +
                     Owner().Name() + "' (must be positive and finite)");
        return;
    }
    m_Mass = kilograms;
    ApplyMass();
}

void RigidBody::SetGravityScale(float scale) {
    if (!Finite(scale)) {
        Log::Warning("RigidBody: refused a non-finite gravity scale for '" + Owner().Name() + "'");
        return;
    }
    m_GravityScale = scale;
    if (m_Body) {
        m_Body->SetGravityScale(scale);
        // Box2D does not apply gravity to a sleeping body, so it would hang there despite the new
        // scale.
        m_Body->SetAwake(true);
    }
}

void RigidBody::SetLinearDamping(float damping) {
    if (!Finite(damping) || damping < 0.0f) {
        Log::Warning("RigidBody: refused linear damping for '" + Owner().Name() + "'");
        return;
    }
    m_LinearDamping = damping;
    if (m_Body) m_Body->SetLinearDamping(damping);
}

void RigidBody::SetAngularDamping(float damping) {
    if (!Finite(damping) || damping < 0.0f) {
        Log::Warning("RigidBody: refused angular damping for '" + Owner().Name() + "'");
        return;
    }
    m_AngularDamping = damping;
    if (m_Body) m_Body->SetAngularDamping(damping);
}

void RigidBody::SetFixedRotation(bool fixed) {
    m_FixedRotation = fixed;
    if (!m_Body) return;
    m_Body->SetFixedRotation(fixed);
    // SetFixedRotation also resets the mass data in Box2D.
    ApplyMass();
}

void RigidBody::SetSleepingAllowed(bool allowed) {
    m_SleepingAllowed = allowed;
    if (m_Body) m_Body->SetSleepingAllowed(allowed);
}

bool RigidBody::IsSleeping() const {
    return m_Body && m_Body->IsEnabled() && !m_Body->IsAwake();
}

void RigidBody::WakeUp() {
    if (m_Body) m_Body->SetAwake(true);
}

// With a body, Box2D's value counts, since steps change it without touching m_Velocity.
Vec2 RigidBody::Velocity() const {
    return m_Body ? ToVec2(m_Body->GetLinearVelocity()) : m_Velocity;
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (!velocity.IsFinite()) {
        Log::Warning("RigidBody: refused a non-finite velocity for '" + Owner().Name() + "'");
        return;
    }
    m_Velocity = velocity;
    if (m_Body) m_Body->SetLinearVelocity(ToB2(velocity));
}

float RigidBody::AngularVelocity() const {
    return (m_Body ? m_Body->GetAngularVelocity() : m_AngularVelocity) * RAD_TO_DEG;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (!Finite(degreesPerSecond)) {
        Log::Warning("RigidBody: refused a non-finite angular velocity for '" + Owner().Name() +
                     "'");
        return;
    }
    // Stored in radians per second, as Box2D wants it: 180 degrees becomes about 3.14. The getter
    // converts back.
    m_AngularVelocity = degreesPerSecond * DEG_TO_RAD;
    if (m_Body) m_Body->SetAngularVelocity(m_AngularVelocity);
}

void RigidBody::AddForce(Vec2 force) {
    if (!force.IsFinite()) {
        Log::Warning("RigidBody: refused a non-finite force for '" + Owner().Name() + "'");
        return;
    }
    // Without a running body the force is dropped, not kept for later. The true wakes a sleeping
    // body.
    if (m_Body && m_Body->IsEnabled()) m_Body->ApplyForceToCenter(ToB2(force), true);
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (!force.IsFinite() || !worldPoint.IsFinite()) {
        Log::Warning("RigidBody: refused a non-finite force for '" + Owner().Name() + "'");
        return;
    }
    if (m_Body && m_Body->IsEnabled()) m_Body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void RigidBody::AddTorque(float torque) {
    if (!Finite(torque)) {
        Log::Warning("RigidBody: refused a non-finite torque for '" + Owner().Name() + "'");
        return;
    }
    if (m_Body && m_Body->IsEnabled()) m_Body->ApplyTorque(torque, true);
}

// Changes the velocity at once, unlike a force, which acts over the next step: an impulse of 6 on
// a dynamic body of mass 2 adds 3 to its speed.
void RigidBody::AddImpulse(Vec2 impulse) {
    if (!impulse.IsFinite()) {
        Log::Warning("RigidBody: refused a non-finite impulse for '" + Owner().Name() + "'");
        return;
    }
    if (m_Body && m_Body->IsEnabled()) m_Body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void RigidBody::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    if (!impulse.IsFinite() || !worldPoint.IsFinite()) {
        Log::Warning("RigidBody: refused a non-finite impulse for '" + Owner().Name() + "'");
        return;
    }
    if (m_Body && m_Body->IsEnabled()) {
        m_Body->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
    }
}

// Reads the transform, not Box2D, so a move by game code shows before it is synced.
Vec2 RigidBody::Position() const {
    return physics_detail::WorldPose(Owner()).position;
}

// Gives the last exchanged position without working out the world pose. Returns false and leaves
// the argument untouched when there is no body or the object's stamp has changed since.
bool RigidBody::SyncedPosition(Vec2& position) const {
    if (!m_Body || physics_detail::PoseStamp(Owner()) != m_PoseStamp) return false;
    position = m_LastPosition;
    return true;
}

float RigidBody::Rotation() const {
    return physics_detail::WorldPose(Owner()).degrees;
}

void RigidBody::SetPosition(Vec2 position) {
    if (!position.IsFinite()) {
        Log::Warning("RigidBody: refused a non-finite position for '" + Owner().Name() + "'");
        return;
    }
    Vec3 p = Owner().transform.Position();
    // Keeps z, which the 2D physics does not use.
    Owner().transform.SetPosition({position.x, position.y, p.z});
    // Pushes at once, so queries find the body at its new place without waiting for a sync.
    PushPose();
}

void RigidBody::SetRotation(float degrees) {
    if (!Finite(degrees)) {
        Log::Warning("RigidBody: refused a non-finite rotation for '" + Owner().Name() + "'");
        return;
    }
    Vec3 e = Owner().transform.EulerAngles();
    Owner().transform.SetEulerAngles({e.x, e.y, degrees});
    PushPose();
}

void RigidBody::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    m_Material = std::move(material);
    for (Collider* c : m_Colliders) c->SyncMaterial(true);
}

}  // namespace vyr
