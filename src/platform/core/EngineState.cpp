#include "platform/core/EngineState.h"

#include <utility>
#include <vector>

namespace vyr {

namespace {

struct Resets {
    std::vector<std::function<void()>> holders;
    std::vector<std::function<void()>> values;
};

// A function-local static, so facilities may register from any file's static initialisation.
Resets& Registered() {
    static Resets resets;
    return resets;
}

void RunAll(std::vector<std::function<void()>> resets) {
    for (const auto& reset : resets) reset();
}

}  // namespace

void EngineState::Register(std::function<void()> reset, Order order) {
    if (!reset) return;
    auto& list = order == Order::Holders ? Registered().holders : Registered().values;
    list.push_back(std::move(reset));
}

void EngineState::Reset() {
    // Copies: a reset may register a facility first used while it runs.
    RunAll(Registered().holders);
    RunAll(Registered().values);
}

}  // namespace vyr
