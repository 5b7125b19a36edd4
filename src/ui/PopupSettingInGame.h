#pragma once

#include <functional>

#include "ui/BasePopup.h"
#include "ui/IBackKeyHandler.h"

namespace vyr {

class Button;

/// The in-game menu, opened by the menu button of the in-game screen (or the back key). Being
/// a shown popup it is the front screen while open, which pauses the game. It resumes the
/// game, replays (a new game in the same mode) or goes home; replay and home each pass through
/// a paced interstitial first. Going home keeps the board first, so the game can be resumed
/// from home exactly where it was left. The sound, music and vibration switches under it show
/// the stored values whenever it opens. Only one of its ways out is taken per opening.
class PopupSettingInGame : public BasePopup, public IBackKeyHandler {
public:
    Button* homeBtn = nullptr;
    Button* replayButton = nullptr;
    /// Resumes the game; the close button (`btnClose`) does the same.
    Button* continueButton = nullptr;
    /// Opens how to play (`PopupSurvivalTutorial`) above the menu.
    Button* howToPlayButton = nullptr;

    void Awake() override;
    /// `BasePopup::Show`, then every switch under the popup shows the stored value.
    void Show() override;
    /// The close button resumes the game like the continue button.
    void OnHideClick() override;
    /// The back key resumes the game.
    void OnBackKey() override { OnContinueButtonClick(); }

    /// "home" reported; the board snapshot taken and saved; after the interstitial (the longer
    /// interval): the position reported, the popup hidden, home shown with its tab selected.
    void OnButtonHomeClick();
    /// "retry" reported; after the interstitial (the normal interval): the position reported,
    /// the popup hidden and a new game of the same mode (daily challenge or normal).
    void OnReplayButtonClick();
    /// The popup hidden and "continue" reported; play resumes once it has scaled out.
    void OnContinueButtonClick();

private:
    /// Whether a way out may start now (shown, and none taken since it opened).
    bool BeginLeaving();
    /// `continuation` after a paced interstitial of `interval` seconds, at most once and only
    /// while this popup lives.
    void AfterInterstitial(float interval, std::function<void()> continuation);
    bool IsDailyChallenge() const;

    bool m_Leaving = false;
};

}  // namespace vyr
