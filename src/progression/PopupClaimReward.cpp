/*
 * Presents one reward from set-up to closing. The SetupReward overloads reduce their input to a
 * RewardType and meet in one that fills the item. Show resets the popup and waits for onShowDone,
 * which starts ShowRoutine. That routine runs the plain or the chest reveal, waits until the
 * reveal clears _isShowingRewardAnim, and then brings in the tap text and the button. The button's
 * interactable state decides whether a tap may call Hide, and the queued actions run when
 * onHideDone is raised.
 */
#include "progression/PopupClaimReward.h"

#include <utility>

#include "framework/Pool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/RewardItem.h"
#include "ui/BoneAnimOT.h"
#include "ui/TweenControl.h"

namespace vyr {

namespace {

constexpr const char* NO_VALID_REWARD = "No valid theme reward found!";
constexpr float PUNCH = 0.2f;
constexpr float PUNCH_TIME = 0.4f;
constexpr int PUNCH_VIBRATO = 1;
constexpr float PUNCH_ELASTICITY = 0.3f;

RectTransform* RectOf(Component* component) {
    return component ? component->Owner().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void PopupClaimReward::Awake() {
    BasePopup::Awake();
    SetEvent(tapToClaimButton, [this] { OnTapToClaim(); });
    // The resting place is read here, before a chest reveal moves the item; read during a flight
    // it would be some point on the way.
    if (const RectTransform* rect = RectOf(rewardItem)) m_ItemRestPosition = rect->anchoredPosition;
}

void PopupClaimReward::LocateScreen() {
    BasePopup::LocateScreen();
    // Stored under the interface type, so code that asks the pool for IPopupClaimReward need not
    // know this class.
    Pool::Set<IPopupClaimReward>(this);
}

void PopupClaimReward::OnDestroy() {
    BasePopup::OnDestroy();
    // The routine's wait condition uses this object directly, so the routine must not go on after
    // the popup is destroyed.
    if (m_ShowRoutine != 0) StopRoutine(m_ShowRoutine);
    m_ShowRoutine = 0;
}

// --- set-up -----------------------------------------------------------------------------------

const Sprite& PopupClaimReward::SpriteOf(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::ThemeAnimal:
            return themeAnimalSprite;
        case RewardType::ThemeCake:
            return themeCakeSprite;
        case RewardType::ThemePlanet:
            return themePlanetSprite;
        case RewardType::ThemeToy:
            return themeToySprite;
        case RewardType::Hammer:
            // Hammer and shard fall back to the ticket picture when their own sprite is not valid;
            // theme sprites are returned unchecked.
            return hammerSprite.IsValid() ? hammerSprite : ticketSprite;
        case RewardType::Shard:
            return shardSprite.IsValid() ? shardSprite : ticketSprite;
        default:
            return ticketSprite;
    }
}

void PopupClaimReward::SetupReward(RewardType rewardType, int rewardAmount, bool isChestAnim) {
    m_RewardType = rewardType;
    m_RewardAmount = rewardAmount;
    // ShowRoutine reads this flag when it starts, so a set-up made after the show animation has
    // ended no longer changes which reveal plays.
    _isUseChestAnim = isChestAnim;
    if (rewardItem) rewardItem->SetupReward(SpriteOf(rewardType), rewardAmount);
}

void PopupClaimReward::SetupReward(CurrencyType currencyType, int rewardAmount, bool isChestAnim) {
    if (currencyType != CurrencyType::Ticket) {
        Log::Error(NO_VALID_REWARD);
        return;
    }
    SetupReward(RewardType::Ticket, rewardAmount, isChestAnim);
}

void PopupClaimReward::SetupReward(ThemeType themeType, int rewardAmount, bool isChestAnim) {
    const std::optional<RewardType> reward = RewardTypeFromTheme(themeType);
    if (!reward) {
        Log::Error(NO_VALID_REWARD);
        return;
    }
    SetupReward(*reward, rewardAmount, isChestAnim);
}

void PopupClaimReward::SetupReward(int rewardType, int rewardAmount, bool isChestAnim) {
    const std::optional<RewardType> reward = RewardTypeFromInt(rewardType);
    // An unknown number is refused before a field is written, so the popup keeps the reward of the
    // last valid set-up.
    if (!reward) {
        Log::Error(NO_VALID_REWARD);
        return;
    }
    SetupReward(*reward, rewardAmount, isChestAnim);
}

// --- showing and the reveal -------------------------------------------------------------------

void PopupClaimReward::KillRevealTweens() {
    TweenControl* tweens = TweenControl::GetInstance();
    if (!tweens) return;
    // A reveal still running from an earlier showing could otherwise end during the new one and
    // clear _isShowingRewardAnim too soon.
    if (rewardItem) tweens->KillAllTweenTrans(rewardItem->Owner().transform);
    if (tapToClaimText) tweens->KillAllTweenTrans(tapToClaimText->Owner().transform);
}

void PopupClaimReward::Show() {
    // The old routine is stopped before the reset, so it cannot go on to reveal the item or enable
    // the button in the new showing.
    if (m_ShowRoutine != 0) StopRoutine(m_ShowRoutine);
    m_ShowRoutine = 0;
    _isShowingRewardAnim = false;
    KillRevealTweens();
    if (tapToClaimButton) tapToClaimButton->SetInteractable(false);
    if (rewardItem) rewardItem->Owner().SetActive(false);
    if (tapToClaimText) tapToClaimText->Owner().SetActive(false);
    if (chestAnim) chestAnim->Owner().SetActive(false);
    // Installed before the panel shows, so a popup without animation (whose show is done at
    // once) still reveals its reward.
    if (m_ShowDoneListener != 0) onShowDone.Remove(m_ShowDoneListener);
    // The id is kept so that the next Show can remove this listener; otherwise a popup shown twice
    // would answer one event with two reveals.
    m_ShowDoneListener = onShowDone.Add([self = WeakRef<PopupClaimReward>(this)] {
        PopupClaimReward* popup = self.Get();
        // The event can arrive after the popup has been switched off, and then no reveal is
        // started.
        if (!popup || !popup->Owner().ActiveInHierarchy()) return;
        if (popup->m_ShowRoutine != 0) popup->StopRoutine(popup->m_ShowRoutine);
        popup->m_ShowRoutine = popup->StartRoutine(popup->ShowRoutine());
    });
    BasePopup::Show();
}

void PopupClaimReward::Hide() {
    // Stopping here keeps a pending chest wait from starting its reveal on a popup that is
    // closing.
    if (m_ShowRoutine != 0) StopRoutine(m_ShowRoutine);
    m_ShowRoutine = 0;
    if (tapToClaimButton) tapToClaimButton->SetInteractable(false);
    BasePopup::Hide();
    if (chestAnim) chestAnim->Owner().SetActive(false);
}

void PopupClaimReward::PlainReveal() {
    TweenControl* tweens = TweenControl::GetInstance();
    if (!rewardItem || !tweens) {
        // With nothing to animate the flag is cleared at once; left true, it would keep
        // ShowRoutine waiting without end.
        _isShowingRewardAnim = false;
        return;
    }
    tweens->ScaleFromZero(
        rewardItem->Owner(), REVEAL_SCALE_TIME,
        [self = WeakRef<PopupClaimReward>(this)] {
            if (self) self->_isShowingRewardAnim = false;
        },
        EaseType::OutBack);
}

void PopupClaimReward::ChestReveal() {
    TweenControl* tweens = TweenControl::GetInstance();
    RectTransform* item = RectOf(rewardItem);
    if (!item || !tweens) {
        _isShowingRewardAnim = false;
        return;
    }
    if (const RectTransform* chest = chestAnim ? chestAnim->Rect() : nullptr) {
        // The item starts at the chest and flies back to its resting place below. Without a chest
        // rectangle it starts from where it stands.
        item->anchoredPosition = chest->anchoredPosition;
    }
    WeakRef<PopupClaimReward> self(this);
    SceneObject& object = rewardItem->Owner();
    WeakRef<SceneObject> itemObject(&object);
    tweens->ScaleFromZero(
        object, REVEAL_SCALE_TIME,
        [itemObject] {
            // This runs after the scaling, so the tween control is fetched again and the item is
            // checked again instead of relying on the earlier pointers.
            TweenControl* t = TweenControl::GetInstance();
            if (t && itemObject) {
                t->PunchScale(itemObject->transform, Vec3{PUNCH, PUNCH, PUNCH}, PUNCH_TIME,
                              PUNCH_VIBRATO, PUNCH_ELASTICITY);
            }
        },
        EaseType::OutBack);
    // The move runs alongside the scaling, and only its end releases ShowRoutine; the scaling and
    // the punch that follows it do not hold the routine back.
    tweens->MoveRect(
        *item, m_ItemRestPosition, ITEM_RETURN_TIME,
        [self] {
            if (self) self->_isShowingRewardAnim = false;
        },
        EaseType::OutQuint);
}

Routine PopupClaimReward::ShowRoutine() {
    // Set before the reveal is called, because a reveal that cannot animate clears it at once. Set
    // afterwards, it would undo that and the wait would not end.
    _isShowingRewardAnim = true;
    if (_isUseChestAnim && chestAnim) {
        chestAnim->Owner().SetActive(true);
        chestAnim->SetAnimation(CHEST_ANIMATION, false);
        // The item comes out after a fixed time, not on a signal from the chest, so a chest
        // animation of another length needs this constant changed with it.
        co_await WaitSeconds{CHEST_OPEN_TIME};
        ChestReveal();
    } else {
        PlainReveal();
    }
    WaitUntil revealed{[this] { return !_isShowingRewardAnim; }};
    co_await std::move(revealed);
    WeakRef<Button> button(tapToClaimButton);
    auto enableTap = [button] {
        if (Button* b = button.Get()) b->SetInteractable(true);
    };
    TweenControl* tweens = TweenControl::GetInstance();
    if (tapToClaimText && tweens) {
        // The button becomes usable when the text has finished growing. Without a text or a tween
        // control it is enabled directly, so the popup can still be closed.
        tweens->ScaleFromZero(tapToClaimText->Owner(), REVEAL_SCALE_TIME, enableTap,
                              EaseType::OutBack);
    } else {
        enableTap();
    }
    // Clearing the id tells Show, Hide and OnDestroy that there is no routine left to stop.
    m_ShowRoutine = 0;
}

// --- claiming ---------------------------------------------------------------------------------

void PopupClaimReward::OnTapToClaim() {
    // One close per showing, and none before the reveal has finished.
    if (!IsShow() || !tapToClaimButton || !tapToClaimButton->Interactable()) return;
    // Hide disables the button straight away, so a second tap during the hide animation fails the
    // check above.
    Hide();
}

void PopupClaimReward::AddOnHideDoneAction(std::function<void()> onComplete) {
    // Calling an empty std::function throws, so empty ones are kept out of the list.
    if (!onComplete) return;
    m_HideDoneActions.push_back(std::move(onComplete));
    // One listener serves the whole list and stays installed. Actions run in the order they were
    // added, at the end of the next hide.
    if (m_HideDoneListener == 0) {
        m_HideDoneListener = onHideDone.Add([self = WeakRef<PopupClaimReward>(this)] {
            if (PopupClaimReward* popup = self.Get()) popup->RunHideDoneActions();
        });
    }
}

void PopupClaimReward::RunHideDoneActions() {
    // Taken first: each action runs once, and one that sets up the next reward adds afresh.
    std::vector<std::function<void()>> actions = std::move(m_HideDoneActions);
    // A moved-from vector is valid but its content is not specified, so it is cleared to make sure
    // that no action runs again.
    m_HideDoneActions.clear();
    for (const std::function<void()>& action : actions) action();
}

}  // namespace vyr
