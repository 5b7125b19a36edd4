// One frame of the tween engine with 1,000 live tweens: value tweens through setters, and
// transform tweens on scene objects (each with a liveness check on its object).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int TWEENS = 1000;
constexpr float FRAME = 1.0f / 60.0f;

// Endless yoyos so that every tween stays live however many frames the benchmark runs.
vyr::TweenDef Endless(int i) {
    return {.ease = static_cast<vyr::EaseType>(1 + i % (vyr::EASE_TYPE_COUNT - 1)),
            .loops = -1,
            .loopType = vyr::LoopType::Yoyo};
}

void BM_AdvanceValueTweens(benchmark::State& state) {
    vyr::TweenManager::Clear();
    std::vector<float> values(TWEENS, 0.0f);
    for (int i = 0; i < TWEENS; ++i) {
        float* v = &values[i];
        vyr::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i,
                              Endless(i));
    }
    for (auto _ : state) {
        vyr::TweenManager::Advance(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TWEENS);
    vyr::TweenManager::Clear();
}
BENCHMARK(BM_AdvanceValueTweens);

void BM_AdvanceTransformTweens(benchmark::State& state) {
    vyr::TweenManager::Clear();
    vyr::Scene scene;
    for (int i = 0; i < TWEENS; ++i) {
        vyr::SceneObject* obj = scene.CreateObject("obj" + std::to_string(i));
        vyr::Tween::Move(obj->transform, {1.0f, 2.0f, 0.0f}, 0.5f + 0.001f * i, Endless(i));
    }
    for (auto _ : state) vyr::TweenManager::Advance(FRAME, FRAME);
    state.SetItemsProcessed(state.iterations() * TWEENS);
    vyr::TweenManager::Clear();
}
BENCHMARK(BM_AdvanceTransformTweens);

// 250 sequences of four tweens each: the per-frame cost of walking timelines.
void BM_AdvanceSequences(benchmark::State& state) {
    vyr::TweenManager::Clear();
    std::vector<float> values(TWEENS, 0.0f);
    for (int s = 0; s < TWEENS / 4; ++s) {
        vyr::Sequence seq = vyr::Sequence::Create({.loops = -1});
        for (int k = 0; k < 4; ++k) {
            float* v = &values[s * 4 + k];
            seq.Append(vyr::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                                             0.25f, {.ease = vyr::EaseType::OutBack}));
        }
        seq.AppendCallback([] {});
    }
    for (auto _ : state) {
        vyr::TweenManager::Advance(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TWEENS);
    vyr::TweenManager::Clear();
}
BENCHMARK(BM_AdvanceSequences);

}  // namespace

BENCHMARK_MAIN();
