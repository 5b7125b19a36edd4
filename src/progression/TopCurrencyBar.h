#pragma once

#include <string>
#include <vector>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "progression/CurrencyType.h"
#include "ui/ITopCurrencyBar.h"

namespace vyr {

class CurrencyGroup;
class RectTransform;
class ScreenUI;

/// The bar of currency counters above the navigation pages. It keeps no amounts of its own:
/// each group reads player data when it refreshes. Per page it arranges its groups in slots:
/// home shows tickets, hammers and shards in slots 0, 1, 2; the collection shows only shards
/// (slot 1), the album only hammers and shards (slots 1, 2); a group that a layout hides
/// leaves the bar upwards by `moveUpOffset` from wherever it is. Every move of a group takes
/// 0.5 s (game time) under the id "move" + the type name, ending its previous move. One claim
/// animation runs at a time. Registered in `Pool` as `TopCurrencyBar` and `ITopCurrencyBar`.
/// Main thread only.
class TopCurrencyBar : public _BaseBehaviour, public ITopCurrencyBar, public IGroup {
public:
    static constexpr float MOVE_TIME = 0.5f;
    /// Pause after a claim fly-in before the bar returns to the page's layout, seconds.
    static constexpr float CLAIM_SETTLE_TIME = 0.25f;

    std::vector<CurrencyGroup*> currencyGroups;
    /// The slots a group can occupy (their anchored positions), slot 0 first.
    std::vector<RectTransform*> animPositions;
    /// How far (canvas units) a hidden group moves away from where it is.
    Vec2 moveUpOffset{0.0f, 300.0f};

    /// Registers the bar (also done when the bus locates the groups).
    void Awake() override;
    void LocateGroup() override;
    void OnDestroy() override;

    /// The home layout for the home page, the collection layout for the collection page; any
    /// other screen moves nothing. Then stops a running claim animation.
    void ChangeBarState(ScreenUI* screen) override;
    /// The album layout; stops a running claim animation.
    void ChangeBarStateAlbum() override;
    /// For a gain of a currency the current layout hides: the layout of `targetScreen`, the
    /// fly-in of `amount`, a wait until it has landed plus 0.25 s, then the layout of
    /// `currentScreen` again if that screen is still active. Replaces a running one.
    void SetBarStateForClaimAnimation(ScreenUI* currentScreen, ScreenUI* targetScreen,
                                      CurrencyType currencyType, int amount);
    /// The same with the currency's number; any other number logs an error and does nothing.
    void SetBarStateForClaimAnimation(ScreenUI* currentScreen, ScreenUI* targetScreen,
                                      int currencyType, int amount) override;
    /// Moves a group to slot `positionIndex` (clamped to the slots) / to an anchored position.
    void MoveGroupToPos(CurrencyType groupType, int positionIndex);
    void MoveGroupToPos(CurrencyType groupType, Vec2 anchoredPos);
    void SetGroupHomeState();
    void SetGroupCollectionState();
    void SetGroupAlbumState();
    /// The group of that currency, or null.
    CurrencyGroup* GetCurrencyGroup(CurrencyType type) const;
    /// `amount` flies from the world origin into the group's counter, which then shows the
    /// stored count. A type without a group logs an error and does nothing.
    void SpawnEffectToGroup(CurrencyType type, int amount);
    /// The same with the currency's number (0 tickets, 1 hammers, 2 shards); any other number
    /// logs an error and does nothing.
    void SpawnEffectToGroup(int currencyType, int amount) override;

    /// A claim animation is running.
    bool IsClaimAnimationRunning() const;
    /// "move" + the type name.
    static std::string MoveTweenId(CurrencyType type);
    /// Whether `screen` is the home page / the collection page (by class name, so pages of
    /// higher layers are recognised without their headers).
    static bool IsHomeScreen(const ScreenUI* screen);
    static bool IsCollectionScreen(const ScreenUI* screen);

private:
    void StopClaimAnimation();
    /// The layout of a page, without touching the claim animation.
    void ApplyLayout(const ScreenUI* screen);
    void MoveUp(CurrencyType type);
    Routine ClaimAnimation(WeakRef<ScreenUI> currentScreen, WeakRef<ScreenUI> targetScreen,
                           CurrencyType currencyType, int amount);

    RoutineId m_ClaimRoutine = 0;
};

}  // namespace vyr
