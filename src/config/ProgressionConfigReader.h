#pragma once

#include "config/ConfigReader.h"
#include "config/DailyRewardConfig.h"
#include "config/FakeLeaderboardDataConfig.h"
#include "config/ProgressRewardConfig.h"

namespace vyr {

// Readers of the progression features' configuration files; each failed check throws the
// `ConfigError` naming the file and member.

/// At least one day; each pays a known currency (0 to 2) and an amount from 1 up.
DailyRewardConfig ReadDailyRewardConfig(const ConfigReader& root);
/// Rows of a known kind (0 to 5) with level ids from 1 up, no id twice; the fallback of the
/// top fruit is a helper reward of at least 1.
ProgressRewardConfig ReadProgressRewardConfig(const ConfigReader& root);
/// Base names (at least one), endings and countries with positive total weights and no name or
/// id twice, flags of known emblems, and ranks in rising order with sound populations.
fakeleaderboard::FakeLeaderboardDataConfig ReadFakeLeaderboardConfig(const ConfigReader& root);

}  // namespace vyr
