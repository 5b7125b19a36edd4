#pragma once

#include <cstdint>
#include <vector>

namespace vyr {

class RandomPro;

enum class TypeProgressReward : int32_t {
    NONE = 0,
    TOP_FRUIT = 1,
    SWAP_HELPER = 2,
    BOMB_HELPER = 3,
    RAINBOWN_HELPER = 4,
    CLEAR_HELPER = 5,
};

/// The reward of one basket level (`levelId`): a kind and its base amount (the top fruit's
/// amount is not used).
struct ProgressRewardConfigData {
    int32_t levelId = 0;
    TypeProgressReward rewardProgress = TypeProgressReward::NONE;
    int32_t numberReward = 0;
};

/// The progress basket's reward table. Levels 1 to 10, 19 and 20 have entries of their own;
/// from level 11 on, levels ending in 9 or 0 repeat ids 9 and 10 and the others draw one of
/// ids 1 to 8.
struct ProgressRewardConfig {
    std::vector<ProgressRewardConfigData> listProgressRewardData;
    /// Given instead of the top fruit when no fruit lies on the board: a helper reward.
    ProgressRewardConfigData topFruitFallback{0, TypeProgressReward::CLEAR_HELPER, 1};

    /// The first entry whose `levelId` is the id the level maps to (draws with `random`), or
    /// null when the table has none.
    const ProgressRewardConfigData* GetConfigRewardData(int level, RandomPro& random) const;
    /// The id a level maps to (`random` for the drawn levels).
    static int RewardIdOfLevel(int level, RandomPro& random);
    /// Points that fill the basket of `level`: level x 20 + 60.
    static int GetScoreNeedToOpenBasket(int level) { return level * 20 + 60; }
};

}  // namespace vyr
