/*
 * Answers questions about a level from the loaded rows, taking the first match, and from two score
 * formulas. Levels past the end of the tables reuse one fixed row or entry.
 */
#include "config/LevelConfig.h"

namespace vyr {

const FruitRateSpawn* LevelConfig::GetRateSpawn(int levelMax) const {
    int wanted = levelMax > 6 ? 7 : levelMax;
    if (wanted == 0) return rateFruitSpawn.empty() ? nullptr : &rateFruitSpawn.front();
    for (const FruitRateSpawn& row : rateFruitSpawn) {
        if (row.level == wanted) return &row;
    }
    return nullptr;
}

LevelWinConfig* LevelConfig::GetLevelConfig(int level) {
    if (level > 30) {
        if (listLevelVictory.empty()) return nullptr;
        LevelWinConfig& last = listLevelVictory.back();
        // Level 31 gives 2100, level 40 gives 3000. Every such call writes the same shared entry,
        // so an earlier returned pointer sees the new score.
        last.scoreWin = level * 100 - 1000;
        return &last;
    }
    for (LevelWinConfig& entry : listLevelVictory) {
        if (entry.level == level) return &entry;
    }
    return nullptr;
}

int LevelConfig::GetScoreNeedForLevel(int level) {
    if (level <= 0) return 0;
    return 10 * level * level + 110 * level;
}

int LevelConfig::ScoreNeedPassLevel(int level) {
    // From level 1 up this equals the step between two totals of `GetScoreNeedForLevel`: for level
    // 2, 260 - 120 = 140.
    return level * 20 + 100;
}

}  // namespace vyr
