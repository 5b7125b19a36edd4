#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace vyr {

/// How a keyed value moves from one key to the next. The ease of a key shapes the segment that
/// starts at that key.
enum class AnimEase {
    Linear,  ///< constant speed
    Smooth,  ///< slow at both ends (smoothstep)
    In,      ///< slow start (quadratic)
    Out,     ///< slow end (quadratic)
    Step,    ///< holds the key's value until the next key
};

/// What a track moves on its part. Values are relative to the part's setup pose, so the same
/// animation fits a figure wherever its parts rest.
enum class AnimProperty {
    Position,  ///< local offset in the parent's units (x, y) added to the setup position
    Rotation,  ///< degrees about z (x) added to the setup rotation; not wrapped, so 0 to 360 spins
    Scale,     ///< factors (x, y) multiplying the setup scale
    Color,     ///< factors (r, g, b, a) multiplying the setup colour of the part's sprite
};

/// A keyed value of up to four floats; which ones count depends on the property (see
/// `AnimProperty`). Converts from a float (rotation), a Vec2 (position, scale) or a Color.
struct AnimValue {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr AnimValue() = default;
    constexpr AnimValue(float x_, float y_ = 0.0f, float z_ = 0.0f, float w_ = 0.0f)
        : x(x_), y(y_), z(z_), w(w_) {}
    constexpr AnimValue(Vec2 v) : x(v.x), y(v.y) {}                   // NOLINT: implicit on purpose
    constexpr AnimValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}  // NOLINT: implicit
    constexpr bool operator==(const AnimValue&) const = default;

    constexpr Vec2 AsVec2() const { return {x, y}; }
    constexpr Color AsColor() const { return {x, y, z, w}; }
    static constexpr AnimValue Lerp(AnimValue a, AnimValue b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    /// The value that leaves a part at its setup pose.
    static AnimValue Identity(AnimProperty property);
    bool IsFinite() const;
};

/// One key of a track: the value at `time` seconds from the animation's start.
struct AnimKey {
    float time = 0.0f;
    AnimValue value{};
    AnimEase ease = AnimEase::Linear;
};

/// The keys of one property of one part. `part` is the name (or '/' path) of a descendant of
/// the figure's object; the figure's own object is never moved, so game code may move it.
struct AnimTrackDef {
    std::string part;
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  ///< sorted by time when the animation is added to its data

    /// The value at `time` seconds: the first key's before it, the last key's after it, eased
    /// in between. Identity when the track has no keys.
    AnimValue Sample(float time) const;
};

/// A named moment of an animation that listeners hear about as the animation passes it.
struct AnimEventDef {
    float time = 0.0f;  ///< seconds from the animation's start, within [0, duration]
    std::string name;
    float floatValue = 0.0f;
    std::string stringValue;
};

/// A named animation of a figure: tracks on its parts and events, lasting `duration` seconds
/// (0: the time of the last key or event). Authored in code as data; copied into the skeleton
/// data that uses it.
struct AnimationDef {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimTrackDef> tracks;
    std::vector<AnimEventDef> events;
};

/// Maps a 0..1 segment progress through an ease; the input is clamped to 0..1.
float EvaluateEase(AnimEase ease, float t);

}  // namespace vyr
