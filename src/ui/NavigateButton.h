#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"

namespace vyr {

class Button;
class Image;
class Label;
class RectTransform;
class ScreenUI;

/// A tab of the bottom navigation bar: a click switches to its page (home, collection). The
/// pages lie side by side; the page being left slides out as the new one slides in, and the
/// top currency bar takes the new page's layout. The shared state (which page is current,
/// which one is being switched to) is one for the whole bar. A tab without a page is shown
/// disabled and does nothing. Main thread only.
class NavigateButton : public _BaseBehaviour {
public:
    /// Where the tab's icon and caption sit while a banner ad runs along the bottom edge, and
    /// without one (canvas units).
    static constexpr Vec2 CONTENT_POS_WITH_BANNER{0.0f, 95.0f};
    static constexpr Vec2 CONTENT_POS_NO_BANNER{0.0f, 0.0f};

    /// The page being switched to; set only during a switch.
    static inline WeakRef<ScreenUI> CurrentTargetScreen;
    /// The page last shown through the bar or by a page's own Show.
    static inline WeakRef<ScreenUI> CurrentScreen;
    /// The page that was current before the last switch.
    static inline WeakRef<ScreenUI> PreviousScreen;

    /// The page this tab opens; none for a page that is not in the game yet.
    WeakRef<ScreenUI> screen;
    Button* button = nullptr;
    /// The tab's background, showing `onBgSprite` while selected and `offBgSprite` otherwise.
    Image* bgSprite = nullptr;
    /// Selected and unselected icon.
    Image* showImage = nullptr;
    Image* hideImage = nullptr;
    /// The caption, shown only while selected.
    Label* screenTxt = nullptr;
    /// Holds the icons and the caption; lifted clear of a banner ad.
    RectTransform* buttonContent = nullptr;
    Sprite onBgSprite;
    Sprite offBgSprite;

    /// This tab is the selected one.
    bool ButtonClicked() const { return m_ButtonClicked; }
    void SetButtonClicked(bool clicked) { m_ButtonClicked = clicked; }

    /// Binds the button to the switch (a tab without a page is made not interactable) and
    /// places the content for the banner.
    void Awake() override;

    /// The switch (the tab's click): unless the tab has no page or is selected already, every
    /// other tab is deselected, the current page hides (sliding the way the target asks), this
    /// tab's page shows, this tab is selected, the currency bar follows, and the shared state
    /// moves on. `onComplete` is not used.
    void OnShowScreen(std::function<void()> onComplete = {});
    /// Selected look: the selected icon, the caption, the selected background.
    void OnButtonClickShow();
    /// Unselected look and state: background off, the unselected icon, no caption,
    /// `ButtonClicked` false.
    void OnButtonHide();
    /// The selected (unselected) icon alone; both also place the content for the banner.
    void SetShowIcon();
    void SetHideIcon();
    /// The content at `CONTENT_POS_WITH_BANNER` while the player sees banner ads, else at
    /// `CONTENT_POS_NO_BANNER`.
    void UpdateButtonContent();
    /// The top currency bar takes this tab's page layout.
    void SetScreenTopBar();

    /// Forgets the shared state (a new scene, tests).
    static void ResetShared();

private:
    bool m_ButtonClicked = false;
};

}  // namespace vyr
