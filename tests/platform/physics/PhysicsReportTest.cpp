/*
 * Runs small Box2D scenes step by step and checks which contact and trigger reports reach an
 * object's components, what they carry, and what handlers may do to the scene while being told.
 * The tests place circles and boxes, add a component that records or reacts, call Step, and then
 * read counts, positions or Box2D's own state. Timing matters throughout: a new contact gives an
 * enter in its first step and a stay from the next one on, so one Step usually comes before the
 * stays under test. Several tests also reach into the b2World, where user data links fixtures to
 * colliders and bodies to RigidBody components.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <functional>

#include "PhysicsTestScene.h"

namespace vyr::test {
namespace {

TEST_F(PhysicsTest, RestingCirclesReportOneEnterThenOneStayEveryStepEvenAsleep) {
    // With gravity off nothing drives the pair, and circles of radius 0.5 at a distance of 0.998
    // overlap by only 0.002, which the solver leaves alone. They therefore keep touching without
    // moving and can fall asleep.
    Physics::SetGravity({0.0f, 0.0f});
    SceneObject* a = Ball("a", {0.0f, 0.0f});
    SceneObject* b = Ball("b", {0.998f, 0.0f});  // overlapping by less than Box2D's slop
    auto* pa = a->AddComponent<ReportProbe>();
    auto* pb = b->AddComponent<ReportProbe>();

    Step();
    // The size is asserted rather than expected because the next lines index heard[0], which would
    // be out of range if no report came.
    ASSERT_EQ(pa->heard.size(), 1u);
    EXPECT_EQ(pa->heard[0].what, "contact-enter");
    EXPECT_EQ(pa->heard[0].other, "b");
    EXPECT_EQ(pa->heard[0].otherTag, "Fruit");
    EXPECT_EQ(pa->heard[0].info.collider, a->GetComponent<CircleCollider>());
    EXPECT_EQ(pa->heard[0].info.otherCollider, b->GetComponent<CircleCollider>());
    EXPECT_NEAR(pa->heard[0].info.normal.x, 1.0f, 1e-4f);  // from this body towards the other
    EXPECT_NEAR(pa->heard[0].info.point.x, 0.5f, 0.01f);
    ASSERT_EQ(pb->heard.size(), 1u);
    EXPECT_EQ(pb->heard[0].other, "a");
    EXPECT_NEAR(pb->heard[0].info.normal.x, -1.0f, 1e-4f);

    constexpr int MORE = 60;  // long enough for both bodies to fall asleep
    for (int i = 1; i <= MORE; ++i) {
        Step();
        // Comparing with i after each step catches a missed and a doubled stay in the very step
        // where it happens. Box2D does not update contacts between sleeping bodies, so its
        // callbacks alone could not keep this count going once the pair sleeps.
        ASSERT_EQ(pa->Count("contact-stay"), i) << "step " << i;
        ASSERT_EQ(pb->Count("contact-stay"), i) << "step " << i;
    }
    EXPECT_TRUE(a->GetComponent<RigidBody>()->IsSleeping());
    EXPECT_EQ(pa->Count("contact-enter"), 1);
    EXPECT_EQ(pa->Count("contact-exit"), 0);
}

TEST_F(PhysicsTest, BodyPassingTriggerReportsEnterStayExitWithTheTriggersTag) {
    // The line covers y from -0.25 to 0.25. The ball has radius 0.25, so it begins to overlap when
    // its centre falls to about y = 0.5 and is clear again below about -0.5.
    SceneObject* line = Wall("line", {0.0f, 0.0f}, {4.0f, 0.5f});
    line->SetTag("DeadLine");
    line->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* lineProbe = line->AddComponent<ReportProbe>();
    SceneObject* ball = Ball("ball", {0.0f, 2.0f}, 0.25f);
    auto* probe = ball->AddComponent<ReportProbe>();

    int stepsInside = 0;
    // The limit of 100 steps ends the loop even if no exit is ever reported; the asserts below
    // then fail instead of the test hanging.
    for (int i = 0; i < 100 && probe->Count("trigger-exit") == 0; ++i) {
        Step();
        // Counts the step of the enter but not that of the exit. With an enter in step 30 and an
        // exit in step 35 it reaches 5, for steps 30 to 34, and four stays are expected.
        stepsInside += probe->Count("trigger-enter") > 0 && probe->Count("trigger-exit") == 0;
    }
    ASSERT_EQ(probe->Count("trigger-enter"), 1);
    ASSERT_EQ(probe->Count("trigger-exit"), 1);
    EXPECT_GT(probe->Count("trigger-stay"), 0);
    EXPECT_EQ(probe->Count("trigger-stay"), stepsInside - 1);  // every step after the enter
    EXPECT_EQ(probe->heard.front().otherTag, "DeadLine");
    EXPECT_EQ(probe->Count("contact-enter"), 0);  // a trigger pushes nothing
    EXPECT_LT(Pos(ball).y, -0.5f);                // and the ball went through
    EXPECT_EQ(lineProbe->Count("trigger-enter"), 1);
    EXPECT_EQ(lineProbe->heard.front().otherTag, "Fruit");
}

TEST_F(PhysicsTest, ReportsOfAChildColliderReachTheBodyObjectAndNameIt) {
    Wall("floor", {0.0f, -0.5f}, {10.0f, 1.0f})->AddComponent<ReportProbe>();
    SceneObject* fruit = scene.CreateObject("fruit");
    fruit->SetTag("Fruit");
    fruit->transform.SetPosition({0.0f, 1.0f, 0.0f});
    fruit->AddComponent<RigidBody>();
    auto* fruitProbe = fruit->AddComponent<ReportProbe>();
    // The child has a collider but no RigidBody of its own, so its circle becomes part of the body
    // on the parent.
    SceneObject* picture = scene.CreateObject("picture", fruit);
    picture->AddComponent<CircleCollider>(0.5f);
    auto* pictureProbe = picture->AddComponent<ReportProbe>();

    // The fruit starts with its lowest point 0.5 above the floor's top at y = 0, so it needs these
    // steps to fall and settle.
    Step(60);
    EXPECT_NEAR(Pos(fruit).y, 0.5f, 0.02f);  // the child's circle holds the body up
    EXPECT_EQ(fruitProbe->Count("contact-enter", "floor"), 1);
    EXPECT_EQ(pictureProbe->Count("contact-enter", "floor"), 1);
    auto* floorProbe = scene.Find("floor")->GetComponent<ReportProbe>();
    // Two objects on the fruit's side hear the contact, but the floor must still hear it once,
    // since there is only one pair of colliders.
    ASSERT_EQ(floorProbe->Count("contact-enter"), 1);
    EXPECT_EQ(floorProbe->heard.front().other, "fruit");  // the body's object stands for it
}

/// Runs a handler on the first contact enter it hears.
class OnEnter : public Component {
public:
    std::function<void(OnEnter&, const ContactInfo&)> handler;
    int calls = 0;
    // The handler runs on each enter heard, and calls also counts those that arrive while no
    // handler is set. The component passes itself in so that a handler can reach its owner and
    // scene.
    void OnContactEnter(const ContactInfo& info) override {
        ++calls;
        if (handler) handler(*this, info);
    }
};

TEST_F(PhysicsTest, HandlersMayDestroyDisableAndCreateBodiesDuringReports) {
    Physics::SetGravity({0.0f, 0.0f});
    // Three touching in a row: a-b and b-c both begin in the first step.
    SceneObject* a = Ball("a", {0.0f, 0.0f});
    // Neighbours are 0.998 apart and touch, while a and c are 1.996 apart and do not, so b is the
    // only ball with two contacts.
    SceneObject* b = Ball("b", {0.998f, 0.0f});
    SceneObject* c = Ball("c", {1.996f, 0.0f});
    int created = 0;
    for (SceneObject* o : {a, b, c}) {
        // Both sides of a pair carry this handler, so without the pending check one contact could
        // merge twice, and b could merge with both neighbours. Destroy only marks an object at
        // this point, which is why IsDestroyPending can still be asked of it.
        o->AddComponent<OnEnter>()->handler = [&](OnEnter& self, const ContactInfo& info) {
            // The merge pattern: both go, a new one appears between them.
            if (self.Owner().IsDestroyPending() || info.other->IsDestroyPending()) return;
            // The midpoint is taken before either object is given up: x is 0.499 for a and b, or
            // 1.497 for b and c.
            Vec2 mid = (Pos(&self.Owner()) + Pos(info.other)) * 0.5f;
            self.GetScene().Destroy(info.other);
            self.GetScene().Destroy(&self.Owner());
            Ball("merged" + std::to_string(++created), mid, 0.7f)
                ->GetComponent<RigidBody>()
                ->AddImpulse({0, 3.5f});
        };
    }
    c->AddComponent<OnEnter>()->handler = [](OnEnter& self, const ContactInfo&) {
        self.Owner().SetActive(false);  // a second handler switches its own object off
    };
    Step();
    // Whichever pair came first merged; the other pair then had b on its way out.
    EXPECT_EQ(created, 1);
    // Find is used below to tell who is left, so the pending destructions have to be carried out
    // first.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Find("b"), nullptr);
    // b belongs to both pairs and goes in either case. Which of a and c remains depends on the
    // order in which Box2D lists the contacts, so the test accepts either but not both.
    SceneObject* survivor = scene.Find("a") ? scene.Find("a") : scene.Find("c");
    ASSERT_NE(survivor, nullptr);
    EXPECT_TRUE(scene.Find("a") == nullptr || scene.Find("c") == nullptr);
    // The merged circle has radius 0.7 and cannot cover the survivor's centre. Around x = 0.499 it
    // ends at 1.199, short of c at 1.996; around 1.497 it begins at 0.797, beyond a at 0. One name
    // is therefore the full answer.
    EXPECT_EQ(Names(Physics::OverlapPoint(scene, Pos(survivor))),
              std::vector<std::string>{survivor->Name()});
    SceneObject* merged = scene.Find("merged1");
    ASSERT_NE(merged, nullptr);
    Step(5);
    EXPECT_GT(merged->GetComponent<RigidBody>()->Velocity().y, 3.0f);  // the new body simulates
}

TEST_F(PhysicsTest, AHandlerThatReloadsTheWholeSceneMidReportIsSafe) {
    Physics::SetGravity({0.0f, 0.0f});
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 6; ++i) {
        std::string name = "b";
        name += std::to_string(i);  // (GCC 12 warns falsely on "b" + std::to_string(i))
        balls.push_back(Ball(name, {0.998f * static_cast<float>(i), 0.0f}));
    }
    int calls = 0;
    // This ball lies between b1 and b3, so two enters are due to it in the first step. The reload
    // during the first must drop the second, hence the single call expected below.
    balls[2]->AddComponent<OnEnter>()->handler = [&](OnEnter& self, const ContactInfo&) {
        ++calls;
        // Destroys every object now, while later reports of this step still name them.
        self.GetScene().Reload([this](Scene&) { Ball("fresh", {0.0f, 5.0f}); });
    };
    Step();
    EXPECT_EQ(calls, 1);
    ASSERT_NE(scene.Find("fresh"), nullptr);
    EXPECT_EQ(scene.Find("b0"), nullptr);
    Step(3);
    // The six old bodies must have left the Box2D world as well, leaving only the one made by the
    // reload callback.
    EXPECT_EQ(PhysicsWorld::Find(scene)->BodyCount(), 1u);
}

TEST_F(PhysicsTest, SwitchingAnObjectOffEndsItsContactsAndBringsItBackAtRest) {
    Wall("floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    SceneObject* ball = Ball("ball", {0.0f, 0.5f});
    // The probe sits on the floor because the ball is switched off later, and the exit has to be
    // heard by the side that stays on.
    auto* floorProbe = scene.Find("floor")->AddComponent<ReportProbe>();
    Step(10);
    ASSERT_EQ(floorProbe->Count("contact-enter", "ball"), 1);

    ball->SetActive(false);
    Step();
    EXPECT_EQ(floorProbe->Count("contact-exit", "ball"), 1);
    EXPECT_TRUE(Physics::OverlapPoint(scene, {0.0f, 0.5f}).empty());
    // The ball is moved while it is off, so coming back on has to take the pose from the transform
    // and not from where the body last was.
    ball->transform.SetPosition({3.0f, 4.0f, 0.0f});
    ball->SetActive(true);
    // Read before the next Step, since gravity would already have added speed by then.
    EXPECT_EQ(ball->GetComponent<RigidBody>()->Velocity(), Vec2(0.0f, 0.0f));
    Step();
    EXPECT_NEAR(Pos(ball).x, 3.0f, 1e-4f);
    EXPECT_LT(Pos(ball).y, 4.0f);  // falling from where it was put back
}

TEST_F(PhysicsTest, ADisabledColliderLetsBodiesThrough) {
    SceneObject* floor = Wall("floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    SceneObject* ball = Ball("ball", {0.0f, 0.5f});
    Step(30);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);
    // Being asleep is part of the setup: a sleeping body stays where it is even with nothing below
    // it, so the fall afterwards shows that disabling the floor's collider woke it.
    EXPECT_TRUE(ball->GetComponent<RigidBody>()->IsSleeping());
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    Step(30);
    EXPECT_LT(Pos(ball).y, -1.0f);  // woke up and fell
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughAndALayerChangeTakesEffect) {
    ASSERT_TRUE(PhysicsLayers::SetLayerName(8, "FruitObj"));
    ASSERT_TRUE(PhysicsLayers::SetLayerName(9, "Ghost"));
    PhysicsLayers::IgnoreLayerCollision(8, 9);
    SceneObject* floor = Wall("floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    floor->SetLayer(9);
    SceneObject* ball = Ball("ball", {0.0f, 0.5f});
    ball->SetLayer(8);
    Step(20);
    EXPECT_LT(Pos(ball).y, 0.0f);  // through the floor
    ball->transform.SetPosition({0.0f, 0.5f, 0.0f});
    // The ball has been falling for 20 steps; if it kept that speed it would hit the floor instead
    // of being set down on it.
    ball->GetComponent<RigidBody>()->SetVelocity({});
    ball->SetLayer(0);
    Step(20);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);  // stands on it now
    // Box2D decides whether two fixtures may collide when their contact is created, and asks again
    // only if the contact is flagged for filtering. The ball already rests on the floor here, so
    // the new rule has to be brought to an existing contact.
    PhysicsLayers::IgnoreLayerCollision(0, 9);
    Step(20);
    EXPECT_LT(Pos(ball).y, 0.0f);  // the matrix change reaches touching pairs too
}

/// Checks every stay report's point and normal against Box2D's own world manifold of the pair,
/// worked out afresh when the report arrives (nothing moves Box2D between the step and it).
class PointProbe : public Component {
public:
    int stays = 0;
    int wrong = 0;
    void OnContactStay(const ContactInfo& info) override {
        ++stays;
        b2World& world = PhysicsWorld::Find(GetScene())->Box2D();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            // A fixture's user data holds the address of its collider, so the pair is recognised
            // by identity. Both orders are tried because either collider may be Box2D's fixture A.
            const auto* a = reinterpret_cast<Object*>(c->GetFixtureA()->GetUserData().pointer);
            const auto* b = reinterpret_cast<Object*>(c->GetFixtureB()->GetUserData().pointer);
            if (!((a == info.collider && b == info.otherCollider) ||
                  (b == info.collider && a == info.otherCollider))) {
                continue;
            }
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            const bool two = c->GetManifold()->pointCount == 2;
            // A manifold with two points is reported as their midpoint. Contacts with a circle
            // have one point, and then points[1] holds nothing usable.
            const b2Vec2 point = two ? 0.5f * (m.points[0] + m.points[1]) : m.points[0];
            // Box2D's normal runs from fixture A to fixture B, so it is turned round when the
            // listener's collider is B.
            const b2Vec2 normal = a == info.collider ? m.normal : -m.normal;
            // The floats are compared exactly, as the report should come from the same pose and
            // the same arithmetic. However many parts differ, one report adds at most one to
            // wrong.
            wrong += point.x != info.point.x || point.y != info.point.y ||
                     normal.x != info.normal.x || normal.y != info.normal.y;
            return;
        }
        ++wrong;  // no such touching pair
    }
};

TEST_F(PhysicsTest, StayReportsCarryTheContactPointOfTheirStepAsleepOrMoved) {
    // A box just four balls wide: two rows that come to rest.
    SceneObject* floor = Wall("floor", {-1.0f, -0.5f}, {6.0f, 1.0f});
    // The inner faces of the two walls are at x = -3 and x = 1, which leaves exactly 4 units for
    // four balls of diameter 1.
    Wall("left", {-3.5f, 2.0f}, {1.0f, 4.0f});
    Wall("right", {1.5f, 2.0f}, {1.0f, 4.0f});
    std::vector<SceneObject*> balls;
    std::vector<PointProbe*> probes;
    // The upper two start above the gaps between lower balls. With 0.5 between centres sideways
    // and 1 along the slope, they settle about 0.87 above the lower row, near y = 1.37.
    const Vec2 places[] = {{-2.5f, 0.5f}, {-1.5f, 0.5f}, {-0.5f, 0.5f},
                           {0.5f, 0.5f},  {-2.0f, 1.5f}, {0.0f, 1.5f}};
    for (const Vec2& at : places) {
        std::string name = "ball";
        name += std::to_string(balls.size());
        balls.push_back(Ball(name, at));
        probes.push_back(balls.back()->AddComponent<PointProbe>());
    }
    auto allAsleep = [&] {
        for (SceneObject* b : balls) {
            if (!b->GetComponent<RigidBody>()->IsSleeping()) return false;
        }
        return true;
    };
    auto rawBody = [&](SceneObject* o) {
        const RigidBody* body = o->GetComponent<RigidBody>();
        for (b2Body* b = PhysicsWorld::Find(scene)->Box2D().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetUserData().pointer == reinterpret_cast<uintptr_t>(body)) return b;
        }
        // The cast gives this return the same type as the one in the loop; a bare nullptr would
        // make the lambda's deduced return types conflict.
        return static_cast<b2Body*>(nullptr);
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes are applied in turn to the same pile, so each starts from where the one before
    // came to rest.
    const Change changes[] = {
        {"nothing: the pile falls asleep", [] {}},
        // Box2D's own teleport wakes nothing: the pair still sleeps, at a new place.
        {"a sleeper teleported behind the engine's back",
         [&] {
             b2Body* b = rawBody(balls[1]);
             b->SetTransform(b->GetPosition() + b2Vec2(0.002f, 0.001f), b->GetAngle() + 0.3f);
         }},
        {"a sleeper moved by game code",
         [&] {
             balls[2]->transform.Translate({0.003f, 0, 0});
         }},
        {"the floor it rests on made thicker",
         [&] {
             // The floor is 1 high around y = -0.5, so scaling it by 1.2 lifts its top from 0 to
             // 0.1, into the balls resting on it.
             floor->transform.SetLocalScale({1, 1.2f, 1});
         }},
        {"a sleeper pushed",
         [&] {
             balls[4]->GetComponent<RigidBody>()->AddImpulse({0.5f, 0});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        bool sleptThrough = false;
        for (int i = 0; i < 150; ++i) {
            const bool asleepBefore = allAsleep();
            Step();
            // A step counts only if the whole pile slept both before and after it. Checking just
            // afterwards would also accept the step in which the last ball fell asleep.
            sleptThrough = sleptThrough || (asleepBefore && allAsleep());
        }
        EXPECT_TRUE(sleptThrough);  // the steps where the pile rests were covered
        for (PointProbe* p : probes) {
            // The counters are not reset between changes, so an error made under one change fails
            // again under the later ones; the first trace to fail names the cause.
            EXPECT_EQ(p->wrong, 0) << p->Owner().Name();
            EXPECT_GT(p->stays, 0) << p->Owner().Name();
        }
    }
}

/// Hears stays and runs a handler on each.
class OnStay : public Component {
public:
    std::function<void(OnStay&, const ContactInfo&)> handler;
    int calls = 0;
    void OnContactStay(const ContactInfo& info) override {
        // Counted before the handler runs, because a handler may switch off or destroy things, its
        // own object included.
        ++calls;
        if (handler) handler(*this, info);
    }
};

TEST_F(PhysicsTest, LaterComponentsHearAReportOnlyWhileItStillApplies) {
    Physics::SetGravity({0.0f, 0.0f});
    struct Case {
        const char* name;
        std::function<void(OnStay& first, OnStay& second, SceneObject& other)> act;
        int secondHears;  // of the one step after the enter
        int thirdHears;
    };
    // The two numbers are the stays heard by the second and third listener. Switching off or
    // destroying one component silences only that one, whereas losing either object of the pair
    // ends the report for the listeners still to come.
    const Case cases[] = {
        {"nothing happens", [](OnStay&, OnStay&, SceneObject&) {}, 1, 1},
        {"the next one is switched off",
         [](OnStay&, OnStay& s, SceneObject&) { s.SetEnabled(false); }, 0, 1},
        {"the object is switched off",
         [](OnStay& f, OnStay&, SceneObject&) { f.Owner().SetActive(false); }, 0, 0},
        {"the other side is destroyed",
         [](OnStay& f, OnStay&, SceneObject& o) { f.GetScene().Destroy(&o); }, 0, 0},
        {"the next one is destroyed",
         [](OnStay& f, OnStay& s, SceneObject&) { f.GetScene().Destroy(&s); }, 0, 1},
        {"a listener is added",
         [](OnStay& f, OnStay&, SceneObject&) { f.Owner().AddComponent<OnStay>(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* a = Ball("a", {0.0f, 0.0f});
        SceneObject* b = Ball("b", {0.998f, 0.0f});
        auto* first = a->AddComponent<OnStay>();
        auto* second = a->AddComponent<OnStay>();
        auto* third = a->AddComponent<OnStay>();
        Step();  // the enter
        // Set only after the enter step, so act runs during the single stay step that is counted.
        first->handler = [&](OnStay& self, const ContactInfo&) { c.act(self, *second, *b); };
        Step();
        EXPECT_EQ(first->calls, 1);
        // In one case second has been destroyed by now, so this read relies on a destroyed
        // component staying in memory until FlushDestroyed runs below.
        EXPECT_EQ(second->calls, c.secondHears);
        EXPECT_EQ(third->calls, c.thirdHears);
        const auto added = a->GetComponents<OnStay>();
        if (added.size() == 4) {
            EXPECT_EQ(added[3]->calls, 0);  // joined during the report: the next one is its first
        }
        // The next case puts new balls in the same places under the same names, so this pair has
        // to be gone before then.
        scene.Destroy(a);
        scene.Destroy(b);
        scene.FlushDestroyed();
    }
}

TEST_F(PhysicsTest, AStayGateHoldsBackOnlyTheSolidStaysItDeniesAskedAtTheirDelivery) {
    Physics::SetGravity({0.0f, 0.0f});
    struct Gate {
        bool open = false;
        int asked = 0;
        static bool Ask(const void* gate, const Collider&) {
            // The gate arrives as a const pointer, but Ask has to count. Casting the const away is
            // allowed because the Gate objects themselves are not const.
            auto& self = *static_cast<Gate*>(const_cast<void*>(gate));
            ++self.asked;
            return self.open;
        }
    };
    SceneObject* a = Ball("a", {0.0f, 0.0f});
    SceneObject* b = Ball("b", {0.998f, 0.0f});
    // The zone reaches from x = -0.3 to -0.1. That is inside a's circle and clear of b's, which
    // begins at 0.498, so only a has a trigger contact.
    SceneObject* zone = Wall("zone", {-0.2f, 0.0f}, {0.2f, 0.2f});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Gate gateA, gateB;
    a->GetComponent<CircleCollider>()->SetStayGate(&Gate::Ask, &gateA);
    b->GetComponent<CircleCollider>()->SetStayGate(&Gate::Ask, &gateB);
    auto* heardA = a->AddComponent<ReportProbe>();
    auto* heardB = b->AddComponent<ReportProbe>();
    Step();
    EXPECT_EQ(heardA->Count("contact-enter", "b"), 1) << "enters are never gated";
    EXPECT_EQ(heardA->Count("trigger-enter", "zone"), 1);
    EXPECT_EQ(gateA.asked + gateB.asked, 0);

    Step();
    EXPECT_EQ(heardA->Count("contact-stay") + heardB->Count("contact-stay"), 0);
    // Only a lower bound is checked, as a gate may be asked more than once about one stay.
    EXPECT_GT(gateA.asked, 0);
    EXPECT_GT(gateB.asked, 0);
    EXPECT_EQ(heardA->Count("trigger-stay", "zone"), 1) << "trigger stays pass whatever the gate";

    // The side told first opens the other's gate while it hears the stay: the other side's
    // question comes after it, in the same report.
    b2Contact* contact = PhysicsWorld::Find(scene)->Box2D().GetContactList();
    while (contact && (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) {
        contact = contact->GetNext();
    }
    ASSERT_NE(contact, nullptr);
    // The side of fixture A is told first. Which ball that is depends on Box2D, so the roles are
    // read from the contact instead of being assumed.
    const bool aFirst = reinterpret_cast<Collider*>(contact->GetFixtureA()->GetUserData().pointer)
                            ->Owner()
                            .Name() == "a";
    SceneObject* first = aFirst ? a : b;
    Gate& firstGate = aFirst ? gateA : gateB;
    Gate& secondGate = aFirst ? gateB : gateA;
    ReportProbe* second = aFirst ? heardB : heardA;
    // Only the first side's gate starts open. If both were asked before any delivery, the second
    // would still be shut and its stay would be lost.
    firstGate.open = true;
    first->AddComponent<OnStay>()->handler = [&](OnStay&, const ContactInfo&) {
        secondGate.open = true;
    };
    Step();
    EXPECT_EQ(second->Count("contact-stay"), 1);

    a->GetComponent<CircleCollider>()->SetStayGate(nullptr, nullptr);  // no gate: every stay
    b->GetComponent<CircleCollider>()->SetStayGate(nullptr, nullptr);
    firstGate.open = secondGate.open = false;
    Step();
    // Two is one stay from the step before plus one from this step. The flags were closed just
    // above, so a gate still in use would have held back the first side's stay.
    EXPECT_EQ(heardA->Count("contact-stay"), 2);
    EXPECT_EQ(heardB->Count("contact-stay"), 2);

    a->GetComponent<CircleCollider>()->SetStayGate(&Gate::Ask, &gateA);
    b->GetComponent<CircleCollider>()->SetStayGate(&Gate::Ask, &gateB);
    b->transform.SetPosition({3.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(heardA->Count("contact-exit", "b"), 1) << "exits are never gated";
    EXPECT_EQ(heardB->Count("contact-exit", "a"), 1);
}

TEST_F(PhysicsTest, AStayHeldAtTheStepsEndThatAnEarlierHandlerOpensCarriesItsStepsPoint) {
    Physics::SetGravity({0.0f, 0.0f});
    struct Gate {
        bool open = false;
        static bool Ask(const void* gate, const Collider&) {
            return static_cast<const Gate*>(gate)->open;
        }
    } gate;
    SceneObject* a = Ball("a", {0.0f, 0.0f});
    SceneObject* b = Ball("b", {0.998f, 0.0f});
    a->GetComponent<CircleCollider>()->SetStayGate(&Gate::Ask, &gate);
    b->GetComponent<CircleCollider>()->SetStayGate(&Gate::Ask, &gate);
    auto* heard = a->AddComponent<ReportProbe>();
    Step();
    // A later pair: its contact goes in front of the list, so its stays come first.
    SceneObject* c = Ball("c", {10.0f, 0.0f});
    Ball("d", {10.998f, 0.0f});
    auto* opener = c->AddComponent<OnStay>();
    Step();
    // Walks the list to find the contact of a and b and to confirm its place. Meeting the pair of
    // c and d after held is set would mean that the opener runs too late to matter.
    b2Contact* held = nullptr;
    for (b2Contact* k = PhysicsWorld::Find(scene)->Box2D().GetContactList(); k; k = k->GetNext()) {
        const auto* owner =
            &reinterpret_cast<Collider*>(k->GetFixtureA()->GetUserData().pointer)->Owner();
        if (owner == a || owner == b) held = k;
        if (owner == c || owner->Name() == "d") {
            ASSERT_EQ(held, nullptr) << "c's pair comes first";
        }
    }
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(heard->Count("contact-stay"), 0) << "held back, and nothing opened the gate";

    // c's handler opens the gate, then moves a and changes its speed behind the reports' back.
    b2Body* bodyA = held->GetFixtureA()->GetBody();
    b2Body* bodyB = held->GetFixtureB()->GetBody();
    // Makes bodyA the body of a whichever fixture Box2D put first, since the probe on a expects
    // values seen from a.
    if (&reinterpret_cast<Collider*>(held->GetFixtureA()->GetUserData().pointer)->Owner() != a) {
        std::swap(bodyA, bodyB);
    }
    b2Vec2 point{}, normal{}, velocity{};
    // Records what the stay should carry and only then disturbs the body; the other order would
    // record the disturbed state. The check on gate.open keeps a later call from overwriting the
    // record.
    opener->handler = [&](OnStay&, const ContactInfo&) {
        if (gate.open) return;
        gate.open = true;
        b2WorldManifold m;
        held->GetWorldManifold(&m);
        point = m.points[0];
        normal = bodyA == held->GetFixtureA()->GetBody() ? m.normal : -m.normal;
        // The relative velocity is that of the other body minus the listener's own.
        velocity = bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity();
        bodyA->SetTransform(bodyA->GetPosition() + b2Vec2(0.0f, 0.004f), 0.5f);
        bodyA->SetLinearVelocity(bodyA->GetLinearVelocity() + b2Vec2(1.0f, 2.0f));
    };
    Step();
    ASSERT_EQ(heard->Count("contact-stay"), 1) << "the gate is asked again after a handler ran";
    const ContactInfo& info = heard->heard.back().info;
    // Compared exactly: a report worked out after the handler would show a's shift of 0.004, its
    // turn or its added speed.
    EXPECT_EQ(info.point.x, point.x);
    EXPECT_EQ(info.point.y, point.y);
    EXPECT_EQ(info.normal.x, normal.x);
    EXPECT_EQ(info.normal.y, normal.y);
    EXPECT_EQ(info.relativeVelocity.x, velocity.x);
    EXPECT_EQ(info.relativeVelocity.y, velocity.y);
}

}  // namespace
}  // namespace vyr::test
