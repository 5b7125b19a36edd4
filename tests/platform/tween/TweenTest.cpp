/*
 * Drives single tweens with hand-picked time steps and checks the values they write, the callbacks
 * they fire and the way they end. Creating a tween registers it with a shared manager, and time
 * passes only when a test steps it, so results can be worked out exactly. The manager can be given
 * scaled and real time separately, which some tests use directly. Handles are optional: a tween
 * runs on when its handle is dropped, and a handle to an ended tween can still be asked about it.
 * Linear easing is used wherever a value in mid-flight is compared with a simple fraction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace vyr {
namespace {

using TweenTest = TweenFixture;

TweenDef Linear() {
    return {.ease = EaseType::Linear};
}

TEST_F(TweenTest, ValuesOfEveryTypeMoveThroughTheirSetters) {
    float f = 0.0f;
    Vec2 v2{};
    Vec3 v3{};
    Color c = Color::Black();
    // The returned handles are thrown away here, and the live count shows that the four tweens run
    // without them.
    Tween::To<float>([&] { return f; }, [&](float v) { f = v; }, 10.0f, 1.0f, Linear());
    Tween::To<Vec2>([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, -4}, 1.0f, Linear());
    Tween::To<Vec3>([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{1, 2, 3}, 1.0f, Linear());
    Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f,
                     Linear());
    EXPECT_EQ(TweenManager::LiveCount(), 4u);

    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(f, 5.0f);
    EXPECT_EQ(v2, (Vec2{1, -2}));
    EXPECT_EQ(v3, (Vec3{0.5f, 1, 1.5f}));
    // Black starts with an alpha of 1, so half way to 0 the alpha is 0.5, while red has risen to
    // 0.5 and green to 0.25.
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));

    // The total time is 1.25 s for a tween of 1 s. The overshoot is not extrapolated, and the
    // exact comparisons demand the end values themselves rather than a rounded interpolation.
    Step(0.25f, 3);  // past the end: lands exactly on the end values
    EXPECT_EQ(f, 10.0f);
    EXPECT_EQ(v2, (Vec2{2, -4}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(TweenManager::LiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    for (bool relative : {false, true}) {
        SetUp();
        float value = 0.0f;
        int sets = 0;
        EventLog log;
        Tween::To<float>([&] { return value; },
                         [&](float v) {
                             value = v;
                             ++sets;
                         },
                         10.0f, 1.0f,
                         {.delay = 0.5f,
                          .ease = EaseType::Linear,
                          .relative = relative,
                          .onStart = log.Hook("start")});
        Step(0.25f);
        // No write may happen during the delay, or the tween would overwrite changes made by other
        // code in the meantime.
        EXPECT_EQ(sets, 0);
        EXPECT_TRUE(log.events.empty());
        value = 4.0f;  // changed during the delay: this is where the tween starts from
        // This step uses up the delay exactly. The tween starts in the same step with no time
        // spent, so it writes back the 4 it has just read.
        Step(0.25f);
        EXPECT_EQ(log.Count("start"), 1);
        EXPECT_FLOAT_EQ(value, 4.0f);
        Step(0.5f);
        // With an absolute goal the way is from 4 to 10, and half of it is 7. With a relative goal
        // it is from 4 to 4 + 10, and half of that way is 9.
        EXPECT_FLOAT_EQ(value, relative ? 9.0f : 7.0f) << "relative " << relative;
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, relative ? 14.0f : 10.0f);
        EXPECT_EQ(log.Count("start"), 1);
    }
}

TEST_F(TweenTest, LoopsGiveTheRightValuesAtLoopBoundaries) {
    struct Case {
        LoopType type;
        float values[6];  // every half second of three one-second loops from 0 to 10
    };
    // A step that ends on a loop boundary shows the end of the finished loop, so the second value
    // is 10 and not the start of the next loop. Incremental shifts each loop by the distance of
    // the one before: the third step is half way through the second loop, 10 + 5 = 15.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 5, 10, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    // A step counts as done when its boundary is reached, which is at 1, 2 and 3 s. The last loop
    // counts too, in the same step as the completion.
    const int stepsDone[6] = {0, 1, 1, 2, 2, 3};
    for (const Case& c : cases) {
        SetUp();
        float value = 0.0f;
        EventLog log;
        Tween t = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f,
                                   {.ease = EaseType::Linear,
                                    .loops = 3,
                                    .loopType = c.type,
                                    .onStepComplete = log.Hook("step"),
                                    .onComplete = log.Hook("complete")});
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(t.IsAlive());
            Step(0.5f);
            EXPECT_FLOAT_EQ(value, c.values[i]) << "loop type " << int(c.type) << " step " << i;
            EXPECT_EQ(log.Count("step"), stepsDone[i]) << "step " << i;
            EXPECT_EQ(log.Count("complete"), i == 5 ? 1 : 0);
        }
        EXPECT_FALSE(t.IsAlive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheCurrentLoop) {
    float value = 0.0f;
    EventLog log;
    Tween t = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f,
                               {.ease = EaseType::Linear,
                                .loops = -1,
                                .loopType = LoopType::Yoyo,
                                .onComplete = log.Hook("complete"),
                                .onKill = log.Hook("kill")});
    // Half a second into the loop with index 100, which is even and so runs from 0 to 10 under
    // Yoyo. The value is 5.
    Step(0.5f, 201);  // 100.5 s: loop 100 runs forwards
    EXPECT_TRUE(t.IsAlive());
    EXPECT_EQ(t.CompletedLoops(), 100);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Kill(true);
    // Without a last loop, completing means going to the end of the loop in progress. In this
    // forward loop that is 10.
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, KillWithCompletionLandsOnTheEndAndWithoutItLeavesTheValue) {
    struct Case {
        const char* how;
        bool complete;
    };
    // The three ways to reach a tween must give the same result, so each is tried with and without
    // completion.
    for (Case c : {Case{"handle", false}, Case{"handle", true}, Case{"id", false}, Case{"id", true},
                   Case{"target", false}, Case{"target", true}}) {
        SetUp();
        SceneObject* obj = scene.CreateObject("obj");
        EventLog log;
        Tween t = Tween::Move(obj->transform, {10, 20, 0}, 1.0f,
                              {.delay = 0.0f,
                               .ease = EaseType::Linear,
                               .id = "move",
                               .onComplete = log.Hook("complete"),
                               .onKill = log.Hook("kill")});
        Step(0.25f, 2);
        const std::string how = c.how;
        // Killing through the handle gives no count to compare, so the 1 stands for that case and
        // the check below tests the other two.
        int killed = 1;
        if (how == "handle") t.Kill(c.complete);
        if (how == "id") killed = TweenManager::KillById("move", c.complete);
        if (how == "target") killed = TweenManager::KillByTarget(obj, c.complete);
        EXPECT_EQ(killed, 1);
        const Vec3 expected = c.complete ? Vec3{10, 20, 0} : Vec3{5, 10, 0};
        EXPECT_EQ(obj->transform.Position(), expected) << how << " complete " << c.complete;
        // Completion is reported before the kill, and a plain kill reports no completion.
        const std::vector<std::string> events = c.complete
                                                    ? std::vector<std::string>{"complete", "kill"}
                                                    : std::vector<std::string>{"kill"};
        EXPECT_EQ(log.events, events);
        EXPECT_FALSE(t.IsAlive());
        Step(0.25f, 4);  // a dead tween never writes again
        EXPECT_EQ(obj->transform.Position(), expected);
        // Destroyed and flushed within the round, so the next one starts without this object.
        scene.Destroy(obj);
        scene.FlushDestroyed();
    }
}

TEST_F(TweenTest, KillByIdAndTargetHitOnlyTheirMatches) {
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    float sa = 0.0f, sb = 0.0f;
    Tween onA = Tween::Scale(a->transform, 2.0f, 1.0f);
    Tween setterOnA =
        Tween::To<float>({}, [&](float v) { sa = v; }, 1.0f, 1.0f, {.id = 7, .target = a});
    Tween onB = Tween::Scale(b->transform, 2.0f, 1.0f, {.id = "7"});
    Tween setterOnB = Tween::To<float>({}, [&](float v) { sb = v; }, 1.0f, 1.0f, {.id = 8});
    // The scale tween has no explicit target, yet it counts for the object whose transform it
    // changes. The second match names `a` in its options.
    EXPECT_EQ(TweenManager::CountByTarget(a), 2);
    EXPECT_EQ(TweenManager::CountById(7), 1);
    EXPECT_EQ(TweenManager::CountById(TweenKey{}), 0);  // an unset id matches nothing

    EXPECT_EQ(TweenManager::KillById(7), 1);  // the integer, not the text "7"
    EXPECT_FALSE(setterOnA.IsAlive());
    EXPECT_TRUE(onB.IsAlive());
    EXPECT_EQ(TweenManager::KillByTarget(a), 1);  // the transform tween on a
    EXPECT_FALSE(onA.IsAlive());
    // `setterOnB` has no target at all, and a null target still does not match it.
    EXPECT_EQ(TweenManager::KillByTarget(nullptr), 0);
    // Two tweens are left at this point, with the ids 8 and "7". The first is killed, and the
    // second stays because its text id is on the list.
    EXPECT_EQ(TweenManager::KillAllExcept({"7"}), 1);
    EXPECT_FALSE(setterOnB.IsAlive());
    EXPECT_TRUE(onB.IsAlive());
    EXPECT_EQ(TweenManager::KillAll(), 1);
    EXPECT_EQ(TweenManager::LiveCount(), 0u);
    // No time step was made, so neither creating nor killing a tween without completion may call
    // its setter.
    EXPECT_EQ(sa + sb, 0.0f);
}

TEST_F(TweenTest, PauseHoldsTheClockAndPlayResumesIt) {
    float value = 0.0f;
    SceneObject* obj = scene.CreateObject("obj");
    Tween t = Tween::To<float>({}, [&](float v) { value = v; }, 10.0f, 1.0f,
                               {.ease = EaseType::Linear, .target = obj});
    float late = -1.0f;
    Tween paused = Tween::FromTo<float>([&](float v) { late = v; }, 2.0f, 4.0f, 1.0f,
                                        {.ease = EaseType::Linear, .paused = true});
    Step(0.25f);
    t.Pause();
    // Two seconds pass, twice the length of the tween, yet the value stays where the pause caught
    // it.
    Step(0.25f, 8);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(t.IsAlive());
    EXPECT_FALSE(t.IsPlaying());
    // Even the start value 2 has not been written, so -1 is still there.
    EXPECT_EQ(late, -1.0f);  // created paused: not even started
    EXPECT_FALSE(paused.IsPlaying());

    t.Play();
    Step(0.25f);
    // The tween continues from 0.25 s to 0.5 s. The paused time is neither counted nor caught up.
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(TweenManager::PauseByTarget(obj), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Both paused tweens resume: the one stopped through its target and the one created paused.
    EXPECT_EQ(TweenManager::PlayAll(), 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Half a second into its one second from 2 to 4, so it is at 3; the time spent paused did not
    // count for it either.
    EXPECT_FLOAT_EQ(late, 3.0f);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float game = 0.0f, real = 0.0f, fast = 0.0f;
    Tween::To<float>({}, [&](float v) { game = v; }, 10.0f, 1.0f, {.ease = EaseType::Linear});
    Tween::To<float>({}, [&](float v) { real = v; }, 10.0f, 1.0f,
                     {.ease = EaseType::Linear, .ignoreTimeScale = true});
    Tween fastTween = Tween::To<float>({}, [&](float v) { fast = v; }, 10.0f, 1.0f,
                                       {.ease = EaseType::Linear, .timeScale = 2.0f});
    // The first argument is scaled game time and the second is real time. With game time at zero
    // just the tween that ignores the time scale moves.
    TweenManager::Advance(0.0f, 0.25f);  // game time stopped
    EXPECT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 2.5f);
    TweenManager::Advance(0.125f, 0.25f);  // half speed
    EXPECT_FLOAT_EQ(game, 1.25f);
    EXPECT_FLOAT_EQ(real, 5.0f);
    // Its own factor is applied on top of game time: 0.125 s counts double, so it has covered 0.25
    // s and stands at 2.5.
    EXPECT_FLOAT_EQ(fast, 2.5f);
    fastTween.SetTimeScale(1.0f);
    TweenManager::Advance(0.125f, 0.25f);
    // A new factor applies from now on and does not revalue the time already spent: 0.25 + 0.125 =
    // 0.375 s gives 3.75.
    EXPECT_FLOAT_EQ(fast, 3.75f);
}

/// Counts setter calls on a component target.
class Probe : public Component {
public:
    int sets = 0;
};

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesQuietly) {
    SceneObject* obj = scene.CreateObject("doomed");
    Probe* probe = obj->AddComponent<Probe>();
    EventLog log;
    int moves = 0, probeSets = 0, nestedSets = 0;
    Tween move = Tween::Move(obj->transform, {5, 5, 0}, 1.0f,
                             {.onUpdate = [&] { ++moves; },
                              .onComplete = log.Hook("move complete"),
                              .onKill = log.Hook("move kill")});
    // The setter goes through `probe`, which dies with the object. A single call after the
    // destruction would use a dead component, so the tween has to notice that before it writes.
    Tween onProbe =
        Tween::To<float>({},
                         [&, probe](float) {
                             ++probe->sets;
                             ++probeSets;
                         },
                         1.0f, 1.0f, {.target = probe, .onKill = log.Hook("probe kill")});
    // A sequence without a target of its own outlives the object; its tween on it is dropped.
    Sequence seq = Sequence::Create({.onComplete = log.Hook("seq complete")});
    seq.Append(Tween::To<float>({}, [&](float) { ++nestedSets; }, 1.0f, 1.0f,
                                {.target = obj, .onKill = log.Hook("nested kill")}))
        .AppendCallback(log.Hook("seq callback"));
    Step(0.25f);
    EXPECT_EQ(moves, 1);
    // Taken just before the destruction, so the check needs no assumption about how often the
    // setter runs in the first step.
    const int nestedBefore = nestedSets;

    scene.Destroy(obj);
    scene.FlushDestroyed();
    // Two seconds are more than the length of the tweens, so anything still alive would have
    // written or completed by now.
    Step(0.25f, 8);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(probeSets, 1);
    EXPECT_EQ(nestedSets, nestedBefore);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_FALSE(onProbe.IsAlive());
    EXPECT_FALSE(seq.IsAlive());
    // Losing the target counts as a kill and not as a completion, so just the kill hooks run, once
    // each.
    EXPECT_EQ(log.Count("move complete"), 0);
    EXPECT_EQ(log.Count("move kill"), 1);
    EXPECT_EQ(log.Count("probe kill"), 1);
    EXPECT_EQ(log.Count("nested kill"), 1);
    // The sequence skips its lost tween but keeps its own timeline, so the callback at the end and
    // the completion still arrive.
    EXPECT_EQ(log.Count("seq callback"), 1);
    EXPECT_EQ(log.Count("seq complete"), 1);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensIncludingThemselves) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int selfUpdates = 0;
    EventLog log;
    Tween tb = Tween::To<float>({}, [&](float v) { b = v; }, 10.0f, 2.0f,
                                {.ease = EaseType::Linear, .onKill = log.Hook("b kill")});
    // Declared before the tween whose callback fills it in, because the lambda holds a reference
    // to it.
    Tween tc;
    Tween::To<float>({}, [&](float v) { a = v; }, 1.0f, 0.5f, {.onComplete = [&] {
                         tb.Kill();
                         tc = Tween::To<float>({}, [&](float v) { c = v; }, 1.0f, 1.0f,
                                               {.ease = EaseType::Linear});
                     }});
    Tween self;
    // The lambda reads `self` when it runs, which is after this assignment, so the handle already
    // refers to the tween being updated.
    self = Tween::To<float>({}, [](float) {}, 1.0f, 1.0f, {.onUpdate = [&] {
                                ++selfUpdates;
                                self.Kill();
                            }});
    Step(0.5f);
    EXPECT_EQ(a, 1.0f);
    // `tb` was created first and had moved to 2.5 in this step before the callback killed it. The
    // kill does not undo that write, and the next step adds nothing.
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_EQ(log.Count("b kill"), 1);
    EXPECT_TRUE(tc.IsAlive());
    EXPECT_EQ(c, 0.0f);  // created during the step: first moves in the next one
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_FALSE(self.IsAlive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);

    // A callback that completes everything, itself included, mid-step.
    float x = 0.0f, y = 0.0f;
    int completes = 0;
    Tween::To<float>(
        {}, [&](float v) { x = v; }, 3.0f, 1.0f,
        {.onUpdate = [&] { TweenManager::KillAll(true); }, .onComplete = [&] { ++completes; }});
    Tween::To<float>({}, [&](float v) { y = v; }, 4.0f, 1.0f, {.onComplete = [&] { ++completes; }});
    // The first of the two new tweens completes everything from inside its own update. The other
    // then lands on 4 without having had its turn, and the older tween of `c` jumps to its end as
    // well.
    Step(0.1f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(y, 4.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // Each of the two completes once. The tween that asked for it must not complete a second time
    // when control returns to its interrupted update.
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(TweenManager::LiveCount(), 0u);

    // Clearing from a callback drops everything safely.
    Tween::To<float>({}, [](float) {}, 1.0f, 1.0f, {.onUpdate = [] { TweenManager::Clear(); }});
    // This tween comes after the clearing one, so the manager loses entries it had yet to visit in
    // the running step.
    Tween::To<float>(
        {}, [](float) {}, 1.0f, 1.0f);
    Step(0.1f);
    EXPECT_EQ(TweenManager::LiveCount(), 0u);
}

TEST_F(TweenTest, TransformTweensMoveScaleAndRotate) {
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetLocalPosition({10, 0, 0});
    parent->transform.SetLocalScale({2, 2, 1});
    SceneObject* child = scene.CreateObject("child", parent);
    // Move works in world space. The child starts at the parent's 10, so half way to (14, 6) it is
    // at (12, 3).
    Tween::Move(child->transform, {14, 6, 0}, 1.0f, Linear());
    Tween::Scale(child->transform, 3.0f, 1.0f, Linear());
    Tween::LocalRotate(child->transform, {0, 0, 720}, 1.0f, Linear());
    SceneObject* other = scene.CreateObject("other");
    other->transform.SetLocalEulerAngles({0, 0, 350});
    Tween::Rotate(other->transform, {0, 0, 10}, 1.0f, Linear(), RotateMode::Shortest);
    SceneObject* third = scene.CreateObject("third");
    Tween::LocalMove(third->transform, {0, -4, 0}, 1.0f,
                     {.ease = EaseType::Linear, .relative = true});

    Step(0.5f);
    EXPECT_NEAR(child->transform.Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child->transform.Position().y, 3.0f, 1e-4f);
    // Half of 720 degrees is 360. The angle is not wrapped to 0, so full turns stay countable.
    EXPECT_NEAR(child->transform.LocalEulerAngles().z, 360.0f, 1e-3f);
    // The shortest way from 350 to 10 is 20 degrees forwards, so the goal becomes 370 and the
    // middle is 360.
    EXPECT_NEAR(other->transform.EulerAngles().z, 360.0f, 1e-3f);  // through 0, not back by 340
    Step(0.5f);
    EXPECT_NEAR(child->transform.Position().x, 14.0f, 1e-4f);
    EXPECT_NEAR(child->transform.Position().y, 6.0f, 1e-4f);
    // The world x of 14 less the parent's 10, divided by the parent's scale of 2, gives a local x
    // of 2.
    EXPECT_NEAR(child->transform.LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(child->transform.LocalScale(), (Vec3{3, 3, 3}));
    EXPECT_NEAR(other->transform.EulerAngles().z, 370.0f, 1e-3f);
    EXPECT_EQ(third->transform.LocalPosition(), (Vec3{0, -4, 0}));
}

TEST_F(TweenTest, PunchAndShakeComeBackAndJumpLands) {
    SceneObject* obj = scene.CreateObject("obj");
    obj->transform.SetLocalPosition({1, 1, 0});
    float reach = 0.0f, back = 0.0f;
    // The hook runs after the position was written, so it can record the furthest swing to either
    // side of the resting x of 1.
    Tween::PunchPosition(obj->transform, {2, 0, 0}, 1.0f, 10, 0.5f, {.onUpdate = [&] {
                             const float dx = obj->transform.LocalPosition().x - 1.0f;
                             reach = std::max(reach, dx);
                             back = std::min(back, dx);
                         }});
    // Ninety-nine small steps stop just short of the end at 0.99 s and sample the swings finely
    // enough to catch the first peak, which must come near 2 without passing it.
    Step(0.01f, 99);
    EXPECT_GT(reach, 1.8f);
    EXPECT_LE(reach, 2.0f);
    EXPECT_LT(back, -0.5f);  // swings to the other side at half the reach
    EXPECT_GT(back, -1.0f);
    // Two more steps pass the end, where the position must be exactly the original one, with no
    // remainder of the swing.
    Step(0.01f, 2);
    EXPECT_EQ(obj->transform.LocalPosition(), (Vec3{1, 1, 0}));

    // Jump: lands on the end, one hop `power` high above the straight line at half time.
    SceneObject* jumper = scene.CreateObject("jumper");
    Tween::Jump(jumper->transform, {4, 0, 0}, 3.0f, 1, 1.0f);
    Step(0.5f);
    EXPECT_NEAR(jumper->transform.Position().x, 2.0f, 1e-5f);
    // The straight line stays at y = 0, so the whole height of 3 comes from the hop.
    EXPECT_NEAR(jumper->transform.Position().y, 3.0f, 1e-5f);
    Step(0.5f);
    EXPECT_EQ(jumper->transform.Position(), (Vec3{4, 0, 0}));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndRepeatsForTheSameSeed) {
    auto trace = [](uint64_t seed) {
        // Earlier tweens are removed and the generator is seeded before the shake is created, so
        // the samples depend on nothing but the seed.
        TweenManager::Clear();
        Random::Seed(seed);
        Vec3 v{5, 5, 0};
        std::vector<Vec3> samples;
        Tween::Shake([&] { return v; }, [&](Vec3 x) { v = x; }, 1.0f, {1, 2, 0}, 20, 90.0f, true,
                     {.onUpdate = [&] { samples.push_back(v); }});
        // 1/32 is exact in binary, so 32 steps add up to exactly one second. The remaining 8 steps
        // must add no samples.
        Step(1.0f / 32.0f, 40);
        return samples;
    };
    const std::vector<Vec3> first = trace(7);
    ASSERT_EQ(first.size(), 32u);  // one second of frames, then it ends
    float widest = 0.0f;
    for (Vec3 s : first) {
        // The strength applies to each axis separately: x may leave 5 by at most 1 and y by at
        // most 2, plus a little for rounding.
        EXPECT_LE(std::fabs(s.x - 5.0f), 1.0f + 1e-5f);
        EXPECT_LE(std::fabs(s.y - 5.0f), 2.0f + 1e-5f);
        widest = std::max(widest, std::fabs(s.y - 5.0f));
    }
    // Without a least movement, a shake that stood still would pass the limits above.
    EXPECT_GT(widest, 0.5f);
    EXPECT_EQ(first.back(), (Vec3{5, 5, 0}));
    EXPECT_EQ(trace(7), first);
    // A different seed must give a different path, which shows that the equality before it comes
    // from the seed and not from a fixed pattern.
    EXPECT_NE(trace(8), first);
}

TEST_F(TweenTest, DelayedCallRunsItsActionOnTimeOrWhenCompleted) {
    EventLog log;
    Tween::DelayedCall(0.5f, log.Hook("real action"),
                       {.ignoreTimeScale = true, .onComplete = log.Hook("real done")});
    Tween game = Tween::DelayedCall(0.5f, log.Hook("game action"));
    Tween dropped = Tween::DelayedCall(0.5f, log.Hook("dropped action"));
    TweenManager::Advance(0.0f, 0.25f);
    EXPECT_TRUE(log.events.empty());
    // Real time has now reached 0.5 s while game time is still 0, so one of the three calls is
    // due. Its action runs before its completion hook.
    TweenManager::Advance(0.0f, 0.25f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"real action", "real done"}));
    dropped.Kill();
    // Completing the call early runs its action at once, whereas the plain kill above drops the
    // action for good.
    game.Kill(true);
    EXPECT_EQ(log.Count("game action"), 1);
    EXPECT_EQ(log.Count("dropped action"), 0);
}

TEST_F(TweenTest, BadInputIsRefusedWithAClearMessage) {
    float value = 0.0f;
    // A refused tween still gives back a handle, one that is not alive, so callers can use the
    // result without checking it first.
    EXPECT_FALSE(Tween::To<float>({}, {}, 1.0f, 1.0f).IsAlive());
    EXPECT_TRUE(test::LogCapture::Mentions("needs a setter"));
    EXPECT_FALSE(Tween::To<float>(
                     {}, [&](float v) { value = v; }, NAN, 1.0f)
                     .IsAlive());
    EXPECT_TRUE(test::LogCapture::Mentions("not a finite number"));

    Tween t = Tween::To<float>({}, [&](float v) { value = v; }, 2.0f, INFINITY,
                               {.delay = -1.0f, .timeScale = NAN});
    EXPECT_TRUE(test::LogCapture::Mentions("duration inf is not a finite number of seconds"));
    EXPECT_TRUE(test::LogCapture::Mentions("using 1"));
    // Neither argument is a usable amount of time, and both must be kept out of the clock: adding
    // NaN once would spoil the elapsed time for good.
    TweenManager::Advance(NAN, -1.0f);  // counts as no time: a zero-length tween still lands
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(t.IsAlive());

    // Handles to nothing and to dead tweens are harmless.
    Tween none;
    // Neither a handle that was never filled nor one whose tween has ended needs a check before
    // use. The calls do nothing, and the elapsed time reads as 0.
    none.Kill(true);
    none.Pause();
    t.Play();
    EXPECT_FALSE(none.IsAlive());
    EXPECT_EQ(none.Elapsed(), 0.0f);

    // Endless loops of a zero-length tween would never end a step: it runs once.
    Tween endless = Tween::To<float>({}, [&](float v) { value = v; }, 3.0f, 0.0f, {.loops = -1});
    EXPECT_TRUE(test::LogCapture::Mentions("would never end"));
    Step(0.1f);
    // The single run still writes the end value, and the tween then ends instead of looping inside
    // one step.
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(endless.IsAlive());
}

}  // namespace
}  // namespace vyr
