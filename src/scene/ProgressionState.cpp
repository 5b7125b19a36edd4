#include "scene/ProgressionState.h"

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/DateTime.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

Json DailyRewardJson(const PlayerSecret& player, const GameConfig& config) {
    const bool claimed = player.lastTickTimeDailyRewardClaimed != 0;
    return Json{
        {"day", player.currentDailyReward + 1},
        {"days", config.dailyRewardConfig.dailyRewardDatas.size()},
        {"availableToday", !player.dailyRewardCompleted && player.IsDailyRewardAvailable()},
        {"completed", player.dailyRewardCompleted},
        {"lastClaimDay",
         claimed ? Json(DateTime(player.lastTickTimeDailyRewardClaimed).ToString().substr(0, 10))
                 : Json(nullptr)}};
}

}  // namespace

void AddProgressionState(Json& state) {
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    const GameConfig* config = Pool::Has<GameConfig>() ? Pool::Get<GameConfig>() : nullptr;
    state["dailyReward"] = player && config ? DailyRewardJson(*player, *config) : Json(nullptr);
}

}  // namespace vyr
