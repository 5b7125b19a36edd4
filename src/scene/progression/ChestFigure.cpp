/*
 * Describes the chest's opening as keyframe tracks for its three parts and shares one immutable
 * copy of the result. Data builds it on the first call from tracks that hang on the times OPEN,
 * VANISH and DURATION, with Wobble supplying the shaking before the lid flies off.
 */
#include "scene/progression/ChestFigure.h"

#include <string>
#include <vector>

#include "progression/PopupClaimReward.h"

namespace vyr::chest_figure {

namespace {

AnimTrackDef Track(const char* part, AnimProperty property, std::vector<AnimKey> keys) {
    return {std::string(part), property, std::move(keys)};
}

// Rests at zero until `from`, swings to alternating sides and is back at zero at `to`. From 0.5 to
// 1.1 a step is 0.1, so peaks fall at 0.6, 0.7, 0.8, 0.9 and 1.0, starting and ending on the
// positive side. `from` must be above zero to keep the key times ascending.
std::vector<AnimKey> Wobble(float from, float to, float degrees) {
    std::vector<AnimKey> keys{{0.0f, 0.0f}, {from, 0.0f, AnimEase::Smooth}};
    const int swings = 6;
    const float step = (to - from) / float(swings);
    for (int i = 1; i < swings; ++i) {
        const float sign = i % 2 == 1 ? 1.0f : -1.0f;
        keys.push_back({from + step * float(i), sign * degrees, AnimEase::Smooth});
    }
    keys.push_back({to, 0.0f});
    return keys;
}

}  // namespace

std::shared_ptr<const SkeletonData> Data() {
    // The initialiser runs once, even when threads race to the first call.
    static const std::shared_ptr<const SkeletonData> data = [] {
        constexpr float OPEN = 1.2f;
        // The open chest shrinks away as the reward comes out of it.
        constexpr float VANISH = 1.7f;
        AnimationDef anim;
        anim.name = PopupClaimReward::CHEST_ANIMATION;
        anim.duration = DURATION;
        // Box and lid share their scale keys up to 0.5 and again from VANISH, so they bounce in
        // and shrink as one chest. Only the box squashes at OPEN, and the glow ends at 1.05
        // instead of zero, so it outlasts them.
        anim.tracks = {
            Track(BOX, AnimProperty::Scale,
                  {{0.0f, Vec2{0.2f, 0.2f}, AnimEase::Out},
                   {0.25f, Vec2{1.1f, 0.92f}, AnimEase::Smooth},
                   {0.4f, Vec2{0.96f, 1.04f}, AnimEase::Smooth},
                   {0.5f, Vec2{1.0f, 1.0f}},
                   {OPEN - 0.1f, Vec2{1.0f, 1.0f}, AnimEase::Out},
                   {OPEN, Vec2{1.12f, 0.86f}, AnimEase::Smooth},
                   {OPEN + 0.15f, Vec2{0.95f, 1.06f}, AnimEase::Smooth},
                   {OPEN + 0.3f, Vec2{1.0f, 1.0f}},
                   {VANISH, Vec2{1.0f, 1.0f}, AnimEase::In},
                   {DURATION, Vec2{0.0f, 0.0f}}}),
            Track(BOX, AnimProperty::Rotation, Wobble(0.5f, OPEN - 0.1f, 4.0f)),
            Track(LID, AnimProperty::Scale,
                  {{0.0f, Vec2{0.2f, 0.2f}, AnimEase::Out},
                   {0.25f, Vec2{1.1f, 0.92f}, AnimEase::Smooth},
                   {0.4f, Vec2{0.96f, 1.04f}, AnimEase::Smooth},
                   {0.5f, Vec2{1.0f, 1.0f}},
                   {VANISH, Vec2{1.0f, 1.0f}, AnimEase::In},
                   {DURATION, Vec2{0.0f, 0.0f}}}),
            Track(LID, AnimProperty::Rotation,
                  [] {
                      // The wobble ends at 1.1, so the keys appended at 1.2, 1.45 and 1.65 stay in
                      // time order. Its 5 degrees against the box's 4 make the lid rattle a
                      // little.
                      std::vector<AnimKey> keys = Wobble(0.5f, OPEN - 0.1f, 5.0f);
                      keys.push_back({OPEN, 0.0f, AnimEase::Out});
                      keys.push_back({OPEN + 0.25f, 22.0f, AnimEase::Smooth});
                      keys.push_back({OPEN + 0.45f, 16.0f});
                      return keys;
                  }()),
            Track(LID, AnimProperty::Position,
                  {{0.0f, Vec2{0.0f, -60.0f}, AnimEase::Out},
                   {0.25f, Vec2{0.0f, 0.0f}},
                   {OPEN, Vec2{0.0f, 0.0f}, AnimEase::Out},
                   {OPEN + 0.25f, Vec2{-30.0f, 170.0f}, AnimEase::Smooth},
                   {OPEN + 0.45f, Vec2{-24.0f, 140.0f}}}),
            Track(GLOW, AnimProperty::Scale,
                  {{0.0f, Vec2{0.0f, 0.0f}},
                   {OPEN, Vec2{0.0f, 0.0f}, AnimEase::Out},
                   {OPEN + 0.3f, Vec2{1.25f, 1.25f}, AnimEase::Smooth},
                   {DURATION, Vec2{1.05f, 1.05f}}}),
        };
        return std::shared_ptr<const SkeletonData>(SkeletonData::Create("Chest", {anim}));
    }();
    return data;
}

}  // namespace vyr::chest_figure
