// Drawing a theme's art at load: every fruit's four faces, ice overlay and icon.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/ContainerArt.h"
#include "art/DropperArt.h"
#include "art/ThemeArt.h"
#include "config/GameConfigLoader.h"
#include "platform/core/Log.h"

namespace {

// The configuration is loaded on the first call and kept in a function static, so the reference
// returned stays valid for the later cases and repeated runs.
const vyr::GameConfig& Config() {
    static auto result =
        vyr::LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config");
    return *result.config;
}

void BM_BuildThemeArt(benchmark::State& state) {
    const auto& items = Config().themeCollectionConfig.themeCollectionItemDatas;
    // The argument is an index into the collection, not a theme id. Neither the index nor the
    // pointer is checked, so an argument is usable only if that entry exists and has a theme.
    const vyr::ThemeConfig& theme = *items[static_cast<std::size_t>(state.range(0))].themeConfig;
    for (auto _ : state) {
        // Loading happens above the loop, so only the build is timed.
        auto art = vyr::ThemeArt::Build(theme);
        benchmark::DoNotOptimize(art);
    }
    state.SetLabel(theme.name);
}
// Both ends of the range are included: five cases, entries 0 to 4.
BENCHMARK(BM_BuildThemeArt)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BuildContainerAndDropper(benchmark::State& state) {
    // Both builds share an iteration, so the reported time is their sum.
    for (auto _ : state) {
        auto container = vyr::ContainerArt::Build();
        auto dropper = vyr::DropperArt::Build();
        benchmark::DoNotOptimize(container);
        benchmark::DoNotOptimize(dropper);
    }
}
BENCHMARK(BM_BuildContainerAndDropper)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
