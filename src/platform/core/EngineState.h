#pragma once

#include <functional>

namespace vyr {

/// The one owner of process-wide engine state. Every facility that keeps state for the whole
/// process (input, clocks, schedulers, registries, the current scene...) registers, in its own
/// file, how to put that state back to what a fresh process has; `Reset` runs all of them, so
/// a game or test started after it does not depend on what ran before, and a facility added
/// later is covered as soon as it is linked. Callers set their own facts (data folder,
/// development switch, preference store) after the reset. Main thread only.
class EngineState {
public:
    /// What a reset releases decides when it runs: objects and callbacks first (their
    /// destruction may still use other facilities), then plain values.
    enum class Order { Holders, Values };

    /// Registers a reset. Prefer `Facility`, which registers while the program starts.
    static void Register(std::function<void()> reset, Order order = Order::Values);
    /// Runs every registered reset: the holders, then the values, each in registration order.
    /// Call it with no scene alive.
    static void Reset();

    /// Registers at construction: `const EngineState::Facility kClocks{[] { Time::Reset(); }};`
    /// at namespace scope beside the state it resets.
    struct Facility {
        explicit Facility(std::function<void()> reset, Order order = Order::Values) {
            Register(std::move(reset), order);
        }
    };
};

}  // namespace vyr
