/*
 * Connects the win screen to the rest of the game. Awake lists the next button as one-shot before
 * SetEvent binds it, because only buttons listed by then get the hiding listener. Enabling the
 * screen clears the fruit-picking view, and a click goes through analytics and possibly an ad to
 * the new-game event.
 */
#include "ui/ScreenLevelWin.h"

#include <typeinfo>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/screens/IScreenInGame.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"

namespace vyr {

namespace {

void RaiseNewGame() {
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

}  // namespace

void ScreenLevelWin::Awake() {
    if (btnNext) listButtonHideOnClick.emplace_back(btnNext);
    SetEvent(btnNext, [this] { OnNextClick(); });
}

void ScreenLevelWin::OnEnable() {
    if (Pool::Has<IScreenInGame>()) {
        if (IScreenInGame* screen = Pool::Get<IScreenInGame>()) {
            screen->SetSelectFruitHelperPanelActive(false);
            screen->EnableScreenHelperSelectText(false, {});
        }
    }
    if (Pool::Has<GamePlayGroup>()) {
        GamePlayGroup* field = GamePlay();
        if (Camera* camera = field ? field->cameraSelectFruitHelper.Get() : nullptr) {
            camera->Owner().SetActive(false);
        }
    }
}

void ScreenLevelWin::LocateScreen() {
    ScreenUI::LocateScreen();
    Pool::Set<IScreenLevelWin>(this);
}

void ScreenLevelWin::OnDestroy() {
    // The slot is emptied only while it still points here, so another win screen registered since
    // then keeps its place.
    if (Pool::Has<IScreenLevelWin>() && Pool::Get<IScreenLevelWin>() == this) {
        Pool::Set(&typeid(IScreenLevelWin), nullptr);
    }
}

void ScreenLevelWin::OnNextClick() {
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickBtnNext{});
    }
    PlayerSecret* player = PlayerData();
    // Level 1 or lower counts as the first. Without player data this is false, so the interstitial
    // is requested whatever blockAdsFirstLevel says.
    const bool firstLevel = player && player->currentLevelSurvival <= 1;
    if (!firstLevel || !Game()->blockAdsFirstLevel) {
        ScreenAds::Interstitial(*this, RaiseNewGame);
    } else {
        RaiseNewGame();
    }
}

}  // namespace vyr
