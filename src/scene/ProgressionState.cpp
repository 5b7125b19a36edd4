/*
 * Builds the progression part of a JSON state report from live game objects. AddProgressionState
 * fetches the player record, the configuration and the leaderboard, then hands them to one small
 * builder per feature. Each builder reads current values and returns a Json value. Screens are
 * looked up through UIGroup when the report is taken, so a screen that is not there shows up as
 * false or null members rather than stopping the report.
 */
#include "scene/ProgressionState.h"

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/DateTime.h"
#include "progression/AlbumData.h"
#include "progression/AlbumManager.h"
#include "progression/ItemShop.h"
#include "progression/PopupProgressRewardBasket.h"
#include "progression/ScreenShop.h"
#include "progression/ShopController.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

Json DailyRewardJson(const PlayerSecret& player, const GameConfig& config) {
    // A tick count of 0 stands for a reward never claimed, and lastClaimDay is then null.
    // Otherwise the first ten characters of the date text are kept, which drops the time of day.
    const bool claimed = player.lastTickTimeDailyRewardClaimed != 0;
    // currentDailyReward counts from 0 and the report from 1, so a stored 0 is reported as day 1.
    return Json{
        {"day", player.currentDailyReward + 1},
        {"days", config.dailyRewardConfig.dailyRewardDatas.size()},
        {"availableToday", !player.dailyRewardCompleted && player.IsDailyRewardAvailable()},
        {"completed", player.dailyRewardCompleted},
        {"lastClaimDay",
         claimed ? Json(DateTime(player.lastTickTimeDailyRewardClaimed).ToString().substr(0, 10))
                 : Json(nullptr)}};
}

Json BasketJson(const PlayerSecret& player) {
    const int level = player.currentLevelProgressReward;
    auto* basket = UIGroup::GetScreen<PopupProgressRewardBasket>();
    // Points and needed belong together: the threshold is looked up for the same level that is
    // reported.
    return Json{{"level", level},
                {"points", player.currentScoreProgressReward},
                {"needed", ProgressRewardConfig::GetScoreNeedToOpenBasket(level)},
                {"open", basket && basket->IsShow()}};
}

Json LeaderboardJson(const fakeleaderboard::FakeLeaderboardController& board) {
    const auto& save = board.leaderDataSave;
    // Everything below reads userData, so a board without it becomes JSON null as a whole.
    if (!save.userData) return nullptr;
    // The two player lists are dereferenced only once the save is complete; before that the count
    // is 0. The extra 1 is the player, who is in neither list: 40 others and 3 in the top list
    // give 44.
    return Json{
        {"name", save.userData->name},
        {"trophies", save.userData->trophy},
        {"rank", std::string(fakeleaderboard::RankName(board.UserRank().rankName))},
        {"position", board.UserPosition()},
        {"players", save.IsComplete() ? save.otherPlayers->size() + save.top3->size() + 1 : 0},
        {"gamesFinished", save.gamesFinished}};
}

Json CollectionJson(const PlayerSecret& player, const GameConfig& config) {
    // The stored id, the entry it resolves to and the theme in force are reported separately,
    // because they can differ.
    auto inUse = config.themeCollectionConfig.GetThemeConfigWithID(player.themeSelected);
    return Json{
        {"themeSelected", player.themeSelected},
        {"themeInUse", inUse ? Json(inUse->idItem) : Json(nullptr)},
        {"themeInForce", config.themeConfig ? Json(config.themeConfig->idItem) : Json(nullptr)},
        {"ownedThemes", player.listThemeUnlocked}};
}

Json AlbumJson(const PlayerSecret& player) {
    Json built = Json::object();
    for (const auto& [chapter, pieces] : player.albumUnlockedPieces) {
        // Chapter numbers become text because JSON object keys must be strings; the library would
        // write a map with integer keys as an array of pairs.
        built[std::to_string(chapter)] = pieces;
    }
    Json album{{"chapter", player.currentAlbum},
               {"unlockedChapter", player.currentUnlockedAlbum},
               {"builtPieces", std::move(built)},
               {"chaptersDone", player.albumsDone},
               {"rewardsClaimed", player.albumsRewardClaimed}};
    auto* home = UIGroup::GetScreen<PopupScreenHome>();
    // The home screen holds the manager under another type, hence the cast. With no home screen or
    // a failed cast, manager is null, and open, pieces and rewardAvailable fall back to false,
    // null and false.
    auto* manager = home ? dynamic_cast<AlbumManager*>(home->albumManager) : nullptr;
    AlbumData* view = manager ? manager->currentAlbum : nullptr;
    album["open"] = manager && manager->IsInAlbum();
    album["pieces"] = view ? Json(view->Pieces().size()) : Json(nullptr);
    album["rewardAvailable"] = manager && manager->IsAlbumRewardAvailable();
    return album;
}

Json ShopJson() {
    auto* screen = UIGroup::GetScreen<ScreenShop>();
    Json shop{
        {"open", screen && screen->IsShow()},
        {"tab", screen ? Json(ItemShopTypeName(static_cast<ItemShopType>(screen->TabSelected())))
                       : Json(nullptr)},
        {"revealing", screen && screen->IsRevealing()}};
    for (ItemShopType type : {ItemShopType::Theme, ItemShopType::Background, ItemShopType::Trail}) {
        // A negative index means no selection and is written as null, so a reader never takes it
        // for an item position.
        const int selected = ShopController::SelectedIndex(type);
        shop[ItemShopTypeName(type)] =
            Json{{"price", ShopController::GetGoldItem(type)},
                 {"items", Shop().ItemCount(type)},
                 {"owned", ShopController::UnlockedIndexes(type)},
                 {"selected", selected >= 0 ? Json(selected) : Json(nullptr)}};
    }
    return shop;
}

}  // namespace

void AddProgressionState(Json& state) {
    // Has is asked before Get, so a report taken before the object is pooled gets a null pointer.
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    const GameConfig* config = Pool::Has<GameConfig>() ? Pool::Get<GameConfig>() : nullptr;
    const bool ready = player && config;
    state["dailyReward"] = ready ? DailyRewardJson(*player, *config) : Json(nullptr);
    state["collection"] = ready ? CollectionJson(*player, *config) : Json(nullptr);
    state["basket"] = player ? BasketJson(*player) : Json(nullptr);
    state["album"] = player ? AlbumJson(*player) : Json(nullptr);
    // ShopJson takes no arguments, yet it is called only when both the player record and the
    // configuration exist.
    state["shop"] = ready ? ShopJson() : Json(nullptr);
    const auto* board = fakeleaderboard::Leaderboard();
    state["leaderboard"] = board ? LeaderboardJson(*board) : Json(nullptr);
}

}  // namespace vyr
