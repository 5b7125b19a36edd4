/*
 * Finds or computes the coins a survival stage pays.
 */
#include "config/SurvivalRewardConfig.h"

#include "platform/core/Random.h"

namespace vyr {

int SurvivalRewardConfig::GetRewardStage(int stage) const {
    if (stage > LAST_AUTHORED_STAGE) {
        // Tested before 5, since multiples of 50 also divide by 5: stage 100 pays 100, stage 35
        // draws.
        if (stage % 50 == 0) return 100;
        if (stage % 5 == 0) return Random::Range(50, 61);
        return 0;
    }
    for (const SurvivalRewardData& row : listRewardDatas) {
        if (row.stageLevel == stage) return row.coinGet;
    }
    return 0;
}

}  // namespace vyr
