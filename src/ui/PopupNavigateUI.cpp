#include "ui/PopupNavigateUI.h"

#include <memory>
#include <typeinfo>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/InstanceId.h"
#include "ui/ScreenTypeName.h"
#include "ui/UIGroup.h"

namespace vyr {

std::string PopupNavigateUI::TweenId() const {
    // The instance id keeps two pages of the same type from killing each other's slides.
    return ScreenTypeName(typeid(*this)) + std::to_string(InstanceIdOf(&Owner()));
}

bool PopupNavigateUI::IsOtherPage(const ScreenUI* screen) const {
    return screen && screen != this && dynamic_cast<const PopupNavigateUI*>(screen);
}

void PopupNavigateUI::HideHomeBarsUnlessAPageIsShown() {
    // A screen that was already shown underneath (the in-game screen) does not take the bars
    // away when it comes back to the front.
    UIGroup* ui = UIGroup::Find();
    if (!ui) return;
    for (ScreenUI* screen : ui->ListScreen()) {
        if (screen->IsShow() && IsOtherPage(screen)) return;
    }
    ui->UpdateHomeBarUI(false);
}

void PopupNavigateUI::MoveMiddleShow(std::function<void()> onComplete) {
    Slide(GetScreenMiddlePoint(), false, std::move(onComplete));
}

void PopupNavigateUI::MoveLeftHide(std::function<void()> onComplete) {
    Slide(GetScreenLeftPoint(), true, std::move(onComplete));
}

void PopupNavigateUI::MoveRightHide(std::function<void()> onComplete) {
    Slide(GetScreenRightPoint(), true, std::move(onComplete));
}

void PopupNavigateUI::SetPosLeft() {
    Place(GetScreenLeftPoint());
}

void PopupNavigateUI::SetPosRight() {
    Place(GetScreenRightPoint());
}

void PopupNavigateUI::Place(Vec3 point) {
    if (!mainPanel) return;
    if (auto* rect = mainPanel->GetComponent<RectTransform>())
        rect->anchoredPosition = {point.x, point.y};
}

void PopupNavigateUI::Slide(Vec3 to, bool hideAfter, std::function<void()> onComplete) {
    // Two tweens must not drive the same panel. The new one starts from wherever the panel stands
    // now, as its getter reads the current position.
    TweenManager::KillById(TweenId());
    auto* rect = mainPanel ? mainPanel->GetComponent<RectTransform>() : nullptr;
    // With nothing to move, the slide counts as ended at once: the hide and the callback run
    // inside this call.
    if (!rect) {
        if (hideAfter) ScreenUI::Hide();
        if (onComplete) onComplete();
        return;
    }
    // The panel may be destroyed during the slide; the getter then yields a zero vector and the
    // setter does nothing.
    WeakRef<RectTransform> target(rect);
    // The completion may start the next slide of this page; the tween ending here must not
    // take that one with it, so nothing is killed by id after the callbacks.
    Tween::To<Vec2>([target] { return target ? target->anchoredPosition : Vec2{}; },
                    [target](Vec2 p) {
                        if (RectTransform* r = target.Get()) r->anchoredPosition = p;
                    },
                    Vec2{to.x, to.y}, TWEEN_TIME,
                    {.ease = EaseType::InQuad,
                     .id = TweenId(),
                     .target = this,
                     .onComplete = [this, hideAfter, onComplete = std::move(onComplete)] {
                         // The base version is named on purpose: a page's own Hide may start a
                         // slide, as the home page's does, and would then never finish hiding.
                         if (hideAfter) ScreenUI::Hide();
                         if (onComplete) onComplete();
                     }});
}

}  // namespace vyr
