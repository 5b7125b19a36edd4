#pragma once

#include "gameplay/screens/IPopupContinue.h"
#include "platform/ui/ApplicationFocus.h"
#include "ui/BasePopup.h"

namespace vyr {

class Button;
class Image;
class Label;

/// The continue offer a loss opens: a countdown of `countdownTime` seconds (ring and whole
/// seconds left) during which the player may watch a rewarded ad to play on. A completed ad
/// hides the popup, puts the in-game screen back in front, suspends the danger line for two
/// seconds and clears the small fruits. The countdown running out, or the close button
/// (declining), hides the popup and raises "GamePlay.LEVEL_GAME_OVER" when its scale-out has
/// ended. Clicks are ignored during the scale-in.
///
/// While a rewarded request is waiting for its ad the countdown stays stopped, whatever the
/// application's focus does; when the ad cannot be shown, fails or is closed early, the
/// countdown resumes at once (and the player may try again), so the offer always ends.
/// Otherwise losing the focus forgets a continue click and regaining it resumes the countdown.
///
/// The popup decides itself what follows its hide (it drops the stack's listener of its
/// `onHideDone` when shown). Registered under `IPopupContinue` too. Main thread only.
class PopupContinue : public BasePopup, public IPopupContinue, public IApplicationFocusHandler {
public:
    /// Seconds of game time the offer stays open.
    float countdownTime = 5.0f;
    /// The ring: its fill amount is the share of the countdown left.
    Image* countdownFillImage = nullptr;
    /// The whole seconds left, rounded down.
    Label* countDownText = nullptr;
    Button* continueButton = nullptr;

    /// Binds the continue button and the popup's own show-done and hide listeners.
    void Awake() override;
    /// Registers under its type and under `IPopupContinue`.
    void LocateScreen() override;
    /// Clears the `IPopupContinue` entry and the popup's tween.
    void OnDestroy() override;

    /// Nothing while shown; otherwise the popup's entrance and a fresh countdown.
    void Show() override;
    /// Runs the countdown while it is started and no continue click is pending.
    void Update() override;
    /// One frame of countdown: the time left, its display, the decline at 0.
    void UpdateCountdown();
    /// The ring's fill and the seconds text from the time left.
    void UpdateCountdownDisplay();
    /// Asks for the rewarded ad (ignored during the scale-in, while stopped or pending).
    void OnContinueButtonClick();
    /// Ends the offer with a game over (only while shown, counting and with no click
    /// pending): hides the popup, and "GamePlay.LEVEL_GAME_OVER" follows the end of the hide.
    void OnCancelContinueGame();
    /// The close button declines the offer: `OnCancelContinueGame`.
    void OnHideClick() override;
    void OnApplicationFocus(bool hasFocus) override;

    // State, for the automation and the tests.
    float CurrentCountdown() const { return _currentCountdown; }
    bool CountdownStarted() const { return _countdownStarted; }
    bool ShowCompleted() const { return _showCompleted; }
    bool BtnContinueClicked() const { return _btnContinueClicked; }
    /// A rewarded request of this popup is waiting for its ad's outcome.
    bool IsWaitingForReward() const { return m_WaitingForReward; }

private:
    void OnRewardGranted();
    void OnRewardNotGranted();
    void ContinueGame();

    float _currentCountdown = 0.0f;
    bool _countdownStarted = false;
    bool _showCompleted = false;
    bool _btnContinueClicked = false;
    bool m_WaitingForReward = false;
};

}  // namespace vyr
