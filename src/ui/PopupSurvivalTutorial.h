#pragma once

#include "ui/IBackKeyHandler.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;

/// How the survival game is played, as a card of short lines (dropping and merging, the danger
/// line, what later levels bring), opened from the in-game menu's "?" button. Its close
/// button, its full-screen background and the back key hide it. Main thread only.
class PopupSurvivalTutorial : public ScreenUI, public IBackKeyHandler {
public:
    Button* closeButton = nullptr;
    /// The full-screen background behind the card.
    Button* backgroundButton = nullptr;

    void Awake() override;
    void OnBackKey() override { Hide(); }
};

}  // namespace vyr
