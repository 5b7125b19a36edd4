/*
 * Runs the animation presets of TweenControl on plain UI objects and checks where they start,
 * where they end and how often they report completion. Each test starts a preset, advances time by
 * frames or seconds and reads the transform back. The control keeps running animations listed
 * under the transform they belong to, and the kill, pause and play calls find them through it.
 * Several tests therefore check that list as well as the visible values, since a leftover entry
 * would mean an animation that was never let go.
 */
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/TweenControl.h"

namespace vyr::test {

namespace {

/// A canvas with UI objects to animate; the presets' instance made on first use.
class TweenControlTest : public UiTest {
protected:
    // The base fixture and the canvas come first, because Rect places its objects in that scene.
    // The control is checked with ASSERT since the tests use the pointer without asking again.
    void SetUp() override {
        UiTest::SetUp();
        Build([](SceneObject&) {});
        control = TweenControl::GetInstance();
        ASSERT_NE(control, nullptr);
    }

    // The object can start switched off, which the presets that show their target need as a
    // starting point.
    SceneObject* Rect(const std::string& name, bool active = true) {
        SceneObject* object = scene->CreateObject(name, canvasObject);
        object->AddComponent<RectTransform>();
        object->SetActive(active);
        return object;
    }
    // The object must carry a RectTransform, as those made by Rect do; the pointer is followed
    // unchecked.
    static RectTransform& RectOf(SceneObject& object) {
        return *object.GetComponent<RectTransform>();
    }
    // The control keeps tweeners and tweens in two separate lists, and an entry in either one
    // counts.
    bool Registered(SceneObject& object) const {
        return !control->GetTweener(object.transform).empty() ||
               !control->GetTween(object.transform).empty();
    }

