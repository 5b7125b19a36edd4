#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// The progression part of the automation state: one member per feature, null while the
/// player record or configuration is not there.
///   dailyReward  the next day to claim (1 = the first), the number of days, whether it can be
///                claimed today, whether the calendar is finished, the day of the last claim
///   basket       the basket level, its points and the points it needs, whether it is open
///   leaderboard  the player's shown name, trophies, rank and position, the number of players
///                on the board and the normal games finished
///   collection   the stored theme selection, the theme it stands for (ids below 2 and unknown
///                ids stand for the first theme), the theme the running game shows, the owned
///                theme ids
void AddProgressionState(nlohmann::ordered_json& state);

}  // namespace vyr
