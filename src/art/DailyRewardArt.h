#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::daily_reward_art {

// The pictures of the daily reward calendar, in the style of the reward popup: rounded day
// tiles (cream for a day to come, gold for today, berry for the final day), the shade and the
// tick of a claimed day. Tiles are `size` plus the panel painter's shadow pad.

enum class TileLook { Normal, Today, Final };
std::shared_ptr<Texture> DrawDayTile(Vec2 size, TileLook look);
/// The dark glaze laid over a claimed tile, exactly `size`.
std::shared_ptr<Texture> DrawClaimedShade(Vec2 size, float radius);
/// A green disc with a white tick, `diameter` plus a soft shadow.
std::shared_ptr<Texture> DrawTick(float diameter);

}  // namespace vyr::daily_reward_art
