/*
 * Quits the application when the quit button is pressed while the popup is shown.
 */
#include "ui/PopupQuitConfirm.h"

#include "platform/app/Application.h"

namespace vyr {

void PopupQuitConfirm::Awake() {
    BasePopup::Awake();
    SetEvent(btnQuit, [this] { OnQuitClick(); });
}

void PopupQuitConfirm::OnQuitClick() {
    if (!IsShow()) return;
    Application::Quit();
}

}  // namespace vyr
