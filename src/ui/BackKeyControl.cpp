/*
 * Checks for the back key once per frame, after the regular updates, and sends it to the screen
 * that the play field names as its front. The front is compared with the one remembered from the
 * previous frame, and the action is then chosen by the screen's runtime type. Without a registered
 * play field there is no front screen and the key does nothing.
 */
#include "ui/BackKeyControl.h"

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "ui/BasePopup.h"
#include "ui/IBackKeyHandler.h"
#include "ui/NavigateButton.h"
#include "ui/PopupQuitConfirm.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

GamePlayGroup* Field() {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

Component* Front() {
    GamePlayGroup* field = Field();
    return field ? field->GameState.Get() : nullptr;
}

// Goes through the tab button's own action instead of showing the page directly; does nothing if
// the UI, the page or its tab is absent.
void ToHomeTab() {
    UIGroup* ui = UIGroup::Find();
    PopupScreenHome* home = UIGroup::GetScreen<PopupScreenHome>();
    if (!ui || !home) return;
    if (NavigateButton* tab = ui->GetNavigateButton(home)) tab->OnShowScreen();
}

}  // namespace

void BackKeyControl::LateUpdate() {
    Component* front = Front();
    const bool sameFront = m_LastFront.Get() == front;
    // Stored every frame, key or not. If Escape opened a menu earlier in this frame, the front has
    // changed and the same press is not used to close it.
    m_LastFront = front;
    if (sameFront && Input::GetKeyDown(KeyCode::Escape)) HandleBackKey();
}

void BackKeyControl::HandleBackKey() {
    // A non-null front was reached through the field, so Field() can be dereferenced in the last
    // test below.
    auto* front = dynamic_cast<ScreenUI*>(Front());
    // A screen already on its way out has answered; the in-game screen is the touch
    // control's.
    if (!front || !front->IsShow() || Field()->IsScreenInGameFront()) return;
    // The order of the casts matters: a screen's own answer wins over the general rule for its
    // kind, and the home page is tested before navigation pages in general.
    if (auto* handler = dynamic_cast<IBackKeyHandler*>(front)) {
        handler->OnBackKey();
    } else if (auto* home = dynamic_cast<PopupScreenHome*>(front)) {
        if (home->IsAlbumMode()) return;
        if (auto* confirm = UIGroup::GetScreen<PopupQuitConfirm>()) confirm->Show();
    } else if (dynamic_cast<PopupNavigateUI*>(front)) {
        ToHomeTab();
    } else if (auto* popup = dynamic_cast<BasePopup*>(front)) {
        // A disabled close button blocks the back key too.
        if (popup->btnClose && popup->btnClose->IsInteractable()) popup->btnClose->Click();
    }
}

}  // namespace vyr
