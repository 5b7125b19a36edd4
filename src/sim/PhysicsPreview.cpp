/*
 * Forecasts a drop by running a small Box2D world built afresh for each call. The seen fruits are
 * placed at rest, the dropped one enters just above the pile at its falling speed, and the world
 * is stepped with merges resolved after every step until it is quiet or the step limit is reached.
 * The surviving bodies are then read back as the new board, along with the score and merge count
 * gathered on the way.
 */
#include "sim/PhysicsPreview.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "sim/DropModel.h"

namespace vyr {

namespace {

// The feel of a fruit: the themes' materials lie around these.
constexpr float FRICTION = 0.3f;
constexpr float BOUNCINESS = 0.1f;
constexpr float GRAVITY = 9.81f;
// The held fruit is let go this far above where it first meets the pile, at the speed it has
// gained falling from the dropper: the fall itself holds nothing to foresee.
constexpr float LEAD_IN = 0.3f;
// The forecast ends once every fruit has moved slower than this for a few steps, or at the
// longest forecast.
constexpr float STILL_SPEED = 0.15f;
constexpr int STILL_STEPS = 4;
// The loop tests its zero-based step against this, so at least 13 steps run even when the board
// starts out quiet.
constexpr int MIN_STEPS = 12;
constexpr int MAX_STEPS = 75;

// A merge kicks the new fruit up and pushes its neighbours away, as the game's merges do.
constexpr float MERGE_KICK = 3.5f;
constexpr float PUSH_AREA_RADII = 3.0f;
// The force is this times the new fruit's radius times the offset between centres, so it grows
// with distance up to the edge of the area. For radius 0.5 at distance 1 it is 32.5.
constexpr float PUSH_FORCE_PER_RADIUS = 65.0f;

TypeFruit Next(TypeFruit type) {
    return static_cast<TypeFruit>(static_cast<int>(type) + 1);
}

// The kind travels in the body's user data, which only fruits have filled in. The walls body has
// none, so callers check for a dynamic body first.
TypeFruit KindOf(b2Body* body) {
    return static_cast<TypeFruit>(body->GetUserData().pointer);
}

// The container and its fruits for one forecast. Dynamic bodies are fruits and the single static
// body is the walls; the loops below tell them apart by that alone.
class PreviewWorld {
public:
    explicit PreviewWorld(const BoardView& view) : m_View(view), m_World({0.0f, -GRAVITY}) {
        const float top = view.dropY + 2.0f;
        b2BodyDef def;
        b2Body* walls = m_World.CreateBody(&def);
        const b2Vec2 corners[] = {{view.leftWall, top},
                                  {view.leftWall, view.floor},
                                  {view.rightWall, view.floor},
                                  {view.rightWall, top}};
        // Four corners make three edges: left wall, floor, right wall. The top stays open, and the
        // walls reach 2 units above the drop height.
        for (int i = 0; i < 3; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i], corners[i + 1]);
            walls->CreateFixture(&edge, 0.0f)->SetFriction(FRICTION);
        }
    }

    b2Body* Add(TypeFruit type, Vec2 position, b2Vec2 velocity = {}) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {position.x, position.y};
        def.linearVelocity = velocity;
        def.userData.pointer = static_cast<uintptr_t>(type);
        b2Body* body = m_World.CreateBody(&def);
        b2CircleShape circle;
        // The size comes from the view's table for the kind, so callers must pass a kind with a
        // positive radius.
        circle.m_radius = m_View.RadiusOf(type);
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f;
        fixture.friction = FRICTION;
        fixture.restitution = BOUNCINESS;
        body->CreateFixture(&fixture);
        return body;
    }

    /// Steps until the board is still; merges as it goes.
    void Play(DropOutcome& outcome) {
        int still = 0;
        for (int step = 0; step < MAX_STEPS; ++step) {
            m_World.Step(Time::FIXED_STEP, PhysicsWorld::VELOCITY_ITERATIONS,
                         PhysicsWorld::POSITION_ITERATIONS);
            // Merging waits until the step is over because Box2D does not allow bodies to be
            // created or destroyed while it is stepping.
            MergeTouching(outcome);
            // One fast fruit resets the count, so a brief pause such as the top of a bounce does
            // not end the forecast.
            still = Fastest() < STILL_SPEED ? still + 1 : 0;
            if (step >= MIN_STEPS && still >= STILL_STEPS) break;
        }
    }

    // The order follows Box2D's body list, not the input, so the result cannot be matched to the
    // earlier board by index.
    std::vector<SeenFruit> Fruits() {
        std::vector<SeenFruit> fruits;
        for (b2Body* body = m_World.GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() != b2_dynamicBody) continue;
            const b2Vec2 p = body->GetPosition();
            fruits.push_back({KindOf(body), {p.x, p.y}, m_View.RadiusOf(KindOf(body))});
        }
        return fruits;
    }

