/*
 * Offers two ways on after a loss: continuing the same game in return for a rewarded ad, or
 * retrying, which is only announced by an event. Both ignore clicks while the screen is hidden.
 */
#include "ui/ScreenLevelLose.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "gameplay/tracking/LevelEvents.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

void ScreenLevelLose::Awake() {
    if (btnContinue) btnContinue->Owner().SetActive(true);
    SetEvent(btnContinue, [this] { OnContinueClick(); });
    SetEvent(btnRetry, [this] { OnRetryClick(); });
}

void ScreenLevelLose::OnContinueClick() {
    if (!IsShow()) return;
    ScreenAds::Rewarded(*this, [this] {
        // Checked again because the ad may take a while, and the screen can be hidden before the
        // reward arrives.
        if (!IsShow()) return;
        if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
            analytics->PushEvent(tracking::ClickAdsContinue{});
        }
        Hide();
        ContinueGame();
    });
}

void ScreenLevelLose::ContinueGame() {
    // The in-game screen is brought up before the field continues; either step is skipped when its
    // object is absent.
    if (UIGroup* ui = UIGroup::Find()) {
        if (vyr::ScreenInGame* screen = ui->ScreenInGame()) screen->Show();
    }
    if (Pool::Has<GamePlayGroup>()) {
        if (GamePlayGroup* field = GamePlay()) field->ContinueAfterReward();
    }
}

void ScreenLevelLose::OnRetryClick() {
    if (!IsShow()) return;
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickNoThanksLose{});
        analytics->PushEvent(tracking::ClickBtnRetry{});
    }
    // The screen does not hide itself here or start the new game; that is left to whoever handles
    // the event.
    EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
}

}  // namespace vyr
