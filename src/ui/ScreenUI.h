#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Signal.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Object.h"
#include "ui/BoolEvent.h"
#include "ui/ScreenBehaviour.h"

namespace vyr {

class Button;

/// A full screen or popup under the UI canvas. `UIGroup` finds every screen at start-up,
/// registers it under its run-time type and keeps the stack discipline: the shown screen with
/// the highest `ShowOrder` is in front and has focus, and the front screen is what the
/// gameplay sees as `GamePlayGroup::GameState` (the game runs only while the in-game screen is
/// in front). A plain screen shows and hides at once or through the `EffectUI` effects on its
/// own object. Main thread only.
class ScreenUI : public ScreenBehaviour {
public:
    /// `UIGroup::ShowScreen` hides every screen at once before showing this one.
    bool isHideAllOtherScreen = false;
    /// Screens `UIGroup::ShowScreen` hides with their hide effect before showing this one.
    std::vector<WeakRef<ScreenUI>> listHideHaveEffect;
    /// Screens `UIGroup::ShowScreen` hides at once before showing this one.
    std::vector<WeakRef<ScreenUI>> listHideNoEffect;

    /// Raised when showing starts, hiding starts, the show effect ends, the hide effect ends.
    Signal<> onShow;
    Signal<> onHide;
    Signal<> onShowDone;
    Signal<> onHideDone;
    /// Raised on gaining and losing focus; true when the change comes from Show or Hide.
    BoolEvent onHaveFocus;
    BoolEvent onLostFocus;

    /// One-shot buttons: a click hides the button (before its action runs); every Show makes
    /// them visible again. Takes effect for buttons bound through `SetEvent` afterwards.
    std::vector<WeakRef<Button>> listButtonHideOnClick;

    /// The screen counts as shown from the start of Show to the start of Hide.
    bool IsShow() const { return m_IsShow; }
    void SetIsShow(bool isShow) { m_IsShow = isShow; }
    bool IsHide() const { return !m_IsShow; }
    /// Stacking position: the front screen is the shown screen with the highest value.
    int32_t ShowOrder() const { return m_ShowOrder; }
    void SetShowOrder(int32_t showOrder) { m_ShowOrder = showOrder; }
    bool IsFocus() const { return m_IsFocus; }
    void SetIsFocus(bool isFocus) { m_IsFocus = isFocus; }

    using _BaseBehaviour::SetActive;
    /// Switches the screen on or off at once, without effects: IsShow, IsFocus and the
    /// object's active state follow; then onShowDone, onShow, onHaveFocus(false) when
    /// activating, onHideDone, onHide, onLostFocus(false) when deactivating.
    void SetActive(bool isActive) override;
    /// As the base, but a one-shot button first gets a listener that hides it.
    void SetEvent(Button* button, std::function<void()> action) override;

    /// Whether this screen, while shown, pauses the game (`UIGroup::IsPauseGame`).
    virtual bool IS_PAUSE_GAME() const { return true; }
    /// Registers the screen in `Pool` under its run-time type; IsShow mirrors whether its
    /// object is active itself.
    virtual void LocateScreen();
    /// Puts the screen in front (`GameState`) and, unless already shown, shows it: IsShow and
    /// IsFocus on, one-shot buttons back, the show effect (onShowDone when it ends), onShow,
    /// onHaveFocus(true), and the home bars shown on navigation pages only.
    virtual void Show();
    /// Unless hidden: IsShow and IsFocus off, the hide effect (onHideDone when it ends, the
    /// object then inactive), onHide, onLostFocus(true). ShowOrder is kept.
    virtual void Hide();
    /// Only with focus: focus off and onLostFocus(false).
    virtual void LostFocus();
    /// Only without focus: focus on and onHaveFocus(false).
    virtual void HaveFocus();

    /// Makes every one-shot button active.
    void ShowButtonHideOnClick();
    /// Show() and Hide(), for binding in the scene.
    void TestShow() { Show(); }
    void TestHide() { Hide(); }

    /// Points of the screen's own layout rectangle (w x h canvas units): (-w, 0, 0), (w, 0, 0),
    /// the origin, and (0, h / 2 + yOffset, 0). Zero sizes without a rect transform.
    Vec3 GetScreenLeftPoint() const;
    Vec3 GetScreenRightPoint() const;
    Vec3 GetScreenMiddlePoint() const;
    Vec3 GetScreenTopCenterPoint(float yOffset) const;

protected:
    /// Whether showing this screen through `Show()` shows the top currency bar and the bottom
    /// bar (the navigation pages) or hides them (every other screen).
    virtual bool ShowsHomeBars() const { return false; }
    /// Sets `GamePlayGroup::GameState` to this screen.
    void BecomeGameState();

private:
    bool IsHideOnClick(const Button* button) const;

    bool m_IsShow = false;
    int32_t m_ShowOrder = 0;
    bool m_IsFocus = false;
};

}  // namespace vyr
