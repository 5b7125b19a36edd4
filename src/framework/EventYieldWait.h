#pragma once

#include <memory>

#include "platform/routine/Routine.h"

namespace vyr {

/// A wait condition for a routine: it keeps waiting while `isKeepWaiting` is true. The tutorial
/// makes one per awaited event name and clears the flag when the event is raised.
struct EventYieldWait {
    bool isKeepWaiting = true;

    /// `co_await waiter.Until();` resumes at the first routine step (from the next frame on)
    /// after the flag is cleared. The waiter must outlive the wait; use the shared form when
    /// its owner may drop it first.
    WaitUntil Until() const {
        return WaitUntil{[this] { return !isKeepWaiting; }};
    }
    static WaitUntil Until(std::shared_ptr<const EventYieldWait> waiter) {
        return WaitUntil{
            [waiter = std::move(waiter)] { return !waiter || !waiter->isKeepWaiting; }};
    }
};

}  // namespace vyr
