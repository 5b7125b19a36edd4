#pragma once

#include "config/TypeFruit.h"
#include "gameplay/screens/IPopupLuckyGift.h"
#include "platform/scene/Object.h"
#include "ui/AdOffer.h"
#include "ui/IBackKeyHandler.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class Image;
class LuckyGiftMoving;

/// The lucky gift the player tapped: its fruit, offered as the fruit in hand for a rewarded
/// ad. Claimed, the held fruit is replaced by the gift's (the preview of the next one stays)
/// and the gift bursts; "no thanks", the close button and the back key decline behind the
/// usual interstitial and the gift floats on. While the popup is open the gift stands still
/// and the gift timer stops. Registered under `IPopupLuckyGift` too. Main thread only.
class PopupLuckyGift : public ScreenUI, public IPopupLuckyGift, public IBackKeyHandler {
public:
    Button* noThanksButton = nullptr;
    Button* closeButton = nullptr;
    Button* claimOneMore = nullptr;
    /// The gift's fruit, at its native size (within `iconMaxSize`).
    Image* iconFruit = nullptr;
    float iconMaxSize = 0.0f;
    /// The gift tapped, and its fruit.
    WeakRef<LuckyGiftMoving> luckyGiftMoving;
    TypeFruit fruitMergeNowShow = TypeFruit::T0;

    void Awake() override;
    /// Registers under its type and under `IPopupLuckyGift`.
    void LocateScreen() override;
    void OnDestroy() override;

    // IPopupLuckyGift
    bool IsShow() const override { return ScreenUI::IsShow(); }
    /// Shows the gift's fruit (the theme's normal face) and opens; the gift is remembered.
    void ShowWithNameAndIcon(SceneObject& gift) override;

    /// The plain screen's show; the buttons answer again.
    void Show() override;
    void OnNoThanksClick();
    void OnClaimClick();
    void OnBackKey() override { OnNoThanksClick(); }

private:
    void FitIcon();

    AdOffer m_Offer{*this};
};

}  // namespace vyr
