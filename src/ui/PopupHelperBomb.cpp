/*
 * Carries one tap on OK from the card to the level-win screen. Show puts the flying copy and the
 * click flag back to their start; OnOkClick accepts one click and builds a sequence that grows the
 * copy and then moves it; Finish closes the card when that sequence completes. If an object the
 * flight needs is missing, OnOkClick calls Finish directly, so the player still gets on.
 */
#include "ui/PopupHelperBomb.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

void ShowLevelWinScreen() {
    if (UIGroup* ui = UIGroup::Find()) ui->ShowScreen(ui->FindScreen("ScreenLevelWin"));
}

void PopupHelperBomb::Awake() {
    SetEvent(okButton, [this] { OnOkClick(); });
}

void PopupHelperBomb::Show() {
    m_Flight.Kill();
    m_Clicked = false;
    if (flyingHelper) {
        flyingHelper->Owner().transform.SetLocalScale({0.0f, 0.0f, 1.0f});
        if (auto* rect = flyingHelper->Owner().GetComponent<RectTransform>()) {
            rect->anchoredPosition = {};
        }
        flyingHelper->Owner().SetActive(false);
    }
    ScreenUI::Show();
}

void PopupHelperBomb::OnOkClick() {
    if (!IsShow() || m_Clicked) return;
    m_Clicked = true;
    auto* rect = flyingHelper ? flyingHelper->Owner().GetComponent<RectTransform>() : nullptr;
    const auto* screen = UIGroup::GetScreen<ScreenInGame>();
    const Button* bomb = screen ? screen->explosiveHelper : nullptr;
    auto* parent = rect ? rect->Owner().Parent() : nullptr;
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const auto* bombRect = bomb ? bomb->Owner().GetComponent<RectTransform>() : nullptr;
    if (!rect || !parentRect || !bombRect) {
        Finish();
        return;
    }
    // The copy and the button may have different parents, so the button's centre goes through
    // screen space into the space of the copy's parent. Without a result the target is zero.
    const std::optional<Vec2> target =
        parentRect->ScreenToLocalPoint(bombRect->ScreenRect().Center());
    flyingHelper->Owner().SetActive(true);
    // The tween may outlive the copy: the weak reference then reads as zero and the write is
    // skipped.
    WeakRef<RectTransform> moving(rect);
    m_Flight = Sequence::Create({.target = this, .onComplete = [this] { Finish(); }});
    // Appended steps run one after the other: 0.5 s of growth, then 1.5 s of flight, so Finish
    // comes after 2 s.
    m_Flight.Append(Tween::Scale(rect->Owner().transform, 1.0f, GROW_SECONDS));
    m_Flight.Append(Tween::To<Vec2>([moving] { return moving ? moving->anchoredPosition : Vec2{}; },
                                    [moving](Vec2 p) {
                                        if (RectTransform* r = moving.Get())
                                            r->anchoredPosition = p;
                                    },
                                    target.value_or(Vec2{}), FLY_SECONDS, {.target = rect}));
}

void PopupHelperBomb::Finish() {
    if (flyingHelper) flyingHelper->Owner().SetActive(false);
    Hide();
    ShowLevelWinScreen();
    if (auto* screen = UIGroup::GetScreen<ScreenInGame>()) {
        if (screen->explosiveHelper) screen->explosiveHelper->Owner().SetActive(true);
    }
}

}  // namespace vyr
