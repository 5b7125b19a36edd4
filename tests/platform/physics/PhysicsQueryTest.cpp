/*
 * Checks the queries that ask a scene what lies along a ray or inside a circle, box or point, and
 * the layer names and masks that filter them. Objects are placed with gravity off, so a step takes
 * them into the simulation without moving them and distances can be worked out by hand. The last
 * test needs no scene and covers the layer table alone: names, masks and the matrix of layers that
 * collide.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsTestScene.h"

namespace vyr::test {
namespace {

class PhysicsQueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so nothing it does can undo the layer name and the gravity
        // chosen here.
        PhysicsTest::SetUp();
        ASSERT_TRUE(PhysicsLayers::SetLayerName(8, "FruitObj"));
        Physics::SetGravity({0.0f, 0.0f});
    }
    // Returns the object it was given, so a layer can be set in the same expression that creates
    // the object.
    SceneObject* On(SceneObject* o, int layer) {
        o->SetLayer(layer);
        return o;
    }
};

TEST_F(PhysicsQueryTest, RayCastWithLayerMaskHitsOnlyThatLayerNearestFirst) {
    // Made out of order on purpose: hits must come by distance, not creation.
    On(Ball("low", {0.0f, -4.0f}), 8);
    On(Ball("plain", {0.0f, 0.0f}), 0);
    On(Ball("high", {0.0f, 2.0f}), 8);
    Wall("floor", {0.0f, -6.0f}, {4.0f, 1.0f});
    Step();
    // The mask is built from the name given in SetUp, so this also covers the way from a name to
    // layer 8.
    const LayerMask fruit = PhysicsLayers::GetMask({"FruitObj"});

    std::vector<RaycastHit> hits = Physics::RayCast(scene, {0.0f, 5.0f}, {0.0f, -1.0f},
                                                    std::numeric_limits<float>::infinity(), fruit);
    // The unmasked ball between the two and the floor below are on other layers. They neither
    // appear as hits nor stop the ray from reaching the lower ball.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "high");
    // The upper ball is centred at 2 with radius 0.5, so the ray from 5 meets its top at 2.5 after
    // travelling 2.5. The normal points up, against the ray.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hits[0].body, scene.Find("high")->GetComponent<RigidBody>());
    EXPECT_EQ(hits[1].object->Name(), "low");
    EXPECT_NEAR(hits[1].distance, 8.5f, 1e-3f);

    // The direction has length 2 and is reduced to a unit vector, so hits still come in order:
    // high at 2.5, plain at 4.5, low at 8.5 and the floor at 10.5.
    hits = Physics::RayCast(scene, {0.0f, 5.0f}, {0.0f, -2.0f});  // any length of direction
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[1].object->Name(), "plain");
    EXPECT_EQ(hits[3].object->Name(), "floor");
    // A hit on a collider that has no RigidBody carries a null body, so callers must test it
    // before use.
    EXPECT_EQ(hits[3].body, nullptr);

    // A limited length stops short; a ray starting inside a collider hits it at once.
    EXPECT_EQ(Physics::RayCast(scene, {0.0f, 5.0f}, {0.0f, -1.0f}, 2.4f).size(), 0u);
    auto first = Physics::RayCastFirst(scene, {0.0f, 2.1f}, {0.0f, -1.0f}, 100.0f, fruit);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->object->Name(), "high");
    // The origin at y = 2.1 lies inside the upper ball, which spans 1.5 to 2.5. The hit is
    // reported at distance 0 and not where the ray would leave the ball.
    EXPECT_EQ(first->distance, 0.0f);
}

TEST_F(PhysicsQueryTest, OverlapQueriesFindWhatTheyTouch) {
    On(Ball("ball", {0.0f, 0.0f}), 8);
    Wall("box", {3.0f, 0.0f}, {1.0f, 1.0f});
    scene.CreateObject("edge")->AddComponent<EdgeCollider>(
        std::vector<Vec2>{{-5.0f, -2.0f}, {5.0f, -2.0f}});
    SceneObject* zone = Wall("zone", {0.0f, 3.0f}, {2.0f, 1.0f});
    // A trigger does not block bodies, yet queries report it by default. One of the cases below
    // turns that off.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Step();
    const LayerMask fruit = PhysicsLayers::GetMask({"FruitObj"});
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<Collider*> found;
        V expected;
    };
    // The queries run while this table is built, so the scene has to be complete and stepped
    // before it. Most cases come in near pairs: a circle of radius 0.45 at x = 0.9 reaches back to
    // 0.45 and touches the ball, whose edge is at 0.5, while at x = 1.0 it stops at 0.55 and
    // misses. The edge has no inside, so a point lying on it finds nothing although a circle
    // across it does.
    const Case cases[] = {
        {"circle around the ball", Physics::OverlapCircle(scene, {0.9f, 0.0f}, 0.45f), V{"ball"}},
        {"circle short of the ball", Physics::OverlapCircle(scene, {1.0f, 0.0f}, 0.45f), V{}},
        {"circle over ball and box", Physics::OverlapCircle(scene, {1.5f, 0.0f}, 1.1f),
         V{"ball", "box"}},
        {"same, fruit layer only", Physics::OverlapCircle(scene, {1.5f, 0.0f}, 1.1f, fruit),
         V{"ball"}},
        {"circle crossing the edge", Physics::OverlapCircle(scene, {0.0f, -2.2f}, 0.3f), V{"edge"}},
        {"box reaching the trigger", Physics::OverlapBox(scene, {0.0f, 2.0f}, {1.0f, 1.2f}),
         V{"zone"}},
        {"same without triggers",
         Physics::OverlapBox(scene, {0.0f, 2.0f}, {1.0f, 1.2f}, 0.0f, ALL_LAYERS, false), V{}},
        // A 2x0.2 bar at (3, 0.9) misses the box top (0.5) flat, reaches it turned by 90 degrees.
        {"flat bar above the box", Physics::OverlapBox(scene, {3.0f, 0.9f}, {2.0f, 0.2f}), V{}},
        {"upright bar into the box", Physics::OverlapBox(scene, {3.0f, 0.9f}, {2.0f, 0.2f}, 90.0f),
         V{"box"}},
        {"point in the ball", Physics::OverlapPoint(scene, {0.3f, 0.3f}), V{"ball"}},
        {"point beside the ball", Physics::OverlapPoint(scene, {0.4f, 0.4f}), V{}},
        {"point in the box corner", Physics::OverlapPoint(scene, {3.45f, -0.45f}), V{"box"}},
        {"point on the edge", Physics::OverlapPoint(scene, {0.0f, -2.0f}), V{}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.found), c.expected) << c.what;
}

TEST_F(PhysicsQueryTest, QueriesSkipBodiesOutOfTheSimulationAndObjectsBeingDestroyed) {
    SceneObject* held = Ball("held", {0.0f, 0.0f});
    SceneObject* doomed = Ball("doomed", {3.0f, 0.0f});
    Step();
    held->GetComponent<RigidBody>()->SetSimulated(false);
    // Marked but not flushed, so the object still exists when the query runs. The circle spans
    // -0.5 to 3.5 and would reach both balls, which makes the empty result meaningful.
    scene.Destroy(doomed);
    EXPECT_TRUE(Physics::OverlapCircle(scene, {1.5f, 0.0f}, 2.0f).empty());
    held->GetComponent<RigidBody>()->SetSimulated(true);
    EXPECT_EQ(Names(Physics::OverlapCircle(scene, {1.5f, 0.0f}, 2.0f)),
              std::vector<std::string>{"held"});
}

TEST_F(PhysicsQueryTest, ConcavePolygonIsSplitAndKeepsItsNotch) {
    // An L: the notch at the top right is outside.
    SceneObject* l = scene.CreateObject("L");
    // The six corners go round counter-clockwise and turn inward at (1, 1), so the outline cannot
    // be handled as one convex shape.
    l->AddComponent<PolygonCollider>(
        std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Scaled after the collider was added, so the pieces have to follow. The L then fills 0 to 4
    // by 0 to 2 below and 0 to 2 by 2 to 4 above, and (3, 3) falls in the open quarter.
    l->transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    Step();
    EXPECT_EQ(Physics::OverlapPoint(scene, {3.5f, 1.0f}).size(), 1u);  // lower arm (scaled)
    EXPECT_EQ(Physics::OverlapPoint(scene, {1.0f, 3.5f}).size(), 1u);  // upper arm
    EXPECT_EQ(Physics::OverlapPoint(scene, {3.0f, 3.0f}).size(), 0u);  // the notch
    auto hits = Physics::RayCast(scene, {-1.0f, 1.0f}, {1.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);  // one hit per collider, though it is made of pieces
    // The ray starts at x = -1 and enters the shape at x = 0, so the distance kept is the one to
    // the outer side, not to a seam between pieces.
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-3f);
}

// A query with bad input must return an empty result and say so in the log. A caller can then
// treat it as a miss, while the cause can still be found.
TEST_F(PhysicsQueryTest, BadQueriesAreLoggedAndFindNothing) {
    Ball("ball", {0.0f, 0.0f});
    Step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec2 above{0.0f, 5.0f}, down{0.0f, -1.0f};
    struct Case {
        const char* what;
        std::function<std::size_t()> query;
        const char* logged;
    };
    // Each query is stored as a function, because it has to run after the log has been cleared for
    // its own case.
    const Case cases[] = {
        {"zero direction",
         [&] {
             return Physics::RayCast(scene, above, {0.0f, 0.0f}).size();
         },
         "ray of zero length"},
        {"zero distance", [&] { return Physics::RayCast(scene, above, down, 0.0f).size(); },
         "ray of zero length"},
        {"negative distance", [&] { return Physics::RayCast(scene, above, down, -3.0f).size(); },
         "negative distance"},
        {"nan origin",
         [&] {
             return Physics::RayCast(scene, {nan, 5.0f}, down).size();
         },
         "RayCast refused a non-finite"},
        {"nan distance", [&] { return Physics::RayCast(scene, above, down, nan).size(); },
         "RayCast refused a non-finite"},
        {"negative radius", [&] { return Physics::OverlapCircle(scene, {}, -1.0f).size(); },
         "OverlapCircle refused"},
        {"nan box size",
         [&] {
             return Physics::OverlapBox(scene, {}, {nan, 1.0f}).size();
         },
         "OverlapBox refused"},
        {"nan point",
         [&] {
             return Physics::OverlapPoint(scene, {nan, 0.0f}).size();
         },
         "OverlapPoint refused"},
    };
    for (const Case& c : cases) {
        Log::ClearRecords();
        EXPECT_EQ(c.query(), 0u) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
    }
    // An unlimited ray reaches far but stays finite.
    EXPECT_EQ(Physics::RayCast(scene, {0.0f, 5000.0f}, down).size(), 1u);
    // Unknown layer names are named in the log and add nothing to a mask.
    EXPECT_EQ(PhysicsLayers::GetMask({"Default", "NoSuchLayer"}), PhysicsLayers::MaskOf(0));
    EXPECT_TRUE(Logged("'NoSuchLayer'"));
}

// Uses no scene. The layer table is shared engine state, so the test brings its own fresh engine
// and log capture in place of the fixture.
TEST(PhysicsLayersTest, NamesAndMatrix) {
    const FreshEngine engine;
    const LogCapture log;
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 31 is accepted and 32 is
    // refused below.
    EXPECT_TRUE(PhysicsLayers::SetLayerName(31, "Top"));
    EXPECT_EQ(PhysicsLayers::LayerToName(31), "Top");
    EXPECT_FALSE(PhysicsLayers::SetLayerName(5, "Top"));   // taken
    EXPECT_FALSE(PhysicsLayers::SetLayerName(32, "Out"));  // no such layer
    EXPECT_FALSE(PhysicsLayers::SetLayerName(4, ""));
    // Bit 0 for the default layer and bit 31 for the named one give 0x80000001.
    EXPECT_EQ(PhysicsLayers::GetMask({"Default", "Top"}), 0x80000001u);
    EXPECT_TRUE(PhysicsLayers::Collides(3, 31));
    PhysicsLayers::IgnoreLayerCollision(31, 3);
    EXPECT_FALSE(PhysicsLayers::Collides(3, 31));  // symmetric
    EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(31, 3));
    // Layer 3 collides with everything except layer 31, so only the top bit is cleared.
    EXPECT_EQ(PhysicsLayers::CollisionMask(3), ~0x80000000u);
    // Passing false makes the pair collide again. The layers are given in the opposite order from
    // before, so undoing is shown to be symmetric too.
    PhysicsLayers::IgnoreLayerCollision(3, 31, false);
    EXPECT_TRUE(PhysicsLayers::Collides(31, 3));
    PhysicsLayers::Reset();
    // The name is gone after the reset, and an unknown name gives -1, which is not a valid layer.
    EXPECT_EQ(PhysicsLayers::NameToLayer("Top"), -1);
}

}  // namespace
}  // namespace vyr::test
