/*
 * Switches pages from the bottom bar and keeps the tabs, the pages and the top currency bar in
 * step. A click enters OnShowScreen, which deselects the other tabs found through UIGroup, hides
 * the current page, shows the new one, and then updates this tab's look and the bar. The static
 * page references are shared by the tabs, while the selected flag belongs to each tab.
 */
#include "ui/NavigateButton.h"

#include "persistence/PlayerSecret.h"
#include "platform/core/EngineState.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/ITopCurrencyBar.h"
#include "ui/ScreenUI.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// Switches the whole owner object, not just the image component, so children of the icon go with
// it.
void Show(Image* image, bool visible) {
    if (image) image->Owner().SetActive(visible);
}

ITopCurrencyBar* TopBar() {
    UIGroup* ui = UIGroup::Find();
    if (!ui || !ui->topCurrencyBar) return nullptr;
    return ui->topCurrencyBar->GetComponent<ITopCurrencyBar>();
}

const EngineState::Facility kSharedPages{[] { NavigateButton::ResetShared(); }};

}  // namespace

// Clears only the shared references; each tab keeps its own selected flag.
void NavigateButton::ResetShared() {
    CurrentTargetScreen.Reset();
    CurrentScreen.Reset();
    PreviousScreen.Reset();
}

void NavigateButton::Awake() {
    UpdateButtonContent();
    if (!button) return;
    // Clearing first keeps a repeated Awake from binding the switch twice. The page must be
    // assigned before this runs, because the interactable state is set here once and does not
    // follow `screen` later.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnShowScreen(); });
    button->SetInteractable(screen.Get() != nullptr);
}

void NavigateButton::OnShowScreen(std::function<void()>) {
    ScreenUI* target = screen.Get();
    if (!target || m_ButtonClicked) return;
    if (UIGroup* ui = UIGroup::Find()) {
        for (NavigateButton* other : ui->navigateButtons) {
            if (other && other != this) other->OnButtonHide();
        }
    }
    // Published before Hide and Show run, so both pages can see where the switch is heading while
    // they choose their slide.
    CurrentTargetScreen = target;
    m_ButtonClicked = true;
    ScreenUI* current = CurrentScreen.Get();
    // There is no current page before the first switch or after that page was destroyed. If the
    // target is already current, it is shown again without being hidden first.
    if (current && current != target) current->Hide();
    target->Show();
    OnButtonClickShow();
    SetScreenTopBar();
    // The page that was current before the switch: the new page's own Show has already made
    // itself current.
    PreviousScreen = current;
    CurrentTargetScreen.Reset();
    CurrentScreen = target;
}

// Changes the look alone; OnShowScreen sets the selected flag itself, and other callers need
// SetButtonClicked for that.
void NavigateButton::OnButtonClickShow() {
    SetShowIcon();
    if (screenTxt) screenTxt->Owner().SetActive(true);
    if (bgSprite) bgSprite->sprite = onBgSprite;
}

void NavigateButton::OnButtonHide() {
    if (bgSprite) bgSprite->sprite = offBgSprite;
    SetHideIcon();
    if (screenTxt) screenTxt->Owner().SetActive(false);
    m_ButtonClicked = false;
}

void NavigateButton::SetShowIcon() {
    Show(showImage, true);
    Show(hideImage, false);
    UpdateButtonContent();
}

void NavigateButton::SetHideIcon() {
    Show(showImage, false);
    Show(hideImage, true);
    UpdateButtonContent();
}

void NavigateButton::UpdateButtonContent() {
    if (!buttonContent) return;
    // Without player data the banner is assumed, so the content is lifted and cannot end up
    // beneath an ad.
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? PlayerData() : nullptr;
    const bool banner = !player || !player->isNoAds;
    buttonContent->anchoredPosition = banner ? CONTENT_POS_WITH_BANNER : CONTENT_POS_NO_BANNER;
}

void NavigateButton::SetScreenTopBar() {
    if (ITopCurrencyBar* bar = TopBar()) bar->ChangeBarState(screen.Get());
}

}  // namespace vyr
