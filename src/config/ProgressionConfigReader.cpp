#include "config/ProgressionConfigReader.h"

#include <set>

namespace vyr {

namespace {

constexpr int MAX_CURRENCY_TYPE = 2;
constexpr int MAX_REWARD = 1'000'000;
constexpr int MAX_BASKET_LEVEL = 100'000;
constexpr int MAX_BASKET_AMOUNT = 1'000;
constexpr int LAST_PROGRESS_REWARD = 5;

TypeProgressReward ReadProgressKind(const ConfigReader& reader) {
    return static_cast<TypeProgressReward>(reader.Int(0, LAST_PROGRESS_REWARD));
}

bool IsHelperReward(TypeProgressReward kind) {
    return kind != TypeProgressReward::NONE && kind != TypeProgressReward::TOP_FRUIT;
}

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

ProgressRewardConfig ReadProgressRewardConfig(const ConfigReader& root) {
    ProgressRewardConfig config;
    std::set<int> ids;
    for (const ConfigReader& row : root.Member("listProgressRewardData").Array(1)) {
        ProgressRewardConfigData entry;
        ConfigReader id = row.Member("levelId");
        entry.levelId = id.Int(1, MAX_BASKET_LEVEL);
        if (!ids.insert(entry.levelId).second) id.Fail("repeats a level id");
        entry.rewardProgress = ReadProgressKind(row.Member("rewardProgress"));
        entry.numberReward = row.Member("numberReward").Int(0, MAX_BASKET_AMOUNT);
        config.listProgressRewardData.push_back(entry);
    }
    ConfigReader fallback = root.Member("topFruitFallback");
    ConfigReader kind = fallback.Member("rewardProgress");
    config.topFruitFallback.rewardProgress = ReadProgressKind(kind);
    if (!IsHelperReward(config.topFruitFallback.rewardProgress)) {
        kind.Fail("must be a helper reward (2 to 5)");
    }
    config.topFruitFallback.numberReward =
        fallback.Member("numberReward").Int(1, MAX_BASKET_AMOUNT);
    return config;
}

}  // namespace vyr
