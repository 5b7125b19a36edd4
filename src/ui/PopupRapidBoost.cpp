/*
 * Routes both answers to the rapid start through `m_Offer`, which is reset as the popup opens and
 * later runs the callback of the chosen answer. Each callback reports the click and hides the
 * popup; the claim spawns the boost in between.
 */
#include "ui/PopupRapidBoost.h"

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/HelperEvents.h"
#include "services/IGameAnalytics.h"

namespace vyr {

void PopupRapidBoost::Awake() {
    SetEvent(noThanksButton, [this] { OnNoThanksClick(); });
    SetEvent(closeButton, [this] { OnNoThanksClick(); });
    SetEvent(getRapidStartBtn, [this] { OnGetRapidStartClick(); });
}

void PopupRapidBoost::Show() {
    if (!IsShow()) m_Offer.Reset();
    ScreenUI::Show();
}

void PopupRapidBoost::OnNoThanksClick() {
    if (!IsShow()) return;
    m_Offer.Decline([this] {
        if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
            hub->PushEvent(tracking::ClickNoThanksRapidStart());
        }
        Hide();
    });
}

void PopupRapidBoost::OnGetRapidStartClick() {
    if (!IsShow()) return;
    m_Offer.Claim([this] {
        // The popup can be gone by the time the claim is granted; nothing is then reported or
        // spawned.
        if (!IsShow()) return;
        if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
            hub->PushEvent(tracking::ClickRewardAdsRapidStart());
        }
        if (GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr) {
            field->SpawnRapidBoost();
        }
        Hide();
    });
}

}  // namespace vyr
