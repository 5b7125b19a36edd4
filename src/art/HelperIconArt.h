#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace vyr::hud {

/// The pictures on the four helper buttons, in the order of the helper kinds.
enum class HelperGlyph { Clear = 0, Bomb = 1, Upgrade = 2, Shake = 3 };

/// A helper button's face: a candy disc in the helper's colour with its glyph (a broom, a
/// bomb, an upward arrow, a shaking box). The unavailable face is the same drawing in grey.
/// The texture is `diameter` plus the disc's pad on every side.
std::shared_ptr<Texture> DrawHelperFace(HelperGlyph glyph, bool available, float diameter);

/// The round count badge (red, white rim) the stock number sits on, `diameter` pixels.
std::shared_ptr<Texture> DrawCountBadge(float diameter);
/// The green "+" badge shown when the stock is empty, `diameter` pixels.
std::shared_ptr<Texture> DrawPlusBadge(float diameter);

}  // namespace vyr::hud
