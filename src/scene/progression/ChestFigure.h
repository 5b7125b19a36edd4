#pragma once

#include <memory>

#include "platform/anim/SkeletonData.h"

namespace vyr::chest_figure {

/// The reward chest: a figure of three parts, "Glow" (behind), "Box" and "Lid", with one
/// animation, "animation" (2 s): the chest bounces in, wobbles, and bursts open (the lid flies
/// up and back, the box squashes, the glow swells behind it) at about 1.2 s, then shrinks
/// away by the end, when the reward comes out, leaving the glow behind it.
inline constexpr const char* GLOW = "Glow";
inline constexpr const char* BOX = "Box";
inline constexpr const char* LID = "Lid";
inline constexpr float DURATION = 2.0f;

std::shared_ptr<const SkeletonData> Data();

}  // namespace vyr::chest_figure