private:
    // Pairs are collected first and merged afterwards, since destroying a body also removes its
    // contacts from the list being walked. A body joins one pair at most: of three touching fruits
    // of a kind, two merge and the third is left for a later step.
    void MergeTouching(DropOutcome& outcome) {
        std::vector<std::pair<b2Body*, b2Body*>> pairs;
        std::vector<b2Body*> taken;
        auto isTaken = [&](b2Body* b) {
            return std::find(taken.begin(), taken.end(), b) != taken.end();
        };
        for (b2Contact* c = m_World.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            b2Body* a = c->GetFixtureA()->GetBody();
            b2Body* b = c->GetFixtureB()->GetBody();
            if (a->GetType() != b2_dynamicBody || b->GetType() != b2_dynamicBody) continue;
            if (KindOf(a) != KindOf(b) || isTaken(a) || isTaken(b)) continue;
            taken.push_back(a);
            taken.push_back(b);
            pairs.emplace_back(a, b);
        }
        for (auto [a, b] : pairs) {
            // Everything needed from the pair is read before the bodies are destroyed, as the
            // pointers are invalid after that.
            const TypeFruit kind = KindOf(a);
            const b2Vec2 middle = 0.5f * (a->GetPosition() + b->GetPosition());
            const b2Vec2 velocity = 0.5f * (a->GetLinearVelocity() + b->GetLinearVelocity());
            m_World.DestroyBody(a);
            m_World.DestroyBody(b);
            outcome.gained += m_View.ScoreOf(kind);
            ++outcome.merges;
            // The largest kind has no successor: the pair has scored and counted, and simply
            // disappears.
            if (m_View.RadiusOf(Next(kind)) <= 0.0f) continue;
            b2Body* made = Add(Next(kind), {middle.x, middle.y}, velocity);
            PushApart(made);
            // An impulse changes speed by its size over the mass, so small fruits jump harder. At
            // density 1, radius 0.5 weighs about 0.785 and gains about 4.5 upwards.
            made->ApplyLinearImpulseToCenter({0.0f, MERGE_KICK}, true);
        }
    }

    /// The merge's push: every fruit near the new one is driven away from it for one step.
    void PushApart(b2Body* made) {
        const float r = m_View.RadiusOf(KindOf(made));
        const b2Vec2 centre = made->GetPosition();
        for (b2Body* body = m_World.GetBodyList(); body; body = body->GetNext()) {
            if (body == made || body->GetType() != b2_dynamicBody) continue;
            const b2Vec2 away = body->GetPosition() - centre;
            if (away.Length() > PUSH_AREA_RADII * r + m_View.RadiusOf(KindOf(body))) continue;
            // Box2D keeps the force until the next step uses it and then clears it, which limits
            // the push to one step.
            body->ApplyForceToCenter(PUSH_FORCE_PER_RADIUS * r * away, true);
        }
    }

    float Fastest() const {
        float fastest = 0.0f;
        for (const b2Body* body = m_World.GetBodyList(); body; body = body->GetNext()) {
            fastest = std::max(fastest, body->GetLinearVelocity().Length());
        }
        return fastest;
    }

    const BoardView& m_View;
    b2World m_World;
};

}  // namespace

DropOutcome PhysicsPreview::Drop(const std::vector<SeenFruit>& fruits, TypeFruit type,
                                 float x) const {
    DropOutcome outcome;
    const float radius = m_View.RadiusOf(type);
    // A kind without a size cannot be dropped: the board comes back unchanged with no gain.
    if (radius <= 0.0f) {
        outcome.after = fruits;
        return outcome;
    }
    PreviewWorld world(m_View);
    for (const SeenFruit& f : fruits) {
        if (m_View.RadiusOf(f.type) > 0.0f) world.Add(f.type, f.position);
    }
    // Keeps the whole fruit between the walls; the container must be at least as wide as the fruit
    // for the clamp to be valid.
    x = std::clamp(x, m_View.leftWall + radius, m_View.rightWall - radius);
    const Vec2 touch = DropModel(m_View).FirstTouch(fruits, x, radius);
    // Never above the dropper, even when the pile reaches close to it.
    const float startY = std::min(m_View.dropY, touch.y + LEAD_IN);
    const float fall = std::max(0.0f, m_View.dropY - startY);
    // Speed after a free fall is sqrt(2gh). With the dropper at 10 and first contact at 4.6, the
    // start is 4.9, the fall 5.1 and the speed about 10 downwards.
    world.Add(type, {x, startY}, {0.0f, -std::sqrt(2.0f * GRAVITY * fall)});
    world.Play(outcome);
    outcome.after = world.Fruits();
    return outcome;
}

}  // namespace vyr
