#pragma once

#include <cstdint>

#include "gameplay/screens/IPopupLevelWin.h"
#include "platform/render/Sprite.h"
#include "progression/CurrencyType.h"
#include "ui/BasePopup.h"

namespace vyr {

class Button;
class Image;
class Label;

/// The daily challenge's reward: one currency amount, claimed once, either plainly (after an
/// interstitial) or doubled (after a completed rewarded ad). The claim credits the player,
/// hides the popup and shows the navigation page that was current before the game; once the
/// popup has gone the gain flies into the top currency bar. A reward the challenge credited on
/// completion (`ShowDailyChallengeReward`) is not credited again: the doubled claim adds the
/// second half only. Registered under `IPopupLevelWin`. Main thread only.
class PopupLevelWin : public BasePopup, public IPopupLevelWin {
public:
    Sprite rewardTicketSprite;
    Sprite rewardHammerSprite;
    Sprite rewardShardSprite;
    Button* claimButton = nullptr;
    Button* claimx2Button = nullptr;
    Image* rewardIcon = nullptr;
    Label* rewardAmountText = nullptr;

    /// Binds both buttons, and replaces the hide-done listeners by the fly-in.
    void Awake() override;

    void LocateScreen() override;
    /// A new reward to claim: its icon and "x" + the amount.
    void SetupReward(CurrencyType rewardType, int32_t rewardAmount);
    /// IPopupLevelWin: credits the reward now, sets it up and shows the popup.
    void ShowDailyChallengeReward(int rewardType, int rewardAmount) override;
    /// The ticket, hammer or shard picture; any other type keeps the icon.
    void UpdateRewardIcon();
    void UpdateRewardAmountText();
    /// Credits the reward once (doubled when asked), hides the popup and shows the page the
    /// game was started from.
    void ClaimReward(bool isDouble);
    /// The plain claim, after an interstitial; ignored once claimed or while an ad is pending.
    void OnClaimReward();
    /// The doubled claim, after a completed rewarded ad; ignored once claimed or while an ad
    /// is pending. No ad ready: the toast, and the popup stays.
    void OnClaimx2Reward();

    CurrencyType CurrentRewardType() const { return _currentRewardType; }
    int32_t CurrentRewardAmount() const { return _currentRewardAmount; }
    bool RewardCollected() const { return _rewardCollected; }

private:
    void FlyIn();

    CurrencyType _currentRewardType = CurrencyType::Ticket;
    int32_t _currentRewardAmount = 0;
    bool _rewardCollected = false;
    bool m_WaitingForAd = false;
    /// The amount is in the player's record already.
    bool m_Credited = false;
};

}  // namespace vyr
