#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace vyr::shop_art {

/// The looks the gold shop sells. Index 0 of each kind is today's look, which every player owns.
constexpr int BACKDROP_COUNT = 4;
constexpr int TRAIL_COUNT = 4;

/// The play field's backdrop `index` (0 peach dots, 1 meadow, 2 lagoon, 3 night sky; others the
/// first), `size` world units. Drawn once per index and process.
const Sprite& Backdrop(int index, Vec2 size = {16.0f, 28.0f});
/// One white particle of drop trail `index` (0 dot, 1 star, 2 heart, 3 bubble), tinted in play
/// by the held fruit's colour; a square of `pixels`, one world unit wide.
Sprite TrailParticle(int index, int pixels = 32);
/// A shop icon of trail `index`: a falling column of its particles in soft colours.
std::shared_ptr<Texture> DrawTrailSample(int index, Vec2 size);

}  // namespace vyr::shop_art
