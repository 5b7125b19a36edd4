/*
 * Collects callables from any thread in one mutex-guarded list and runs them in batches, in the
 * order they were added. An engine reset drops what is still waiting, among the holders, because
 * the callables may own objects.
 */
#include "platform/core/MainThreadDispatcher.h"

#include <utility>

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

const EngineState::Facility kQueue{[] { MainThreadDispatcher::Clear(); },
                                   EngineState::Order::Holders};

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().actions.push_back(std::move(action));
}

int MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(TheQueue().mutex);
        // Taking the whole list and running it unlocked lets an action call `Post` without
        // deadlocking; its new action lands in the emptied list.
        batch.swap(TheQueue().actions);
    }
    for (auto& action : batch) action();
    return static_cast<int>(batch.size());
}

// Does not reach a batch that `Drain` has already taken.
void MainThreadDispatcher::Clear() {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().actions.clear();
}

std::size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(TheQueue().mutex);
    return TheQueue().actions.size();
}

}  // namespace vyr
