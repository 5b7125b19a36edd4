#pragma once

#include <cstdint>
#include <vector>

namespace vyr {

/// One calendar day: what claiming it pays.
struct DailyRewardData {
    int32_t rewardType = 0;  ///< a currency number (0 ticket, 1 hammer, 2 shard)
    int32_t rewardAmount = 0;
};

/// The daily reward calendar, one entry per day in day order; the last entry is the final
/// reward, after which the calendar is over. Never empty once loaded.
struct DailyRewardConfig {
    std::vector<DailyRewardData> dailyRewardDatas;
};

}  // namespace vyr
