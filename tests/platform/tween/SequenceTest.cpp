/*
 * Builds sequences out of tweens, intervals and callbacks, advances them with chosen time steps,
 * and compares values and logged events with a timeline worked out by hand. The expectations fix
 * where each item lands, in which order events fire inside one step, and what looping, nesting and
 * killing do to the items. Tweens write to local variables or scene objects through setters, and
 * hooks append names to an event log. Tests that loop over cases call SetUp again for each one,
 * since the framework runs it just once per test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace vyr {
namespace {

using SequenceTest = TweenFixture;

/// A linear tween of `value` to `to`, logging its start and end as "<name>+" and "<name>-".
Tween Tracked(float& value, float to, float duration, EventLog& log, const std::string& name) {
    // Both lambdas hold a reference to `value`, so the variable must outlive the tween.
    return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, to,
                            duration,
                            {.ease = EaseType::Linear,
                             .onStart = log.Hook(name + "+"),
                             .onComplete = log.Hook(name + "-")});
}

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimeOrder) {
    struct Case {
        float step;
        std::vector<std::vector<std::string>> perStep;  // events of each step
    };
    // With steps of 0.25 the rows are the times 0.25 to 2.5. C starts at exactly 0.25 and its
    // start already shows in the first row. In the long step items are taken by start time and
    // each runs to its end before the next, so "A-" comes before "B+" though B ends earlier.
    const Case cases[] = {
        {0.25f,
         {{"A+", "B+", "C+"},
          {"B-"},
          {"C-", "c2"},
          {"A-"},
          {},
          {"c1", "D+", "E+"},
          {"E-"},
          {},
          {},
          {"D-", "c3", "done", "kill"}}},
        // One long step passes everything, still in time order.
        {10.0f,
         {{"A+", "A-", "B+", "B-", "C+", "C-", "c2", "c1", "D+", "D-", "E+", "E-", "c3", "done",
           "kill"}}},
    };
    for (const Case& c : cases) {
        SetUp();
        EventLog log;
        float x = 0.0f, b = 0.0f, cv = 0.0f, e = 0.0f;
        Sequence seq =
            Sequence::Create({.onComplete = log.Hook("done"), .onKill = log.Hook("kill")});
        // Insert does not move the point where Append continues: after C is placed at 0.25, D
        // still starts at 1.5. Join uses the start of the item appended last, so E begins together
        // with D.
        seq.Append(Tracked(x, 1.0f, 1.0f, log, "A"))           // [0, 1]
            .Join(Tracked(b, 1.0f, 0.5f, log, "B"))            // [0, 0.5]
            .AppendInterval(0.5f)                              // to 1.5
            .AppendCallback(log.Hook("c1"))                    // 1.5
            .Insert(0.25f, Tracked(cv, 1.0f, 0.5f, log, "C"))  // [0.25, 0.75]
            .InsertCallback(0.75f, log.Hook("c2"))
            .Append(Tracked(x, 3.0f, 1.0f, log, "D"))  // [1.5, 2.5], from where A ended
            .Join(Tracked(e, 1.0f, 0.25f, log, "E"))   // [1.5, 1.75]
            .AppendCallback(log.Hook("c3"));           // 2.5
        EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

        for (std::size_t i = 0; i < c.perStep.size(); ++i) {
            log.events.clear();
            Step(c.step);
            EXPECT_EQ(log.events, c.perStep[i]) << "step " << c.step << " #" << i;
            if (c.step == 0.25f && i == 1) {
                EXPECT_FLOAT_EQ(x, 0.5f);
            }
            if (c.step == 0.25f && i == 7) {
                // Half of D has passed, from 1 towards 3, which gives 2. Had D read its start when
                // it was created, x would be 1.5 here.
                EXPECT_FLOAT_EQ(x, 2.0f);  // D chains on where A ended
            }
        }
        EXPECT_EQ(x, 3.0f);
        // Three tweens that each end on exactly 1 add up to 3, so none stopped short.
        EXPECT_EQ(b + cv + e, 3.0f);
        EXPECT_FALSE(seq.IsAlive());
    }
}

TEST_F(SequenceTest, LoopsRestartOrYoyoAndCallbacksRunOncePerForwardPass) {
    struct Case {
        LoopType type;
        float values[6];
        int begins[6];  // callback at 0
        int ends[6];    // callback at the end
    };
    // At the end of a loop the end value is shown, not the start of the next: the second step
    // gives 10 in each row. Incremental acts like Restart on a sequence. In the Yoyo row the
    // backward pass from 1 s to 2 s fires neither callback, so the counts rise again only in the
    // third loop.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 5, 10, 5, 10}, {1, 1, 2, 2, 3, 3}, {0, 1, 1, 2, 2, 3}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, {1, 1, 1, 1, 2, 2}, {0, 1, 1, 1, 1, 2}},
        {LoopType::Incremental, {5, 10, 5, 10, 5, 10}, {1, 1, 2, 2, 3, 3}, {0, 1, 1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        SetUp();
        EventLog log;
        float x = 0.0f;
        Sequence seq = Sequence::Create({.loops = 3, .loopType = c.type});
        seq.Append(Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f,
                                    {.ease = EaseType::Linear}))
            .InsertCallback(0.0f, log.Hook("begin"))
            .AppendCallback(log.Hook("end"));
        for (int i = 0; i < 6; ++i) {
            Step(0.5f);
            EXPECT_FLOAT_EQ(x, c.values[i]) << "loop type " << int(c.type) << " step " << i;
            EXPECT_EQ(log.Count("begin"), c.begins[i]) << "step " << i;
            EXPECT_EQ(log.Count("end"), c.ends[i]) << "step " << i;
        }
        EXPECT_FALSE(seq.IsAlive());
    }
}

TEST_F(SequenceTest, ARestartingLoopPutsLaterTweensBackToTheirStart) {
    float x = 0.0f, y = 0.0f;
    Sequence seq = Sequence::Create({.loops = 2});
    seq.Append(
           Tween::To<float>({}, [&](float v) { x = v; }, 1.0f, 1.0f, {.ease = EaseType::Linear}))
        .Append(
            Tween::To<float>({}, [&](float v) { y = v; }, 1.0f, 1.0f, {.ease = EaseType::Linear}));
    // Four half-second steps end the first loop exactly, with both tweens at their end value.
    Step(0.5f, 4);
    EXPECT_EQ(y, 1.0f);
    Step(0.5f);  // loop 2, half way through x: y waits at its start again
    EXPECT_FLOAT_EQ(x, 0.5f);
    // If the restart rewound just the tween that is due, y would keep the 1 from the first loop
    // until its own turn came.
    EXPECT_EQ(y, 0.0f);
    Step(0.5f, 2);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, NestedSequenceShowsItsValuesWhenTheParentYoyosBack) {
    float x = 0.0f, y = 0.0f;
    auto tween = [](float& value, float to) {
        return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, to,
                                1.0f, {.ease = EaseType::Linear});
    };
    Sequence inner = Sequence::Create();
    // In the inner sequence x goes to 1 in the first second and on to 2 in the next, while y rises
    // beside that second part.
    inner.Append(tween(x, 1.0f)).Append(tween(x, 2.0f)).Join(tween(y, 1.0f));
    Sequence outer = Sequence::Create({.loops = 2, .loopType = LoopType::Yoyo});
    outer.Append(inner);
    EXPECT_TRUE(inner.IsInSequence());
    struct Frame {
        float dt, x, y;
    };
    // The forward pass takes 2 s and the way back another 2 s. After the 1.25 step the time is
    // 3.75, which is position 0.25 on the way back. Both tweens of the second half must be taken
    // back to their start, and the first x tween must write after the second, or x would read 1
    // instead of 0.25.
    const Frame frames[] = {
        {0.5f, 0.5f, 0.0f},   {0.5f, 1.0f, 0.0f}, {0.5f, 1.5f, 0.5f},
        {0.5f, 2.0f, 1.0f},   {0.5f, 1.5f, 0.5f},  // backwards
        {1.25f, 0.25f, 0.0f},                      // one long step back past the start of y's tween
        {0.25f, 0.0f, 0.0f},
    };
    for (const Frame& f : frames) {
        Step(f.dt);
        EXPECT_FLOAT_EQ(x, f.x) << "at " << outer.Elapsed();
        EXPECT_FLOAT_EQ(y, f.y) << "at " << outer.Elapsed();
    }
    EXPECT_FALSE(outer.IsAlive());
    // The inner sequence ends with its parent and does not live on as a separate one.
    EXPECT_FALSE(inner.IsAlive());
}

TEST_F(SequenceTest, KillWithCompletionFastForwardsThroughTheRest) {
    for (bool complete : {false, true}) {
        SetUp();
        SceneObject* obj = scene.CreateObject("obj");
        EventLog log;
        Sequence seq =
            Sequence::Create({.onComplete = log.Hook("done"), .onKill = log.Hook("kill")});
        seq.Append(Tween::Move(obj->transform, {1, 0, 0}, 1.0f, {.ease = EaseType::Linear}))
            .AppendCallback(log.Hook("c1"))
            .Append(Tween::Scale(obj->transform, 2.0f, 1.0f, {.onKill = log.Hook("scale kill")}))
            .AppendCallback(log.Hook("c2"));
        Step(0.5f);
        // The sequence has no target of its own: it matches through the tweens inside it.
        EXPECT_EQ(TweenManager::KillByTarget(obj, complete), 1);
        if (complete) {
            EXPECT_EQ(obj->transform.Position(), (Vec3{1, 0, 0}));
            EXPECT_EQ(obj->transform.LocalScale(), (Vec3{2, 2, 2}));
            // Completion plays the remaining callbacks in time order before any kill hook. The
            // tweens inside are then told of the kill before the sequence itself.
            EXPECT_EQ(log.events,
                      (std::vector<std::string>{"c1", "c2", "done", "scale kill", "kill"}));
        } else {
            EXPECT_EQ(obj->transform.Position(), (Vec3{0.5f, 0, 0}));
            EXPECT_EQ(obj->transform.LocalScale(), (Vec3{1, 1, 1}));
            // The scale tween had not started at 0.5 s, but it is still told that it was killed.
            EXPECT_EQ(log.events, (std::vector<std::string>{"scale kill", "kill"}));
        }
        EXPECT_FALSE(seq.IsAlive());
        // Two more seconds would carry the sequence past both callbacks if it were still being
        // updated.
        Step(0.5f, 4);
        EXPECT_EQ(log.Count("c1"), complete ? 1 : 0);
        scene.Destroy(obj);
        scene.FlushDestroyed();
    }
}

TEST_F(SequenceTest, ABuiltSequenceRefusesChangesAndNestedTweensAreNotControlledAlone) {
    float x = 0.0f;
    auto make = [&x] {
        return Tween::To<float>(
            {}, [&x](float v) { x = v; }, 1.0f, 1.0f);
    };
    Sequence seq = Sequence::Create();
    Tween nested = make();
    seq.Append(nested);
    seq.Append(seq);
    EXPECT_TRUE(test::LogCapture::Mentions("cannot contain itself"));
    Sequence other = Sequence::Create();
    other.Append(nested);
    EXPECT_TRUE(test::LogCapture::Mentions("already in a sequence"));
    // A refused tween adds no length to the sequence that refused it.
    EXPECT_EQ(other.Duration(), 0.0f);

    // Both calls are refused with a log message, because stopping one tween would leave a gap in
    // the timeline of its sequence. It stays alive but does not count as playing, since the
    // sequence drives it.
    nested.Kill();
    nested.Pause();
    EXPECT_TRUE(test::LogCapture::Mentions("controlled through its sequence"));
    EXPECT_TRUE(nested.IsAlive());
    EXPECT_FALSE(nested.IsPlaying());

    Tween started = make();
    // This step starts both `seq` and the free tween `started`, which sets up the next two
    // refusals: a running sequence takes no more items, and a running tween cannot be put into
    // one.
    Step(0.25f);
    seq.Append(make());
    EXPECT_TRUE(test::LogCapture::Mentions("Append ignored because it has already started"));
    Sequence late = Sequence::Create();
    late.Append(started);
    EXPECT_TRUE(test::LogCapture::Mentions("the tween has already started"));
    // Just the first tween counts: the append of itself and the late one left the length at 1.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    EXPECT_EQ(late.Duration(), 0.0f);

    // The refused tweens still run on their own.
    EXPECT_TRUE(started.IsAlive());
    EXPECT_TRUE(started.IsPlaying());
}

}  // namespace
}  // namespace vyr
