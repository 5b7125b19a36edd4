#pragma once

#include "platform/core/Vec2.h"

namespace vyr::hud_metrics {

// Sizes of the heads-up display in canvas units of the 1080 x 1920 portrait reference: the
// pictures are painted at these sizes and shown at their native size.

inline constexpr float MENU_DIAMETER = 124.0f;
inline constexpr Vec2 SCORE_PANEL{430.0f, 196.0f};
inline constexpr Vec2 BEST_PILL{300.0f, 56.0f};
inline constexpr Vec2 NEXT_PANEL{186.0f, 196.0f};
inline constexpr Vec2 STRIP_PANEL{1016.0f, 104.0f};
inline constexpr float HELPER_DIAMETER = 164.0f;
inline constexpr float BADGE_DIAMETER = 64.0f;
inline constexpr Vec2 DEV_BUTTON{150.0f, 72.0f};
inline constexpr Vec2 NOTICE_PANEL{760.0f, 600.0f};
inline constexpr Vec2 NOTICE_BUTTON{420.0f, 132.0f};

}  // namespace vyr::hud_metrics
