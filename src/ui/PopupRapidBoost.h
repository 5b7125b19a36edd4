#pragma once

#include "ui/AdOffer.h"
#include "ui/IBackKeyHandler.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;

/// The rapid start offered when a game begins on an empty board: a rewarded ad rains the
/// configured fruits into the container within a few seconds. "No thanks", the close button
/// and the back key decline it behind the usual interstitial. A request waiting for its ad
/// ignores further taps; the offer stays open when no ad plays or it is closed early.
/// Main thread only.
class PopupRapidBoost : public ScreenUI, public IBackKeyHandler {
public:
    Button* noThanksButton = nullptr;
    Button* closeButton = nullptr;
    Button* getRapidStartBtn = nullptr;

    void Awake() override;
    /// The plain screen's show; the buttons answer again.
    void Show() override;
    void OnNoThanksClick();
    void OnGetRapidStartClick();
    void OnBackKey() override { OnNoThanksClick(); }

private:
    AdOffer m_Offer{*this};
};

}  // namespace vyr
