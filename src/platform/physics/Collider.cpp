/*
 * Keeps a collider's Box2D fixtures in step with its scene object. Entering a world attaches the
 * collider either to the RigidBody found on its object or parents, or to a static body of its own,
 * then builds the shapes in that body's frame. Setters act at once when a body exists, while
 * SyncBeforeStep catches what changed elsewhere: layer, material values, transforms and
 * re-parenting. It does so by comparing stored stamps and versions with current ones. Box2DBody()
 * hides which of the two bodies is in use.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/core/Log.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TransformStamp.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

using physics_detail::DEG_TO_RAD;
using physics_detail::ShapeDef;
using physics_detail::ShapeFrame;
using physics_detail::ToB2;

namespace {

std::uint64_t s_NextSerial = 1;

// One shared instance whose address stays the same, so SyncMaterial can tell by pointer that
// nothing changed.
const PhysicsMaterial& DefaultMaterial() {
    static const PhysicsMaterial material;
    return material;
}

b2Shape::Type KindOf(const ShapeDef& shape) {
    if (std::holds_alternative<b2CircleShape>(shape)) return b2Shape::e_circle;
    if (std::holds_alternative<b2PolygonShape>(shape)) return b2Shape::e_polygon;
    return b2Shape::e_edge;
}

const b2Shape& AsShape(const ShapeDef& shape) {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

// Overwrites the fixture's own shape object, which Box2D does not notice by itself. The cast is
// unchecked: the fixture must already hold the same kind of shape, which RebuildShapes tests first
// with KindOf.
void AssignInPlace(b2Fixture* fixture, const ShapeDef& shape) {
    std::visit(
        [fixture](const auto& s) {
            *static_cast<std::decay_t<decltype(s)>*>(fixture->GetShape()) = s;
        },
        shape);
}

}  // namespace

Collider::Collider() : m_Serial(s_NextSerial++) {}

// Leaving the world destroys fixtures, and the contacts that end then may queue exit reports
// naming this collider. Forgetting it comes second so that those reports are covered too.
Collider::~Collider() {
    if (m_World) LeaveWorld();
    PhysicsWorld::ForgetEverywhere(this);
}

void Collider::SetOffset(Vec2 offset) {
    if (!offset.IsFinite()) {
        Log::Warning("Collider: refused a non-finite offset for '" + Owner().Name() + "'");
        return;
    }
    m_Offset = offset;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    // New fixtures rather than a flipped flag: the old touches end and the new kind begins.
    if (Box2DBody()) RebuildShapes(true);
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    m_Material = std::move(material);
    // Forced, because the synced pointer owns nothing: a new material could reuse a freed one's
    // address with an equal version and pass for unchanged.
    SyncMaterial(true);
}

const PhysicsMaterial& Collider::EffectiveMaterial() const {
    if (m_Material) return *m_Material;
    if (m_Body && m_Body->SharedMaterial()) return *m_Body->SharedMaterial();
    return DefaultMaterial();
}

int Collider::Layer() const {
    int layer = Owner().Layer();
    return layer >= 0 && layer < PhysicsLayers::COUNT ? layer : 0;
}

b2Body* Collider::Box2DBody() const {
    return m_Body ? m_Body->m_Body : m_OwnBody;
}

// A collider whose shapes were all too small has no fixtures and so counts as out of the world,
// though it stays attached.
void Collider::RefreshState() {
    m_ReportObject = m_Body ? &m_Body->Owner() : &Owner();
    const b2Body* body = Box2DBody();
    m_InWorld = body && body->IsEnabled() && !m_Fixtures.empty();
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    if (!InWorld() || !worldPoint.IsFinite()) return false;
    for (const b2Fixture* f : m_Fixtures) {
        if (f->TestPoint(ToB2(worldPoint))) return true;
    }
    return false;
}

float Collider::RadiusScale() const {
    Vec3 s = Owner().transform.LossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

void Collider::ShapeChanged() {
    ++m_ShapeVersion;
    if (Box2DBody()) RebuildShapes(false);
}

void Collider::OnEnable() {
    m_Active = true;
    EnterWorld();
}

void Collider::OnDisable() {
    m_Active = false;
    if (m_World) LeaveWorld();
}

void Collider::OnDestroy() {
    if (m_World) LeaveWorld();
}

void Collider::EnterWorld() {
    m_World = &PhysicsWorld::For(GetScene());
    m_World->AddCollider(this);
    Attach();
}

// Detach needs m_World to destroy the collider's own static body, so the pointer is cleared only
// afterwards; the local copy serves the remaining calls.
void Collider::LeaveWorld() {
    PhysicsWorld* world = m_World;
    Detach();
    world->RemoveCollider(this);
    m_World = nullptr;
    PhysicsWorld::RemoveIfEmpty(world);
}

RigidBody* Collider::ResolveBody() const {
    return Owner().GetComponentInParent<RigidBody>();
}

void Collider::Attach() {
    if (RigidBody* body = ResolveBody()) {
        body->EnsureBody();
        m_Body = body;
        body->Attach(this);
    } else {
        const physics_detail::Pose2D pose = physics_detail::WorldPose(Owner());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.degrees * DEG_TO_RAD;
        m_OwnBody = m_World->CreateBody(def);
        m_OwnPoseStamp = physics_detail::PoseStamp(Owner());
    }
    m_RawLayer = Owner().Layer();
    m_Layer = Layer();
    // Must come before RebuildShapes: ComputeFrame measures against ReportObject(), which would
    // otherwise still give the collider's own object instead of its body's.
    RefreshState();
    RebuildShapes(true);
}

// Fixtures go first, while the Box2D body can still be reached and the cached report object is
// still the old body's, as the exit reports need. The mass is worked out again once the collider
// has left the body.
void Collider::Detach() {
    DropFixtures();
    if (m_Body) {
        RigidBody* body = m_Body;
        m_Body = nullptr;
        body->Detach(this);
        body->ApplyMass();
    }
    if (m_OwnBody) {
        b2Body* own = m_OwnBody;
        m_OwnBody = nullptr;
        m_World->DestroyBody(own);
    }
    RefreshState();
}

void Collider::Reattach() {
    Detach();
    Attach();
}

// Applies the inverse of the body's position and rotation to the collider's world matrix; scale
// stays in the linear part, since Box2D bodies have none. With the body at (10, 0) turned 90
// degrees and the collider's object at (10, 2), c is 0, s is -1, dx is 0 and dy is 2, so the
// translation is (2, 0).
ShapeFrame Collider::ComputeFrame() const {
    const Affine w = Owner().transform.WorldMatrix();
    const physics_detail::Pose2D body = physics_detail::WorldPose(ReportObject());
    const float a = -body.degrees * DEG_TO_RAD;
    const float c = std::cos(a), s = std::sin(a);
    ShapeFrame frame;
    frame.linear[0][0] = c * w.m[0][0] - s * w.m[1][0];
    frame.linear[0][1] = c * w.m[0][1] - s * w.m[1][1];
    frame.linear[1][0] = s * w.m[0][0] + c * w.m[1][0];
    frame.linear[1][1] = s * w.m[0][1] + c * w.m[1][1];
    const float dx = w.m[0][3] - body.position.x, dy = w.m[1][3] - body.position.y;
    frame.translation = {c * dx - s * dy, s * dx + c * dy};
    frame.radiusScale = RadiusScale();
    return frame;
}

std::uint64_t Collider::CurrentShapeStamp() const {
    return physics_detail::ShapeStamp(Owner(), ReportObject()) * 31u + m_ShapeVersion;
}

void Collider::RebuildShapes(bool recreate) {
    b2Body* body = Box2DBody();
    if (!body) return;
    PhysicsWorld::NoteChange();
    std::vector<ShapeDef> shapes;
    BuildShapes(ComputeFrame(), shapes);
    m_ShapeStamp = CurrentShapeStamp();
    // Writing in place needs equally many shapes of the same kinds in the same order. A
    // one-fixture collider scaled to zero yields no shapes, so 0 against 1 takes the other branch
    // and leaves it without fixtures.
    bool inPlace = !recreate && shapes.size() == m_Fixtures.size();
    for (std::size_t i = 0; inPlace && i < shapes.size(); ++i) {
        inPlace = KindOf(shapes[i]) == m_Fixtures[i]->GetType();
    }
    if (inPlace) {
        // Changing the shapes in place keeps the contacts (no false exit and enter on a resize).
        for (std::size_t i = 0; i < shapes.size(); ++i) AssignInPlace(m_Fixtures[i], shapes[i]);
    } else {
        DropFixtures();
        CreateFixtures(shapes);
    }
    // Needed on both paths: overwriting a shape does not make Box2D update the body's mass.
    if (m_Body) m_Body->ApplyMass();
    // Refresh the broad-phase boxes and let the neighbours notice the new shape.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    if (body->IsEnabled()) m_World->WakeAround(body);
}

void Collider::CreateFixtures(const std::vector<ShapeDef>& shapes) {
    b2Body* body = Box2DBody();
    const PhysicsMaterial& material = EffectiveMaterial();
    PhysicsWorld::NoteChange();
    for (const ShapeDef& shape : shapes) {
        b2FixtureDef def;
        def.shape = &AsShape(shape);
        def.density = m_IsTrigger ? 0.0f : 1.0f;  // the body spreads its mass by area
        def.friction = material.Friction();
        def.restitution = material.Bounciness();
        def.isSensor = m_IsTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        m_Fixtures.push_back(body->CreateFixture(&def));
    }
    m_SyncedMaterial = &material;
    m_SyncedMaterialVersion = material.Version();
    RefreshState();
}

void Collider::DropFixtures() {
    b2Body* body = Box2DBody();
    // Not in the world from the first fixture on: reports raised while they go must not treat
    // this collider as a live party.
    m_InWorld = false;
    PhysicsWorld::NoteChange();
    for (b2Fixture* f : m_Fixtures) body->DestroyFixture(f);
    m_Fixtures.clear();
}

// Layer and material are checked first, because the early return below looks only at the pose
// stamp.
void Collider::SyncBeforeStep() {
    if (!Box2DBody()) return;
    if (Owner().Layer() != m_RawLayer) SyncLayer();
    SyncMaterial(false);
    // A fixed shape's pose stamp covers its whole chain, and so its shape stamp too: while it
    // holds, game code has touched nothing that moves or shapes it.
    if (m_OwnBody && physics_detail::PoseStamp(Owner()) == m_OwnPoseStamp) return;
    // A collider on its body's own object can only have changed shape if game code touched
    // that object or its parents, which the body has just checked for both of them.
    const bool untouched = m_Body && &m_Body->Owner() == &Owner() && !m_Body->m_PoseChanged;
    if (!untouched && CurrentShapeStamp() != m_ShapeStamp) {
        // The chain changed: maybe re-parented under another body, maybe only rescaled.
        if (ResolveBody() != m_Body) {
            Reattach();
        } else {
            RebuildShapes(false);
        }
    }
    // After a rebuild the shapes are relative to the object's new pose while the static body still
    // sits at the old one; this moves it. After a Reattach the stamp is fresh and nothing happens.
    if (m_OwnBody) PushOwnBodyPose();
}

void Collider::SyncLayer() {
    const int raw = Owner().Layer();
    m_RawLayer = raw;
    if ((raw < 0 || raw >= PhysicsLayers::COUNT) && !m_WarnedLayer) {
        m_WarnedLayer = true;
        Log::Warning("Collider: '" + Owner().Name() + "' is on layer " + std::to_string(raw) +
                     ", outside 0 to 31; it collides as layer 0");
    }
    // Raw and effective layer differ when out of range: going from layer 0 to 40 warns once, but
    // Layer() still gives 0, so nothing is refiltered.
    const int layer = Layer();
    if (layer == m_Layer) return;
    m_Layer = layer;
    PhysicsWorld::NoteChange();
    for (b2Fixture* f : m_Fixtures) f->Refilter();
}

// Comparing address and version notices both a swapped and an edited material. Without a body only
// the record changes; CreateFixtures applies the values later.
void Collider::SyncMaterial(bool force) {
    const PhysicsMaterial& material = EffectiveMaterial();
    if (!force && &material == m_SyncedMaterial && material.Version() == m_SyncedMaterialVersion) {
        return;
    }
    m_SyncedMaterial = &material;
    m_SyncedMaterialVersion = material.Version();
    b2Body* body = Box2DBody();
    if (!body) return;
    for (b2Fixture* f : m_Fixtures) {
        f->SetFriction(material.Friction());
        f->SetRestitution(material.Bounciness());
    }
    // Box2D mixes friction and restitution when a contact begins; touching pairs mix again.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const Collider* a =
            reinterpret_cast<Collider*>(e->contact->GetFixtureA()->GetUserData().pointer);
        const Collider* b =
            reinterpret_cast<Collider*>(e->contact->GetFixtureB()->GetUserData().pointer);
        // The list belongs to the whole body, which may carry other colliders; their contacts keep
        // their mix.
        if (a != this && b != this) continue;
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
}

// Requires m_OwnBody. Waking comes after the move, since Box2D does not wake sleeping neighbours
// when a static body is teleported.
void Collider::PushOwnBodyPose() {
    const std::uint64_t stamp = physics_detail::PoseStamp(Owner());
    if (stamp == m_OwnPoseStamp) return;
    m_OwnPoseStamp = stamp;
    PhysicsWorld::NoteChange();
    const physics_detail::Pose2D pose = physics_detail::WorldPose(Owner());
    m_OwnBody->SetTransform(ToB2(pose.position), pose.degrees * DEG_TO_RAD);
    m_World->WakeAround(m_OwnBody);
}

}  // namespace vyr
