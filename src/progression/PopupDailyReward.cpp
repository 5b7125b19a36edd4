/*
 * Runs the daily reward calendar from the player record: which day is today's, whether it can be
 * claimed, and what follows a claim. Both claim buttons end in ClaimReward, the doubled one by way
 * of a rewarded ad. ClaimReward credits and saves at once, while RewardAmount and RewardType keep
 * the gain for display only. When the popup has gone, PresentClaim takes that gain, shows it in
 * the reward popup and then lets it fly into its counter. A final claim sets m_FinalClaimed, which
 * holds back the home page's refresh until that presentation is over.
 */
#include "progression/PopupDailyReward.h"

#include <algorithm>
#include <limits>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "gameplay/tracking/PositionEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/Currencies.h"
#include "progression/DailyRewardButton.h"
#include "services/IGameAnalytics.h"
#include "ui/IPopupClaimReward.h"
#include "ui/ITopCurrencyBar.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenAds.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

int32_t Doubled(int32_t amount) {
    // Halving the limit tests for overflow without causing it: 1,073,741,823 still doubles to
    // 2,147,483,646, and one more gives the maximum.
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    return amount > MAX / 2 ? MAX : amount * 2;
}

// Only a visual effect, since ClaimReward has already credited the amount; without a UI group or a
// bar it does nothing.
void FlyIn(CurrencyType type, int32_t amount) {
    UIGroup* ui = UIGroup::Find();
    ITopCurrencyBar* bar =
        ui && ui->topCurrencyBar ? ui->topCurrencyBar->GetComponent<ITopCurrencyBar>() : nullptr;
    if (bar) bar->SpawnEffectToGroup(static_cast<int>(type), amount);
}

PopupScreenHome* Home() {
    return UIGroup::GetScreen<PopupScreenHome>();
}

}  // namespace

void PopupDailyReward::Awake() {
    BasePopup::Awake();
    SetEvent(btnClaim, [this] { OnClaimReward(); });
    SetEvent(btnClaimx2, [this] { OnClaimRewardx2WithAd(); });
    // One listener for good: the stack's own listener on this hook must stay.
    onHideDone.Add([this] { PresentClaim(); });
}

const DailyRewardConfig* PopupDailyReward::Calendar() const {
    return Pool::Has<GameConfig>() ? &Config()->dailyRewardConfig : nullptr;
}

int PopupDailyReward::DayCount() const {
    const DailyRewardConfig* calendar = Calendar();
    if (!calendar) return 0;
    // The smaller count wins, so an index below it is valid in both lists: 7 tiles and 5
    // configured days give 5.
    return static_cast<int>(std::min(dailyRewardButtons.size(), calendar->dailyRewardDatas.size()));
}

void PopupDailyReward::Show() {
    BasePopup::Show();
    RewardAmount = 0;
    m_FinalClaimed = false;
    m_WaitingForAd = false;
    UpdateDailyReward();
}

void PopupDailyReward::UpdateDailyReward() {
    const PlayerSecret* player = PlayerData();
    const int days = DayCount();
    const int next = player ? player->currentDailyReward : 0;
    for (std::size_t i = 0; i < dailyRewardButtons.size(); ++i) {
        DailyRewardButton* tile = dailyRewardButtons[i];
        if (!tile) continue;
        const int day = static_cast<int>(i);
        tile->Owner().SetActive(day < days);
        if (day >= days) continue;
        // The last configured day is the final one, whatever the scene flagged.
        tile->IsFinalReward = day == days - 1;
        // Calendar() is not null here: without a config DayCount is 0 and each tile was skipped
        // above.
        const DailyRewardData& data = Calendar()->dailyRewardDatas[i];
        tile->SetupButton(day < next,
                          CurrencyTypeFromInt(data.rewardType).value_or(CurrencyType::Ticket),
                          data.rewardAmount);
    }
    SetCurrentDailyReward();
}

void PopupDailyReward::SetCurrentDailyReward() {
    const PlayerSecret* player = PlayerData();
    const int days = DayCount();
    CurrentDailyReward = nullptr;
    if (!player || days == 0) {
        UpdateButtonClaimState(false);
        return;
    }
    // The record holds the next day to claim. After claiming index 2 it holds 3, and while the
    // next claim is not yet available the step back shows 2 again.
    int index = player->currentDailyReward;
    // After today's claim "today" stays on the day just claimed.
    if (index != 0 && !player->IsDailyRewardAvailable()) index -= 1;
    // Keeps the lookup in range when the record points past the configured days, for example 9
    // with 7 days gives index 6.
    index = std::clamp(index, 0, days - 1);
    CurrentDailyReward = dailyRewardButtons[static_cast<std::size_t>(index)];
    if (CurrentDailyReward) CurrentDailyReward->SetButtonCurrent();
    UpdateButtonClaimState(CanClaimToday());
}

