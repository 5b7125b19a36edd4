/*
 * Shows and hides a popup by setting its flags at once and letting a scale tween, if there is one,
 * finish the job. Both directions share one tween id and kill the running tween first, so the
 * latest call wins. The shown and hidden events fire at the call, while the done events wait for
 * the tween.
 */
#include "ui/BasePopup.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/InstanceId.h"

namespace vyr {

std::string BasePopup::TweenId() const {
    return "Anim" + std::to_string(InstanceIdOf(&Owner()));
}

void BasePopup::Awake() {
    SetEvent(btnClose, [this] { OnHideClick(); });
}

void BasePopup::OnHideClick() {
    Hide();
}

void BasePopup::OnDestroy() {
    TweenManager::KillById(TweenId());
}

void BasePopup::Show() {
    // A hide still running would otherwise deactivate the popup after it was shown again.
    TweenManager::KillById(TweenId());
    SetIsShow(true);
    SetIsFocus(true);
    Owner().SetActive(true);
    if (blackPanel) blackPanel->SetActive(isShowBlackPanel);
    // An earlier animated hide leaves the panel at scale 0; this restores it in case animation is
    // now off.
    if (mainPanel) mainPanel->transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Animates()) {
        mainPanel->transform.SetLocalScale({0.0f, 0.0f, 1.0f});
        Tween::Scale(
            mainPanel->transform, Vec3{1.0f, 1.0f, 1.0f}, TWEEN_TIME,
            {.ease = EaseType::InQuad, .id = TweenId(), .target = this, .onComplete = [this] {
                 onShowDone.Invoke();
             }});
    } else {
        // Without animation the done event comes before onShow; with it, after.
        onShowDone.Invoke();
    }
    onShow.Invoke();
    onHaveFocus.Invoke(true);
}

void BasePopup::Hide() {
    TweenManager::KillById(TweenId());
    SetIsShow(false);
    SetIsFocus(false);
    if (Animates()) {
        Tween::Scale(
            mainPanel->transform, Vec3{0.0f, 0.0f, 1.0f}, TWEEN_TIME,
            {.ease = EaseType::InBack, .id = TweenId(), .target = this, .onComplete = [this] {
                 // The object stays active until the tween ends, or the shrinking panel would not
                 // be seen.
                 Owner().SetActive(false);
                 onHideDone.Invoke();
             }});
    } else {
        Owner().SetActive(false);
        onHideDone.Invoke();
    }
    onHide.Invoke();
    onLostFocus.Invoke(true);
}

}  // namespace vyr
