#pragma once

#include "platform/core/Vec2.h"

namespace vyr::progression_metrics {

// Sizes of the currency bar and the reward popup in canvas units of the 1080 x 1920 portrait
// reference: the pictures are painted at these sizes and shown at their native size.

inline constexpr float ICON = 112.0f;
inline constexpr Vec2 COUNTER_PILL{290.0f, 84.0f};
inline constexpr Vec2 COUNTER_PILL_SMALL{156.0f, 64.0f};
inline constexpr float PLUS_DIAMETER = 62.0f;
inline constexpr float FLYING_ICON = 96.0f;
inline constexpr float REWARD_ICON = 320.0f;
inline constexpr Vec2 POPUP_PANEL{860.0f, 940.0f};
inline constexpr Vec2 TITLE_RIBBON{720.0f, 150.0f};
inline constexpr float RAYS_SIDE = 512.0f;
inline constexpr float CHEST_WIDTH = 420.0f;
inline constexpr float CHEST_GLOW = 620.0f;

}  // namespace vyr::progression_metrics
