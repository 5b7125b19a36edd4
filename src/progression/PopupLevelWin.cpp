#include "progression/PopupLevelWin.h"
#include "ui/NumberFormatter.h"

#include <limits>
#include <string>

#include "framework/Pool.h"
#include "gameplay/tracking/PositionEvents.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Currencies.h"
#include "progression/TopCurrencyBar.h"
#include "services/IGameAnalytics.h"
#include "ui/NavigateButton.h"
#include "ui/ScreenAds.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

TopCurrencyBar* Bar() {
    UIGroup* ui = UIGroup::Find();
    return ui && ui->topCurrencyBar ? ui->topCurrencyBar->GetComponent<TopCurrencyBar>() : nullptr;
}

int32_t Doubled(int32_t amount) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    return amount > MAX / 2 ? MAX : amount * 2;
}

}  // namespace

void PopupLevelWin::Awake() {
    BasePopup::Awake();
    SetEvent(claimButton, [this] { OnClaimReward(); });
    SetEvent(claimx2Button, [this] { OnClaimx2Reward(); });
    onHideDone.RemoveAll();
    onHideDone.Add([this] { FlyIn(); });
}

void PopupLevelWin::SetupReward(CurrencyType rewardType, int32_t rewardAmount) {
    _currentRewardType = rewardType;
    _currentRewardAmount = rewardAmount;
    _rewardCollected = false;
    m_WaitingForAd = false;
    UpdateRewardIcon();
    UpdateRewardAmountText();
}

void PopupLevelWin::UpdateRewardIcon() {
    if (!rewardIcon) return;
    switch (_currentRewardType) {
        case CurrencyType::Ticket:
            rewardIcon->sprite = rewardTicketSprite;
            break;
        case CurrencyType::Hammer:
            rewardIcon->sprite = rewardHammerSprite;
            break;
        case CurrencyType::Shard:
            rewardIcon->sprite = rewardShardSprite;
            break;
    }
}

void PopupLevelWin::UpdateRewardAmountText() {
    if (rewardAmountText) {
        rewardAmountText->SetText(NumberFormatter::FormatReward(_currentRewardAmount));
    }
}

void PopupLevelWin::OnClaimReward() {
    if (_rewardCollected || m_WaitingForAd) return;
    m_WaitingForAd = true;
    ScreenAds::Interstitial(*this, [this] {
        m_WaitingForAd = false;
        if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
            analytics->PushEvent(tracking::SFApostition::DailyChallengeWinReward());
        }
        ClaimReward(false);
    });
}

void PopupLevelWin::OnClaimx2Reward() {
    if (_rewardCollected || m_WaitingForAd) return;
    m_WaitingForAd = true;
    ScreenAds::Rewarded(
        *this,
        [this] {
            m_WaitingForAd = false;
            if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
                analytics->PushEvent(tracking::SRApostition(tracking::SraPosition::DailyChallenge));
            }
            ClaimReward(true);
        },
        // No ad, or none completed: the plain claim is still there.
        [this] { m_WaitingForAd = false; });
}

void PopupLevelWin::ClaimReward(bool isDouble) {
    if (_rewardCollected) return;
    _rewardCollected = true;
    if (isDouble) _currentRewardAmount = Doubled(_currentRewardAmount);
    Currencies::Add(_currentRewardType, _currentRewardAmount);
    Hide();
    if (ScreenUI* page = NavigateButton::CurrentScreen.Get()) page->Show();
}

void PopupLevelWin::FlyIn() {
    TopCurrencyBar* bar = Bar();
    if (!bar) return;
    if (_currentRewardType == CurrencyType::Shard) {
        UIGroup* ui = UIGroup::Find();
        bar->SetBarStateForClaimAnimation(ui->FindScreen("PopupScreenHome"),
                                          ui->FindScreen("PopupScreenCollection"),
                                          _currentRewardType, _currentRewardAmount);
    } else {
        bar->SpawnEffectToGroup(_currentRewardType, _currentRewardAmount);
    }
}

}  // namespace vyr
