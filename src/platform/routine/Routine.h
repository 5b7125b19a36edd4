#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vyr {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, GameSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0.0;  ///< clock value (game or real seconds) at which the wait ends
    int64_t frame = 0;   ///< frame in which the wait began
    std::function<bool()> condition;
};

/// Awaitables. `co_await WaitFrame{}` resumes in the next frame's routine step.
struct WaitFrame {};
/// Resumes in the first routine step at which `seconds` of scaled game time have passed.
struct WaitSeconds {
    float seconds = 0.0f;
};
/// The same in real time: ignores the time scale.
struct WaitRealSeconds {
    float seconds = 0.0f;
};
/// Resumes in the end-of-frame step of the current frame.
struct WaitEndOfFrame {};
/// Resumes in the first routine step (from the next frame on) at which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine;
struct RoutineChildAwaiter;

/// The promise of a routine's coroutine frame: what it waits for and which routine it awaits.
struct RoutinePromise {
    using Handle = std::coroutine_handle<RoutinePromise>;

    RoutineWait wait;
    Handle child;                          ///< the routine this one awaits
    std::coroutine_handle<> continuation;  ///< who awaits this one
    bool done = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            h.promise().done = true;
            if (h.promise().continuation) return h.promise().continuation;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct WaitAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitFrame);
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(WaitEndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);
    RoutineChildAwaiter await_transform(Routine child);
};

/// A routine: a C++20 coroutine that waits across frames. Create one by calling a function that
/// returns `Routine` and uses co_await on the waits above (or on another Routine, which runs it to
/// its end first). Start it through `RoutineScheduler::Start` (components use StartRoutine).
/// Move-only; owns its coroutine frame until handed to the scheduler.
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = RoutinePromise::Handle;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    Handle Get() const { return m_Handle; }
    /// Gives the frame away (to the scheduler).
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

/// `co_await childRoutine()`: runs the child at once; the parent resumes when the child ends.
/// The child's frame is owned here, inside the parent's frame, so stopping the parent stops it.
struct RoutineChildAwaiter {
    RoutinePromise& promise;
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(RoutinePromise::Handle self) noexcept;
    void await_resume() noexcept { promise.child = {}; }
};

inline Routine RoutinePromise::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

}  // namespace vyr
