#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/MainThreadDispatcher.h"

namespace vyr::test {

/// Checks `done` before each `step` and once after the last; whether it held within
/// `maxSteps` steps.
inline bool StepUntil(const std::function<bool()>& done, int maxSteps,
                      const std::function<void()>& step) {
    for (int i = 0; i < maxSteps; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

/// Frames of 1/60 s on `runner` until `done` holds, for at most `maxSeconds` of game time;
/// whether it held.
template <class Runner>
bool RunUntil(Runner& runner, const std::function<bool()>& done, float maxSeconds) {
    return StepUntil(done, static_cast<int>(maxSeconds * 60.0f + 0.5f),
                     [&runner] { runner.RunFrames(1); });
}

/// Waits for work on other threads: runs `each` (when given) and sleeps a millisecond until
/// `done` holds. The limit of about 20 s only keeps a broken build from hanging the suite.
inline bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        if (each) each();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// `WaitUntil` that plays the frame loop's part meanwhile: it drains the main-thread queue, where
/// work on other threads posts its completions.
inline bool DrainUntil(const std::function<bool()>& done) {
    return WaitUntil(done, [] { MainThreadDispatcher::Drain(); });
}

}  // namespace vyr::test
