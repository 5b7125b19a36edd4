#pragma once

#include "ui/ScreenUI.h"

namespace vyr {

class Button;

/// A lose screen that no flow of the game opens (the continue and game-over popups serve the
/// loss); kept complete for a designer who wants it. "Continue" plays a rewarded ad and then
/// continues as the continue popup does; "retry" reports the decline and raises
/// "GamePlay.END_LEVEL_ADS" (an interstitial, then a new game). Main thread only.
class ScreenLevelLose : public ScreenUI {
public:
    Button* btnRetry = nullptr;
    Button* btnContinue = nullptr;

    /// Makes `btnContinue` active and binds both buttons.
    void Awake() override;
    void OnContinueClick();
    void OnRetryClick();

private:
    void ContinueGame();
};

}  // namespace vyr
