#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "config/ItemShopType.h"
#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "ui/AdOffer.h"

namespace vyr {

struct ShopConfig;

/// The rules of the gold shop, a controller of the event bus: prices that grow with each
/// purchase of a kind, a random item of the chosen kind unlocked for gold or for a rewarded ad,
/// selecting an owned item, and gold coming in. An item is always checked to be left before
/// anything is paid; payment, unlock and counter are one saved step. Main thread only.
class ShopController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart {
public:
    static constexpr int BASE_PRICE = 500;
    static constexpr int PRICE_STEP = 100;

    void LocateController() override;
    bool IsActive() override;
    /// A new, loaded or daily game: the selected backdrop and trail on the field.
    /// "SHOP_SELECT_ITEM" (type, index, name), "SHOP_BUY_ITEM" (by ad, type, item count),
    /// "ADD_GOLD" (amount), "ADD_GOLD_WITH_EFFECT" (amount, continuation), "RESET_SHOP_TAB"
    /// (type).
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

    /// Adds gold and asks for a save.
    void AddGold(int gold);
    /// Selects an owned item that is not selected yet and puts it in force.
    void OnSelectItem(ItemShopType type, int index);
    /// Buys a random locked item of `type` among its `totalItem`: by a rewarded ad, or for the
    /// price in gold. Nothing happens when every item is owned, the gold falls short, or an ad
    /// for this shop is still on its way.
    void OnHandleBuyItem(bool isByAds, ItemShopType type, int totalItem);
    /// Unlocks (and selects) a random locked item, counts the purchase, puts it in force and
    /// plays its reveal; the index, or -1 when every item is owned.
    int OnBuyItem(ItemShopType type, int totalItem);
    /// The shop refreshed, the kind's selection put in force on the running game, a save.
    void OnApplyItemShop(ItemShopType type);
    /// Every theme of the shop is owned.
    bool IsUnlockedAllTheme() const;
    /// A random theme not owned yet (none when all are), then `callback`.
    void GetGiftBox(const std::function<void()>& callback);
    bool IsWaitingForAd() const { return m_AdOffer.Waiting(); }

    /// 500 gold plus 100 for each purchase of that kind so far; 500 for any other kind.
    static int GetGoldItem(ItemShopType type);
    /// Indexes (into the shop's list of that kind) of the items the player owns.
    static std::vector<int> UnlockedIndexes(ItemShopType type);
    /// Index of the selected item of the kind, or -1.
    static int SelectedIndex(ItemShopType type);
    /// Some of the first `totalItem` items of the kind are still locked.
    static bool HasLockedItem(ItemShopType type, int totalItem);

private:
    AdOffer m_AdOffer{*this};
};

/// The stock of the running configuration (empty without one).
const ShopConfig& Shop();

}  // namespace vyr
