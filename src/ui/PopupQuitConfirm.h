#pragma once

#include "ui/BasePopup.h"

namespace vyr {

class Button;

/// "Quit the game?": the back key on the home page asks before the game ends. Yes quits the
/// application (the data is saved on the way out, as on any quit); no, the close button and
/// the back key close the popup.
class PopupQuitConfirm : public BasePopup {
public:
    /// Yes: the application quits. The close button (`btnClose`) is no.
    Button* btnQuit = nullptr;

    void Awake() override;
    void OnQuitClick();
};

}  // namespace vyr
