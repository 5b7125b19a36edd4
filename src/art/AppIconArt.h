#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace vyr {

/// The game's icon, `size` pixels square: a red apple with a happy face on a rounded candy
/// tile, in the colours of the home page. Drawn for the window and, at build time, for the
/// desktop menu. Pure: the same size gives the same pixels.
std::shared_ptr<Texture> DrawAppIcon(int size);

}  // namespace vyr
