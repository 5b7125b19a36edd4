/*
 * Presents one currency reward and lets it be claimed once, plainly after an interstitial or
 * doubled after a rewarded ad. SetupReward resets the state for a new reward, and
 * ShowDailyChallengeReward also credits it before the popup opens. Both buttons lead to
 * ClaimReward, which adds whatever is not yet in the record, hides the popup and shows the current
 * navigation page again. The fly-in runs from the hide-done hook and uses the amount that
 * ClaimReward left behind.
 */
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
    // Stops at the int32 maximum instead of overflowing: 50 gives 100, while 1,500,000,000 gives
    // 2,147,483,647.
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

void PopupLevelWin::LocateScreen() {
    BasePopup::LocateScreen();
    Pool::Set<IPopupLevelWin>(this);
}

void PopupLevelWin::ShowDailyChallengeReward(int rewardType, int rewardAmount) {
    // The caller passes a plain number; one outside 0 to 2 is treated as Ticket and not cast to an
    // unknown currency.
    const auto type = rewardType >= 0 && rewardType <= 2 ? static_cast<CurrencyType>(rewardType)
                                                         : CurrencyType::Ticket;
    SetupReward(type, rewardAmount);
    Currencies::Add(type, rewardAmount);
    // Has to follow SetupReward, which clears the flag; set earlier, it would be lost and the
    // claim would pay the base amount again.
    m_Credited = true;
    Show();
}

void PopupLevelWin::SetupReward(CurrencyType rewardType, int32_t rewardAmount) {
    m_Credited = false;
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
    // One flag serves both buttons, so a press on either is ignored while the other's ad is
    // pending.
    if (_rewardCollected || m_WaitingForAd) return;
    m_WaitingForAd = true;
    ScreenAds::Interstitial(*this, [this] {
        m_WaitingForAd = false;
        if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
            analytics->PushEvent(tracking::SFApostition::DailyChallengeWinReward());
        }
        // The plain claim hangs on the interstitial's callback, so the popup stays open until that
        // callback runs.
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
    // Set before crediting and hiding, so a second call stops at the check above.
    _rewardCollected = true;
    const int32_t base = _currentRewardAmount;
    // The stored amount is raised too, so that the fly-in shows the full doubled gain and not just
    // the part credited here.
    if (isDouble) _currentRewardAmount = Doubled(_currentRewardAmount);
    // A reward credited with the completion gets only what the doubling adds.
    const int32_t credit = m_Credited ? _currentRewardAmount - base : _currentRewardAmount;
    if (credit > 0) Currencies::Add(_currentRewardType, credit);
    Hide();
    if (ScreenUI* page = NavigateButton::CurrentScreen.Get()) page->Show();
}

void PopupLevelWin::FlyIn() {
    TopCurrencyBar* bar = Bar();
    if (!bar) return;
    if (_currentRewardType == CurrencyType::Shard) {
        UIGroup* ui = UIGroup::Find();
        // Shards take a separate path that hands the bar the home and collection screens; the
        // other currencies fly straight to their group. A bar can only come from an existing
        // UIGroup, so ui is used without a check of its own.
        bar->SetBarStateForClaimAnimation(ui->FindScreen("PopupScreenHome"),
                                          ui->FindScreen("PopupScreenCollection"),
                                          _currentRewardType, _currentRewardAmount);
    } else {
        bar->SpawnEffectToGroup(_currentRewardType, _currentRewardAmount);
    }
}

}  // namespace vyr
