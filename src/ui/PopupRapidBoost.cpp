#include "ui/PopupRapidBoost.h"

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/HelperEvents.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"

namespace vyr {

void PopupRapidBoost::Awake() {
    SetEvent(noThanksButton, [this] { OnNoThanksClick(); });
    SetEvent(closeButton, [this] { OnNoThanksClick(); });
    SetEvent(getRapidStartBtn, [this] { OnGetRapidStartClick(); });
}

void PopupRapidBoost::Show() {
    if (!IsShow()) m_Waiting = false;
    ScreenUI::Show();
}

void PopupRapidBoost::OnNoThanksClick() {
    if (!IsShow() || m_Waiting) return;
    m_Waiting = true;
    ScreenAds::Interstitial(*this, [this] {
        m_Waiting = false;
        if (IGameAnalytics* hub = Services<IGameAnalytics>())
            hub->PushEvent(tracking::ClickNoThanksRapidStart());
        Hide();
    });
}

void PopupRapidBoost::OnGetRapidStartClick() {
    if (!IsShow() || m_Waiting) return;
    m_Waiting = true;
    ScreenAds::Rewarded(
        *this,
        [this] {
            m_Waiting = false;
            if (!IsShow()) return;
            if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
                hub->PushEvent(tracking::ClickRewardAdsRapidStart());
            }
            if (GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr) {
                field->SpawnRapidBoost();
            }
            Hide();
        },
        [this] { m_Waiting = false; });
}

}  // namespace vyr
