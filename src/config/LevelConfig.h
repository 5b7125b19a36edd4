#pragma once

#include <vector>

#include "config/FruitRateSpawn.h"
#include "config/LevelWinConfig.h"
#include "framework/BaseConfig.h"

namespace vyr {

/// Spawn weights and victory conditions per level, and the weights of the endless game.
struct LevelConfig : BaseConfig {
    std::vector<FruitRateSpawn> rateFruitSpawn;
    std::vector<LevelWinConfig> listLevelVictory;
    FruitRateSpawn rateFruitSpawnSurvival;  ///< what the next-fruit choice draws from

    /// levelMax > 6: the first row of level 7; 0: the first row; otherwise the first row of
    /// that level. Null when there is none (callers must not use it then).
    const FruitRateSpawn* GetRateSpawn(int levelMax) const;
    /// level > 30: the last entry, whose `scoreWin` is first set to level * 100 - 1000 (the
    /// change stays in memory); otherwise the first entry of that level. Null when none.
    LevelWinConfig* GetLevelConfig(int level);
    /// Total score to reach a level: 10 * level^2 + 110 * level; 0 for level 0 or less.
    static int GetScoreNeedForLevel(int level);
    /// level * 20 + 100.
    static int ScoreNeedPassLevel(int level);
};

}  // namespace vyr
