#pragma once

#include <cstdint>
#include <vector>

namespace vyr {

/// What a bonus reward pays.
enum class BonusDataReward : int32_t {
    Gold = 0,
    UndoHelper = 1,
    AddTileHelper = 2,
    GoldTileHelper = 3,
};

/// One bonus reward: an amount of one kind.
struct Reward {
    int32_t rewardAmount = 0;
    BonusDataReward typeReward = BonusDataReward::Gold;
};

/// The rewards of one rank.
struct Rewards {
    std::vector<Reward> listReward;
};

/// Bonus rewards by rank (entry 0: the first rank). Configuration data; no flow of the game
/// reads it yet.
struct DataRewardConfig {
    std::vector<Rewards> listRewardByRank;
};

}  // namespace vyr
