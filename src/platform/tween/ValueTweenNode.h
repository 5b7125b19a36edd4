/*
 * Interpolates a value of type T between a start and an end and passes each result to a setter.
 * Startup fixes the start and the change; Play and ShowStart then turn a position into an eased
 * fraction, and Set adds that share of the change to the start. The tween_math overloads give
 * floats, vectors and colours the same arithmetic, so one template serves them all. Startup has to
 * run first, because the start and the change are default values until then.
 */
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace vyr {

namespace tween_math {

inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Sub(float a, float b) {
    return a - b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
// Channels are not clamped, because a change towards a darker or more transparent colour needs
// negative values.
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float Mul(float a, float s) {
    return a * s;
}
inline Vec2 Mul(Vec2 a, float s) {
    return a * s;
}
inline Vec3 Mul(Vec3 a, float s) {
    return a * s;
}
inline Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
inline float Round(float a) {
    return std::round(a);
}
inline Vec2 Round(Vec2 a) {
    return {std::round(a.x), std::round(a.y)};
}
inline Vec3 Round(Vec3 a) {
    return {std::round(a.x), std::round(a.y), std::round(a.z)};
}
inline Color Round(Color a) {
    return a;
}  // channels live in [0, 1]: nothing to snap
inline bool IsFinite(float a) {
    return std::isfinite(a);
}
inline bool IsFinite(Vec2 a) {
    return a.IsFinite();
}
inline bool IsFinite(Vec3 a) {
    return a.IsFinite();
}
inline bool IsFinite(Color a) {
    return std::isfinite(a.r) && std::isfinite(a.g) && std::isfinite(a.b) && std::isfinite(a.a);
}
/// The change from `from` to `to` with each angle taking the short way round.
inline Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    // fmod keeps the sign, leaving d strictly between -360 and 360, so one correction is enough.
    // From 350 to 10 the difference is -340, which becomes 20. Exactly 180 or -180 stays as it is.
    auto wrap = [](float d) {
        d = std::fmod(d, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    };
    return {wrap(to.x - from.x), wrap(to.y - from.y), wrap(to.z - from.z)};
}

}  // namespace tween_math

/// Engine-internal: a tween of one value from its start (given, or read through the getter
/// when the delay ends) to its end, written through the setter.
template <class T>
class ValueTweenNode final : public TweenNode {
public:
    struct Binding {
        std::function<T()> getter;
        // Must hold a callable: Set calls it unchecked, and an empty std::function throws
        // std::bad_function_call.
        std::function<void(T)> setter;
        std::optional<T> from;
        T to{};
        bool shortestTurn = false;  ///< Vec3 angles only
    };

    ValueTweenNode(uint64_t serial_, const TweenDef& def, double duration, Binding binding)
        : TweenNode(serial_, def, duration, Ease::DEFAULT), m_Binding(std::move(binding)) {
        RefuseEndlessZeroLength("tween");
    }

protected:
    void Startup() override {
        using namespace tween_math;
        // A given start wins over the getter, and with neither the tween starts from T{}. Reading
        // here rather than in the constructor picks up changes made to the value in between.
        m_Start = m_Binding.from ? *m_Binding.from : (m_Binding.getter ? m_Binding.getter() : T{});
        const T end = Relative() ? Add(m_Start, m_Binding.to) : m_Binding.to;
        m_Change = Sub(end, m_Start);
        // ShortestTurn exists only for Vec3, so the branch must be dropped at compile time for
        // other types. The change replaces the plain difference, so a turn from 350 to 10 finishes
        // at 370, not 10.
        if constexpr (std::is_same_v<T, Vec3>) {
            if (m_Binding.shortestTurn) m_Change = ShortestTurn(m_Start, end);
        }
    }

    void Play(double, double pos) override {
        const LoopPoint point = Locate(pos);
        // Incremental loops stack whole changes: with point.loop 2 and an eased value of 0.5 the
        // fraction is 2.5, so a start of 10 and a change of 4 give 20.
        const int increments = GetLoopType() == LoopType::Incremental ? point.loop : 0;
        Set(EasedAt(point) + static_cast<float>(increments));
    }

    void ShowStart() override { Set(EasedAt(LoopPoint{})); }

private:
    void Set(float fraction) {
        using namespace tween_math;
        if (TargetGone()) return;
        T value = Add(m_Start, Mul(m_Change, fraction));
        // Rounding the finished value, not the start or the change, keeps rounding errors from
        // building up over the tween.
        if (Snapping()) value = Round(value);
        m_Binding.setter(value);
    }

    Binding m_Binding;
    T m_Start{};
    T m_Change{};
};

}  // namespace vyr
