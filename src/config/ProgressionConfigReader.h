#pragma once

#include "config/ConfigReader.h"
#include "config/DailyRewardConfig.h"

namespace vyr {

// Readers of the progression features' configuration files; each failed check throws the
// `ConfigError` naming the file and member.

/// At least one day; each pays a known currency (0 to 2) and an amount from 1 up.
DailyRewardConfig ReadDailyRewardConfig(const ConfigReader& root);

}  // namespace vyr
