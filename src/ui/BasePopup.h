#pragma once

#include <string>

#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class SceneObject;

/// A popup: a dimming backdrop and a panel that scales in and out. Unlike a plain screen it
/// replays its entrance when shown again, and hides whatever its state. Its tween id is
/// "Anim" + the instance id of its object; the tween dies with the popup.
class BasePopup : public ScreenUI {
public:
    Button* btnClose = nullptr;
    /// The dimming backdrop (shown exactly when `isShowBlackPanel`).
    SceneObject* blackPanel = nullptr;
    /// The panel that scales; without one the popup shows and hides at once.
    SceneObject* mainPanel = nullptr;
    bool isHaveAnim = true;
    bool isShowBlackPanel = true;
    /// Seconds of game time of the scale in and out.
    float TWEEN_TIME = 0.3f;

    /// Replays the entrance: kill the popup's tween, IsShow and IsFocus on, object active,
    /// backdrop per `isShowBlackPanel`, the panel scaled from 0 to 1 (in-quad; onShowDone at
    /// the end, at once without animation), then onShow and onHaveFocus(true). Does not touch
    /// the home bars; the stack's onShow listener puts it in front.
    void Show() override;
    /// Kill the popup's tween, IsShow and IsFocus off, the panel scaled from where it is to 0
    /// (in-back) and then the object inactive and onHideDone (at once without animation);
    /// then onHide and onLostFocus(true).
    void Hide() override;
    /// Set-up when the popup is created: binds `btnClose` to `OnHideClick`. Derived popups
    /// that override it call this first.
    void Awake() override;
    /// The close button's action: Hide().
    virtual void OnHideClick();
    void OnDestroy() override;

    /// "Anim" + the instance id of the popup's object.
    std::string TweenId() const;

private:
    bool Animates() const { return isHaveAnim && mainPanel; }
};

}  // namespace vyr
