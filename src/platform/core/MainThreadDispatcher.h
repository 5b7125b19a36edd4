#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vyr {

/// Runs actions posted from any thread on the main thread, in posting order, when the frame
/// drains the queue (once per frame, before input). Process-wide.
class MainThreadDispatcher {
public:
    /// Thread-safe. The action runs during a later Drain() on the main thread.
    static void Post(std::function<void()> action);
    /// Main thread only. Runs every action posted before the call; actions posted while draining
    /// wait for the next drain. Returns how many ran.
    static int Drain();
    /// Drops every pending action without running it (used when a run ends).
    static void Clear();
    static std::size_t Pending();
};

}  // namespace vyr
