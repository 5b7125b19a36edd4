#pragma once

#include <cstdint>
#include <vector>

#include "progression/CurrencyType.h"
#include "ui/BasePopup.h"

namespace vyr {

class Button;
class DailyRewardButton;
class Label;
struct DailyRewardConfig;

/// The daily reward calendar, opened from the home page. One day can be claimed per local
/// calendar day, in order, plainly or doubled after a rewarded ad; a claim credits the day's
/// currency, moves the calendar on and stores the day of the claim in one step and asks for a
/// save. Days missed are not lost: the next unclaimed day waits. The last configured day is the
/// final reward: claiming it closes the popup and finishes the calendar for good. When the
/// popup has gone, what was claimed is presented in the reward popup and flies into its
/// counter. Main thread only.
class PopupDailyReward : public BasePopup {
public:
    Button* btnClaim = nullptr;
    Button* btnClaimx2 = nullptr;
    /// Shown instead of the claim buttons while nothing can be claimed.
    Label* dailyRewardGuideText = nullptr;
    /// The tiles in day order; tiles past the configured days are hidden.
    std::vector<DailyRewardButton*> dailyRewardButtons;
    /// Today's tile (the one claimed last while today's claim is done).
    DailyRewardButton* CurrentDailyReward = nullptr;
    CurrencyType RewardType = CurrencyType::Ticket;
    /// What was claimed during this showing.
    int32_t RewardAmount = 0;

    /// Binds the close and the two claim buttons.
    void Awake() override;
    /// The calendar from the player record; nothing claimed yet in this showing.
    void Show() override;
    /// Closes and refreshes the home badges; something claimed is presented once the popup
    /// has gone.
    void Hide() override;

    /// Every configured day's tile from the player record, then today's.
    void UpdateDailyReward();
    /// Today's tile: the next day to claim, or the day claimed last while today's claim is
    /// done.
    void SetCurrentDailyReward();
    /// The claim buttons when `canClaim`, the guide text otherwise.
    void UpdateButtonClaimState(bool canClaim);
    /// Claims today's tile (doubled when asked): ignored when it is not claimable.
    void ClaimReward(bool isDouble);
    /// The plain claim.
    void OnClaimReward();
    /// The doubled claim after a completed rewarded ad; no ad ready: the toast and nothing
    /// else. Ignored while an ad is pending.
    void OnClaimRewardx2WithAd();
    /// After the final reward's popup has gone: the home page's calendar button goes.
    void OnHideDone();

    /// Days shown: the configured days that have a tile.
    int DayCount() const;
    /// Today's tile can be claimed now.
    bool CanClaimToday() const;
    bool WaitingForAd() const { return m_WaitingForAd; }

private:
    const DailyRewardConfig* Calendar() const;
    void PresentClaim();
    void FinishCalendar();

    bool m_WaitingForAd = false;
    bool m_FinalClaimed = false;
};

}  // namespace vyr
