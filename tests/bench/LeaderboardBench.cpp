// The simulated leaderboard at 10,000 players: building the board (the population's trophies,
// names and flags, then the ranked list the popup shows) and one frame of scrolling it (the
// recycling list binding the rows that come into view, then the UI tree laid out as a frame
// draws it).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "config/GameConfigLoader.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTree.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "progression/leaderboard/PopupFakeLeaderboard.h"
#include "scene/progression/LeaderboardUi.h"
#include "scene/ui/UiCanvasLayout.h"

namespace {

using namespace vyr;
using namespace vyr::fakeleaderboard;

constexpr int PLAYERS = 10'000;

/// The game's configuration with its ranks scaled so that they generate `PLAYERS` players.
std::shared_ptr<GameConfig> TenThousandConfig() {
    auto loaded = LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config");
    std::shared_ptr<GameConfig> config(std::move(loaded.config));
    auto& ranks = config->fakeLeaderboardDataConfig.ranksList;
    const int configured = config->fakeLeaderboardDataConfig.PopulationSize();
    int total = 0;
    for (auto& rank : ranks) {
        rank.numberFakeUser = rank.numberFakeUser * PLAYERS / configured;
        total += rank.numberFakeUser;
    }
    ranks.front().numberFakeUser += PLAYERS - total;
    return config;
}

void BM_BuildBoardOf10000(benchmark::State& state) {
    Log::SetEcho(false);
    EngineState::Reset();
    Pool::Set(TenThousandConfig());
    Scene scene;
    auto* board = scene.CreateObject("Board")->AddComponent<FakeLeaderboardController>();
    for (auto _ : state) {
        board->InitDataOnStartApp();
        auto ranked = board->leaderDataSave.allPlayers();
        benchmark::DoNotOptimize(ranked.data());
    }
    state.counters["players"] = double(board->leaderDataSave.allPlayers().size());
    EngineState::Reset();
}
BENCHMARK(BM_BuildBoardOf10000)->Unit(benchmark::kMillisecond);

void BM_ScrollFrameOf10000(benchmark::State& state) {
    Log::SetEcho(false);
    EngineState::Reset();
    Screen::SetSize(540, 960);
    auto config = TenThousandConfig();
    Pool::Set(config);
    Scene scene;
    auto* board = scene.CreateObject("Board")->AddComponent<FakeLeaderboardController>();
    Controllers::Add(board);
    board->InitDataOnStartApp();
    SceneObject* canvas = scene.CreateObject("Canvas");
    BuildUiCanvas(*canvas);
    InstallLeaderboardUi(*canvas, *config);
    auto* popup = canvas->GetComponentInChildren<PopupFakeLeaderboard>(true);
    popup->Show();
    // As it stands once its entrance has played.
    TweenManager::Clear();
    popup->mainPanel->transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    RecyclingScrollList& list = *popup->list;
    std::vector<UiNode> nodes;
    float offset = 0.0f;
    const float step = list.rowHeight * 1.37f;  // a brisk flick: one or two rows per frame
    for (auto _ : state) {
        offset += step;
        if (offset > list.MaxScrollOffset()) offset = 0.0f;
        list.SetScrollOffset(offset);
        UiTree::Collect(scene, {540.0f, 960.0f}, nodes);
        benchmark::DoNotOptimize(nodes.data());
    }
    state.counters["rows"] = double(list.Rows().size());
    state.counters["items"] = double(list.ItemCount());
    state.counters["uiNodes"] = double(nodes.size());
    EngineState::Reset();
}
BENCHMARK(BM_ScrollFrameOf10000)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
