#pragma once

#include <memory>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

class b2World;

namespace vyr {

/// The bodies of a game's physics world at one moment, copied out of Box2D (poses, velocities,
/// sleep state, shapes and materials), so a bare Box2D world can step the same bodies without
/// the game around it: the yardstick of the game's overhead over its physics.
class PhysicsSnapshot {
public:
    /// Copies every body of `world`. Circle, box and edge shapes are kept (the shapes the game
    /// uses); other shapes are left out.
    static PhysicsSnapshot Take(const b2World& world);

    /// Builds a fresh Box2D world of these bodies and steps it `steps` times by the game's
    /// fixed step with the game's iteration counts. Returns the wall seconds the steps took
    /// (the building is not counted).
    double StepBare(int steps) const;

    std::size_t BodyCount() const { return m_Bodies.size(); }

private:
    struct Fixture {
        b2FixtureDef def;
        b2Shape::Type type = b2Shape::e_circle;
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
    };
    struct Body {
        b2BodyDef def;
        std::vector<Fixture> fixtures;
    };

    b2Vec2 m_Gravity{0.0f, -9.81f};
    std::vector<Body> m_Bodies;
};

}  // namespace vyr
