/*
 * Measures how long Box2D alone takes to step a given set of bodies. Taking a snapshot copies
 * gravity, body states and fixtures by value, so the source world may change or go away
 * afterwards. Timing rebuilds those bodies in a new world and steps it with the platform's fixed
 * step and iteration counts. The snapshot is not altered, so each run starts from the same
 * recorded state.
 */
#include "sim/PhysicsSnapshot.h"

#include <box2d/b2_world.h>

#include <chrono>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace vyr {

namespace {

// Fills only the output that matches the shape's type and leaves the other two as they were. These
// three shapes hold their data by value, so plain assignment copies them fully; other types, such
// as chains, are refused.
bool CopyShape(const b2Shape* shape, b2Shape::Type& type, b2CircleShape& circle,
               b2PolygonShape& polygon, b2EdgeShape& edge) {
    type = shape->GetType();
    switch (type) {
        case b2Shape::e_circle:
            circle = *static_cast<const b2CircleShape*>(shape);
            return true;
        case b2Shape::e_polygon:
            polygon = *static_cast<const b2PolygonShape*>(shape);
            return true;
        case b2Shape::e_edge:
            edge = *static_cast<const b2EdgeShape*>(shape);
            return true;
        default:
            return false;
    }
}

}  // namespace

PhysicsSnapshot PhysicsSnapshot::Take(const b2World& world) {
    PhysicsSnapshot snapshot;
    snapshot.m_Gravity = world.GetGravity();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        Body copy;
        copy.def.type = body->GetType();
        copy.def.position = body->GetPosition();
        copy.def.angle = body->GetAngle();
        copy.def.linearVelocity = body->GetLinearVelocity();
        copy.def.angularVelocity = body->GetAngularVelocity();
        copy.def.linearDamping = body->GetLinearDamping();
        copy.def.angularDamping = body->GetAngularDamping();
        copy.def.allowSleep = body->IsSleepingAllowed();
        copy.def.awake = body->IsAwake();
        copy.def.fixedRotation = body->IsFixedRotation();
        copy.def.bullet = body->IsBullet();
        copy.def.enabled = body->IsEnabled();
        copy.def.gravityScale = body->GetGravityScale();
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Fixture fixture;
            if (!CopyShape(f->GetShape(), fixture.type, fixture.circle, fixture.polygon,
                           fixture.edge)) {
                // The body is still recorded, just without this fixture.
                continue;
            }
            fixture.def.friction = f->GetFriction();
            fixture.def.restitution = f->GetRestitution();
            fixture.def.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.def.density = f->GetDensity();
            fixture.def.isSensor = f->IsSensor();
            fixture.def.filter = f->GetFilterData();
            copy.fixtures.push_back(fixture);
        }
        snapshot.m_Bodies.push_back(std::move(copy));
    }
    return snapshot;
}

// Returns the wall-clock seconds spent in the stepping loop. The new world has no contact listener
// and no contacts carried over, so the first step has to find them all.
double PhysicsSnapshot::StepBare(int steps) const {
    b2World world(m_Gravity);
    for (const Body& body : m_Bodies) {
        b2Body* made = world.CreateBody(&body.def);
        for (const Fixture& fixture : body.fixtures) {
            // The shape pointer is set on a local copy at this point, since one stored in the
            // snapshot would dangle once its fixtures were copied or moved. Box2D clones the
            // shape, so the pointer is needed only during creation.
            b2FixtureDef def = fixture.def;
            switch (fixture.type) {
                case b2Shape::e_circle:
                    def.shape = &fixture.circle;
                    break;
                case b2Shape::e_polygon:
                    def.shape = &fixture.polygon;
                    break;
                // Only edges are left here, because other shape types were skipped when the
                // snapshot was taken.
                default:
                    def.shape = &fixture.edge;
                    break;
            }
            made->CreateFixture(&def);
        }
        // Fixtures recompute the mass; the velocity and sleep state are the recorded ones.
        made->SetLinearVelocity(body.def.linearVelocity);
        made->SetAngularVelocity(body.def.angularVelocity);
        // Must follow the velocities: setting a nonzero one wakes a body.
        made->SetAwake(body.def.awake);
    }
    // The clock starts after the world is built, so creation is not counted. It is a steady clock,
    // which system time changes do not disturb.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        world.Step(Time::FIXED_STEP, PhysicsWorld::VELOCITY_ITERATIONS,
                   PhysicsWorld::POSITION_ITERATIONS);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace vyr
