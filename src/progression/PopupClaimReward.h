#pragma once

#include <functional>
#include <vector>

#include "config/ThemeType.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "progression/CurrencyType.h"
#include "progression/RewardType.h"
#include "ui/BasePopup.h"
#include "ui/IPopupClaimReward.h"

namespace vyr {

class BoneAnimOT;
class Button;
class Label;
class RewardItem;

/// The popup that presents one reward before the caller credits it (or after, as the caller
/// chooses): once its panel has scaled in, the reward is revealed (scaled up, or dropped out
/// of a chest that plays its animation "animation"), then "tap to claim" appears and only then
/// does the tap button close the popup. The caller's continuations (`AddOnHideDoneAction`) run
/// when the popup has gone, each exactly once. Registered in `Pool` as `PopupClaimReward` and
/// `IPopupClaimReward`. Main thread only.
class PopupClaimReward : public BasePopup, public IPopupClaimReward {
public:
    static constexpr const char* CHEST_ANIMATION = "animation";
    /// Seconds of the reveal steps (game time).
    static constexpr float REVEAL_SCALE_TIME = 0.3f;
    static constexpr float CHEST_OPEN_TIME = 2.0f;
    static constexpr float ITEM_RETURN_TIME = 0.5f;

    Sprite ticketSprite;
    Sprite themeAnimalSprite;
    Sprite themeCakeSprite;
    Sprite themePlanetSprite;
    Sprite themeToySprite;
    /// Pictures of hammer and shard rewards; a reward of a currency without its own picture
    /// shows the ticket picture.
    Sprite hammerSprite;
    Sprite shardSprite;
    RewardItem* rewardItem = nullptr;
    Button* tapToClaimButton = nullptr;
    Label* tapToClaimText = nullptr;
    BoneAnimOT* chestAnim = nullptr;

    /// Binds the close button and the tap button; remembers where the reward item rests.
    void Awake() override;
    /// Also registers under `IPopupClaimReward`.
    void LocateScreen() override;
    void OnDestroy() override;

    /// By currency: only tickets are accepted; any other logs "No valid theme reward found!"
    /// and keeps the previous content.
    void SetupReward(CurrencyType currencyType, int rewardAmount, bool isChestAnim);
    /// By theme type: PLANET, CAKE, ANIMAL, TOY; any other logs "No valid theme reward found!"
    /// and keeps the previous content.
    void SetupReward(ThemeType themeType, int rewardAmount, bool isChestAnim);
    /// The item shows the theme family's picture for a theme reward, the currency's picture
    /// for a currency (the ticket picture when it has none), with "x" + the amount when the
    /// amount is above 0.
    void SetupReward(RewardType rewardType, int rewardAmount, bool isChestAnim);
    /// `RewardType` by number; an unknown number logs "No valid theme reward found!".
    void SetupReward(int rewardType, int rewardAmount, bool isChestAnim) override;

    /// BasePopup::Show with the tap button inert and the item and tap text hidden; the reveal
    /// starts when the panel has scaled in.
    void Show() override;
    /// BasePopup::Hide and the chest hidden.
    void Hide() override;
    /// `onComplete` runs once when the popup has finished hiding (the stack still hands the
    /// front back to the screen below).
    void AddOnHideDoneAction(std::function<void()> onComplete) override;
    /// The tap button's action: closes the popup, once per showing, after the reveal.
    void OnTapToClaim();

    /// What is set up.
    RewardType CurrentRewardType() const { return m_RewardType; }
    int CurrentRewardAmount() const { return m_RewardAmount; }
    bool IsShowingRewardAnim() const { return _isShowingRewardAnim; }
    bool IsUseChestAnim() const { return _isUseChestAnim; }

private:
    Routine ShowRoutine();
    void PlainReveal();
    void ChestReveal();
    void RunHideDoneActions();
    const Sprite& SpriteOf(RewardType rewardType) const;
    void KillRevealTweens();

    RoutineId m_ShowRoutine = 0;
    bool _isShowingRewardAnim = false;
    bool _isUseChestAnim = false;
    RewardType m_RewardType = RewardType::Ticket;
    int m_RewardAmount = 0;
    Vec2 m_ItemRestPosition{};
    std::vector<std::function<void()>> m_HideDoneActions;
    int m_HideDoneListener = 0;
    int m_ShowDoneListener = 0;
};

}  // namespace vyr
