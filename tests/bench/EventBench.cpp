// Delivery of one named event to the 15 controllers of a bus, as every raise in the game does.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "framework/EventController.h"
#include "framework/EventInterfaces.h"
#include "framework/EventList.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace {

constexpr int LISTENERS = 15;

/// A controller that does what most handlers do with an event that is not theirs: compare the
/// name and move on; one in three counts it.
class Listener : public vyr::_BaseBehaviour, public vyr::IEventListener {
public:
    explicit Listener(bool handles) : m_Handles(handles) {}
    bool IsActive() override { return Owner().ActiveInHierarchy(); }
    void OnEventRaise(std::string_view gameEvent, vyr::EventParam param) override {
        if (m_Handles && gameEvent == vyr::EventList::SAVE_DATA) {
            ++handled;
            benchmark::DoNotOptimize(param);
        }
    }
    long handled = 0;

private:
    bool m_Handles;
};

struct Bus {
    vyr::Scene scene;
    Bus() {
        vyr::Log::SetEcho(false);
        scene.Instantiate({"Bus", [](vyr::SceneObject& root) {
                               root.AddComponent<vyr::EventController>();
                               for (int i = 0; i < LISTENERS; ++i) {
                                   auto* child = root.GetScene().CreateObject(
                                       "Listener" + std::to_string(i), &root);
                                   child->AddComponent<Listener>(i % 3 == 0);
                               }
                           }});
    }
};

void BM_RaiseEventAllNullPayload(benchmark::State& state) {
    Bus bus;
    for (auto _ : state) vyr::EventController::RaiseEvent(vyr::EventList::SAVE_DATA);
    state.SetItemsProcessed(state.iterations() * LISTENERS);
}
BENCHMARK(BM_RaiseEventAllNullPayload);

void BM_RaiseEventSenderAndValues(benchmark::State& state) {
    Bus bus;
    int sender = 0;
    vyr::EventParam param(&sender, 120, true, 3.5f);
    for (auto _ : state) vyr::EventController::RaiseEvent(vyr::EventList::SAVE_DATA, param);
    state.SetItemsProcessed(state.iterations() * LISTENERS);
}
BENCHMARK(BM_RaiseEventSenderAndValues);

void BM_RaiseEventWithText(benchmark::State& state) {
    Bus bus;
    // A text longer than the small-string buffer: the per-listener copy allocates.
    vyr::EventParam param(nullptr, 2, 7, std::string("Planet theme, third item of the shop tab"));
    for (auto _ : state) vyr::EventController::RaiseEvent(vyr::EventList::SAVE_DATA, param);
    state.SetItemsProcessed(state.iterations() * LISTENERS);
}
BENCHMARK(BM_RaiseEventWithText);

}  // namespace

BENCHMARK_MAIN();
