#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace vyr::tutorial_art {

/// A cartoon glove pointing up with its index finger, `height` pixels tall (width 0.72 of
/// that); the fingertip is at the top centre of the texture.
std::shared_ptr<Texture> DrawPointingHand(float height);
/// A soft double-headed arrow `width` pixels long, for "slide sideways".
std::shared_ptr<Texture> DrawSlideArrows(float width);
/// A word in big bold candy letters with a thick outline, `height` pixels tall (width follows
/// the text).
std::shared_ptr<Texture> DrawCheerWord(std::string_view word, float height);
/// A round candy button of `body` colour, `diameter` pixels across, with a short white
/// `symbol` ("?", "1") on it.
std::shared_ptr<Texture> DrawSymbolDisc(std::string_view symbol, float diameter, Color body);

}  // namespace vyr::tutorial_art
