/*
 * Turns each co_await inside a routine into data the scheduler can test: the overloads record the
 * wait in the promise, and the awaiter they return suspends the coroutine. Awaiting another
 * routine links the two promises instead and switches straight to the child.
 */
#include "platform/routine/Routine.h"

#include "platform/core/Time.h"

namespace vyr {

using Promise = RoutinePromise;

namespace {

Promise::WaitAwaiter SetWait(Promise& p, RoutineWait::Kind kind, double until) {
    p.wait.kind = kind;
    p.wait.until = until;
    p.wait.frame = Time::FrameCount();
    p.wait.condition = nullptr;
    return {};
}

}  // namespace

Promise::WaitAwaiter Promise::await_transform(WaitFrame) {
    return SetWait(*this, RoutineWait::Kind::Frame, 0.0);
}

Promise::WaitAwaiter Promise::await_transform(WaitSeconds w) {
    // The deadline is absolute: half a second awaited at game time 12.0 ends at 12.5.
    return SetWait(*this, RoutineWait::Kind::GameSeconds, Time::GameTime() + w.seconds);
}

Promise::WaitAwaiter Promise::await_transform(WaitRealSeconds w) {
    return SetWait(*this, RoutineWait::Kind::RealSeconds, Time::RealtimeSinceStartup() + w.seconds);
}

Promise::WaitAwaiter Promise::await_transform(WaitEndOfFrame) {
    return SetWait(*this, RoutineWait::Kind::EndOfFrame, 0.0);
}

Promise::WaitAwaiter Promise::await_transform(WaitUntil w) {
    auto awaiter = SetWait(*this, RoutineWait::Kind::Until, 0.0);
    // Must follow SetWait, which clears the condition.
    wait.condition = std::move(w.condition);
    return awaiter;
}

RoutineChildAwaiter Promise::await_transform(Routine child) {
    return {*this, std::move(child)};
}

std::coroutine_handle<> RoutineChildAwaiter::await_suspend(RoutinePromise::Handle self) noexcept {
    RoutinePromise::Handle h = child.Get();
    // Lets the child's final suspend resume this parent.
    h.promise().continuation = self;
    // Leads the scheduler from the parent to the child, whose wait is now the one that counts.
    promise.child = h;
    // Returning the handle starts the child at once, without nesting a resume call on the stack.
    return h;
}

}  // namespace vyr
