/*
 * Closes the card on the first OK of a showing and opens the level-win screen directly, with no
 * flight between.
 */
#include "ui/PopupHelperChange.h"

#include "ui/PopupHelperBomb.h"

namespace vyr {

void PopupHelperChange::Awake() {
    SetEvent(okButton, [this] { OnOkClick(); });
}

void PopupHelperChange::Show() {
    m_Clicked = false;
    ScreenUI::Show();
}

void PopupHelperChange::OnOkClick() {
    if (!IsShow() || m_Clicked) return;
    m_Clicked = true;
    Hide();
    ShowLevelWinScreen();
}

}  // namespace vyr
