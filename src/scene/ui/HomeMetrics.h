#pragma once

#include "platform/core/Vec2.h"

namespace vyr::home_metrics {

// Sizes of the home page, the bottom bar and the menus in canvas units of the 1080 x 1920
// portrait reference: the pictures are painted at these sizes and shown at their native size.

inline constexpr Vec2 BACKGROUND_PAINT{540.0f, 960.0f};
inline constexpr Vec2 LOGO{820.0f, 420.0f};
inline constexpr Vec2 PLAY_BUTTON{620.0f, 200.0f};
inline constexpr Vec2 CONTINUE_BUTTON{520.0f, 136.0f};
inline constexpr Vec2 BEST_PANEL{440.0f, 104.0f};
inline constexpr float SIDE_DIAMETER = 148.0f;
inline constexpr float GEAR_DIAMETER = 112.0f;
inline constexpr float BADGE_DIAMETER = 58.0f;
inline constexpr float CLOCK_DIAMETER = 62.0f;
inline constexpr Vec2 SIDE_CAPTION{260.0f, 48.0f};
inline constexpr Vec2 SHOWCASE_BOX{600.0f, 340.0f};

inline constexpr float BAR_HEIGHT = 300.0f;
inline constexpr Vec2 TAB_BACKGROUND{300.0f, 176.0f};
inline constexpr float TAB_ICON = 104.0f;
inline constexpr float LOCK_DIAMETER = 54.0f;

inline constexpr Vec2 MENU_PANEL{820.0f, 1120.0f};
inline constexpr Vec2 MENU_BUTTON{560.0f, 132.0f};
inline constexpr Vec2 TITLE_RIBBON{460.0f, 116.0f};
inline constexpr Vec2 SWITCH_TRACK{150.0f, 76.0f};
inline constexpr float SWITCH_KNOB = 64.0f;
inline constexpr float SETTING_ICON = 84.0f;
inline constexpr float CLOSE_DIAMETER = 96.0f;
inline constexpr Vec2 SETTINGS_PANEL{820.0f, 860.0f};
inline constexpr Vec2 QUIT_PANEL{760.0f, 560.0f};
inline constexpr Vec2 QUIT_BUTTON{300.0f, 124.0f};

}  // namespace vyr::home_metrics
