/*
 * Maps level events from the event bus to screens and keeps no state of its own: the UI root is
 * looked up again for each event, and an event raised before a root is registered is dropped.
 * Events that start a game go through ShowScreen, which first hides what the target asks for, and
 * then tell the in-game screen which kind of game begins. The boost offer and the helper popups
 * call Show directly, so those hide rules are not applied for them.
 */
#include "ui/UIController.h"

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

void UIController::LocateController() {
    Controllers::Add(this);
}

bool UIController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void UIController::OnEventRaise(std::string_view gameEvent, EventParam) {
    UIGroup* ui = UIGroup::Find();
    if (!ui) return;
    if (gameEvent == EventList::GamePlay::NEW_GAME || gameEvent == EventList::GamePlay::LOAD_GAME) {
        ui->ShowScreen(ui->ScreenInGame());
        if (vyr::ScreenInGame* screen = ui->ScreenInGame()) screen->SetNewGame();
        // Runs after the in-game screen is shown and set up, so the offer opens later than the
        // screen it belongs to. The daily challenge branch makes no offer.
        CheckShowRapidBoost();
    } else if (gameEvent == EventList::GamePlay::DAILY_CHALLENGE) {
        ui->ShowScreen(ui->ScreenInGame());
        if (vyr::ScreenInGame* screen = ui->ScreenInGame()) screen->SetNewDailyChallenge();
    } else if (gameEvent == EventList::GamePlay::LEVEL_LOSE) {
        OnLevelLose();
    } else if (gameEvent == EventList::GamePlay::LEVEL_GAME_OVER) {
        ui->ShowScreen(ui->FindScreen("PopupLevelLose"));
    } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        OnShowWinScreen();
    }
}

// Called only from OnEventRaise, which has already returned if there is no UI root.
void UIController::OnLevelLose() {
    UIGroup* ui = UIGroup::Find();
    ScreenUI* popupContinue = ui->FindScreen("PopupContinue");
    // A loss reported again while the offer is open is the same loss.
    if (popupContinue && !popupContinue->Owner().ActiveInHierarchy()) ui->ShowScreen(popupContinue);
}

void UIController::CheckShowRapidBoost() {
    auto* game = Game();
    auto* gamePlay = Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr;
    auto* player = PlayerData();
    if (!game || !gamePlay || !player) return;
    if (!game->isHaveRapidBooster || !gamePlay->allFruit.empty()) return;
    // A configuration with nothing to rain switches the offer off.
    if (Pool::Has<GameConfig>() && !Config()->rapidBoostConfig.IsAvailable()) return;
    // At survival level 1 the test 1 <= 1 ends here; level 2 is the first that can get the offer.
    if (!player->wasShowTutorial || player->currentLevelSurvival <= 1) return;
    if (ScreenUI* offer = UIGroup::Find()->FindScreen("PopupRapidBoost")) offer->Show();
}

void UIController::OnShowWinScreen() {
    UIGroup* ui = UIGroup::Find();
    // Without player data the level counts as 0, which leads to the ordinary win screen.
    const int level = PlayerData() ? PlayerData()->level : 0;
    if (level == 2) {
        if (ScreenUI* popup = ui->FindScreen("PopupHelperChange")) popup->Show();
    } else if (level == 3) {
        if (ScreenUI* popup = ui->FindScreen("PopupHelperBomb")) popup->Show();
    } else {
        ui->ShowScreen(ui->FindScreen("ScreenLevelWin"));
    }
}

}  // namespace vyr
