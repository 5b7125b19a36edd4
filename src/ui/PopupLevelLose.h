#pragma once

#include "gameplay/screens/IPopupLevelLose.h"
#include "ui/BasePopup.h"

namespace vyr {

class Button;
class Label;

/// The game-over popup: shows the final score (and the best score), freezes the board (no
/// physics, sad faces for good) and asks for an interstitial; "next" is ignored until that
/// interstitial step has finished, then leads to the home screen. In a scene without a home
/// screen "next" starts a new game instead. Registered under `IPopupLevelLose` too, which
/// keeps the danger line quiet while it is in front. Main thread only.
class PopupLevelLose : public BasePopup, public IPopupLevelLose {
public:
    Button* nextButton = nullptr;
    Label* scoreText = nullptr;
    /// Optional: "BEST: " and the player's best score.
    Label* bestScoreText = nullptr;

    /// Binds the next button.
    void Awake() override;
    /// Registers under its type and under `IPopupLevelLose`.
    void LocateScreen() override;
    void OnDestroy() override;

    /// The entrance; the score; the secondary camera on; "play_level_detail"; the board
    /// frozen; then the interstitial step, after which "next" answers.
    void Show() override;
    /// The exit, and the secondary camera off.
    void Hide() override;
    /// Ignored until the interstitial step has finished; then hides the popup, shows home with
    /// its tab selected and pushes "click_btn" "next".
    void OnNextButtonClick();

    /// The interstitial step after showing has finished.
    bool ShowAdDone() const { return _showAdDone; }

private:
    void ShowScores();
    void FreezeBoard();
    void GoHome();

    bool _showAdDone = false;
};

}  // namespace vyr
