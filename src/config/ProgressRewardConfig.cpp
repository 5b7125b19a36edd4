/*
 * Maps a basket level to a reward id, fixed or drawn at random, and finds the table entry carrying
 * that id.
 */
#include "config/ProgressRewardConfig.h"

#include "framework/RandomPro.h"

namespace vyr {

namespace {

constexpr int DRAWN_FIRST = 1;
constexpr int DRAWN_LAST = 8;

}  // namespace

int ProgressRewardConfig::RewardIdOfLevel(int level, RandomPro& random) {
    if (level <= 0) return 1;
    if (level <= 10 || level == 19 || level == 20) return level;
    // Level 29 gives 9 and level 30 gives 10, while levels 11 to 18 or 25 fall through to the
    // draw.
    if (level > 20 && level % 10 == 9) return 9;
    if (level > 20 && level % 10 == 0) return 10;
    return random.RangeFromTo(DRAWN_FIRST, DRAWN_LAST);
}

const ProgressRewardConfigData* ProgressRewardConfig::GetConfigRewardData(int level,
                                                                          RandomPro& random) const {
    const int id = RewardIdOfLevel(level, random);
    for (const ProgressRewardConfigData& entry : listProgressRewardData) {
        if (entry.levelId == id) return &entry;
    }
    return nullptr;
}

}  // namespace vyr
