/*
 * Play hides the popup before raising the new-game event, and a click that arrives while it is
 * hidden does nothing.
 */
#include "ui/PopupStoryTutHelper.h"

#include "framework/EventController.h"
#include "framework/EventList.h"

namespace vyr {

void PopupStoryTutHelper::Awake() {
    BasePopup::Awake();
    SetEvent(playButton, [this] { OnPlayClick(); });
}

void PopupStoryTutHelper::OnPlayClick() {
    if (!IsShow()) return;
    Hide();
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

}  // namespace vyr
