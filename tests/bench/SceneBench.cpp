// The scene's per-frame work: updating many components.
#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"

namespace vyr {
namespace {

class Counter : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_SceneUpdateComponents(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    // Ten components per object, a hundred objects per parent: a realistic spread.
    SceneObject* parent = nullptr;
    for (int i = 0; i < count / 10; ++i) {
        if (i % 100 == 0) parent = scene.CreateObject("group");
        SceneObject* object = scene.CreateObject("object", parent);
        for (int k = 0; k < 10; ++k) object->AddComponent<Counter>();
    }
    scene.RunUpdate();  // starts them
    for (auto _ : state) scene.RunUpdate();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneUpdateComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyr

BENCHMARK_MAIN();
