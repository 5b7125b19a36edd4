#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/tween/TweenKey.h"

namespace vyr {

/// The process-wide tween engine: advances every live tween once per frame and finds tweens
/// by id or target. Matching by id or target looks at top-level tweens and sequences; a
/// sequence matches when any tween inside it matches. Callbacks may create and kill tweens
/// (themselves included) at any time; nothing is freed while a callback runs. Main thread
/// only.
class TweenManager {
public:
    /// Frame step: moves every live top-level tween by `scaledDelta` seconds of game time, or
    /// `unscaledDelta` real seconds for tweens that ignore the time scale (negative or
    /// non-finite deltas count as 0). Tweens whose target has been destroyed are dropped first,
    /// without touching their values (their kill callback runs). Tweens created during the step
    /// first move in the next one. Not to be called from a tween callback.
    static void Advance(float scaledDelta, float unscaledDelta);
    /// Drops every tween at once, without any callback (end of a run, between tests).
    static void Clear();
    /// Live top-level tweens and sequences (what is nested in a sequence is not counted).
    static std::size_t LiveCount();

    /// Kills the matching tweens (see `Tween::Kill`); returns how many. An unset id or a null
    /// target matches nothing.
    static int KillById(const TweenKey& id, bool complete = false);
    static int KillByTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    /// Kills every tween except those whose id is in `keepIds`.
    static int KillAllExcept(const std::vector<TweenKey>& keepIds, bool complete = false);

    /// Pauses or resumes the matching tweens; returns how many matched.
    static int PauseById(const TweenKey& id);
    static int PlayById(const TweenKey& id);
    static int PauseByTarget(const Object* target);
    static int PlayByTarget(const Object* target);
    static int PauseAll();
    static int PlayAll();

    /// How many live tweens match (paused ones included).
    static int CountById(const TweenKey& id);
    static int CountByTarget(const Object* target);
};

}  // namespace vyr
