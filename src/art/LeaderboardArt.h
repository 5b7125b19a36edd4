#pragma once

#include <memory>

#include "config/FakeLeaderboardDataConfig.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::leaderboard_art {

// The pictures of the simulated leaderboard, drawn with Cairo from the configuration's
// parameters: country flags, rank badges, and the rows and panels of the board.

/// A flag `size` pixels (stripes and emblem) with rounded corners and a thin dark edge.
std::shared_ptr<Texture> DrawFlag(const fakeleaderboard::FlagPicture& flag, Vec2 size);
/// A rank badge: a shield of the rank's colours with a rim, its stars across it, `side`
/// pixels square.
std::shared_ptr<Texture> DrawBadge(const fakeleaderboard::BadgePicture& badge, float side);
/// A row of the board (cream; the player's own row golden), exactly `size`.
std::shared_ptr<Texture> DrawRow(Vec2 size, bool mine);

}  // namespace vyr::leaderboard_art
