#pragma once

namespace vyr {

/// What the completed daily challenge asks of the level-win popup (progression layer). The
/// popup registers itself under this interface when it is located. Main thread only.
class IPopupLevelWin {
public:
    virtual ~IPopupLevelWin() = default;
    /// Credits the day's reward (currency `rewardType`, 0 ticket, 1 hammer, 2 shard) to the
    /// player at once, so that it is stored with the completion the caller records in the same
    /// save, and shows it; the popup's doubled claim adds the second half later.
    virtual void ShowDailyChallengeReward(int rewardType, int rewardAmount) = 0;
};

}  // namespace vyr
