/*
 * Shows the next survival level and, on closing, leads through an optional interstitial to Hide,
 * which may raise the shape-change event. Both ways of closing end in Hide.
 */
#include "ui/PopupLevelUp.h"

#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/tracking/LevelEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/ui/Label.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"

namespace vyr {

void PopupLevelUp::Awake() {
    SetEvent(closeButton, [this] { OnCloseButtonClick(); });
}

void PopupLevelUp::Show() {
    ScreenUI::Show();
    PlayerSecret* player = PlayerData();
    // With `currentLevelSurvival` at 4 the label reads "5".
    if (levelupTmp && player) levelupTmp->SetText(std::to_string(player->currentLevelSurvival + 1));
}

void PopupLevelUp::Hide() {
    // Read before the base call, which ends the shown state; a repeated Hide then raises no second
    // event.
    const bool wasShown = IsShow();
    ScreenUI::Hide();
    if (!wasShown) return;
    PlayerSecret* player = PlayerData();
    if (Game()->isHaveVariousShape && player && player->isLevelChangeShape()) {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE);
    }
}

void PopupLevelUp::OnCloseButtonClick() {
    if (!IsShow()) return;
    PlayerSecret* player = PlayerData();
    // Missing player data counts as the first level.
    const bool firstLevel = !player || player->currentLevelSurvival <= 1;
    if (firstLevel && Game()->blockAdsFirstLevel) {
        Hide();
    } else {
        ScreenAds::Interstitial(*this, [this] { Hide(); });
    }
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickCloseLevelUp{});
    }
}

}  // namespace vyr
