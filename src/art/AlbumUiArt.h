#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::album_art {

// The album's controls, in the style of the heads-up display. Sizes are the pictures' bodies;
// textures add `SHADOW_PAD` on every side unless said otherwise.

inline constexpr float SHADOW_PAD = 14.0f;

/// The progress bar's track: a dark chocolate pill with a cream rim.
std::shared_ptr<Texture> DrawProgressTrack(Vec2 size);
/// The bar's fill, exactly `size`: a glossy green pill (shown filled from the left).
std::shared_ptr<Texture> DrawProgressFill(Vec2 size);
/// A round gold button with a ticket on it, greyed when `enabled` is off.
std::shared_ptr<Texture> DrawRewardDisc(float diameter, bool enabled);
/// The sparkle a newly built piece flashes with, exactly `size` square: soft rays and stars.
std::shared_ptr<Texture> DrawBuildBurst(float size);

}  // namespace vyr::album_art
