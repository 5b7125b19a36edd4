/*
 * Slides the currency groups between slots and plays the fly-in of a gain. The layouts all end in
 * `MoveGroupToPos`, which keeps one tween per currency, found again by its id. A claim runs as the
 * routine `ClaimAnimation`, which applies one page's layout, waits for the fly-in and then applies
 * another's. `m_ClaimRoutine` holds that routine's id or 0; page changes and new claims stop it
 * first, so an old claim cannot rearrange the bar later.
 */
#include "progression/TopCurrencyBar.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "framework/Pool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "ui/ScreenTypeName.h"
#include "ui/ScreenUI.h"

namespace vyr {

void TopCurrencyBar::Awake() {
    LocateGroup();
}

void TopCurrencyBar::LocateGroup() {
    Pool::Set<TopCurrencyBar>(this);
    Pool::Set<ITopCurrencyBar>(this);
}

void TopCurrencyBar::OnDestroy() {
    for (CurrencyType type : ALL_CURRENCY_TYPES) TweenManager::KillById(MoveTweenId(type));
}

std::string TopCurrencyBar::MoveTweenId(CurrencyType type) {
    return "move" + std::string(CurrencyTypeName(type));
}

// Compares the exact class name of the object, so a subclass with another name does not count as
// the home page.
bool TopCurrencyBar::IsHomeScreen(const ScreenUI* screen) {
    return screen && ScreenTypeName(typeid(*screen)) == "PopupScreenHome";
}

bool TopCurrencyBar::IsCollectionScreen(const ScreenUI* screen) {
    return screen && ScreenTypeName(typeid(*screen)) == "PopupScreenCollection";
}

// Null entries are skipped, and if two groups share a currency the first one in the list wins.
CurrencyGroup* TopCurrencyBar::GetCurrencyGroup(CurrencyType type) const {
    for (CurrencyGroup* group : currencyGroups) {
        if (group && group->currencyType == type) return group;
    }
    return nullptr;
}

// --- layouts ----------------------------------------------------------------------------------

void TopCurrencyBar::MoveGroupToPos(CurrencyType groupType, int positionIndex) {
    if (animPositions.empty()) return;
    const int last = int(animPositions.size()) - 1;
    // With three slots, index 5 lands in slot 2 and index -1 in slot 0.
    const RectTransform* slot = animPositions[std::size_t(std::clamp(positionIndex, 0, last))];
    if (slot) MoveGroupToPos(groupType, slot->anchoredPosition);
}

void TopCurrencyBar::MoveGroupToPos(CurrencyType groupType, Vec2 anchoredPos) {
    CurrencyGroup* group = GetCurrencyGroup(groupType);
    RectTransform* rect = group ? group->Owner().GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const std::string id = MoveTweenId(groupType);
    // Without this the earlier move would go on writing the same position and the two tweens would
    // fight over it.
    TweenManager::KillById(id);
    // The tween may outlive the group's rect, so its callbacks go through a weak reference: once
    // the rect is gone, reads give zero and writes do nothing.
    WeakRef<RectTransform> ref(rect);
    Tween::To<Vec2>([ref] { return ref ? ref->anchoredPosition : Vec2{}; },
                    [ref](Vec2 v) {
                        if (RectTransform* r = ref.Get()) r->anchoredPosition = v;
                    },
                    anchoredPos, MOVE_TIME,
                    {.ease = EaseType::OutQuad, .id = id, .target = &rect->Owner()});
}

// The target is relative to where the group is now. With the default offset, a group at y 0 heads
// for 300, and a second call after it has arrived heads for 600; only a move to a slot brings it
// back to a fixed place.
void TopCurrencyBar::MoveUp(CurrencyType type) {
    CurrencyGroup* group = GetCurrencyGroup(type);
    const RectTransform* rect = group ? group->Owner().GetComponent<RectTransform>() : nullptr;
    if (rect) MoveGroupToPos(type, rect->anchoredPosition + moveUpOffset);
}

void TopCurrencyBar::SetGroupHomeState() {
    MoveGroupToPos(CurrencyType::Ticket, 0);
    MoveGroupToPos(CurrencyType::Hammer, 1);
    MoveGroupToPos(CurrencyType::Shard, 2);
}

void TopCurrencyBar::SetGroupCollectionState() {
    MoveUp(CurrencyType::Ticket);
    MoveUp(CurrencyType::Hammer);
    MoveGroupToPos(CurrencyType::Shard, 1);
}

void TopCurrencyBar::SetGroupAlbumState() {
    MoveUp(CurrencyType::Ticket);
    MoveGroupToPos(CurrencyType::Hammer, 1);
    MoveGroupToPos(CurrencyType::Shard, 2);
}

void TopCurrencyBar::ApplyLayout(const ScreenUI* screen) {
    if (IsHomeScreen(screen)) {
        SetGroupHomeState();
    } else if (IsCollectionScreen(screen)) {
        SetGroupCollectionState();
    }
}

void TopCurrencyBar::ChangeBarState(ScreenUI* screen) {
    ApplyLayout(screen);
    // Unconditional: even a screen that matches neither layout ends the claim, whose last step
    // could otherwise restore an older page's layout.
    StopClaimAnimation();
}

void TopCurrencyBar::ChangeBarStateAlbum() {
    SetGroupAlbumState();
    StopClaimAnimation();
}

// --- claims -----------------------------------------------------------------------------------

void TopCurrencyBar::SpawnEffectToGroup(CurrencyType type, int amount) {
    CurrencyGroup* group = GetCurrencyGroup(type);
    if (!group) {
        Log::Error("TopCurrencyBar: no currency group for " + std::string(CurrencyTypeName(type)));
        return;
    }
    // The stored count is read at this moment, so the gain must be credited beforehand: with 10
    // stored and 5 just credited, 15 is passed as the final count.
    group->SpawnEffectFromUIWorldPos(Vec3{}, amount, Currencies::Get(type), {}, 0.0f);
}

void TopCurrencyBar::SpawnEffectToGroup(int currencyType, int amount) {
    const std::optional<CurrencyType> type = CurrencyTypeFromInt(currencyType);
    if (!type) {
        Log::Error("TopCurrencyBar: " + std::to_string(currencyType) + " is not a currency type");
        return;
    }
    SpawnEffectToGroup(*type, amount);
}

bool TopCurrencyBar::IsClaimAnimationRunning() const {
    return m_ClaimRoutine != 0 && RoutineScheduler::IsRunning(m_ClaimRoutine);
}

void TopCurrencyBar::StopClaimAnimation() {
    if (m_ClaimRoutine != 0) StopRoutine(m_ClaimRoutine);
    m_ClaimRoutine = 0;
}

void TopCurrencyBar::SetBarStateForClaimAnimation(ScreenUI* currentScreen, ScreenUI* targetScreen,
                                                  CurrencyType currencyType, int amount) {
    // Comes before the visibility check, so that a hidden bar also drops its previous claim.
    StopClaimAnimation();
    if (!Owner().ActiveInHierarchy()) {
        // A hidden bar cannot run the routine; the counter still ends on the stored count.
        SpawnEffectToGroup(currencyType, amount);
        return;
    }
    // `ClaimAnimation` zeroes `m_ClaimRoutine` when it ends. Had it ended inside `StartRoutine`,
    // storing the id unchecked would overwrite that zero with a dead id.
    const RoutineId id =
        StartRoutine(ClaimAnimation(currentScreen, targetScreen, currencyType, amount));
    // A routine that finished within its first step has nothing left to stop.
    m_ClaimRoutine = RoutineScheduler::IsRunning(id) ? id : 0;
}

void TopCurrencyBar::SetBarStateForClaimAnimation(ScreenUI* currentScreen, ScreenUI* targetScreen,
                                                  int currencyType, int amount) {
    const std::optional<CurrencyType> type = CurrencyTypeFromInt(currencyType);
    if (!type) {
        Log::Error("TopCurrencyBar: " + std::to_string(currencyType) + " is not a currency type");
        return;
    }
    SetBarStateForClaimAnimation(currentScreen, targetScreen, *type, amount);
}

// The screens are held weakly because either may be destroyed while the routine waits.
Routine TopCurrencyBar::ClaimAnimation(WeakRef<ScreenUI> currentScreen,
                                       WeakRef<ScreenUI> targetScreen, CurrencyType currencyType,
                                       int amount) {
    ApplyLayout(targetScreen.Get());
    SpawnEffectToGroup(currencyType, amount);
    // The condition captures nothing that needs destroying: the compiler's coroutine frames
    // mishandle awaited temporaries that own resources.
    WaitUntil landed{[this, currencyType] {
        const CurrencyGroup* group = GetCurrencyGroup(currencyType);
        return !group || group->AnimCompleted();
    }};
    co_await std::move(landed);
    co_await WaitSeconds{CLAIM_SETTLE_TIME};
    // If the first screen is gone or inactive by now, the groups stay in the layout they have.
    if (ScreenUI* screen = currentScreen.Get(); screen && screen->Owner().ActiveInHierarchy()) {
        // `ApplyLayout` rather than `ChangeBarState`, which would stop the very routine that is
        // running here.
        ApplyLayout(screen);
    }
    m_ClaimRoutine = 0;
}

}  // namespace vyr
