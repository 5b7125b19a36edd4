/*
 * Presents a lost game and holds the player there until the interstitial step reports back. Show
 * fills in the scores, turns the camera on, freezes the board and then asks for the ad, whose
 * callback sets `_showAdDone`. OnNextButtonClick tests that flag, hides the popup and lets GoHome
 * choose between the home screen and a new game. The field is looked up afresh through Field at
 * each use, so a scene without one skips those steps.
 */
#include "ui/PopupLevelLose.h"
#include "framework/GameSound.h"
#include "ui/NumberFormatter.h"

#include <string>
#include <typeinfo>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "gameplay/tracking/LevelEvents.h"
#include "gameplay/tracking/PositionEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "services/IGameAnalytics.h"
#include "ui/NavigateButton.h"
#include "ui/ScreenAds.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

GamePlayGroup* Field() {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

void SetCameraOn(GamePlayGroup* field, bool on) {
    if (!field) return;
    if (Camera* camera = field->mainCameraUIRenderer.Get()) camera->Owner().SetActive(on);
}

}  // namespace

void PopupLevelLose::Awake() {
    BasePopup::Awake();
    SetEvent(nextButton, [this] { OnNextButtonClick(); });
}

void PopupLevelLose::LocateScreen() {
    BasePopup::LocateScreen();
    Pool::Set<IPopupLevelLose>(this);
}

void PopupLevelLose::OnDestroy() {
    // The entry is cleared only while it still points here, so another popup registered since then
    // keeps its place.
    if (Pool::Has<IPopupLevelLose>() && Pool::Get<IPopupLevelLose>() == this) {
        Pool::Set(&typeid(IPopupLevelLose), nullptr);
    }
    BasePopup::OnDestroy();
}

void PopupLevelLose::Show() {
    BasePopup::Show();
    PlaySound(SoundCue::GameOver);
    GamePlayGroup* field = Field();
    ShowScores();
    SetCameraOn(field, true);
    IGameAnalytics* analytics = Services<IGameAnalytics>();
    if (analytics) analytics->PushEvent(tracking::PlayLevelDetail{});
    FreezeBoard();
    // The flag must be cleared before the request: if the callback ran inside the call, clearing
    // it afterwards would leave the next button dead for this showing.
    _showAdDone = false;
    // Read now and captured by value, so the event describes the game that was lost even if the
    // field changes before the callback.
    const bool isDailyChallenge = field && field->IsDailyChallenge();
    ScreenAds::Interstitial(*this, [this, isDailyChallenge] {
        if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
            analytics->PushEvent(tracking::SFApostition::LevelLose(isDailyChallenge));
        }
        _showAdDone = true;
    });
}

void PopupLevelLose::ShowScores() {
    GamePlayGroup* field = Field();
    if (scoreText && field)
        scoreText->SetText(NumberFormatter::MinifySuperCashValue(field->currentScore));
    PlayerSecret* player = PlayerData();
    if (bestScoreText && player)
        bestScoreText->SetText("BEST: " + NumberFormatter::MinifySuperCashValue(player->bestScore));
}

void PopupLevelLose::FreezeBoard() {
    if (GamePlayGroup* field = Field()) {
        field->DisableAllFruitPhysics();
        field->UpdateAllFruitEmoOnLoseGame();
    }
}

void PopupLevelLose::Hide() {
    BasePopup::Hide();
    // The camera goes off as soon as the base call returns, without waiting for the scale-out to
    // end.
    SetCameraOn(Field(), false);
}

void PopupLevelLose::OnNextButtonClick() {
    // A second tap while the popup scales out must not lead anywhere twice.
    if (!_showAdDone || !IsShow()) return;
    Hide();
    GoHome();
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickBtn(tracking::ButtonName::Next));
    }
}

void PopupLevelLose::GoHome() {
    UIGroup* ui = UIGroup::Find();
    ScreenUI* home = ui ? ui->FindScreen("PopupScreenHome") : nullptr;
    if (!home) {
        // Without a home screen the way on is the next game.
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
        return;
    }
    // A home screen can only have been found through `ui`, so `ui` is not null from here on.
    home->Show();
    // The home tab of the bottom bar is the selected one again.
    if (NavigateButton* tab = ui->GetNavigateButton(home)) tab->OnShowScreen();
}

}  // namespace vyr
