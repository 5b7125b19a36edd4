/*
 * Presents a set of rewards as items flying out of a chest, then pays the gold among them on one
 * tap. The order is SetupRewardPanel, which stores the data, then ShowingRewardPanel, which resets
 * the items and starts the Reveal routine, then OnClaimReward from the tap button. The canClaim
 * flag links them: it is cleared on showing, set near the end of Reveal and cleared again by the
 * claim.
 */
#include "progression/ClaimBonusRewardPanel.h"
#include "ui/NumberFormatter.h"

#include "framework/Pool.h"
#include "gameplay/ConfettiGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/ClaimRewardPanelItemReward.h"
#include "progression/Currencies.h"
#include "progression/PopupClaimReward.h"
#include "ui/BoneAnimOT.h"
#include "ui/TweenControl.h"

namespace vyr {

namespace {

constexpr float ITEM_SCALE_TIME = 0.3f;
constexpr float ITEM_MOVE_TIME = 0.5f;
constexpr float AURA_TIME = 0.5f;
constexpr float TAP_TEXT_TIME = 0.5f;

}  // namespace

void ClaimBonusRewardPanel::Awake() {
    if (!tapToClaim) return;
    tapToClaim->onClick.RemoveAllListeners();
    // The listener holds the panel weakly, so a click arriving after its destruction does nothing.
    tapToClaim->onClick.AddListener([self = WeakRef<ClaimBonusRewardPanel>(this)] {
        if (self) self->OnClaimReward();
    });
}

void ClaimBonusRewardPanel::SetupRewardPanel(std::vector<Reward> rewards,
                                             std::function<void()> onClose, bool showChest) {
    listDataReward = std::move(rewards);
    actionClose = std::move(onClose);
    showAimChest = showChest;
}

std::string ClaimBonusRewardPanel::GetIDChestByReward() const {
    switch (listDataReward.size()) {
        case 2:
            return "Chest_6";
        case 3:
            return "Chest_7";
        case 4:
            return "Chest_8";
        case 5:
            return "Chest_9";
        default:
            return "Chest_5";
    }
}

void ClaimBonusRewardPanel::ShowingRewardPanel(const std::string& skinChest) {
    Owner().SetActive(true);
    canClaim = false;
    // Every item is cleared first, so kinds from an earlier showing do not reappear in this one.
    for (ClaimRewardPanelItemReward* item : listRewardUI) {
        if (!item) continue;
        item->haveData = false;
        item->Owner().SetActive(false);
    }
    for (const Reward& reward : listDataReward) {
        // The kind's number is the index into listRewardUI, not the reward's place in the list; a
        // kind past the end or with an empty slot gets no item.
        const auto index = std::size_t(reward.typeReward);
        if (index >= listRewardUI.size() || !listRewardUI[index]) continue;
        ClaimRewardPanelItemReward* item = listRewardUI[index];
        if (item->valueReward) {
            item->valueReward->SetText(NumberFormatter::FormatReward(reward.rewardAmount));
        }
        item->haveData = true;
    }
    if (tapToClaim) tapToClaim->Owner().SetActive(false);
    if (Aura) Aura->SetActive(false);
    if (chestAnim) {
        chestAnim->Owner().SetActive(showAimChest);
        if (showAimChest) {
            if (!skinChest.empty()) chestAnim->SetSkin(skinChest);
            chestAnim->SetAnimation(PopupClaimReward::CHEST_ANIMATION, false);
        }
    }
    // A reveal still running from an earlier showing is stopped, or it could make the panel
    // claimable too early.
    if (m_Reveal != 0) StopRoutine(m_Reveal);
    m_Reveal = StartRoutine(Reveal());
}

// Waits for the chest if one is shown, schedules one delayed flight per filled item, then enables
// the tap. The flights run on their own tweens, so the routine does not wait for them to finish.
Routine ClaimBonusRewardPanel::Reveal() {
    if (showAimChest && chestAnim) co_await WaitSeconds{CHEST_OPEN_TIME};
    TweenControl* tweens = TweenControl::GetInstance();
    if (!tweens) co_return;
    const RectTransform* chest = chestAnim ? chestAnim->Rect() : nullptr;
    const Vec2 from = chest ? chest->anchoredPosition : Vec2{};
    int k = 0;
    for (ClaimRewardPanelItemReward* item : listRewardUI) {
        if (!item || !item->haveData) continue;
        WeakRef<ClaimRewardPanelItemReward> ref(item);
        // k counts only filled items, so empty slots leave no gap: the first three start at 0,
        // 0.07 and 0.14 s. Item and tween control are looked up again when the delay ends, as
        // either may be gone by then.
        tweens->DelayCall(Owner().transform, float(k) * ITEM_STAGGER, [ref, from] {
            ClaimRewardPanelItemReward* it = ref.Get();
            TweenControl* t = TweenControl::GetInstance();
            RectTransform* rect = it ? it->Owner().GetComponent<RectTransform>() : nullptr;
            if (!t || !rect) return;
            // Placed at the chest's position (zero without a chest) before both tweens start, so
            // the item leaves from there.
            rect->anchoredPosition = from;
            WeakRef<SceneObject> object(&it->Owner());
            t->ScaleFromZero(
                it->Owner(), ITEM_SCALE_TIME,
                [object] {
                    TweenControl* c = TweenControl::GetInstance();
                    if (c && object) {
                        c->PunchScale(object->transform, Vec3{0.2f, 0.2f, 0.2f}, 0.4f, 1, 0.3f);
                    }
                },
                EaseType::OutBack);
            // Runs alongside the scaling: the item reaches full size after 0.3 s and its resting
            // place after 0.5 s.
            t->MoveRect(*rect, it->targetAnchorPos, ITEM_MOVE_TIME, {}, EaseType::OutQuint);
        });
        ++k;
    }
    if (Aura) tweens->ScaleFromZero(*Aura, AURA_TIME, {}, EaseType::OutBack);
    // Counted from the scheduling, not from the last landing: with five items the last one starts
    // at 0.28 s and lands at about 0.78 s, while the tap opens at 0.5 s.
    co_await WaitSeconds{TAP_DELAY};
    if (tapToClaim) tapToClaim->Owner().SetActive(true);
    canClaim = true;
    if (textTapToClaim)
        tweens->ScaleFromZero(*textTapToClaim, TAP_TEXT_TIME, {}, EaseType::OutBack);
    // Zero means no reveal is running, so the next showing does not try to stop a finished one.
    m_Reveal = 0;
}

void ClaimBonusRewardPanel::OnClaimReward() {
    if (!canClaim) return;
    // Cleared before anything is paid, so a second tap, or a call from within the close action,
    // pays nothing.
    canClaim = false;
    for (const Reward& reward : listDataReward) {
        if (reward.typeReward == BonusDataReward::Gold) Currencies::AddGold(reward.rewardAmount);
    }
    Owner().SetActive(false);
    // Runs once the gold is added and the panel hidden, so the callback meets the new balance.
    if (actionClose) actionClose();
    if (Pool::Has<ConfettiGroup>()) {
        if (ConfettiGroup* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
    }
}

}  // namespace vyr
