/*
 * Puts a pile of bodies to sleep, changes one object through the engine's own interface, and
 * checks one step later that the Box2D side has followed. The fixture builds a floor and four
 * bodies under one container, and its helpers wait for sleep, find the Box2D body of a component
 * and name what lies at a world point. The cases run in order on one pile and build on each other:
 * once the first has lifted the container by 5, the later expected heights include that lift.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <functional>

#include "PhysicsTestScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace vyr::test {
namespace {

constexpr int IGNORES_FLOOR = 9;

/// A pile asleep on the floor of its container: a change made to one of its objects while
/// everything else sleeps must reach the physics at the next step, as it would while awake.
class SleepingPileTest : public PhysicsTest {
protected:
    SceneObject* container = nullptr;
    SceneObject* balls[3] = {};
    SceneObject* shapeBall = nullptr;  ///< its collider is on a child object
    SceneObject* shape = nullptr;
    SceneObject* elsewhere = nullptr;  ///< a holder eight units up

    void SetUp() override {
        PhysicsLayers::IgnoreLayerCollision(IGNORES_FLOOR, 0);
        container = scene.CreateObject("container");
        // The floor's top is at y = 0.2, so balls of radius 0.5 placed at y = 0.7 just rest on it.
        Wall("floor", {0.0f, 0.0f}, {12.0f, 0.4f}, container);
        for (int i = 0; i < 3; ++i) {
            balls[i] = Ball("ball" + std::to_string(i), {-4.0f + 2.0f * i, 0.7f}, 0.5f, container);
        }
        shapeBall = scene.CreateObject("shapeBall", container);
        shapeBall->transform.SetPosition({3.0f, 0.7f, 0.0f});
        shapeBall->AddComponent<RigidBody>();
        shape = scene.CreateObject("shape", shapeBall);
        shape->AddComponent<CircleCollider>(0.5f);
        elsewhere = scene.CreateObject("elsewhere");
        elsewhere->transform.SetPosition({0.0f, 8.0f, 0.0f});
    }

    std::vector<RigidBody*> Bodies() const {
        return {balls[0]->GetComponent<RigidBody>(), balls[1]->GetComponent<RigidBody>(),
                balls[2]->GetComponent<RigidBody>(), shapeBall->GetComponent<RigidBody>()};
    }

    /// The bodies that are on and have a shape (one loses its own on the way) are all asleep.
    bool AllAsleep() const {
        for (const RigidBody* body : Bodies()) {
            // The layer case leaves ball0 switched off, and waiting for such a body to sleep could
            // use up the step limit.
            if (!body->Owner().ActiveInHierarchy() || body->AttachedColliders().empty()) continue;
            if (!body->IsSleeping()) return false;
        }
        return true;
    }

    void SleepAgain() {
        // Takes no step if the pile already sleeps, and gives up after 400. A failed ASSERT leaves
        // only this helper, so the calling test still goes on.
        for (int i = 0; i < 400 && !AllAsleep(); ++i) Step();
        ASSERT_TRUE(AllAsleep());
    }

    b2Body* Box2DBodyOf(const RigidBody* body) {
        for (b2Body* b = PhysicsWorld::Find(scene)->Box2D().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetUserData().pointer == reinterpret_cast<uintptr_t>(body)) return b;
        }
        return nullptr;
    }

    /// The objects standing for the colliders at a world point.
    std::vector<std::string> At(Vec2 point) {
        std::vector<std::string> out;
        for (const Collider* c : Physics::OverlapPoint(scene, point)) {
            out.push_back(c->ReportObject().Name());
        }
        return out;
    }
};

TEST_F(SleepingPileTest, AChangeToOneObjectReachesThePhysicsWhileTheRestSleeps) {
    using Names = std::vector<std::string>;
    // Declared outside the table because one case's change creates the probe and its check reads
    // it a step later.
    ReportProbe* probe = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> check;  // after one step
    };
    const Case cases[] = {
        {"the container moves, and with it the floor and the pile",
         [&] {
             container->transform.Translate({0.0f, 5.0f, 0.0f});
         },
         [&] {
             EXPECT_EQ(At({-4.0f, 5.7f}), Names{"ball0"});
             EXPECT_EQ(At({-4.0f, 0.7f}), Names{});
             EXPECT_EQ(At({0.0f, 5.0f}), Names{"floor"});
         }},
        {"a ball re-parented keeping its local pose",
         [&] { balls[1]->SetParent(elsewhere, false); },
         [&] {
             // Its local pose (-2, 0.7) now counts from the holder at y = 8, which gives 8.7. It
             // then drops back onto the floor before the next case.
             EXPECT_EQ(At({-2.0f, 8.7f}), Names{"ball1"});
             EXPECT_EQ(At({-2.0f, 5.7f}), Names{});
         }},
        {"a collider on a child object grows",
         [&] {
             shape->transform.SetLocalScale({2.0f, 2.0f, 1.0f});
         },
         [&] {
             // Doubling the scale makes the radius 1. Around y = 5.7 the circle now reaches 6.7
             // and covers this point, where the old one ended at 6.2.
             EXPECT_EQ(At({3.0f, 6.55f}), Names{"shapeBall"});
         }},
        {"a ball's material becomes slippery",
         [&] {
             auto ice = PhysicsMaterial::Create("ice", 0.4f, 0.0f);
             balls[1]->GetComponent<RigidBody>()->SetSharedMaterial(ice);
             // The friction changes after the material was assigned, so finding 0.05 instead of
             // 0.4 shows that a later edit of a shared material reaches the fixture.
             ice->SetFriction(0.05f);
         },
         [&] {
             const b2Body* b = Box2DBodyOf(balls[1]->GetComponent<RigidBody>());
             ASSERT_NE(b, nullptr);
             EXPECT_FLOAT_EQ(b->GetFixtureList()->GetFriction(), 0.05f);
         }},
        {"a ball switched off, moved and switched on",
         [&] {
             balls[1]->SetActive(false);
             balls[1]->transform.Translate({0.0f, 2.0f, 0.0f});
             balls[1]->SetActive(true);
         },
         [&] {
             // The ball rested at 5.7 and was moved up by 2 while off.
             EXPECT_EQ(At({-2.0f, 7.7f}), Names{"ball1"});
         }},
        {"a ball put on a layer that ignores the floor",
         [&] {
             probe = balls[0]->AddComponent<ReportProbe>();
             balls[0]->SetLayer(IGNORES_FLOOR);
         },
         [&] {
             EXPECT_EQ(probe->Count("contact-exit", "floor"), 1) << "at once";
             // The ball is woken by hand, so the fall tests the ignored layer and not whether the
             // layer change wakes a sleeper.
             balls[0]->GetComponent<RigidBody>()->WakeUp();
             Step(30);
             EXPECT_LT(Pos(balls[0]).y, 5.0f) << "it falls through";
             EXPECT_GT(Pos(balls[1]).y, 5.5f) << "the others stay";
             // With no floor to stop it, the ball would keep falling and the pile would never
             // count as asleep again.
             balls[0]->SetActive(false);
         }},
        {"a collider moved to another body", [&] { shape->SetParent(balls[2], true); },
         [&] {
             EXPECT_EQ(shape->GetComponent<CircleCollider>()->AttachedBody(),
                       balls[2]->GetComponent<RigidBody>());
             // The circle keeps its world position, so the point where shapeBall rested, radius 1
             // above the floor's top at 5.2, now answers for ball2.
             EXPECT_EQ(At({3.0f, 6.2f}), Names{"ball2"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SleepAgain();
        // Where the bodies fell asleep is where their objects are.
        for (const RigidBody* body : Bodies()) {
            Vec2 synced;
            ASSERT_TRUE(body->SyncedPosition(synced));
            // The loop includes ball0 after it was switched off, so it relies on such a body still
            // being in the Box2D world.
            const b2Vec2 at = Box2DBodyOf(body)->GetPosition();
            EXPECT_EQ(synced.x, at.x) << body->Owner().Name();
            EXPECT_EQ(synced.y, at.y) << body->Owner().Name();
        }
        // The step that put the last body to sleep wrote poses; the next ones touch nothing.
        Step(2);
        c.change();
        Step();
        c.check();
    }
}

}  // namespace
}  // namespace vyr::test
