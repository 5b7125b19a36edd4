#pragma once

#include <optional>
#include <set>
#include <vector>

#include "config/ProgressRewardConfig.h"
#include "config/TypeFruit.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class Image;
class Label;
class SceneObject;

/// The progress basket: a screen over the game that hands out the reward of the player's
/// basket level, plainly after an interstitial or doubled after a completed rewarded ad: the
/// highest fruit on the board into the hand, or helpers. A level whose reward is `NONE` or
/// missing from the table is skipped to the next real reward; the top fruit on an empty board
/// gives the configured helper instead. It can be closed unclaimed; the reward waits. One claim
/// per showing: the buttons go off at the first
/// press and come back only when no ad was watched. The claim credits at once (and asks for a
/// save), moves the basket to the next level and empties its meter; then a copy of the reward
/// flies into its display and the screen closes. Main thread only.
class PopupProgressRewardBasket : public ScreenUI {
public:
    /// Seconds of the reward effect's steps.
    static constexpr float GROW_TIME = 0.5f;
    static constexpr float JUMP_TIME = 0.5f;
    static constexpr float PULSE_TIME = 0.3f;
    static constexpr float LINGER_TIME = 1.0f;
    /// Levels looked at past a level without a reward before giving up.
    static constexpr int MAX_SKIPPED_LEVELS = 100;

    Button* collectButton = nullptr;
    Button* claimX2Button = nullptr;
    /// Closes the basket unclaimed: the reward keeps waiting.
    Button* btnClose = nullptr;
    Image* effectAura = nullptr;
    /// The reward of the shown basket.
    ProgressRewardConfigData currentRewardData;
    /// One image per fruit type from T1 on, in the fruit display and in its flying copy.
    std::vector<Image*> listImgNextFruit;
    std::vector<Image*> listImgNextFruitGet;
    SceneObject* nextFruitObj = nullptr;
    SceneObject* clearHelper = nullptr;
    SceneObject* updateHelper = nullptr;
    SceneObject* bombHelper = nullptr;
    SceneObject* rainbownHelper = nullptr;
    SceneObject* nextFruitGet = nullptr;
    SceneObject* clearHelperGet = nullptr;
    SceneObject* updateHelperGet = nullptr;
    SceneObject* bombHelperGet = nullptr;
    SceneObject* rainbownHelperGet = nullptr;
    /// "+N" on the flying copy.
    Label* amountGetText = nullptr;
    /// Where the flying copies start (anchored position, canvas units).
    Vec3 defaultPositionObjGet{};
    TypeFruit highestFruit = TypeFruit::T12;

    /// Takes the copies' start from `nextFruitGet` and binds the buttons.
    void Awake() override;
    /// The reward of the basket level (levels without one skipped), both buttons on, the
    /// displays and copies hidden. Nothing is shown when no level has a reward.
    void Show() override;
    /// The basket's reward for the player's level: false (logged) when no level up to
    /// `MAX_SKIPPED_LEVELS` further has one.
    bool LoadProgressRRewardBasket();
    void SetBothButtonClaimInteracable(bool stt);
    void DeactiveAllHelper();
    /// Every flying copy hidden and back at its start.
    void DisableAllGet();
    /// Credits the reward (doubled when asked) and moves the basket on.
    void GetProgressReward(bool doubleReward);
    int GetNumberReward(bool doubleReward) const;
    /// The top fruit into the hand; false when the board has no fruit to copy.
    bool SpawnHighestFruitInMap();
    void SetNextFruitImage(TypeFruit typeFruit);
    void SetNextFruitImageGet(TypeFruit typeFruit);
    /// The plain claim, after an interstitial.
    void OnCollectionButtonClick();
    /// The doubled claim, after a completed rewarded ad; no ad ready: the toast, and the
    /// buttons come back.
    void OnClaimX2ButtonClickS();

    /// Closed without a claim (ignored while a claim is under way).
    void OnCloseClick();
    /// Whether the basket was closed unclaimed since the last call (the flag is cleared).
    bool TakeDeclined();

    /// The reward given by the last claim (the fallback when the top fruit had no board).
    const ProgressRewardConfigData& GivenReward() const { return m_GivenReward; }
    bool IsClaiming() const { return m_Claiming; }

private:
    /// The fruit images show the fruits of the theme in force.
    void LoadFruitPictures();
    void Claim(bool doubleReward);
    void CreditHelper(TypeProgressReward kind, int amount);
    SceneObject* DisplayOf(TypeProgressReward kind) const;
    SceneObject* CopyOf(TypeProgressReward kind) const;
    Routine RewardEffect();

    int m_RewardLevel = 0;
    bool m_Claiming = false;
    bool m_Declined = false;
    ProgressRewardConfigData m_GivenReward;
    std::set<int> m_ReportedLevels;
};

}  // namespace vyr
