#pragma once

#include "config/TypeFruit.h"
#include "gameplay/screens/IPopupNewFruitPop.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class Image;
class Label;

/// The announcement of a fruit reached by a merge: its picture and name, an offer to have one
/// more of it in hand for a rewarded ad, and "no thanks". Fruits `T7` to `T11` are announced
/// the first time they are made; `T9` to `T11` again every time after. The announcement comes
/// 0.5 s after the merge and pauses the game while it is in front. Registered under
/// `IPopupNewFruitPop` too. Main thread only.
class PopupNewFruitPop : public ScreenUI, public IPopupNewFruitPop {
public:
    /// Seconds of game time between the merge and the announcement.
    static constexpr float ANNOUNCE_DELAY = 0.5f;

    Button* nothanksButton = nullptr;
    Button* claimOneMore = nullptr;
    Label* nameFruitTMP = nullptr;
    Label* onemoreTMP = nullptr;
    Image* iconFruit = nullptr;
    /// The largest side, canvas units, the fruit's picture may take; a larger picture is shown
    /// smaller, keeping its shape. 0: always the native size.
    float iconMaxSize = 0.0f;
    /// The fruit announced now.
    TypeFruit fruitMergeNowShow = TypeFruit::T0;

    void Awake() override;
    /// Registers under its type and under `IPopupNewFruitPop`.
    void LocateScreen() override;
    void OnDestroy() override;

    /// The fruit's picture (native size, within `iconMaxSize`) and name from the current theme,
    /// then `Show()`, and "One more " + the name.
    void ShowWithNameAndIcon(TypeFruit fruitMerge);
    /// The plain screen's show.
    void Show() override;
    /// Reports the decline and hides; for fruits above `T6` after an interstitial.
    void OnNoThanksButtonClick();
    /// A rewarded ad; when granted the fruit in hand becomes one of the announced type.
    void OnClaimOneMoreButtonClick();

    // IPopupNewFruitPop
    void CheckAnnounceFruit(TypeFruit made) override;

private:
    void Announce(TypeFruit made);
    void CloseDeclined();
    void FitIcon();

    /// An ad asked for by one of the buttons has not answered yet: the buttons wait.
    bool m_WaitingForAd = false;
};

}  // namespace vyr
