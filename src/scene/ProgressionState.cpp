#include "scene/ProgressionState.h"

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

Json CollectionJson(const PlayerSecret& player, const GameConfig& config) {
    auto inUse = config.themeCollectionConfig.GetThemeConfigWithID(player.themeSelected);
    return Json{
        {"themeSelected", player.themeSelected},
        {"themeInUse", inUse ? Json(inUse->idItem) : Json(nullptr)},
        {"themeInForce", config.themeConfig ? Json(config.themeConfig->idItem) : Json(nullptr)},
        {"ownedThemes", player.listThemeUnlocked}};
}

}  // namespace

void AddProgressionState(Json& state) {
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    const GameConfig* config = Pool::Has<GameConfig>() ? Pool::Get<GameConfig>() : nullptr;
    const bool ready = player && config;
    state["dailyReward"] = ready ? DailyRewardJson(*player, *config) : Json(nullptr);
    state["collection"] = ready ? CollectionJson(*player, *config) : Json(nullptr);
}

}  // namespace vyr
