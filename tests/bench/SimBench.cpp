// Headless games per second: a bot playing the real game scene (no art, no rendering), and
// bare Box2D stepping the bodies of the same game.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "sim/Bot.h"
#include "sim/SimGame.h"

namespace {

namespace fs = std::filesystem;

vyr::SimGameSetup Setup(int drops) {
    vyr::SimGameSetup setup;
    setup.configDir = fs::path(VYR_SOURCE_DIR) / "assets" / "config";
    setup.dataDir = fs::temp_directory_path() / "vyr-bench-sim";
    setup.maxDrops = drops;
    return setup;
}

/// One game of 60 drops per iteration, start-up included; counters: games and simulated game
/// seconds per wall second.
void BM_BotGame(benchmark::State& state, const char* botName) {
    vyr::Log::SetEcho(false);
    double gameSeconds = 0.0;
    uint64_t seed = 1;
    for (auto _ : state) {
        vyr::SimGameSetup setup = Setup(60);
        setup.seed = seed++;
        std::string error;
        auto game = vyr::SimGame::Start(setup, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto bot = vyr::MakeBot(botName, setup.seed);
        gameSeconds += game->Play(*bot).gameSeconds;
        game.reset();
        fs::remove_all(setup.dataDir);
    }
    state.counters["games_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_BotGame, random, "random")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotGame, planner, "planner")->Unit(benchmark::kMillisecond);

/// Bare Box2D stepping the bodies of a game after 60 planner drops, 250 steps (5 s) per
/// iteration: the physics share of a game's cost.
void BM_Box2DAloneOnAGamesBodies(benchmark::State& state) {
    vyr::Log::SetEcho(false);
    vyr::SimGameSetup setup = Setup(60);
    std::string error;
    auto game = vyr::SimGame::Start(setup, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto bot = vyr::MakeBot("planner", 1);
    game->Play(*bot);
    const vyr::PhysicsWorld* world = vyr::PhysicsWorld::Find(game->GetScene());
    const vyr::PhysicsSnapshot snapshot = vyr::PhysicsSnapshot::Take(world->Box2D());
    game.reset();
    fs::remove_all(setup.dataDir);
    constexpr int STEPS = 250;
    for (auto _ : state) benchmark::DoNotOptimize(snapshot.StepBare(STEPS));
    state.counters["bodies"] = double(snapshot.BodyCount());
    state.counters["game_s_per_s"] = benchmark::Counter(
        double(state.iterations()) * STEPS * vyr::Time::FIXED_STEP, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Box2DAloneOnAGamesBodies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
