#pragma once

#include "ui/IBackKeyHandler.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;

/// The first-time card of the change-shape helper, shown instead of the level-win screen on the
/// player's second level. OK (or the back key) closes it and goes on to the level-win screen,
/// as the Bomb helper's card does. Main thread only.
class PopupHelperChange : public ScreenUI, public IBackKeyHandler {
public:
    Button* okButton = nullptr;

    void Awake() override;
    /// The plain screen's show; OK available again.
    void Show() override;
    void OnOkClick();
    void OnBackKey() override { OnOkClick(); }

private:
    bool m_Clicked = false;
};

}  // namespace vyr
