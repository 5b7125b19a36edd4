#pragma once

#include "platform/core/Vec2.h"

namespace vyr::result_metrics {

// Sizes of the result screens in canvas units of the 1080 x 1920 portrait reference; their
// pictures are painted at these sizes and shown at their native size.

inline constexpr Vec2 CONTINUE_CARD{860.0f, 1010.0f};
inline constexpr Vec2 LOSE_CARD{860.0f, 900.0f};
inline constexpr Vec2 WIN_CARD{860.0f, 860.0f};
inline constexpr Vec2 FRUIT_CARD{900.0f, 1080.0f};
inline constexpr Vec2 LEVEL_UP_CARD{800.0f, 780.0f};
inline constexpr Vec2 REWARD_CARD{860.0f, 980.0f};
inline constexpr float CARD_RADIUS = 64.0f;

inline constexpr Vec2 RIBBON{700.0f, 138.0f};
/// The ribbon's centre sits this far below the card's top edge.
inline constexpr float RIBBON_DROP = 18.0f;

inline constexpr Vec2 WIDE_BUTTON{600.0f, 164.0f};
inline constexpr Vec2 HALF_BUTTON{360.0f, 150.0f};

inline constexpr float RING_DIAMETER = 330.0f;
inline constexpr float RING_THICKNESS = 34.0f;
inline constexpr float DIAL_DIAMETER = 236.0f;

inline constexpr float EMBLEM = 230.0f;
inline constexpr float REWARD_ICON = 240.0f;
inline constexpr float RAYS = 760.0f;

}  // namespace vyr::result_metrics
