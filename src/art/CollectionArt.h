#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::collection_art {

// The pictures of the theme collection, in the style of the daily reward calendar: cream cards
// with a chocolate edge, the equipped card glowing gold. Cards are `size` plus the panel
// painter's shadow pad.

std::shared_ptr<Texture> DrawThemeCard(Vec2 size, bool equipped);
/// The window of a theme to come, `size` exactly: a lilac pane with a fruit's silhouette and a
/// big question mark, the same shape as a theme's icon.
std::shared_ptr<Texture> DrawMysteryWindow(Vec2 size);

}  // namespace vyr::collection_art