    TweenControl* control = nullptr;
};

// Compares each component with a tolerance, since animated values are floats and need not land
// exactly on the target.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// Asking again has to return the same instance, on an object marked to outlive scene loads.
TEST_F(TweenControlTest, OneInstanceOnItsOwnObjectThatSurvivesReloads) {
    EXPECT_EQ(TweenControl::GetInstance(), control);
    EXPECT_EQ(control->Owner().Name(), TweenControl::NAME);
    EXPECT_TRUE(control->Owner().IsDontDestroyOnLoad());
}

TEST_F(TweenControlTest, ScaleFromZeroShowsAnInactiveObjectAndGrowsItToOne) {
    SceneObject* badge = Rect("Badge", false);
    // A scale unlike both the start and the end, so the zero checked below must come from the
    // preset.
    badge->transform.SetLocalScale({3.0f, 3.0f, 3.0f});
    int done = 0;
    control->ScaleFromZero(
        *badge, 0.3f, [&] { ++done; }, EaseType::OutBack);
    EXPECT_TRUE(badge->ActiveSelf());
    ExpectNear(badge->transform.LocalScale(), {0.0f, 0.0f, 0.0f});
    Seconds(0.15f);
    // Bounded from below only: OutBack overshoots, so the scale may already be above 1 halfway
    // through.
    EXPECT_GT(badge->transform.LocalScale().x, 0.0f);
    EXPECT_EQ(done, 0);
    // 0.15 s and 0.25 s make 0.4 s, past the 0.3 s duration, so the completion has run and the
    // entry must be gone.
    Seconds(0.25f);
    ExpectNear(badge->transform.LocalScale(), Vec3::One());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Registered(*badge));
}

// Shrinking to zero does not switch the object off. A caller who wants that does it in the
// completion, as for the second object.
TEST_F(TweenControlTest, ScaleFromOneLeavesTheObjectActiveAtZeroUnlessTheCallerSwitchesItOff) {
    SceneObject* kept = Rect("Kept");
    SceneObject* gone = Rect("Gone");
    control->ScaleFromOne(*kept, 0.5f, {}, EaseType::InBack);
    control->ScaleFromOne(
        *gone, 0.5f, [gone] { gone->SetActive(false); }, EaseType::InBack);
    ExpectNear(kept->transform.LocalScale(), Vec3::One());
    Seconds(0.6f);
    EXPECT_TRUE(kept->ActiveSelf());
    ExpectNear(kept->transform.LocalScale(), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(gone->ActiveSelf());
}

// Runs the same sequence over several presets: start, a few frames, kill with completion, check,
// wait, check again. Completion must put the end values in place at once and call back exactly
// once.
TEST_F(TweenControlTest, AKillByTargetWithCompletionLandsOnTheEndValuesAndCompletesOnce) {
    struct Case {
        const char* name;
        // Starts the preset on the given object and raises the counter from its completion; check
        // then reads the end values from the same object.
        std::function<void(TweenControl&, SceneObject&, int&)> start;
        std::function<void(SceneObject&)> check;
    };
    const std::vector<Case> cases{
        {"MoveRect",
         [](TweenControl& c, SceneObject& o, int& n) {
             c.MoveRect(RectOf(o), {120.0f, -40.0f, 0.0f}, 1.0f, [&n] { ++n; });
         },
         [](SceneObject& o) {
             EXPECT_NEAR(RectOf(o).anchoredPosition.x, 120.0f, 1e-3f);
             EXPECT_NEAR(RectOf(o).anchoredPosition.y, -40.0f, 1e-3f);
         }},
        {"ScaleFromZero",
         [](TweenControl& c, SceneObject& o, int& n) {
             c.ScaleFromZero(
                 o, {2.0f, 2.0f, 1.0f}, 1.0f, [&n] { ++n; }, EaseType::OutBack);
         },
         [](SceneObject& o) {
             ExpectNear(o.transform.LocalScale(), {2.0f, 2.0f, 1.0f});
         }},
        {"ChangeRectSize",
         [](TweenControl& c, SceneObject& o, int& n) {
             c.ChangeRectSize(RectOf(o), {300.0f, 50.0f}, 1.0f, [&n] { ++n; });
         },
         [](SceneObject& o) {
             EXPECT_NEAR(RectOf(o).sizeDelta.x, 300.0f, 1e-3f);
             EXPECT_NEAR(RectOf(o).sizeDelta.y, 50.0f, 1e-3f);
         }},
        {"FadeAnfa",
         [](TweenControl& c, SceneObject& o, int& n) {
             // The fade needs an image, which is added here because Rect gives its objects none.
             c.FadeAnfa(*o.AddComponent<Image>(), 0.25f, 1.0f, [&n] { ++n; });
         },
         [](SceneObject& o) { EXPECT_NEAR(o.GetComponent<Image>()->color.a, 0.25f, 1e-3f); }},
        {"LocalRotate",
         [](TweenControl& c, SceneObject& o, int& n) {
             c.LocalRotate(o.transform, {0.0f, 0.0f, 90.0f}, 1.0f, [&n] { ++n; });
         },
         [](SceneObject& o) {
             ExpectNear(o.transform.LocalEulerAngles(), {0.0f, 0.0f, 90.0f});
         }},
        {"MoveRectY2",
         [](TweenControl& c, SceneObject& o, int& n) {
             // Starts from x = 7 to show that a move along y leaves x alone.
             RectOf(o).anchoredPosition = {7.0f, 0.0f};
             c.MoveRectY2(RectOf(o), 200.0f, 1.0f, [&n] { ++n; });
         },
         [](SceneObject& o) {
             EXPECT_NEAR(RectOf(o).anchoredPosition.x, 7.0f, 1e-3f);
             EXPECT_NEAR(RectOf(o).anchoredPosition.y, 200.0f, 1e-3f);
         }},
        {"DelayCall",
         [](TweenControl& c, SceneObject& o, int& n) {
             // Has two callbacks: the delayed call renames the object and the completion counts.
             // The kill has to run both, or the name would still be the one given by the table.
             c.DelayCall(
                 o.transform, 1.0f, [&o] { o.SetName("called"); }, [&n] { ++n; });
         },
         [](SceneObject& o) { EXPECT_EQ(o.Name(), "called"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject* target = Rect(test.name);
        int completed = 0;
        test.start(*control, *target, completed);
        EXPECT_TRUE(Registered(*target));
        // Far short of the one-second duration, so the end values seen next come from the kill and
        // not from the animation running out.
        Frames(3);
        control->KillAllTweenTrans(target->transform, true);
        test.check(*target);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(Registered(*target));
        // Outlasts the original second. An animation still alive would move the object or complete
        // a second time here.
        Seconds(1.2f);
        test.check(*target);
        EXPECT_EQ(completed, 1);
    }
}

// The move and the delayed call share one transform, yet the two general kills stop only the move.
// After 0.5 s and another 0.5 s the call due at 0.8 s has run, while the move stands still and
// never reports completion.
TEST_F(TweenControlTest, APlainKillStopsWhereItIsAndLeavesDelayedCallsToTheirOwnKill) {
    SceneObject* target = Rect("Target");
    int moved = 0;
    int called = 0;
    control->MoveRect(RectOf(*target), {100.0f, 0.0f, 0.0f}, 1.0f, [&] { ++moved; });
    control->DelayCall(target->transform, 0.8f, [&] { ++called; });
    Seconds(0.5f);
    control->KillTweener(target->transform);
    control->KillTween(target->transform);
    // Strictly between start and end, which proves that the move had begun and was not completed
    // by the kill.
    const float stopped = RectOf(*target).anchoredPosition.x;
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 100.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(RectOf(*target).anchoredPosition.x, stopped);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(called, 1);

    control->DelayCall(target->transform, 0.3f, [&] { ++called; });
    // Delayed calls have a kill of their own; after it the 0.3 s call must not come, so the count
    // stays at 1.
    control->KillDelayCall(target->transform);
    Seconds(0.5f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Registered(*target));
}

// A pause keeps the progress made so far. The completion given on resuming is added to the one
// given at the start and does not replace it.
TEST_F(TweenControlTest, PausedTweenersHoldAndResumeWithAnExtraCompletion) {
    SceneObject* target = Rect("Target");
    int own = 0;
    int extra = 0;
    control->MoveRect(RectOf(*target), {100.0f, 0.0f, 0.0f}, 0.5f, [&] { ++own; });
    Seconds(0.2f);
    control->PauseTweener(target->transform);
    const float held = RectOf(*target).anchoredPosition.x;
    // Longer than the 0.3 s that were left, so a pause that did not hold would have reached 100 by
    // now.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(RectOf(*target).anchoredPosition.x, held);
    control->PlayTweener(target->transform, [&] { ++extra; });
    // Enough for the remaining 0.3 s of the move.
    Seconds(0.5f);
    EXPECT_NEAR(RectOf(*target).anchoredPosition.x, 100.0f, 1e-3f);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(extra, 1);
}

TEST_F(TweenControlTest, DelayedCallsInRealTimeRunWhileTheGameIsFrozen) {
    SceneObject* target = Rect("Target");
    int real = 0;
    int scaled = 0;
    Time::SetTimeScale(0.0f);
    // The last argument asks for real time, so this call is due after 0.5 s even at a time scale
    // of 0; the one below follows the scaled clock.
    control->DelayCall(
        target->transform, 0.5f, [&] { ++real; }, {}, true);
    control->DelayCall(target->transform, 0.5f, [&] { ++scaled; });
    Seconds(0.6f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    // The time scale is global and has to be put back. The frozen call used up none of its delay,
    // so it still needs its full 0.5 s, which the next 0.6 s cover.
    Time::SetTimeScale(1.0f);
    Seconds(0.6f);
    EXPECT_EQ(scaled, 1);
}

// Both pulse between 1.0 and 1.2. The timed one must come to rest at its after scale of 0.9 and
// report once, while the endless one stays registered and keeps within its bounds.
TEST_F(TweenControlTest, AHighlightForAWhileSettlesOnItsAfterScaleAndAnEndlessOneGoesOn) {
    SceneObject* timed = Rect("Timed");
    SceneObject* endless = Rect("Endless");
    int done = 0;
    control->HightLight(*timed, 1.0f, 1.2f, 0.2f, true, 0.8f, 0.9f, [&] { ++done; });
    control->HightLight(*endless, 1.0f, 1.2f, 0.2f);
    float highest = 0.0f;
    // Sampled frame by frame, because the bounds have to hold throughout the pulse and not just at
    // its end.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        highest = std::max(highest, endless->transform.LocalScale().x);
        EXPECT_GE(endless->transform.LocalScale().x, 1.0f - 1e-3f);
        EXPECT_LE(endless->transform.LocalScale().x, 1.2f + 1e-3f);
    }
    EXPECT_EQ(done, 1);
    ExpectNear(timed->transform.LocalScale(), {0.9f, 0.9f, 0.9f});
    EXPECT_FALSE(Registered(*timed));
    // Without this an animation that never left scale 1 would pass the bounds too.
    EXPECT_GT(highest, 1.15f);
    EXPECT_TRUE(Registered(*endless));
}

// The path goes through (50, 300) to (100, 0), taking 0.4 s for the first part and 0.6 s for the
// second, one second in all.
TEST_F(TweenControlTest, AnArcRisesToItsTopAndEndsOnItsEndPoint) {
    SceneObject* coin = Rect("Coin");
    int done = 0;
    control->MoveFollowBenzier(RectOf(*coin), {50.0f, 300.0f}, {100.0f, 0.0f}, 0.4f, 0.6f,
                               [&] { ++done; });
    float top = 0.0f;
    float lastX = 0.0f;
    for (int i = 0; i < 66; ++i) {
        Frames(1);
        const Vec2 p = RectOf(*coin).anchoredPosition;
        top = std::max(top, p.y);
        EXPECT_GE(p.x, lastX - 1e-3f);  // x only ever moves on towards the end
        lastX = p.x;
    }
    // The looser tolerance allows for the frames falling just before and just after the exact top.
    EXPECT_NEAR(top, 300.0f, 2.0f);
    EXPECT_NEAR(RectOf(*coin).anchoredPosition.x, 100.0f, 1e-3f);
    EXPECT_NEAR(RectOf(*coin).anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_EQ(done, 1);
}

// One turn per 0.5 s makes 2.5 turns in 1.25 s, or 900 degrees, and two plain turns end at 720.
// The angles are expected to add up and not to wrap at 360.
TEST_F(TweenControlTest, ALoopingFlipKeepsTurningAndAPlainOneStopsAtItsAngle) {
    SceneObject* spinner = Rect("Spinner");
    SceneObject* flipper = Rect("Flipper");
    int done = 0;
    control->Flip(spinner->transform, NameAxis::numZ, 1, 0.5f, true);
    control->Flip(flipper->transform, NameAxis::numY, 2, 0.5f, false, [&] { ++done; });
    Seconds(1.25f);
    // The spinner is still moving when it is read, hence a much wider tolerance than for the
    // flipper at rest.
    EXPECT_NEAR(spinner->transform.LocalEulerAngles().z, 900.0f, 8.0f);
    EXPECT_NEAR(flipper->transform.LocalEulerAngles().y, 720.0f, 1e-2f);
    EXPECT_EQ(done, 1);
}

// A kind outside the known ones gives back a tween that is not alive and leaves no entry behind.
// The shake with default settings shows the contrast: it runs, then returns the object to where it
// started.
TEST_F(TweenControlTest, AShakeOfAnUnknownKindStartsNothing) {
    SceneObject* target = Rect("Target");
    const Tween shake = control->Shake(target->transform, 0.5f, {10.0f, 10.0f, 0.0f}, 10,
                                       static_cast<ShakeType>(7));
    EXPECT_FALSE(shake.IsAlive());
    EXPECT_FALSE(Registered(*target));
    const Tween real = control->Shake(target->transform, 0.5f, {10.0f, 10.0f, 0.0f});
    EXPECT_TRUE(real.IsAlive());
    Seconds(0.6f);
    ExpectNear(target->transform.LocalPosition(), {});
}

// One tween is made outside the control with an id and handed over; the other comes from a preset.
// Only the id on the list protects its tween from the kill.
TEST_F(TweenControlTest, KillAllSparesTheListedIdsAndForgetsTheRest) {
    SceneObject* kept = Rect("Kept");
    SceneObject* dropped = Rect("Dropped");
    control->AddTween(kept->transform,
                      Tween::Scale(kept->transform, Vec3{2.0f, 2.0f, 1.0f}, 1.0f, {.id = "keep"}));
    control->Scale(*dropped, {2.0f, 2.0f, 1.0f}, 1.0f);
    // No time passes between the start and this kill, and it does not complete what it stops, so
    // the dropped object keeps its scale of 1 while the kept one goes on to 2.
    control->KillAll({TweenKey("keep")});
    EXPECT_TRUE(Registered(*kept));
    EXPECT_FALSE(Registered(*dropped));
    Seconds(1.1f);
    ExpectNear(kept->transform.LocalScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(dropped->transform.LocalScale(), Vec3::One());
}

}  // namespace vyr::test
