#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace vyr::booster_art {

// Painters of the boosters' own pictures, in the HUD's candy style. Textures are drawn at the
// size they are shown at (canvas units of the 1080 x 1920 reference = pixels).

/// The lucky gift's bubble: a clear soap bubble with a rainbow sheen, a bright highlight and a
/// red bow on top, `diameter` pixels across (the bow reaches a little above).
std::shared_ptr<Texture> DrawGiftBubble(float diameter);

/// The face of the change-shape helper in the style of the helper buttons: an orange candy
/// disc with a container and a turning arrow. The texture adds the disc's pad on every side.
std::shared_ptr<Texture> DrawChangeShapeFace(float diameter);

/// A small white cloud raining drops, the rapid start's emblem, `size` pixels square.
std::shared_ptr<Texture> DrawRainCloud(float size);

}  // namespace vyr::booster_art
