#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "progression/PositionGroupsRewardDataPanel.h"
#include "progression/Reward.h"

namespace vyr {

class BoneAnimOT;
class Button;
class ClaimRewardPanelItemReward;
class SceneObject;

/// A panel that reveals a set of bonus rewards (one item per reward kind) out of a chest and
/// pays the gold among them when the player taps to claim, once. No flow of the game opens it
/// yet. Main thread only.
class ClaimBonusRewardPanel : public _BaseBehaviour {
public:
    /// Seconds of the reveal (game time).
    static constexpr float CHEST_OPEN_TIME = 2.0f;
    static constexpr float ITEM_STAGGER = 0.07f;
    static constexpr float TAP_DELAY = 0.5f;

    /// Items by reward kind (`BonusDataReward` number).
    std::vector<ClaimRewardPanelItemReward*> listRewardUI;
    BoneAnimOT* chestAnim = nullptr;
    Button* tapToClaim = nullptr;
    SceneObject* textTapToClaim = nullptr;
    SceneObject* Aura = nullptr;
    std::vector<Reward> listDataReward;
    std::function<void()> actionClose;
    bool canClaim = false;
    bool showAimChest = false;
    PositionGroupsRewardDataPanel groupsOne;
    PositionGroupsRewardDataPanel groupsTwo;
    PositionGroupsRewardDataPanel groupsThree;
    PositionGroupsRewardDataPanel groupsFour;

    /// Binds the tap button to `OnClaimReward`.
    void Awake() override;
    /// Stores what the next showing presents.
    void SetupRewardPanel(std::vector<Reward> rewards, std::function<void()> onClose,
                          bool showChest);
    /// Shows the panel and reveals the rewards (from the chest dressed in `skinChest` when
    /// the chest is shown); claiming is possible once the tap text appears.
    void ShowingRewardPanel(const std::string& skinChest);
    /// Only when claimable: pays the gold rewards (other kinds pay nothing), hides the panel,
    /// runs the close action and stops the confetti.
    void OnClaimReward();
    /// The chest skin for the number of rewards: 2 to 5 give "Chest_6" to "Chest_9", any
    /// other count "Chest_5".
    std::string GetIDChestByReward() const;

private:
    Routine Reveal();
    RoutineId m_Reveal = 0;
};

}  // namespace vyr
