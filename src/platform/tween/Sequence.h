#pragma once

#include <functional>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenDef.h"

namespace vyr {

/// A handle to a timeline of tweens and callbacks, itself a tween (kill, pause, loops, id,
/// target, nesting in another sequence). Build it right after creating it, before the next
/// `TweenManager::Advance`: once it has started it can no longer change. A tween added to it
/// is owned by it from then on, follows its clock and cannot be controlled on its own; its
/// start value is read when the sequence reaches it, so consecutive moves chain. Callbacks run
/// in time order when a forward pass reaches them, once per loop; a yoyo's backward passes only
/// show values. The sequence's `ease` is ignored (its time runs linearly) and `Incremental`
/// loops restart. A sequence without a target lives on when the targets of its tweens die
/// (those tweens are dropped quietly); give it a target to have it die with that object.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// A new empty sequence.
    static Sequence Create(const TweenDef& def = {});

    /// Adds `tween` at the current end.
    Sequence& Append(Tween tween);
    /// Adds `tween` at the start time of the item added last.
    Sequence& Join(Tween tween);
    /// Adds `tween` at `atSeconds` into the sequence (the length grows to fit).
    Sequence& Insert(float atSeconds, Tween tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback at the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Adds a callback at `atSeconds` into the sequence.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    /// Seconds of one loop, without the delay; 0 when not alive.
    float Duration() const;

private:
    explicit Sequence(uint64_t serial) : Tween(serial) {}
};

}  // namespace vyr