bool PopupDailyReward::CanClaimToday() const {
    const PlayerSecret* player = PlayerData();
    if (!player || !CurrentDailyReward || CurrentDailyReward->Claimed) return false;
    if (player->dailyRewardCompleted || !player->IsDailyRewardAvailable()) return false;
    const int days = DayCount();
    const int next = player->currentDailyReward;
    // Compares tiles, not just numbers: when the clamp or the step back has put "today" on a tile
    // other than the next unclaimed one, nothing can be claimed.
    return next >= 0 && next < days &&
           dailyRewardButtons[static_cast<std::size_t>(next)] == CurrentDailyReward;
}

void PopupDailyReward::UpdateButtonClaimState(bool canClaim) {
    if (btnClaim) btnClaim->Owner().SetActive(canClaim);
    if (btnClaimx2) btnClaimx2->Owner().SetActive(canClaim);
    if (dailyRewardGuideText) dailyRewardGuideText->Owner().SetActive(!canClaim);
}

void PopupDailyReward::OnClaimReward() {
    // A plain claim while the ad is pending would use up the day, and the ad's answer would then
    // find nothing left to double.
    if (m_WaitingForAd) return;
    ClaimReward(false);
}

void PopupDailyReward::OnClaimRewardx2WithAd() {
    if (m_WaitingForAd || !CanClaimToday()) return;
    m_WaitingForAd = true;
    ScreenAds::Rewarded(
        *this,
        [this] {
            m_WaitingForAd = false;
            if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
                analytics->PushEvent(tracking::SRApostition(tracking::SraPosition::DailyReward));
            }
            // ClaimReward asks CanClaimToday again, because the state may have changed between the
            // press and the end of the ad.
            ClaimReward(true);
        },
        [this] { m_WaitingForAd = false; });
}

void PopupDailyReward::ClaimReward(bool isDouble) {
    if (!CanClaimToday()) return;
    PlayerSecret* player = PlayerData();
    DailyRewardButton* tile = CurrentDailyReward;
    // Read before the record moves on, so that the tracking event below reports the day claimed
    // and not the next one.
    const int day = player->currentDailyReward;
    const int32_t amount = isDouble ? Doubled(tile->RewardAmount) : tile->RewardAmount;
    RewardType = tile->RewardType;
    RewardAmount += amount;
    tile->SetButtonClaimed();
    UpdateButtonClaimState(false);

    // Credit, calendar and day of the claim change together and reach storage in the same
    // save, so no kill can pay a day twice or lose it.
    player->SaveTimeDailyRewardClaimed();
    if (tile->IsFinalReward) {
        // The index stays on the last day, as there is no tile after it; this flag is what makes
        // CanClaimToday refuse from now on.
        player->dailyRewardCompleted = true;
    } else {
        player->currentDailyReward = day + 1;
    }
    Currencies::Add(RewardType, amount);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickBtnDailyReward(day));
    }

    if (tile->IsFinalReward) {
        // Must be set before Hide, which reads it to skip the home refresh, and before
        // PresentClaim, which copies it.
        m_FinalClaimed = true;
        Hide();
    }
}

void PopupDailyReward::Hide() {
    BasePopup::Hide();
    // After the final reward the home page refreshes once its calendar button has shrunk.
    if (m_FinalClaimed) return;
    if (PopupScreenHome* home = Home()) home->UpdateHomeButtonsState();
}

void PopupDailyReward::PresentClaim() {
    if (RewardAmount <= 0) return;
    const CurrencyType type = RewardType;
    const int32_t amount = RewardAmount;
    const bool finished = m_FinalClaimed;
    // Cleared once copied, so that another hide-done call presents nothing a second time.
    RewardAmount = 0;
    // The continuation may run long after this call, so it holds the popup weakly and skips
    // OnHideDone if the popup no longer exists.
    WeakRef<PopupDailyReward> self(this);
    auto afterwards = [self, type, amount, finished] {
        FlyIn(type, amount);
        if (PopupDailyReward* popup = self.Get(); popup && finished) popup->OnHideDone();
    };
    IPopupClaimReward* reward =
        Pool::Has<IPopupClaimReward>() ? Pool::Get<IPopupClaimReward>() : nullptr;
    if (!reward) {
        // Without a reward popup the fly-in and the final home update still happen, only sooner.
        afterwards();
        return;
    }
    reward->SetupReward(static_cast<int>(type), amount, false);
    reward->Show();
    reward->AddOnHideDoneAction(afterwards);
}

void PopupDailyReward::OnHideDone() {
    m_FinalClaimed = false;
    if (PopupScreenHome* home = Home()) home->OnDailyRewardCompleted();
}

}  // namespace vyr
