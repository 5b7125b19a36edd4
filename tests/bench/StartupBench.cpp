// The frames a player waits on after the start: the largest frame (logic, idle painting and an
// offscreen render) while the pause popup opens, and then the home screen from its HOME button,
// right after the start or after some seconds of play. The art is painted once per process, so
// each case runs one iteration: run the program once per case, several times, e.g.
//   for i in 1 2 3 4 5; do bench_startup --benchmark_filter='/1/'; done
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/FramePainter.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/GameSession.h"

namespace vyr {
namespace {

/// A new player's game on a scratch data folder, drawn every frame as a window would.
struct DrawnGame {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vyr-bench-startup";
    Scene scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<ScriptRunner> script;
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create(540, 960);

    DrawnGame() {
        Log::SetFilter(LogFilter::WarningsAndErrors);
        Log::SetEcho(false);
        std::filesystem::remove_all(dataDir);
        GamePaths paths;
        paths.dataDir = dataDir;
        std::string error;
        session = GameSession::Start(scene, GamePaths::Resolve(paths), error);
        if (!session) return;
        runner = std::make_unique<HeadlessRunner>(scene, HeadlessRunner::Options{1.0 / 60.0, 3});
        script = std::make_unique<ScriptRunner>(scene, *runner);
    }
    ~DrawnGame() {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    /// Real seconds of the largest of `frames` drawn frames.
    double LargestFrame(int frames) {
        double largest = 0.0;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            runner->RunFrames(1, [this] { PaintFrame(scene, *renderer); });
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            largest = std::max(largest, took.count());
        }
        return largest;
    }
    bool Do(const char* command) {
        std::string error;
        return script->Run(Script::Parse(command), error);
    }
};

void BM_LargestFrameOpeningPauseThenHome(benchmark::State& state) {
    const int framesBefore = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawnGame game;
        if (!game.runner) return state.SkipWithError("the game did not start");
        const double first = game.LargestFrame(framesBefore);
        if (!game.Do("key Escape")) return state.SkipWithError("no pause popup");
        const double pause = game.LargestFrame(60);
        if (!game.Do("button MenuBtnHome")) return state.SkipWithError("no HOME button");
        const double home = game.LargestFrame(60);
        state.SetIterationTime(std::max(pause, home));
        state.counters["first_frames_ms"] = first * 1e3;
        state.counters["pause_ms"] = pause * 1e3;
        state.counters["home_ms"] = home * 1e3;
    }
}
BENCHMARK(BM_LargestFrameOpeningPauseThenHome)
    ->Arg(1)
    ->Arg(300)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyr

BENCHMARK_MAIN();
