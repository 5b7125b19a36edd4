#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace vyr::hud {

/// The in-game menu button: an orange candy disc with three rounded white bars; `diameter`
/// pixels plus the disc's pad.
std::shared_ptr<Texture> DrawMenuButton(float diameter);

}  // namespace vyr::hud
