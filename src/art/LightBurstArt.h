#pragma once

#include <memory>

#include "platform/anim/SkeletonData.h"
#include "platform/render/Sprite.h"

namespace vyr::hud {

/// The light burst behind the combo banner: a figure of three parts ("Glow", "Rays",
/// "RaysBack") with one animation, "Light_fx" (0.9 s), in which the glow swells and the two
/// ray fans turn against each other while everything fades out: the animation's first and last
/// poses are transparent, so the figure shows only while it plays.
inline constexpr const char* LIGHT_FX_ANIMATION = "Light_fx";
inline constexpr const char* LIGHT_FX_GLOW = "Glow";
inline constexpr const char* LIGHT_FX_RAYS = "Rays";
inline constexpr const char* LIGHT_FX_RAYS_BACK = "RaysBack";
inline constexpr float LIGHT_FX_DURATION = 0.9f;
/// Texture pixels per world unit of the burst's pictures.
inline constexpr float LIGHT_FX_PIXELS_PER_UNIT = 100.0f;

/// A fan of soft light rays (`count` of them) fading out from the centre.
Sprite LightRaysSprite(int count);
/// A round glow, brightest in the middle.
Sprite LightGlowSprite();
/// The figure's animation data (shared).
std::shared_ptr<const SkeletonData> LightFxData();

}  // namespace vyr::hud
