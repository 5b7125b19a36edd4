/*
 * Keeps a screen's shown and focus flags in step with its scene object and announces each change
 * through signals. Show and Hide set the flags, start the effect and raise the start signals,
 * while the done signals come from the effect's callback; SetActive does it all in one go.
 * LocateScreen takes the first shown flag from the object's state, and the early returns of Show
 * and Hide depend on it.
 */
#include "ui/ScreenUI.h"

#include <algorithm>
#include <typeinfo>

#include "framework/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/EffectUI.h"
#include "ui/UIGroup.h"

namespace vyr {

void ScreenUI::SetActive(bool isActive) {
    m_IsShow = isActive;
    m_IsFocus = isActive;
    Owner().SetActive(isActive);
    if (isActive) {
        onShowDone.Invoke();
        onShow.Invoke();
        onHaveFocus.Invoke(false);
    } else {
        onHideDone.Invoke();
        onHide.Invoke();
        onLostFocus.Invoke(false);
    }
}

void ScreenUI::SetEvent(Button* button, std::function<void()> action) {
    if (!button) return;
    // Earlier listeners go first, so binding a button again replaces its action instead of running
    // both.
    button->onClick.RemoveAllListeners();
    if (IsHideOnClick(button)) {
        WeakRef<Button> self(button);
        button->onClick.AddListener([self] {
            if (Button* b = self.Get()) b->Owner().SetActive(false);
        });
    }
    if (action) button->onClick.AddListener(std::move(action));
}

bool ScreenUI::IsHideOnClick(const Button* button) const {
    // The reference of a destroyed button yields null and matches nothing here, since SetEvent has
    // already turned null buttons away.
    return std::any_of(listButtonHideOnClick.begin(), listButtonHideOnClick.end(),
                       [button](const WeakRef<Button>& b) { return b.Get() == button; });
}

void ScreenUI::LocateScreen() {
    // typeid of the dereferenced object gives the run-time class, so a derived screen is filed
    // under its own type and not under ScreenUI.
    Pool::Set(&typeid(*this), this);
    m_IsShow = Owner().ActiveSelf();
}

void ScreenUI::BecomeGameState() {
    UIGroup::SetGameState(this);
}

void ScreenUI::Show() {
    // Comes before the early return, so a screen that is already shown still moves to the front.
    BecomeGameState();
    if (m_IsShow) return;
    // The flags change before any signal is raised, so listeners read the new state and a nested
    // Show returns early.
    m_IsShow = true;
    m_IsFocus = true;
    ShowButtonHideOnClick();
    // The effect may end after the screen is destroyed; the weak reference then lets the callback
    // do nothing.
    WeakRef<ScreenUI> self(this);
    EffectUI::DoShowHide(Owner(), true, [self](bool) {
        if (ScreenUI* screen = self.Get()) screen->onShowDone.Invoke();
    });
    onShow.Invoke();
    onHaveFocus.Invoke(true);
    if (UIGroup* group = UIGroup::Find()) group->UpdateHomeBarUI(ShowsHomeBars());
}

void ScreenUI::Hide() {
    if (!m_IsShow) return;
    m_IsShow = false;
    m_IsFocus = false;
    WeakRef<ScreenUI> self(this);
    EffectUI::DoShowHide(Owner(), false, [self](bool) {
        if (ScreenUI* screen = self.Get()) screen->onHideDone.Invoke();
    });
    onHide.Invoke();
    onLostFocus.Invoke(true);
}

void ScreenUI::LostFocus() {
    if (!m_IsFocus) return;
    m_IsFocus = false;
    onLostFocus.Invoke(false);
}

void ScreenUI::HaveFocus() {
    if (m_IsFocus) return;
    m_IsFocus = true;
    onHaveFocus.Invoke(false);
}

void ScreenUI::ShowButtonHideOnClick() {
    for (const WeakRef<Button>& button : listButtonHideOnClick) {
        if (Button* b = button.Get()) b->Owner().SetActive(true);
    }
}

namespace {

Vec2 OwnSize(const SceneObject& owner) {
    const auto* rect = owner.GetComponent<RectTransform>();
    return rect ? rect->Size() : Vec2{};
}

}  // namespace

Vec3 ScreenUI::GetScreenLeftPoint() const {
    return {-OwnSize(Owner()).x, 0.0f, 0.0f};
}

Vec3 ScreenUI::GetScreenRightPoint() const {
    return {OwnSize(Owner()).x, 0.0f, 0.0f};
}

Vec3 ScreenUI::GetScreenMiddlePoint() const {
    return {0.0f, 0.0f, 0.0f};
}

Vec3 ScreenUI::GetScreenTopCenterPoint(float yOffset) const {
    // Measured from the centre of the rectangle: a height of 1920 with an offset of 50 gives y =
    // 960 + 50 = 1010.
    return {0.0f, OwnSize(Owner()).y * 0.5f + yOffset, 0.0f};
}

}  // namespace vyr
