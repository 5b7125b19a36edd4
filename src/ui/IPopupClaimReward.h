#pragma once

#include <functional>

namespace vyr {

/// The reward popup as the interface layer drives it: set up one reward, show it, and run a
/// continuation once it has gone. Implemented by the popup of the progression layer, which
/// registers itself in `Pool` under this interface when it locates itself; screens of this
/// layer reach it only through this.
class IPopupClaimReward {
public:
    virtual ~IPopupClaimReward() = default;
    /// Presents `rewardAmount` of the reward `rewardType` (a `RewardType` number: 0 tickets,
    /// 1 hammers, 2 shards, 3 to 6 the theme families), revealed from a chest when
    /// `isChestAnim`. The popup only presents: the caller credits the reward.
    virtual void SetupReward(int rewardType, int rewardAmount, bool isChestAnim) = 0;
    /// Shows the popup (the reveal plays once its panel has scaled in).
    virtual void Show() = 0;
    /// Runs `onComplete` once, when the popup has finished hiding. Actions added for one
    /// showing all run, each exactly once.
    virtual void AddOnHideDoneAction(std::function<void()> onComplete) = 0;
};

}  // namespace vyr
