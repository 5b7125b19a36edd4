/*
 * Runs coroutines on a component and checks the frame, and the step within it, at which each kind
 * of wait resumes. A small loop stands in for the engine's frame, so time moves only when a test
 * asks for it. The scheduler and the clock are static, shared by whatever runs in the process,
 * while the scene belongs to each test. Routines are tied to the component that started them and
 * end when it is switched off or destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "support/FreshEngine.h"

namespace vyr {
namespace {

class Host : public Component {};

/// Drives just enough of a frame for routines: clocks, update, routine step, end of frame.
struct MiniLoop {
    Scene& scene;
    // The clock moves first, so waits are judged against the new time. Destroyed objects are
    // flushed last, after both routine steps have run.
    void Frame(double dt = 1.0 / 60) {
        Time::BeginFrame(dt);
        scene.RunUpdate();
        RoutineScheduler::ResumeFrameStep();
        scene.RunLateUpdate();
        RoutineScheduler::ResumeEndOfFrameStep();
        scene.FlushDestroyed();
    }
};

// The target must outlive the routine, which writes to it only on resuming; a value left untouched
// means the wait never ended.
Routine WaitThenMark(float seconds, int64_t* frameOut) {
    co_await WaitSeconds{seconds};
    *frameOut = Time::FrameCount();
}

Routine WaitRealThenMark(float seconds, int64_t* frameOut) {
    co_await WaitRealSeconds{seconds};
    *frameOut = Time::FrameCount();
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { host = scene.CreateObject("host")->AddComponent<Host>(); }
    // Declared before the scene, so it is built first and torn down last.
    test::FreshEngine engine;
    Scene scene;
    MiniLoop loop{scene};
    Host* host = nullptr;
};

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsIgnoreIt) {
    struct Case {
        float scale;
        int64_t gameFrame;  // frame at which a 0.5 s game wait started at frame 1 resumes
    };
    // 0.5 s is 30 frames of 1/60 s, so a wait begun at frame 1 ends at 31. At half scale game time
    // needs 60 frames, hence 61.
    for (Case c : {Case{1.0f, 31}, Case{0.5f, 61}}) {
        // Each case from frame 0, with no routine left from the last.
        RoutineScheduler::Clear();
        Time::Reset();
        host = scene.CreateObject("host")->AddComponent<Host>();
        loop.Frame();  // frame 1
        Time::SetTimeScale(c.scale);
        int64_t game = -1, real = -1;
        host->StartRoutine(WaitThenMark(0.5f, &game));
        host->StartRoutine(WaitRealThenMark(0.5f, &real));
        for (int i = 0; i < 80; ++i) loop.Frame();
        EXPECT_EQ(game, c.gameFrame) << "scale " << c.scale;
        EXPECT_EQ(real, 31) << "scale " << c.scale;
    }
}

TEST_F(RoutineTest, FrameEndOfFrameUntilAndChildRoutines) {
    std::vector<std::string> log;
    bool flag = false;
    // The captures live in the lambda object, not in the coroutine, so the lambda must stay alive
    // until its routine has finished.
    auto child = [&log]() -> Routine {
        log.push_back("child-begin");
        co_await WaitFrame{};
        log.push_back("child-end");
    };
    auto body = [&]() -> Routine {
        log.push_back("begin");
        co_await WaitEndOfFrame{};
        log.push_back("end-of-frame");
        co_await child();
        log.push_back("after-child");
        co_await WaitUntil{[&flag] { return flag; }};
        log.push_back("until");
    };
    host->StartRoutine(body());
    // The body runs up to its first wait inside StartRoutine itself.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    loop.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end-of-frame", "child-begin"}));
    // The child ends in this frame and its parent carries on at once, up to the WaitUntil.
    loop.Frame();
    EXPECT_EQ(log.back(), "after-child");
    loop.Frame();
    EXPECT_EQ(log.back(), "after-child");
    flag = true;
    loop.Frame();
    EXPECT_EQ(log.back(), "until");
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    int ticks = 0;
    auto forever = [&ticks]() -> Routine {
        for (;;) {
            co_await WaitFrame{};
            ++ticks;
        }
    };
    host->StartRoutine(forever());
    loop.Frame();
    EXPECT_EQ(ticks, 1);
    host->Owner().SetActive(false);
    loop.Frame();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(RoutineScheduler::CountOf(host), 0u);
    // An id of 0 means that no routine was started.
    EXPECT_EQ(host->StartRoutine(forever()), 0u);  // inactive owner: refused

    host->Owner().SetActive(true);
    RoutineId id = host->StartRoutine(forever());
    EXPECT_TRUE(RoutineScheduler::IsRunning(id));
    scene.Destroy(&host->Owner());
    loop.Frame();
    EXPECT_FALSE(RoutineScheduler::IsRunning(id));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOthers) {
    int after = 0;
    RoutineId other = 0;
    auto victim = [&after]() -> Routine {
        co_await WaitFrame{};
        ++after;
    };
    auto stopper = [&]() -> Routine {
        co_await WaitFrame{};
        RoutineScheduler::Stop(other);
        host->StopAllRoutines();
        co_await WaitFrame{};
        ++after;
    };
    host->StartRoutine(stopper());
    // The stopper is already suspended at its first wait, so the id is stored before it gets to
    // read it.
    other = host->StartRoutine(victim());
    loop.Frame();
    loop.Frame();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace
}  // namespace vyr
