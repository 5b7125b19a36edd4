#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace vyr {

class TweenRegistry;

/// Engine-internal: a timeline of nested tweens and callbacks. Nested tweens follow the
/// sequence's clock (their own time settings are ignored). Callbacks run when a forward pass
/// reaches their time, once per pass; backward yoyo passes only show values.
class SequenceNode final : public TweenNode {
public:
    SequenceNode(uint64_t serial, const TweenDef& def, TweenRegistry& registry);

    /// Places a nested tween (owned from now on) or a callback at `start` seconds into a loop.
    void Insert(double start, std::unique_ptr<TweenNode> node);
    void Insert(double start, std::function<void()> callback);
    /// Adds `seconds` of nothing at the end; a join after it goes to the interval's start.
    void AppendInterval(double seconds);
    /// Start time of the item added last (where a join goes).
    double LastStart() const { return m_LastStart; }
    /// Whether the sequence may still be changed: not started, not nested in a started one.
    bool IsLocked() const;

    bool UsesTarget(const Object* target) const override;
    bool HasId(const TweenKey& id) const override;
    void CollectNested(std::vector<TweenNode*>& out) override;

protected:
    void Startup() override;
    void Play(double prevPos, double pos) override;
    void ShowStart() override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<TweenNode> node;  ///< null for a callback
        std::function<void()> callback;
    };

    void AddItem(Item item);
    void ExtendTo(double duration);
    void PlayLoop(int loop, double from, double to, bool fresh);
    /// Forward in sequence time from `from` (exclusive; negative: from before the start) to `to`.
    void SweepForward(double from, double to);
    /// Shows the state at `time` without callbacks: untouched-yet items back to their start,
    /// reached ones at their own time.
    void ShowAt(double time);
    void RewindItems();
    /// False when `node` may not be shown any more (dead, or its target gone: then dropped).
    bool Usable(TweenNode& node);

    TweenRegistry& m_Registry;
    std::vector<Item> m_Items;  ///< sorted by start; equal starts keep their insertion order
    double m_LastStart = 0.0;
};

}  // namespace vyr
