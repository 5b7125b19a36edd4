#pragma once

#include "platform/tween/Sequence.h"
#include "ui/IBackKeyHandler.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class Image;

/// The first-time card of the Bomb helper, shown instead of the level-win screen on the
/// player's third level: on OK (once per showing) a copy of the Bomb button grows at the
/// card's centre (0.5 s) and flies to the in-game Bomb button (1.5 s); then the card closes,
/// the level-win screen shows and the in-game Bomb button is on. The back key answers OK.
/// Main thread only.
class PopupHelperBomb : public ScreenUI, public IBackKeyHandler {
public:
    static constexpr float GROW_SECONDS = 0.5f;
    static constexpr float FLY_SECONDS = 1.5f;

    Button* okButton = nullptr;
    /// The copy of the Bomb button that flies; hidden at scale 0 until OK.
    Image* flyingHelper = nullptr;

    void Awake() override;
    /// The plain screen's show; the copy back to scale 0, hidden, and OK available again.
    void Show() override;
    void OnOkClick();
    void OnBackKey() override { OnOkClick(); }

private:
    void Finish();

    bool m_Clicked = false;
    Sequence m_Flight;
};

/// Shows the level-win screen (after a first-time helper card).
void ShowLevelWinScreen();

}  // namespace vyr
