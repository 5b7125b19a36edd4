#pragma once

#include <functional>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/TweenKey.h"

namespace vyr {

/// How a tween with more than one loop plays its next loop.
enum class LoopType {
    Restart = 0,      ///< from the start value again
    Yoyo = 1,         ///< backwards, then forwards again, ...
    Incremental = 2,  ///< from where the last loop ended, by the same change (sequences: Restart)
};

/// How rotation tweens get from the start angles to the end angles.
enum class RotateMode {
    Beyond360 = 0,  ///< as written: 0 to 720 turns twice
    Shortest = 1,   ///< each axis takes the short way round (at most 180 degrees)
};

/// Settings shared by every tween and sequence; read once by the factory, never kept.
/// Written with designated initializers in declaration order:
/// `{.delay = 0.2f, .ease = EaseType::OutBack, .onComplete = [] { ... }}`.
struct TweenDef {
    /// Seconds before the first loop starts (once, not before every loop).
    float delay = 0.0f;
    /// Unset: OutQuad for value tweens, Linear for punch, shake and jump. Ignored by sequences,
    /// whose time runs linearly.
    EaseType ease = EaseType::Unset;
    /// Back overshoot, Elastic amplitude, Flash segment count.
    float overshoot = Ease::DEFAULT_OVERSHOOT;
    /// Elastic period (0: the usual 0.3), Flash decay in [-1, 1].
    float period = Ease::DEFAULT_PERIOD;
    /// Number of loops; -1 loops forever (only a kill ends the tween). 0 counts as 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Value tweens: the end value is an offset added to the start value.
    bool relative = false;
    /// Values are rounded to whole numbers before they are set (pixel-exact UI moves).
    bool snapping = false;
    /// Runs on unscaled (real) frame time, unaffected by the game's time scale.
    bool ignoreTimeScale = false;
    /// This tween's own speed factor on top of the frame time (>= 0).
    float timeScale = 1.0f;
    /// Id for kill, pause and play by id; unset matches nothing.
    TweenKey id{};
    /// Liveness: once this object or component is destroyed the tween is dropped without
    /// touching its values (transform tweens always use the transform's object). Not owned.
    Object* target = nullptr;
    /// Created paused: nothing happens until Play().
    bool paused = false;

    /// Once, when the delay has elapsed, just before the first value is set.
    std::function<void()> onStart = {};
    /// After every advance that set values.
    std::function<void()> onUpdate = {};
    /// At the end of every loop (also the last one).
    std::function<void()> onStepComplete = {};
    /// When the last loop ends or a kill asks for completion; not when the target died.
    std::function<void()> onComplete = {};
    /// Exactly once when the tween leaves the engine, for any reason: completed, killed, or
    /// dropped because its target died (the target is gone then: do not touch it). Not run by
    /// `TweenManager::Clear`.
    std::function<void()> onKill = {};
};

}  // namespace vyr
