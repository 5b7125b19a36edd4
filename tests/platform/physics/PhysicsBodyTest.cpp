/*
 * Checks how rigid bodies and colliders behave over fixed simulation steps, and how their state
 * stays in agreement with the transforms of the scene objects that carry them. The tests build
 * balls and walls, call Step to advance the simulation, then read positions, velocities, probe
 * counts or log records. Data passes both ways: physics writes its results to the transforms, and
 * transforms moved by game code are carried into physics at a step or an explicit sync. Gravity is
 * set to zero where it would blur the numbers, and other tests count on the normal downward pull.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsTestScene.h"
#include "platform/core/Time.h"

namespace vyr::test {
namespace {

// Separates the two ways of pushing a body. A force is collected and spent by the next step, while
// an impulse changes the velocity inside the call.
TEST_F(PhysicsTest, ForceAddedOnceActsInTheNextStepOnlyAndImpulseAtOnce) {
    Physics::SetGravity({0.0f, 0.0f});
    SceneObject* ball = Ball("ball", {0.0f, 0.0f});
    auto* body = ball->GetComponent<RigidBody>();
    body->SetMass(2.0f);
    body->SetAngularDamping(0.0f);
    Step();

    body->AddForce({10.0f, 0.0f});
    body->AddForce({10.0f, 0.0f});  // forces before a step add up
    EXPECT_EQ(body->Velocity().x, 0.0f);
    Step();
    const float dt = Time::FIXED_STEP;
    // Both forces make 20, and mass 2 gives an acceleration of 10. One step of 0.02 s therefore
    // leaves a velocity of 0.2, and the position moves by 0.2 x 0.02 = 0.004, because the new
    // velocity is what moves the body.
    EXPECT_NEAR(body->Velocity().x, 20.0f / 2.0f * dt, 1e-6f);
    EXPECT_NEAR(Pos(ball).x, 20.0f / 2.0f * dt * dt, 1e-6f);  // the object follows the body
    Step(3);
    EXPECT_NEAR(body->Velocity().x, 20.0f / 2.0f * dt, 1e-6f);  // not applied again

    body->AddImpulse({0.0f, 3.0f});
    // An impulse of 3 on mass 2 adds 1.5 with no step in between.
    EXPECT_NEAR(body->Velocity().y, 1.5f, 1e-6f);
    // Mass is the body's whatever its collider's size.
    ball->GetComponent<CircleCollider>()->SetRadius(2.0f);
    // The same impulse after the radius has grown must add the same 1.5, which gives 3.0. A mass
    // worked out again from the larger circle would give a smaller gain.
    body->AddImpulse({0.0f, 3.0f});
    EXPECT_NEAR(body->Velocity().y, 3.0f, 1e-5f);
}

TEST_F(PhysicsTest, CircleFollowsItsObjectsScaleAndKeepsItsContacts) {
    Physics::SetGravity({0.0f, 0.0f});
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject* ball = Ball("ball", {0.0f, 0.0f}, 0.5f, parent);
    ball->transform.SetLocalScale({0.5f, 1.5f, 1.0f});  // the larger axis counts: 1.5 x 2
    auto* circle = ball->GetComponent<CircleCollider>();
    Step();
    // Radius stays the value that was set, and only WorldRadius includes the scale. The parent's 2
    // and the ball's 1.5 multiply to 3, and 0.5 x 3 is 1.5.
    EXPECT_FLOAT_EQ(circle->Radius(), 0.5f);
    EXPECT_FLOAT_EQ(circle->WorldRadius(), 1.5f);
    // The two points lie 0.05 inside and outside the world radius, so the query is shown to use
    // the scaled shape rather than the local one.
    EXPECT_EQ(Physics::OverlapPoint(scene, {1.45f, 0.0f}).size(), 1u);
    EXPECT_EQ(Physics::OverlapPoint(scene, {1.55f, 0.0f}).size(), 0u);

    // The centres are 2.4 apart and the radii add up to 2.5, so the balls overlap by 0.1 and touch
    // from the first step.
    SceneObject* other = Ball("other", {2.4f, 0.0f}, 1.0f);
    auto* probe = ball->AddComponent<ReportProbe>();
    Step();
    ASSERT_EQ(probe->Count("contact-enter", "other"), 1);
    // A spawn pop: growing every step while touching.
    for (int i = 1; i <= 5; ++i) {
        // Each pass raises the larger scale by 0.01, up to 1.55, so the shape is resized while the
        // contact is alive. A contact dropped and made anew on each resize would show as extra
        // enter and exit reports.
        ball->transform.SetLocalScale({0.5f, 1.5f + 0.01f * i, 1.0f});
        Step();
    }
    EXPECT_FLOAT_EQ(circle->WorldRadius(), 0.5f * 1.55f * 2.0f);
    EXPECT_EQ(probe->Count("contact-enter", "other"), 1);  // resizing is not a new touch
    EXPECT_EQ(probe->Count("contact-exit", "other"), 0);
    EXPECT_GT(Pos(other).x, 2.4f);  // pushed away by the bigger ball
}

TEST_F(PhysicsTest, TransformsMovedByGameCodeMoveBodiesAndFixedShapes) {
    SceneObject* shelf = Wall("shelf", {0.0f, 0.0f}, {2.0f, 0.2f});
    // The shelf's top is at 0.1 and the ball's radius is 0.5, so the ball starts exactly at rest
    // height and can fall asleep within the 60 steps.
    SceneObject* ball = Ball("ball", {0.0f, 0.6f});
    Step(60);
    ASSERT_TRUE(ball->GetComponent<RigidBody>()->IsSleeping());
    ASSERT_NEAR(Pos(ball).y, 0.6f, 0.02f);

    // A sleeping body put elsewhere wakes and falls from there.
    ball->transform.SetPosition({5.0f, 5.0f, 0.0f});
    // Carries the moved transform into physics without advancing time. That lets the query below
    // find the ball at its new place before any step has run.
    Physics::SyncTransforms(scene);
    EXPECT_EQ(Names(Physics::OverlapPoint(scene, {5.0f, 5.0f})), std::vector<std::string>{"ball"});
    Step();
    EXPECT_NEAR(Pos(ball).x, 5.0f, 1e-4f);
    EXPECT_LT(Pos(ball).y, 5.0f);

    // Back on the shelf, asleep; then the shelf moves away under it (through its parent).
    ball->transform.SetPosition({0.0f, 0.6f, 0.0f});
    // The ball has been falling since it was moved, so its speed is cleared to let it settle on
    // the shelf again.
    ball->GetComponent<RigidBody>()->SetVelocity({});
    Step(60);
    ASSERT_TRUE(ball->GetComponent<RigidBody>()->IsSleeping());
    SceneObject* holder = scene.CreateObject("holder");
    shelf->SetParent(holder);
    // Only the parent moves, and the shelf's own local values stay as they are. The shelf's shape
    // has to follow the world position, and the ball sleeping on it has to wake although nothing
    // touched it directly.
    holder->transform.SetPosition({10.0f, 0.0f, 0.0f});
    // Twenty steps are 0.4 s, enough for a free fall of about 0.82 from 0.6. The ball ends near
    // -0.22, which it could not reach if it were still asleep or still carried.
    Step(20);
    EXPECT_LT(Pos(ball).y, 0.0f);
    EXPECT_EQ(Names(Physics::OverlapPoint(scene, {10.0f, 0.0f})),
              std::vector<std::string>{"shelf"});
}

// The synced position spares the world matrix only while it is the object's: any move by game
// code (of the object or a parent) sends the caller back to the object's own position.
TEST_F(PhysicsTest, TheSyncedPositionIsWherePhysicsPutTheBodyUntilGameCodeMovesIt) {
    // The parent is both shifted and scaled by 2, so the ball's local and world positions differ.
    // A synced position given in the wrong frame would not match Pos.
    SceneObject* box = scene.CreateObject("box");
    box->transform.SetPosition({3.0f, 1.0f, 0.0f});
    box->transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject* ball = Ball("ball", {4.0f, 8.0f}, 0.5f, box);
    auto* body = ball->GetComponent<RigidBody>();
    Vec2 synced;
    for (int i = 0; i < 3; ++i) {
        Step(10);
        ASSERT_TRUE(body->SyncedPosition(synced));
        EXPECT_NEAR(synced.x, Pos(ball).x, 1e-4f);
        EXPECT_NEAR(synced.y, Pos(ball).y, 1e-4f);
    }
    // A move by game code makes the stored position stale at once, and it becomes valid again only
    // after a step has taken the move over.
    ball->transform.SetPosition({0.0f, 50.0f, 0.0f});
    EXPECT_FALSE(body->SyncedPosition(synced));
    Step();
    ASSERT_TRUE(body->SyncedPosition(synced));
    EXPECT_NEAR(synced.y, Pos(ball).y, 1e-4f);
    // The ball's own transform is untouched here. Moving an ancestor must still invalidate the
    // stored position, because the ball's world position has changed with it.
    box->transform.SetPosition({3.0f, -20.0f, 0.0f});
    EXPECT_FALSE(body->SyncedPosition(synced));
}

TEST_F(PhysicsTest, TurnedContainerTurnsItsWallsAndBodiesWriteTheirTurnBack) {
    SceneObject* box = scene.CreateObject("box");
    Wall("floor", {0.0f, -1.0f}, {6.0f, 0.4f}, box);
    // The turn comes after the floor was attached, so the collider has to take up a rotation it
    // did not have when it was made. At 30 degrees counter-clockwise the left end is the lower
    // one.
    box->transform.SetEulerAngles({0.0f, 0.0f, 30.0f});
    SceneObject* ball = Ball("ball", {0.0f, 0.5f});
    Step(50);
    // The ball rolls down the tilted floor: it moves left and turns (counter-clockwise).
    EXPECT_LT(Pos(ball).x, -0.5f);
    const float turn = ball->GetComponent<RigidBody>()->Rotation();
    EXPECT_GT(turn, 0.0f);
    EXPECT_LT(turn, 360.0f);
    // Exact equality is intended: the angle in the transform is the body's own value, not one
    // worked out again with rounding on the way.
    EXPECT_EQ(ball->transform.EulerAngles().z, turn);
}

// Follows a fruit from being carried to being dropped. While it is not simulated its transform
// leads and physics stays out. Once it is simulated again it starts from the place it has at that
// moment.
TEST_F(PhysicsTest, HeldBodyFollowsItsParentUnsimulatedThenDropsWhereItIs) {
    SceneObject* dropper = scene.CreateObject("dropper");
    dropper->transform.SetPosition({0.0f, 5.0f, 0.0f});
    SceneObject* fruit = Ball("fruit", {0.0f, 5.0f}, 0.5f, dropper);
    auto* body = fruit->GetComponent<RigidBody>();
    body->SetSimulated(false);
    SceneObject* boxFruit = scene.CreateObject("boxFruit");
    boxFruit->transform.SetPosition({0.0f, -1.0f, 0.0f});
    Step(10);
    EXPECT_EQ(Pos(fruit), Vec2(0.0f, 5.0f));  // no gravity while held
    dropper->transform.SetPosition({2.0f, 5.0f, 0.0f});
    Step();
    // The parent moved 2 to the right and the fruit went with it exactly, which shows that no
    // physics result was written over its transform.
    EXPECT_EQ(Pos(fruit), Vec2(2.0f, 5.0f));

    // The new parent sits at y = -1, yet the fruit must stay at (2, 5) in the world. The query two
    // lines on checks this before any step, so it also shows that the body is back in the world as
    // soon as it is simulated.
    fruit->SetParent(boxFruit, true);
    body->SetSimulated(true);
    EXPECT_EQ(Names(Physics::OverlapPoint(scene, {2.0f, 5.0f})), std::vector<std::string>{"fruit"});
    Step(5);
    EXPECT_NEAR(Pos(fruit).x, 2.0f, 1e-4f);
    EXPECT_LT(Pos(fruit).y, 5.0f);
    // The parent is at y = -1, so the local height is the world height plus 1. Writing the world
    // position straight into the local one would be off by that amount.
    EXPECT_NEAR(fruit->transform.LocalPosition().y, Pos(fruit).y + 1.0f,
                1e-4f);  // written in the parent's frame
}

// Runs each entry point that takes a number with a value it has to refuse. A refusal must leave a
// log record and keep the old state, because one NaN in the simulation spreads to whatever touches
// the body.
TEST_F(PhysicsTest, NonFiniteInputsAreRefusedWithALogAndNothingMovesThere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    SceneObject* ball = Ball("ball", {1.0f, 2.0f});
    auto* body = ball->GetComponent<RigidBody>();
    Step();
    const Vec2 before = Pos(ball);
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* logged;
    };
    // The calls are stored as functions, so each one runs inside the loop after the log has been
    // cleared.
    const Case cases[] = {
        {"position",
         [&] {
             body->SetPosition({nan, 0.0f});
         },
         "non-finite position for 'ball'"},
        {"rotation", [&] { body->SetRotation(inf); }, "non-finite rotation for 'ball'"},
        {"velocity",
         [&] {
             body->SetVelocity({0.0f, inf});
         },
         "non-finite velocity for 'ball'"},
        {"turn rate", [&] { body->SetAngularVelocity(nan); }, "non-finite angular velocity"},
        {"force",
         [&] {
             body->AddForce({nan, 0.0f});
         },
         "non-finite force for 'ball'"},
        {"impulse",
         [&] {
             body->AddImpulse({inf, 0.0f});
         },
         "non-finite impulse for 'ball'"},
        {"mass", [&] { body->SetMass(0.0f); }, "refused mass"},
        {"gravity scale", [&] { body->SetGravityScale(nan); }, "non-finite gravity scale"},
        {"radius", [&] { ball->GetComponent<CircleCollider>()->SetRadius(nan); }, "refused radius"},
        {"transform",
         [&] {
             ball->transform.SetPosition({inf, 0.0f, 0.0f});
         },
         "non-finite position"},
    };
    for (const Case& c : cases) {
        // Clearing first ties the expected message to this case. Several messages are alike, and
        // an older record could otherwise satisfy the check.
        Log::ClearRecords();
        c.act();
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_EQ(Pos(ball), before) << c.what;
        EXPECT_TRUE(body->Velocity().IsFinite()) << c.what;
    }
    // Zero is finite but still refused as a mass, so the body keeps its mass of 1.
    EXPECT_EQ(body->Mass(), 1.0f);
    // Forces act only in the next step, so a bad one that had been stored would not show in the
    // checks inside the loop. This step would bring it out.
    Step();
    EXPECT_TRUE(Pos(ball).IsFinite());
}

// The setters can only check their inputs. Here each input is finite and the overflow happens
// inside the step, so the result has to be checked after the step as well.
TEST_F(PhysicsTest, ABodyDrivenToInfinityIsPutBackWithALog) {
    Physics::SetGravity({0.0f, 0.0f});
    SceneObject* ball = Ball("ball", {1.0f, 2.0f});
    auto* body = ball->GetComponent<RigidBody>();
    body->SetMass(0.001f);
    Step();
    const float big = std::numeric_limits<float>::max();
    body->SetVelocity({big, big});
    // Dividing the largest float by a mass of 0.001 is about a thousand times more than a float
    // can hold, so the acceleration becomes infinite.
    body->AddForce({big, big});  // finite input whose result overflows
    Log::ClearRecords();
    Step();
    EXPECT_TRUE(Logged("reached a non-finite state"));
    // The body returns to its last good position with no velocity. The three further steps show
    // that neither the force nor the speed comes back.
    EXPECT_EQ(Pos(ball), Vec2(1.0f, 2.0f));
    EXPECT_EQ(body->Velocity(), Vec2(0.0f, 0.0f));
    Step(3);
    EXPECT_EQ(Pos(ball), Vec2(1.0f, 2.0f));
}

TEST_F(PhysicsTest, BouncinessComesFromTheSharedMaterialAndChangesReachIt) {
    Wall("floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    auto material = PhysicsMaterial::Create("fruit", 0.4f, 0.0f);
    SceneObject* ball = Ball("ball", {0.0f, 3.0f});
    auto* body = ball->GetComponent<RigidBody>();
    body->SetSharedMaterial(material);
    // The material is set on the body, and the collider reports that same object as the one in
    // effect. Sharing it by address is what lets a later change reach the collider.
    EXPECT_EQ(&ball->GetComponent<CircleCollider>()->EffectiveMaterial(), material.get());
    // Drops the ball from y = 3 and returns the highest point it reaches after its first landing.
    // Position and velocity are reset on each call, so both measurements start from the same
    // state.
    auto peakAfterBounce = [&] {
        ball->transform.SetPosition({0.0f, 3.0f, 0.0f});
        body->SetVelocity({});
        float peak = -1.0f;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            Step();
            // The ball rests at 0.5, so below 0.6 counts as landed. Without this flag the starting
            // height of 3 would be taken for the peak.
            landed = landed || Pos(ball).y < 0.6f;
            if (landed) peak = std::max(peak, Pos(ball).y);
        }
        return peak;
    };
    EXPECT_LT(peakAfterBounce(), 0.6f);
    material->SetBounciness(0.9f);
    // The ball falls 2.5 and keeps about 0.9 of its speed, so it rises by about 0.81 x 2.5 = 2.0,
    // to near 2.5. The limit of 2.0 leaves room for solver losses.
    EXPECT_GT(peakAfterBounce(), 2.0f);
    material->SetBounciness(2.0f);  // refused
    EXPECT_EQ(material->Bounciness(), 0.9f);
}

// The physics world appears with the first collider or body and goes with the last one. Looking a
// world up or stepping a scene must not create one.
TEST_F(PhysicsTest, TheWorldLivesWhileTheSceneHasPhysics) {
    EXPECT_EQ(PhysicsWorld::Find(scene), nullptr);
    Physics::FixedStep(scene);  // a scene without physics costs nothing
    EXPECT_EQ(PhysicsWorld::Find(scene), nullptr);
    SceneObject* a = Ball("a", {0.0f, 0.0f});
    SceneObject* wall = Wall("wall", {0.0f, -2.0f}, {1.0f, 1.0f});
    ASSERT_NE(PhysicsWorld::Find(scene), nullptr);
    // The wall has no RigidBody but still counts, because a collider without one is held as a
    // fixed body.
    EXPECT_EQ(PhysicsWorld::Find(scene)->BodyCount(), 2u);
    scene.Destroy(a);
    // Destroy only marks the object. The flush is what removes it, so the count is checked after
    // that.
    scene.FlushDestroyed();
    EXPECT_EQ(PhysicsWorld::Find(scene)->BodyCount(), 1u);
    wall->SetActive(false);
    // The inactive wall was the last physics object left, so the world goes although the object
    // itself still exists.
    EXPECT_EQ(PhysicsWorld::Find(scene), nullptr);
    wall->SetActive(true);
    EXPECT_NE(PhysicsWorld::Find(scene), nullptr);
    {
        Scene other;
        Ball("x", {0.0f, 0.0f});  // made in `scene`, which is not the current one any more
        other.CreateObject("y")->AddComponent<CircleCollider>();
        // One world belongs to the fixture's scene, with the wall and the new ball, and one to the
        // inner scene, with its single collider.
        EXPECT_EQ(PhysicsWorld::WorldCount(), 2u);
    }
    EXPECT_EQ(PhysicsWorld::WorldCount(), 1u);  // the other scene's world went with it
}

// Adding or removing a RigidBody changes who owns the colliders already on the object, without
// making them again. The crate goes from fixed to falling and back to fixed.
TEST_F(PhysicsTest, ARigidBodyAddedLaterTakesOverItsColliders) {
    SceneObject* crate = Wall("crate", {0.0f, 3.0f}, {1.0f, 1.0f});
    Step(10);
    EXPECT_EQ(Pos(crate).y, 3.0f);  // a fixed shape
    auto* body = crate->AddComponent<RigidBody>();
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->AttachedBody(), body);
    Step(10);
    EXPECT_LT(Pos(crate).y, 3.0f);  // now it falls
    // Destroys the component, not the crate, so the collider stays and has to find its way back to
    // being a fixed shape.
    scene.Destroy(body);
    scene.FlushDestroyed();
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->AttachedBody(), nullptr);
    const float y = Pos(crate).y;
    Step(10);
    EXPECT_EQ(Pos(crate).y, y);  // fixed again, where it was left
    EXPECT_EQ(Names(Physics::OverlapPoint(scene, {0.0f, y})), std::vector<std::string>{"crate"});
}

// Runs each kind of body for one second and compares the distance covered with a value worked out
// by hand.
TEST_F(PhysicsTest, BodyTypesAndGravityScaleMoveAsExpected) {
    struct Case {
        const char* what;
        BodyType type;
        float gravityScale;
        Vec2 velocity;
        Vec2 expectedAfterOneSecond;
    };
    // Semi-implicit Euler over 50 steps of 0.02 s: a fall of g * t^2 * (1 + dt / t) / 2.
    const float fall = 9.81f * 1.0f * (1.0f + 0.02f) / 2.0f;
    const Case cases[] = {
        {"dynamic", BodyType::Dynamic, 1.0f, {}, {0.0f, -fall}},
        {"dynamic, double gravity", BodyType::Dynamic, 2.0f, {}, {0.0f, -2.0f * fall}},
        {"dynamic, floating", BodyType::Dynamic, 0.0f, {1.0f, 0.0f}, {1.0f, 0.0f}},
        {"kinematic ignores gravity", BodyType::Kinematic, 1.0f, {0.0f, 2.0f}, {0.0f, 2.0f}},
        {"static never moves", BodyType::Static, 1.0f, {3.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SceneObject* o = Ball(c.what, {0.0f, 0.0f});
        auto* body = o->GetComponent<RigidBody>();
        body->SetType(c.type);
        body->SetGravityScale(c.gravityScale);
        body->SetVelocity(c.velocity);
        Step(50);
        EXPECT_NEAR(Pos(o).x, c.expectedAfterOneSecond.x, 1e-3f) << c.what;
        EXPECT_NEAR(Pos(o).y, c.expectedAfterOneSecond.y, 1e-3f) << c.what;
        // The next ball starts at the same point, so this one has to be gone before then, or the
        // two would push each other.
        scene.Destroy(o);
        scene.FlushDestroyed();
    }
}

// The three shapes are placed so that their top surface is at y = 0. The same ball must then come
// to rest at its radius of 0.5 on each of them.
TEST_F(PhysicsTest, BoxEdgeAndPolygonFloorsHoldABall) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> make;
    };
    const Case cases[] = {
        {"box",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>(Vec2{10.0f, 1.0f})->SetOffset({0.0f, -0.5f});
         }},
        {"edge",
         [](SceneObject& o) {
             o.AddComponent<EdgeCollider>(
                 std::vector<Vec2>{{-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}});
         }},
        {"polygon",
         [](SceneObject& o) {
             o.AddComponent<PolygonCollider>(
                 std::vector<Vec2>{{-5.0f, -1.0f}, {5.0f, -1.0f}, {5.0f, 0.0f}, {-5.0f, 0.0f}});
         }},
    };
    for (const Case& c : cases) {
        SceneObject* floor = scene.CreateObject("floor");
        c.make(*floor);
        // Dropped a little to the side of x = 0, where the two segments of the edge meet. The
        // check on x below shows that no shape pushes the ball sideways.
        SceneObject* ball = Ball("ball", {0.3f, 2.0f});
        Step(100);
        // Resting on top (polygons keep a skin of 0.01).
        EXPECT_NEAR(Pos(ball).y, 0.5f, 0.015f) << c.what;
        EXPECT_NEAR(Pos(ball).x, 0.3f, 0.01f) << c.what;
        scene.Destroy(floor);
        scene.Destroy(ball);
        scene.FlushDestroyed();
    }
}

}  // namespace
}  // namespace vyr::test
