#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenDef.h"

namespace vyr {

/// A handle to a tween or sequence living in the tween engine. Copyable and safe to keep
/// after the tween has ended: it then reads as not alive and every call does nothing. The
/// factories below create tweens that start moving at the next `TweenManager::Advance`.
/// Durations are seconds of the tween's clock (game time, or real time with
/// `ignoreTimeScale`). Main thread only.
class Tween {
public:
    /// Refers to no tween.
    Tween() = default;
    /// The handle of the tween with this serial (as given by `Serial()`).
    explicit Tween(uint64_t serial) : m_Serial(serial) {}

    /// Still in the engine (running, paused, waiting for its delay, or inside a sequence).
    bool IsAlive() const;
    /// Alive at the top level (not inside a sequence) and not paused.
    bool IsPlaying() const;
    /// Alive inside a sequence: controlled through the sequence, not on its own.
    bool IsInSequence() const;
    /// Stops the clock until Play(). Not for tweens inside a sequence.
    void Pause();
    void Play();
    /// Ends the tween. With `complete` it first jumps to its end values (the end of the
    /// current loop when it loops forever), running the sequence callbacks it passes and its
    /// completion callback; without, the values stay where they are. The kill callback runs in
    /// both cases. Not for tweens inside a sequence (kill the sequence).
    void Kill(bool complete = false);
    /// This tween's speed factor (>= 0) on top of the frame time.
    void SetTimeScale(float scale);
    /// Seconds on this tween's clock since it was created, delay included.
    float Elapsed() const;
    /// Loops finished so far.
    int CompletedLoops() const;
    /// The engine's serial of this tween; 0 for the empty handle. Never reused.
    uint64_t Serial() const { return m_Serial; }
    bool operator==(const Tween&) const = default;

    // --- values through a getter and a setter -----------------------------------------------
    // `T` is float, Vec2, Vec3 or Color. The getter gives the start value when the delay ends;
    // the setter gets every new value. Set `def.target` to the object that owns the value so
    // that the tween dies with it. The getter may be empty: the start value is then T{}.

    /// From the current value (read through `getter`) to `to`.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T to, float duration,
                    const TweenDef& def = {}) {
        static_assert(IS_TWEEN_VALUE_TYPE<T>, "tweens animate float, Vec2, Vec3 or Color");
        return MakeValue<T>(std::move(getter), std::move(setter), std::nullopt, to, duration, def);
    }
    /// From `from` to `to`; the setter gets `from` when the delay ends.
    template <class T>
    static Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to,
                        float duration, const TweenDef& def = {}) {
        static_assert(IS_TWEEN_VALUE_TYPE<T>, "tweens animate float, Vec2, Vec3 or Color");
        return MakeValue<T>({}, std::move(setter), from, to, duration, def);
    }
    /// The alpha of a colour to `toAlpha`, keeping the colour's other channels as they are.
    static Tween Alpha(std::function<Color()> getter, std::function<void(Color)> setter,
                       float toAlpha, float duration, const TweenDef& def = {});

    // --- transforms (the transform's object is the target) ----------------------------------

    /// World position, world units.
    static Tween Move(Transform& transform, Vec3 to, float duration, const TweenDef& def = {});
    /// Position relative to the parent.
    static Tween LocalMove(Transform& transform, Vec3 to, float duration, const TweenDef& def = {});
    /// Local scale.
    static Tween Scale(Transform& transform, Vec3 to, float duration, const TweenDef& def = {});
    static Tween Scale(Transform& transform, float to, float duration, const TweenDef& def = {});
    /// World rotation, degrees about x, y and z.
    static Tween Rotate(Transform& transform, Vec3 toDegrees, float duration,
                        const TweenDef& def = {}, RotateMode mode = RotateMode::Beyond360);
    /// Rotation relative to the parent, degrees.
    static Tween LocalRotate(Transform& transform, Vec3 toDegrees, float duration,
                             const TweenDef& def = {}, RotateMode mode = RotateMode::Beyond360);

    // --- shaped tweens: they end where they started (a jump ends at its end point) ----------

    /// Swings a Vec3 value towards `punch` (an offset) and back, `vibrato` swings with
    /// shrinking reach; `elasticity` (0 to 1) is the reach of the swings to the other side.
    static Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f,
                       const TweenDef& def = {});
    /// Local position, local scale, local rotation (degrees).
    static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, const TweenDef& def = {});
    static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, const TweenDef& def = {});
    static Tween PunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, const TweenDef& def = {});

    /// Shakes a Vec3 value randomly within `strength` per axis, about `vibrato` shakes per
    /// second (randomness 0 to 180 degrees of turn between shakes), fading out when asked.
    /// The path is drawn from `vyr::EffectRandom` when the tween is created.
    static Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true, const TweenDef& def = {});
    /// Local position, local scale, local rotation (degrees).
    static Tween ShakePosition(Transform& transform, float duration, Vec3 strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               const TweenDef& def = {});
    static Tween ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true,
                            const TweenDef& def = {});
    static Tween ShakeRotation(Transform& transform, float duration, Vec3 strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               const TweenDef& def = {});

    /// Moves a Vec3 value to `to` while it hops `numJumps` times `jumpPower` high along +y.
    static Tween Jump(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                      float jumpPower, int numJumps, float duration, const TweenDef& def = {});
    /// World position.
    static Tween Jump(Transform& transform, Vec3 to, float jumpPower, int numJumps, float duration,
                      const TweenDef& def = {});

    // --- anything else ----------------------------------------------------------------------

    /// Calls `apply` with the eased progress of the current loop (0 to 1; Back and Elastic
    /// leave that range), plus the loops already done for incremental loops. Start values can
    /// be captured in `def.onStart`. Give `def.target` for liveness.
    static Tween Custom(std::function<void(float progress)> apply, float duration,
                        const TweenDef& def = {});
    /// Calls `action` after `delay` seconds (then `def.onComplete`). A kill with completion
    /// calls it at once; a plain kill drops it.
    static Tween DelayedCall(float delay, std::function<void()> action, const TweenDef& def = {});

private:
    template <class T>
    static constexpr bool IS_TWEEN_VALUE_TYPE =
        std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
        std::is_same_v<T, Color>;

    template <class T>
    static Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter,
                           std::optional<T> from, T to, float duration, const TweenDef& def);

    uint64_t m_Serial = 0;
};

}  // namespace vyr
