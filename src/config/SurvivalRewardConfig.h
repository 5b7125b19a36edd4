#pragma once

#include <cstdint>
#include <vector>

namespace vyr {

/// The coins of one survival stage.
struct SurvivalRewardData {
    int32_t stageLevel = 0;
    int32_t coinGet = 0;
};

/// Coins for survival stages: the authored rows for stages up to 30, a rule beyond. An asset of
/// its own (not part of `GameConfig`), registered in `Pool` for whoever pays stage rewards.
struct SurvivalRewardConfig {
    static constexpr int LAST_AUTHORED_STAGE = 30;

    std::vector<SurvivalRewardData> listRewardDatas;

    /// Up to stage 30: the `coinGet` of the row of that stage, 0 without one. Beyond: 100 on
    /// multiples of 50, a random 50 ... 60 on other multiples of 5, otherwise 0.
    int GetRewardStage(int stage) const;
};

}  // namespace vyr
