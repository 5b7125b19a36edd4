#pragma once

#include "config/ComboConfig.h"
#include "platform/render/Sprite.h"

namespace vyr::hud {

/// Texture pixels per world unit of the combo banner (it is a world sprite over the field).
inline constexpr float COMBO_BANNER_PIXELS_PER_UNIT = 120.0f;

/// The banner of a combo row: its `imageTextX` word ("Great!") large, in the row's fill and
/// outline colours, over a ribbon reading "COMBO x3". A row without a word shows the ribbon
/// text alone, large. Drawn once per distinct row and kept for the process.
Sprite ComboBannerSprite(const ComboConfigData& row);

}  // namespace vyr::hud
