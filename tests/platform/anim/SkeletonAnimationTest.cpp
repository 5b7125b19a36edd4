/*
 * Checks how SkeletonAnimation plays, queues, layers and replaces animations on the fixture's
 * two-part figure. A test sets entries on numbered tracks, then either runs 1/60 s frames or calls
 * UpdateAndApply, which applies the state without advancing time. The results are read from part
 * transforms, the sprite renderer and the fixture's event log, where the order of start, complete
 * and end matters. Frame counts are derived from Drop's 0.5 s and the 1 s of the other animations,
 * so they change together with the figure's data.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"

namespace vyr::testing_anim {
namespace {

using SkeletonAnimationTest = AnimFixture;

TEST_F(SkeletonAnimationTest, OneShotStartsAndCompletesOnceThenHoldsItsLastPose) {
    anim->SetAnimation(0, "Drop", false);
    RunFrames(29);
    EXPECT_EQ(Count("start:Drop"), 1);
    EXPECT_EQ(Count("complete:Drop"), 0);
    RunFrames(1);  // 30 frames of 1/60 s: exactly the 0.5 s duration
    EXPECT_EQ(Count("complete:Drop"), 1);

    // Two more seconds must add no event and leave the pose alone: a finished one-shot stays
    // current on its track, complete but not ended, until something replaces or clears it.
    RunFrames(120);
    EXPECT_EQ(events, (std::vector<std::string>{"start:Drop", "complete:Drop"}));
    EXPECT_NEAR(body->transform.LocalScale().x, 1.4f, 1e-5f);
    EXPECT_NEAR(body->transform.LocalScale().y, 0.6f, 1e-5f);
    EXPECT_TRUE(anim->State().GetCurrent(0)->IsComplete());
    EXPECT_FALSE(anim->State().GetCurrent(0)->HasEnded());
}

TEST_F(SkeletonAnimationTest, LoopCompletesAtTheEndOfEveryIteration) {
    std::vector<int64_t> completedAt;
    auto entry = anim->SetAnimation(0, "Idle", true);
    // Set on the entry itself, beside the fixture's listener on the whole state; the counts below
    // show that both are called.
    entry->onComplete = [&](TrackEntry&) { completedAt.push_back(Time::FrameCount()); };
    RunFrames(210);  // 3.5 s of a 1 s loop
    EXPECT_EQ(completedAt, (std::vector<int64_t>{60, 120, 180}));
    EXPECT_EQ(Count("start:Idle"), 1);
    EXPECT_EQ(Count("complete:Idle"), 3);
    // 210 frames reach exactly 3.5 s, so the fourth event falls on the last frame and a run one
    // frame shorter would see three.
    EXPECT_EQ(Count("event:Idle:step"), 4);  // at 0.5, 1.5, 2.5 and 3.5 s
    EXPECT_EQ(entry->CompleteCount(), 3);
    // Halfway through the fourth iteration the bob is at its top.
    EXPECT_NEAR(body->transform.LocalPosition().y, 1.2f, 1e-3f);
}

TEST_F(SkeletonAnimationTest, AppliedAtOnceShowsTheNewPoseInTheSameFrame) {
    anim->SetAnimation(0, "Drop", false);
    RunFrames(40);
    ASSERT_NEAR(body->transform.LocalScale().x, 1.4f, 1e-5f);

    // Chaining on the result suits known names and valid tracks only, since SetAnimation returns
    // null for others. A quarter of Wave is where the arm reaches its full 30 degrees and the
    // body's scale is halfway from 1 to 2.
    anim->SetAnimation(0, "Wave", false)->SetTrackTime(0.25);
    EXPECT_NEAR(body->transform.LocalScale().x, 1.4f, 1e-5f) << "no pose change before applying";
    anim->UpdateAndApply();
    EXPECT_NEAR(arm->transform.LocalEulerAngles().z, 30.0f, 1e-4f);
    // Wave pulses the body; what Drop keyed and Wave does not is back at the setup pose.
    EXPECT_NEAR(body->transform.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(body->transform.LocalScale().y, 1.5f, 1e-4f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"start:Drop", "complete:Drop", "end:Drop", "start:Wave"}))
        << "advancing by zero starts the new entry at once";
    // The figure's own object is never moved by its animations.
    EXPECT_EQ(root->transform.LocalPosition(), (Vec3{3.0f, 4.0f, 0.0f}));
}

TEST_F(SkeletonAnimationTest, CompleteCallbackMaySetTheNextAnimation) {
    // The dropper's pattern: a one-shot whose completion switches to a looping idle.
    auto drop = anim->SetAnimation(0, "Drop", false);
    // Replaces the current entry from inside its own completion, while the state is still
    // updating. Drop ends within that update, but Idle has not started when frame 30 is over, so
    // the log holds no start for it yet.
    drop->onComplete = [this](TrackEntry&) { anim->SetAnimation(0, "Idle", true); };
    RunFrames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"start:Drop", "complete:Drop", "end:Drop"}));
    // The handle is still readable after its entry has left the track.
    EXPECT_TRUE(drop->HasEnded());
    EXPECT_EQ(anim->State().GetCurrent(0)->AnimationName(), "Idle");

    RunFrames(30);  // Idle's start comes with the next update, then half an iteration
    EXPECT_EQ(Count("start:Idle"), 1);
    EXPECT_EQ(Count("complete:Drop"), 1);
    EXPECT_NEAR(body->transform.LocalScale().x, 1.0f, 1e-5f) << "Drop's squash is gone";
    EXPECT_NEAR(body->transform.LocalPosition().y, 1.2f, 1e-2f);
}

TEST_F(SkeletonAnimationTest, CompleteListenerMayRestartTheSameOneShot) {
    AnimationStateListener again;
    // Only this callback is filled in; the listener's others stay empty and have to be skipped
    // when events are sent.
    again.complete = [this](TrackEntry& e) {
        if (e.AnimationName() == "Drop") anim->SetAnimation(0, "Drop", false);
    };
    anim->State().AddListener(again);
    anim->SetAnimation(0, "Drop", false);
    // Runs complete at frames 30, 60 and 90, and frame 91 starts the fourth. This gives one more
    // start than there are completions or ends.
    RunFrames(91);  // three 0.5 s runs; each restart begins with the next update
    EXPECT_EQ(Count("complete:Drop"), 3);
    EXPECT_EQ(Count("start:Drop"), 4);
    EXPECT_EQ(Count("end:Drop"), 3);
}

TEST_F(SkeletonAnimationTest, UnknownNameLogsAndChangesNothing) {
    auto idle = anim->SetAnimation(0, "Idle", true);
    RunFrames(15);
    // Taken a quarter of the way into the bob, so a reset to the setup pose or a restart of Idle
    // would show as a changed position.
    Vec3 before = body->transform.LocalPosition();

    EXPECT_EQ(anim->SetAnimation(0, "Nope", false), nullptr);
    EXPECT_EQ(anim->AddAnimation(0, "Nope", false), nullptr);
    // The name is a known one here, so the track number alone causes the refusal.
    EXPECT_EQ(anim->SetAnimation(7, "Idle", false), nullptr);
    anim->UpdateAndApply();
    EXPECT_TRUE(test::LogCapture::Mentions("Animation not found: 'Nope' in skeleton 'figure'"));
    EXPECT_TRUE(test::LogCapture::Mentions("track 7 is out of range"));
    EXPECT_EQ(anim->State().GetCurrent(0), idle);
    EXPECT_EQ(body->transform.LocalPosition(), before);
    EXPECT_EQ(Count("end:Idle"), 0);
}

TEST_F(SkeletonAnimationTest, ListenerMayDestroyTheFigure) {
    anim->SetAnimation(0, "Drop", false);
    AnimationStateListener destroyer;
    destroyer.complete = [this](TrackEntry&) {
        // Idle is set but needs another update to start. The figure is destroyed at the end of
        // this same frame, so that update does not come.
        anim->SetAnimation(0, "Idle", true);
        scene.Destroy(root);
    };
    anim->State().AddListener(destroyer);
    RunFrames(30);
    // From here on root, body, arm and anim point to destroyed objects. The checks may use just
    // the scene and the event log.
    EXPECT_EQ(scene.Find("Figure"), nullptr);
    RunFrames(5);  // nothing left to call back into
    EXPECT_EQ(Count("start:Idle"), 0);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsTheEndOfTheCurrentIteration) {
    struct Case {
        const char* name;
        bool firstLoops;
        float delay;
        int framesBeforeSecond;  // frames until the queued entry starts
    };
    // Drop lasts 30 frames and one Idle iteration 60. A delay of 0.25 s adds 15 frames to Drop's
    // 30, which makes 45.
    const Case cases[] = {
        {"after a one-shot", false, 0.0f, 30},
        {"after a loop's current iteration", true, 0.0f, 60},
        {"with a delay", false, 0.25f, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        anim->State().ClearTracks();
        // Clearing the tracks logs an end for the previous case's entry, so the log is emptied
        // again afterwards.
        events.clear();
        anim->SetAnimation(0, c.firstLoops ? "Idle" : "Drop", c.firstLoops);
        anim->AddAnimation(0, "Wave", true, c.delay);
        RunFrames(c.framesBeforeSecond - 1);
        EXPECT_EQ(Count("start:Wave"), 0);
        RunFrames(1);
        EXPECT_EQ(Count("start:Wave"), 1);
        EXPECT_EQ(events.back(), "start:Wave");
        // The old entry must end directly before the new one starts, both in the same frame.
        EXPECT_EQ(events[events.size() - 2], c.firstLoops ? "end:Idle" : "end:Drop");
    }
}

TEST_F(SkeletonAnimationTest, QueuedAfterACompletedOneShotStartsAtOnce) {
    anim->SetAnimation(0, "Drop", false);
    RunFrames(40);
    // At frame 40 Drop is already 10 frames past its end, so nothing is left to wait for and an
    // update of zero time makes the switch.
    anim->AddAnimation(0, "Idle", true);
    anim->UpdateAndApply();
    EXPECT_EQ(events,
              (std::vector<std::string>{"start:Drop", "complete:Drop", "end:Drop", "start:Idle"}));
}

TEST_F(SkeletonAnimationTest, HigherTrackOverridesAndClearingReturnsToSetupPose) {
    anim->SetAnimation(0, "Drop", false);
    anim->SetAnimation(1, "Wave", true)->SetTrackTime(0.25);
    anim->UpdateAndApply();
    // At this moment Drop is at time 0 with scale 1, so 1.5 can come from track 1 alone.
    EXPECT_NEAR(body->transform.LocalScale().x, 1.5f, 1e-4f) << "track 1 keys the body's scale too";
    anim->State().ClearTrack(1);
    // Drop kept its place on track 0 and now finishes its 0.5 s. The body shows Drop's 1.4 again,
    // and the arm, which Drop does not key, returns to its setup angle.
    RunFrames(30);
    EXPECT_NEAR(arm->transform.LocalEulerAngles().z, 0.0f, 1e-5f);
    EXPECT_NEAR(body->transform.LocalScale().x, 1.4f, 1e-4f);
    anim->State().ClearTracks();
    anim->UpdateAndApply();
    EXPECT_EQ(body->transform.LocalScale(), Vec3::One());
    EXPECT_EQ(body->transform.LocalPosition(), (Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Count("end:Wave"), 1);
}

TEST_F(SkeletonAnimationTest, TimeScalesAndUnscaledTime) {
    anim->SetAnimation(0, "Drop", false)->SetTimeScale(0.5f);
    // At half speed the 0.5 s animation needs 60 frames, so 59 are one short.
    RunFrames(59);
    EXPECT_EQ(Count("complete:Drop"), 0);
    RunFrames(1);
    EXPECT_EQ(Count("complete:Drop"), 1);

    Time::SetTimeScale(0.0f);
    anim->SetAnimation(0, "Idle", true);
    RunFrames(70);
    EXPECT_EQ(Count("complete:Idle"), 0) << "paused game time holds the figure";
    anim->SetUseUnscaledTime(true);
    RunFrames(60);
    // Exactly one: the 70 frames spent paused are not caught up when the clock is switched, or a
    // second completion would follow.
    EXPECT_EQ(Count("complete:Idle"), 1);
}

TEST_F(SkeletonAnimationTest, SkinDressesThePartsSpriteAndUnknownSkinIsHarmless) {
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Kept before the first skin is set, to compare with at the end. No frame is run in this test,
    // so each skin change has to reach the renderer within the call.
    auto setupTexture = bodySprite->sprite.texture;
    EXPECT_TRUE(anim->SetSkin("red"));
    EXPECT_EQ(bodySprite->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(bodySprite->sprite.texture, RedSprite().texture);

    EXPECT_FALSE(anim->SetSkin("gold"));
    EXPECT_TRUE(test::LogCapture::Mentions("skin 'gold' not found"));
    EXPECT_EQ(anim->GetSkeleton().SkinName(), "red");
    EXPECT_EQ(bodySprite->sprite.texture, RedSprite().texture);

    EXPECT_TRUE(anim->SetSkin(""));
    EXPECT_EQ(bodySprite->color, grey);
    EXPECT_EQ(bodySprite->sprite.texture, setupTexture);
}

TEST_F(SkeletonAnimationTest, ColourTracksTintThePartsSetupColour) {
    anim->SetAnimation(0, "Fade", false);
    RunFrames(30);
    // Halfway through the fade alpha is 0.5, while red keeps the 0.5 it had in the setup colour.
    EXPECT_NEAR(bodySprite->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(bodySprite->color.r, 0.5f, 1e-5f);
    int part = anim->GetSkeleton().FindPart("body");
    EXPECT_EQ(anim->GetSkeleton().PartColor(part), bodySprite->color);
    anim->State().ClearTracks();
    anim->UpdateAndApply();
    EXPECT_EQ(bodySprite->color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(SkeletonAnimationTest, ReplacingTheDataEndsTracksAndRebinds) {
    anim->SetAnimation(0, "Drop", false);
    RunFrames(40);
    auto other = SkeletonData::Create(
        "other",
        {AnimationPresets::Make("Spin", 1.0f, {AnimationPresets::Spin("body/arm", 1.0f)})});
    // Ends the running entry and restores the setup pose at once, without a frame. Names are then
    // looked up in the new data, so Drop and Idle are no longer available.
    anim->SetSkeletonData(other);
    EXPECT_EQ(Count("end:Drop"), 1);
    EXPECT_EQ(body->transform.LocalScale(), Vec3::One()) << "the old pose is undone";
    anim->SetAnimation(0, "Spin", true);
    RunFrames(15);
    // 15 of 60 frames are a quarter of the turn; the negative sign means clockwise.
    EXPECT_NEAR(arm->transform.LocalEulerAngles().z, -90.0f, 1e-3f);
    EXPECT_EQ(Count("start:Spin"), 1) << "listeners stay installed";
}

}  // namespace
}  // namespace vyr::testing_anim
