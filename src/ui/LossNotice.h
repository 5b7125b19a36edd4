#pragma once

#include "ui/BasePopup.h"

namespace vyr {

class Button;
class Label;

/// TEMPORARY: the plain notice a loss shows until the continue and game-over popups exist;
/// `UIController` opens it on "GamePlay.LEVEL_LOSE" only while no continue popup is in the
/// scene. Its restart button ends the lost game ("GamePlay.LEVEL_GAME_OVER", as declining the
/// continue offer will) and starts a new one ("GamePlay.NEW_GAME"). Remove this file (and the
/// fallback in `UIController::OnLevelLose`) when the result popups arrive.
class LossNotice : public BasePopup {
public:
    Button* btnRestart = nullptr;
    /// Shows the final score of the lost game when the notice opens.
    Label* scoreText = nullptr;

    void Awake() override;
    void Show() override;
    /// Hides the notice, ends the lost game and starts a new one.
    void OnRestartClick();
};

}  // namespace vyr
