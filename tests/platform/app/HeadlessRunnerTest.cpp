/*
 * Checks that HeadlessRunner repeats a run exactly, runs scripted actions at given frames, stops
 * on Quit and paints deferred textures between frames. Walker turns the seed and the timing into
 * comparable data: a random position, a count of fixed steps and the frames in which its routine
 * woke.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Application.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/CairoCanvas.h"
#include "platform/scene/Scene.h"
#include "support/FreshEngine.h"

namespace vyr {
namespace {

/// Walks randomly each fixed step and records the frame of every routine wake-up.
class Walker : public Component {
public:
    std::vector<int64_t> wakes;
    int fixedSteps = 0;
    void Start() override { StartRoutine(Wake()); }
    void FixedUpdate() override {
        ++fixedSteps;
        Owner().transform.Translate({Random::Range(-1.0f, 1.0f), 0, 0});
    }

private:
    Routine Wake() {
        for (;;) {
            co_await WaitSeconds{0.25f};
            wakes.push_back(Time::FrameCount());
        }
    }
};

struct RunResult {
    float x;
    std::vector<int64_t> wakes;
    int fixedSteps;
};

RunResult RunOnce(uint64_t seed) {
    Scene scene;
    Walker* walker = scene.CreateObject("walker")->AddComponent<Walker>();
    HeadlessRunner runner(scene, {1.0 / 60.0, seed});
    // Runs at a chosen frame between the random steps, so the comparison covers scripted actions
    // as well.
    runner.At(30, [walker] { walker->Owner().transform.Translate({100, 0, 0}); });
    runner.RunFrames(120);
    // The routine uses the walker, so it is dropped while the scene is still alive, and nothing is
    // left to wake in the next run. The walker can still be read below, because the result is
    // built before the scene is destroyed.
    RoutineScheduler::Clear();
    return {walker->Owner().transform.Position().x, walker->wakes, walker->fixedSteps};
}

TEST(HeadlessRunnerTest, SameSeedAndScriptGiveTheSameRun) {
    RunResult a = RunOnce(7);
    RunResult b = RunOnce(7);
    RunResult c = RunOnce(8);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.wakes, b.wakes);
    EXPECT_NE(a.x, c.x);
    // Two seconds at 50 fixed steps per second, and a wake every 15 frames.
    EXPECT_EQ(a.fixedSteps, 100);
    ASSERT_EQ(a.wakes.size(), 7u);
    // The routine starts in frame 1 and waits 15 frames, so it wakes at 16, 31 and so on to 106.
    // That makes seven wakes, as the next would come at 121, after the run.
    EXPECT_EQ(a.wakes.front(), 16);
}

TEST(HeadlessRunnerTest, QuitStopsTheRunAndNotificationsFireOnChange) {
    const test::FreshEngine engine;
    Scene scene;
    HeadlessRunner runner(scene, {});
    std::vector<bool> pauses;
    Application::AddPauseListener([&pauses](bool p) { pauses.push_back(p); });
    runner.At(3, [] { Application::NotifyPause(true); });
    // Repeats the current state, so the listener is not called and the list below has two entries
    // for three notifications.
    runner.At(4, [] { Application::NotifyPause(true); });
    runner.At(5, [] { Application::NotifyPause(false); });
    runner.At(10, [] { Application::Quit(); });
    // RunFrames returns the frames actually run, including the one in which Quit was called.
    EXPECT_EQ(runner.RunFrames(100), 10);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(HeadlessRunnerTest, ArtNotShownYetIsPaintedAFewPicturesAFrameAfterTheFrame) {
    const test::FreshEngine engine;
    Scene scene;
    HeadlessRunner runner(scene, {});
    std::vector<std::shared_ptr<Texture>> art;
    int painted = 0;
    for (int i = 0; i < 3; ++i) {
        art.push_back(CairoCanvas::Deferred(4, 4, [&painted](CairoCanvas& canvas) {
            ++painted;
            canvas.FillRect({0, 0, 4, 4}, Color::White());
        }));
    }
    runner.RunFrames(1);
    // Only a lower bound, since how many pictures fit into one frame depends on the time they
    // take. After three frames exactly 3 means that no picture was painted twice.
    EXPECT_GE(painted, 1) << "each frame gives painting a slice of its time";
    runner.RunFrames(2);
    EXPECT_EQ(painted, 3);
    for (const auto& texture : art) EXPECT_FALSE(texture->IsPending());
}

}  // namespace
}  // namespace vyr
