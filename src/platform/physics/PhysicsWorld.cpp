#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TransformStamp.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// The unique_ptr elements keep each world at a fixed address while the vector grows or shrinks, so
// pointers from Find stay good until that world is removed.
std::vector<std::unique_ptr<PhysicsWorld>>& Registry() {
    // Never destroyed: a scene that outlives static destruction must still find its world.
    static auto* worlds = new std::vector<std::unique_ptr<PhysicsWorld>>();
    return *worlds;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : m_Scene(scene), m_World(physics_detail::ToB2(Physics::Gravity())) {
    m_World.SetContactListener(&m_Reports);
    m_World.SetContactFilter(&m_Reports);
    m_LayerVersion = PhysicsLayers::MatrixVersion();
    NoteChange();
}

PhysicsWorld::~PhysicsWorld() {
    NoteChange();
    // Only reached empty (or at process exit); detach the callbacks before Box2D tears down.
    m_World.SetContactListener(nullptr);
    m_World.SetContactFilter(nullptr);
}

PhysicsWorld& PhysicsWorld::For(Scene& scene) {
    if (PhysicsWorld* world = Find(scene)) return *world;
    Registry().push_back(std::make_unique<PhysicsWorld>(scene));
    return *Registry().back();
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    for (const auto& world : Registry()) {
        if (&world->m_Scene == &scene) return world.get();
    }
    return nullptr;
}

std::size_t PhysicsWorld::WorldCount() {
    return Registry().size();
}

// Destroys the world if it is registered; any pointer or reference to it is dead afterwards.
void PhysicsWorld::Remove(PhysicsWorld* world) {
    auto& worlds = Registry();
    auto it = std::find_if(worlds.begin(), worlds.end(),
                           [world](const auto& w) { return w.get() == world; });
    if (it != worlds.end()) worlds.erase(it);
}

// Asks each world in turn, so the caller need not know whose queue mentions the collider.
void PhysicsWorld::ForgetEverywhere(const Collider* collider) {
    for (const auto& world : Registry()) {
        if (world->m_Reports.Queued() > 0) world->m_Reports.Forget(collider);
    }
}

void PhysicsWorld::SetGravityEverywhere(b2Vec2 gravity) {
    for (const auto& world : Registry()) world->m_World.SetGravity(gravity);
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
    NoteChange();
    return m_World.CreateBody(&def);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    NoteChange();
    m_World.DestroyBody(body);
}

// Box2D's own count is included, so a body made through CreateBody keeps the world alive even when
// no component is registered.
bool PhysicsWorld::Empty() const {
    return m_World.GetBodyCount() == 0 && m_Bodies.empty() && m_Colliders.empty();
}

// Null is accepted. A busy world is left alone, because FixedStep is still using it and makes the
// same check at its end.
void PhysicsWorld::RemoveIfEmpty(PhysicsWorld* world) {
    if (world && !world->m_Busy && world->Empty()) Remove(world);
}

void PhysicsWorld::AddRigidBody(RigidBody* body) {
    body->m_WorldIndex = m_Bodies.size();
    m_Bodies.push_back({body, body->m_Body});
    body->Owner().AddPoseWatcher();
}

void PhysicsWorld::RemoveRigidBody(RigidBody* body) {
    std::size_t i = body->m_WorldIndex;
    if (i >= m_Bodies.size() || m_Bodies[i].body != body) return;
    m_Bodies[i] = m_Bodies.back();
    m_Bodies[i].body->m_WorldIndex = i;
    m_Bodies.pop_back();
    body->Owner().RemovePoseWatcher();
}

void PhysicsWorld::AddCollider(Collider* collider) {
    collider->m_WorldIndex = m_Colliders.size();
    m_Colliders.push_back(collider);
    collider->Owner().AddPoseWatcher();
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    std::size_t i = collider->m_WorldIndex;
    if (i >= m_Colliders.size() || m_Colliders[i] != collider) return;
    m_Colliders[i] = m_Colliders.back();
    m_Colliders[i]->m_WorldIndex = i;
    m_Colliders.pop_back();
    collider->Owner().RemovePoseWatcher();
}

// Wakes the bodies that share a contact with this one, then the dynamic bodies whose boxes meet
// its fixtures' boxes. It must run while the body still has its fixtures and contacts, or both
// loops find nothing.
void PhysicsWorld::WakeAround(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        m_World.QueryAABB(&waker, f->GetAABB(0));
    }
}

void PhysicsWorld::RefilterIfLayersChanged() {
    if (m_LayerVersion == PhysicsLayers::MatrixVersion()) return;
    m_LayerVersion = PhysicsLayers::MatrixVersion();
    NoteChange();
    for (b2Body* b = m_World.GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
}

void PhysicsWorld::SyncTransforms() {
    // Every stamp the walks compare is made of what the watched objects' chains, their layers
    // and the materials hold: while none of them changed, the walks would find nothing.
    const std::uint64_t watched = SceneObject::WatchedChangeVersion();
    const std::uint64_t materials = PhysicsMaterial::Changes();
    if (watched == m_SyncedWatchedVersion && materials == m_SyncedMaterialChanges) return;
    m_SyncedWatchedVersion = watched;
    m_SyncedMaterialChanges = materials;
    // Bodies first: they find out which objects game code touched, and their colliders then
    // look at their shapes only when something was.
    physics_detail::ParentStamps stamps;
    for (const BodySlot& slot : m_Bodies) slot.body->PushPoseIfMoved(stamps);
    for (std::size_t i = 0; i < m_Colliders.size(); ++i) m_Colliders[i]->SyncBeforeStep();
    for (const BodySlot& slot : m_Bodies) slot.body->m_PoseChanged = false;
}

void PhysicsWorld::FixedStep() {
    // A handler that asks for a step arrives here, since the flag stays set until Dispatch has
    // returned.
    if (m_Busy) {
        Log::Error("PhysicsWorld: FixedStep called during a physics step or report; ignored");
        return;
    }
    m_Busy = true;
    RefilterIfLayersChanged();
    SyncTransforms();
    m_Reports.BeginStep();
    m_World.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    m_Reports.EndStep(m_World);
    WriteBack();
    // Still marked busy, so a handler that removes the last body cannot destroy the world whose
    // queue is being delivered.
    m_Reports.Dispatch();
    m_Busy = false;
    // Handlers may have removed the last body; the world goes with it (nothing may follow).
    if (Empty()) Remove(this);
}

void PhysicsWorld::WriteBack() {
    physics_detail::PoseWriter writer;
    for (BodySlot& slot : m_Bodies) {
        // A body asleep or switched off now and at the last write-back has not moved since:
        // Box2D moves only awake bodies that are on, a body woken cannot fall asleep again
        // within one step, and every teleport of ours sets the last pose itself. Only Box2D's
        // flags are read for it, which the step has just walked.
        const bool still = !slot.box2d->IsAwake() || !slot.box2d->IsEnabled();
        if (still && slot.settled) continue;
        slot.body->PullPose(writer);
        slot.settled = still;
    }
}

}  // namespace vyr
