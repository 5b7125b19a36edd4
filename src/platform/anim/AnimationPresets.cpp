/*
 * Builds keyed tracks for common motions as plain data, with key times computed from the given
 * duration. Each ease shapes the segment after its key, so the last key needs none. The finished
 * tracks are then bundled into one animation.
 */
#include "platform/anim/AnimationPresets.h"

#include <utility>

namespace vyr::AnimationPresets {

AnimTrackDef SquashAndStretch(std::string part, float duration, float amount) {
    float d = duration;
    // With amount 0.2 and duration 1, the scale is (1.2, 0.8) at 0.25 s and (0.9, 1.1) at 0.55 s.
    return {std::move(part),
            AnimProperty::Scale,
            {{0.0f, Vec2{1.0f, 1.0f}, AnimEase::Out},
             {0.25f * d, Vec2{1.0f + amount, 1.0f - amount}, AnimEase::Smooth},
             {0.55f * d, Vec2{1.0f - 0.5f * amount, 1.0f + 0.5f * amount}, AnimEase::Smooth},
             {d, Vec2{1.0f, 1.0f}}}};
}

AnimTrackDef Bob(std::string part, float duration, float height) {
    return {std::move(part),
            AnimProperty::Position,
            {{0.0f, Vec2{0.0f, 0.0f}, AnimEase::Smooth},
             {0.5f * duration, Vec2{0.0f, height}, AnimEase::Smooth},
             {duration, Vec2{0.0f, 0.0f}}}};
}

AnimTrackDef Spin(std::string part, float duration, float degrees) {
    return {std::move(part),
            AnimProperty::Rotation,
            {{0.0f, AnimValue{0.0f}, AnimEase::Linear}, {duration, AnimValue{degrees}}}};
}

AnimTrackDef Pulse(std::string part, float duration, float scale) {
    return {std::move(part),
            AnimProperty::Scale,
            {{0.0f, Vec2{1.0f, 1.0f}, AnimEase::Smooth},
             {0.5f * duration, Vec2{scale, scale}, AnimEase::Smooth},
             {duration, Vec2{1.0f, 1.0f}}}};
}

AnimTrackDef Swing(std::string part, float duration, float degrees) {
    // Out leaves rest at full speed and In returns to it at the same speed, so the swing does not
    // stall where the loop joins.
    return {std::move(part),
            AnimProperty::Rotation,
            {{0.0f, AnimValue{0.0f}, AnimEase::Out},
             {0.25f * duration, AnimValue{degrees}, AnimEase::Smooth},
             {0.75f * duration, AnimValue{-degrees}, AnimEase::In},
             {duration, AnimValue{0.0f}}}};
}

AnimTrackDef Fade(std::string part, float duration, float fromAlpha, float toAlpha) {
    return {std::move(part),
            AnimProperty::Color,
            {{0.0f, Color{1.0f, 1.0f, 1.0f, fromAlpha}, AnimEase::Linear},
             {duration, Color{1.0f, 1.0f, 1.0f, toAlpha}}}};
}

// Key times are not rescaled: tracks built for 1 s in a 2 s animation hold their last value for
// the second half.
AnimationDef Make(std::string name, float duration, std::vector<AnimTrackDef> tracks) {
    AnimationDef def;
    def.name = std::move(name);
    def.duration = duration;
    def.tracks = std::move(tracks);
    return def;
}

}  // namespace vyr::AnimationPresets
