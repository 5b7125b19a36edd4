#include "config/ProgressionConfigReader.h"

namespace vyr {

namespace {

constexpr int MAX_CURRENCY_TYPE = 2;
constexpr int MAX_REWARD = 1'000'000;

}  // namespace

DailyRewardConfig ReadDailyRewardConfig(const ConfigReader& root) {
    DailyRewardConfig config;
    for (const ConfigReader& row : root.Member("dailyRewardDatas").Array(1)) {
        DailyRewardData day;
        day.rewardType = row.Member("rewardType").Int(0, MAX_CURRENCY_TYPE);
        day.rewardAmount = row.Member("rewardAmount").Int(1, MAX_REWARD);
        config.dailyRewardDatas.push_back(day);
    }
    return config;
}

}  // namespace vyr
