/*
 * Assembles the progression interface on a finished UI canvas. The sibling index for the currency
 * bar is worked out first, then the popups and screens are created in turn, so that creation order
 * sets which covers which. The wiring comes last because it needs the bar, the basket popup and
 * the in-game screen to exist.
 */
#include "scene/progression/ProgressionUi.h"

#include "config/GameConfig.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "progression/CurrencyGroup.h"
#include "progression/TopCurrencyBar.h"
#include "scene/progression/AlbumLayout.h"
#include "scene/progression/BasketLayout.h"
#include "scene/progression/LeaderboardUi.h"
#include "scene/progression/PopupAddHelperLayout.h"
#include "scene/progression/PopupClaimRewardLayout.h"
#include "scene/progression/PopupDailyRewardLayout.h"
#include "scene/progression/ShopLayout.h"
#include "scene/progression/TopCurrencyBarLayout.h"
#include "scene/ui/UiNodes.h"
#include "ui/PopupNavigateUI.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// The in-game counter sits between the menu button and the score panel.
constexpr Vec2 IN_GAME_COUNTER{246.0f, -136.0f};

/// The sibling index just after the last navigation page (or the in-game screen).
std::size_t BarIndex(const SceneObject& canvas) {
    // Starts at the end of the canvas, the result when neither a page nor an in-game screen is
    // found. A page always beats the in-game screen, and the last match wins: for in-game, page,
    // page, popup the result is 3, between the second page and the popup.
    std::size_t index = canvas.ChildCount();
    bool found = false;
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
        const SceneObject* child = canvas.GetChild(i);
        if (child->GetComponent<PopupNavigateUI>()) {
            index = i + 1;
            found = true;
        } else if (!found && child->GetComponent<ScreenInGame>()) {
            index = i + 1;
        }
    }
    return index;
}

// Returns null when the screen has no "SafeArea" child; the caller then falls back to the bar's
// counter.
CurrencyGroup* BuildInGameCounter(ScreenInGame& screen) {
    SceneObject* area = screen.Owner().FindChild("SafeArea");
    if (!area) return nullptr;
    return BuildCurrencyCounter(*area, CurrencyType::Hammer, ui_nodes::TOP_LEFT, IN_GAME_COUNTER,
                                {.compact = true, .flyingIcons = 6});
}

}  // namespace

void InstallProgressionUi(SceneObject& canvas, const GameConfig* config) {
    Scene& scene = canvas.GetScene();
    // Must be taken before the bar is instantiated, or the bar would count among the children
    // being searched.
    const std::size_t barIndex = BarIndex(canvas);
    SceneObject* barObject = scene.Instantiate(TopCurrencyBarTemplate(), &canvas);
    barObject->SetSiblingIndex(barIndex);
    scene.Instantiate(PopupAddHelperTemplate(), &canvas);
    if (auto* home = canvas.GetComponentInChildren<PopupScreenHome>(true))
        BuildAlbum(canvas, *home);
    if (config) {
        const int days = static_cast<int>(config->dailyRewardConfig.dailyRewardDatas.size());
        BuildPopupDailyReward(*scene.CreateObject("PopupDailyReward", &canvas), days);
        InstallLeaderboardUi(canvas, *config);
    }
    // Kept because the meter on the in-game screen is linked to this popup further down.
    auto* basket =
        BuildPopupProgressRewardBasket(*scene.CreateObject("PopupProgressRewardBasket", &canvas));
    BuildShopScreen(*scene.CreateObject("ScreenShop", &canvas));
    // Created after the other popups and screens, as later siblings draw over earlier ones.
    scene.Instantiate(PopupClaimRewardTemplate(), &canvas);

    auto* bar = barObject->GetComponent<TopCurrencyBar>();
    if (UIGroup* group = canvas.GetComponent<UIGroup>()) group->topCurrencyBar = barObject;
    if (auto* inGame = canvas.GetComponentInChildren<ScreenInGame>(true)) {
        CurrencyGroup* counter = BuildInGameCounter(*inGame);
        if (SceneObject* area = inGame->Owner().FindChild("SafeArea")) {
            BuildBasketMeter(*area, basket);
        }
        inGame->claimCurrencyGroup =
            counter ? counter : bar->GetCurrencyGroup(CurrencyType::Hammer);
    }
}

}  // namespace vyr
