#include "ui/LossNotice.h"

#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/ui/Label.h"

namespace vyr {

void LossNotice::Awake() {
    BasePopup::Awake();
    SetEvent(btnRestart, [this] { OnRestartClick(); });
}

void LossNotice::Show() {
    if (scoreText && Pool::Has<GamePlayGroup>()) {
        if (GamePlayGroup* gamePlay = GamePlay())
            scoreText->SetText(std::to_string(gamePlay->currentScore));
    }
    BasePopup::Show();
}

void LossNotice::OnRestartClick() {
    // A second click while the notice scales out must not start a second game.
    if (!IsShow()) return;
    Hide();
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_GAME_OVER);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

}  // namespace vyr
