#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::basket_art {

// The pictures of the progress basket, in the style of the reward popup: a woven basket
// with a ribbon bow, the round slots its rewards land in, a rainbow-fruit face, and the
// vertical gauge of the in-game meter. Sizes are the pictures' bodies in pixels.

/// A wicker basket with a handle, a pink bow and fruits peeking out, `side` pixels square.
std::shared_ptr<Texture> DrawBasket(float side);
/// A cream disc with a soft rim, where a reward lands; `diameter` plus a shadow pad.
std::shared_ptr<Texture> DrawRewardSlot(float diameter);
/// A candy disc striped with the rainbow, the rainbow fruit's reward.
std::shared_ptr<Texture> DrawRainbowFace(float diameter);
/// The gauge's track (cream, chocolate edge) and its fill (gold to green), exactly `size`.
std::shared_ptr<Texture> DrawGaugeTrack(Vec2 size);
std::shared_ptr<Texture> DrawGaugeFill(Vec2 size);

}  // namespace vyr::basket_art
