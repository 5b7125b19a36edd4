/*
 * Answers the shop's events: it unpacks their loosely typed slots, checks stock and price, and
 * changes the player record. A purchase runs from OnHandleBuyItem, which takes the gold or goes
 * through an ad, to OnBuyItem, which picks and unlocks an item, and on to OnApplyItemShop, which
 * updates the game, raises the save event and refreshes the screen. Stock comes from GameConfig
 * and ownership from PlayerSecret, both looked up in Pool at each use, so ownership is worked out
 * afresh and not cached here.
 */
#include "progression/ShopController.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/MathHelper.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "progression/ScreenShop.h"
#include "progression/ShopLook.h"
#include "progression/ThemeReskin.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

template <class T>
T Slot(const std::any& slot, T fallback) {
    const T* value = EventParam::As<T>(slot);
    return value ? *value : fallback;
}

// Takes the enum itself or its number from 0 to 2; a number such as 3, or a slot of another type,
// gives nullopt, and the event is then ignored.
std::optional<ItemShopType> TypeOf(const std::any& slot) {
    if (const auto* type = EventParam::As<ItemShopType>(slot)) return *type;
    if (const auto* number = EventParam::As<int>(slot)) {
        if (*number >= 0 && *number <= 2) return static_cast<ItemShopType>(*number);
    }
    return std::nullopt;
}

// The shop addresses themes by list position, the player record by idItem; this maps the first to
// the second. A position outside the list gives -1, but an entry inside it must not be null.
int ThemeId(int index) {
    const auto& themes = Shop().listThemeConfigs;
    if (index < 0 || index >= static_cast<int>(themes.size())) return -1;
    return themes[static_cast<std::size_t>(index)]->idItem;
}

bool OwnsTheme(const PlayerSecret& player, int id) {
    if (player.CheckThemeUnlocked(id)) return true;
    // A theme owned from the start counts even before the collection has listed it.
    if (!Pool::Has<GameConfig>()) return false;
    for (const auto& entry :
         Pool::Get<GameConfig>()->themeCollectionConfig.themeCollectionItemDatas) {
        if (entry.IsDefault && entry.themeConfig && entry.themeConfig->idItem == id) return true;
    }
    return false;
}

bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

ScreenShop* Screen() {
    return UIGroup::GetScreen<ScreenShop>();
}

}  // namespace

const ShopConfig& Shop() {
    static const ShopConfig none;
    return Pool::Has<GameConfig>() ? Pool::Get<GameConfig>()->shopConfig : none;
}

void ShopController::LocateController() {
    Controllers::Add(this);
}

bool ShopController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void ShopController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    using Shop = EventList::GamePlay;
    if (gameEvent == Shop::NEW_GAME || gameEvent == Shop::LOAD_GAME ||
        gameEvent == Shop::DAILY_CHALLENGE) {
        // Every game starts on the selected backdrop and trail.
        ShopLook::ApplySelected();
    } else if (gameEvent == Shop::SHOP_SELECT_ITEM) {
        if (auto type = TypeOf(param.p0)) OnSelectItem(*type, Slot<int>(param.p1, -1));
    } else if (gameEvent == Shop::SHOP_BUY_ITEM) {
        // A missing flag means gold, and a missing count becomes 0, with which HasLockedItem finds
        // nothing to sell.
        if (auto type = TypeOf(param.p1)) {
            OnHandleBuyItem(Slot<bool>(param.p0, false), *type, Slot<int>(param.p2, 0));
        }
    } else if (gameEvent == Shop::ADD_GOLD) {
        AddGold(Slot<int>(param.p0, 0));
    } else if (gameEvent == Shop::ADD_GOLD_WITH_EFFECT) {
        AddGold(Slot<int>(param.p0, 0));
        // The continuation runs even when AddGold returned early, for instance on an amount of 0;
        // an empty function is skipped.
        if (const auto* then = EventParam::As<std::function<void()>>(param.p1); then && *then) {
            (*then)();
        }
    } else if (gameEvent == Shop::RESET_SHOP_TAB) {
        ScreenShop* screen = Screen();
        auto type = TypeOf(param.p0);
        if (screen && type) screen->CreateItems(*type);
    }
}

// A negative amount passes through as a deduction; only 0 is dropped. The record changes first, so
// that the save and the refresh both come after the new total is in place.
void ShopController::AddGold(int gold) {
    if (!Pool::Has<PlayerSecret>() || gold == 0) return;
    Pool::Get<PlayerSecret>()->AddGold(gold);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (ScreenShop* screen = Screen()) screen->OnUpdateData();
}

int ShopController::GetGoldItem(ItemShopType type) {
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    if (!player) return BASE_PRICE;
    // The same pairing of counters and kinds as the purchase count.
    switch (type) {
        case ItemShopType::Theme:
            // With three theme purchases counted, the next one costs 500 + 100 * 3 = 800.
            return BASE_PRICE + PRICE_STEP * player->timesUnlockShopThemeItem;
        case ItemShopType::Background:
            return BASE_PRICE + PRICE_STEP * player->timesUnlockShopBackTrailItem;
        case ItemShopType::Trail:
            return BASE_PRICE + PRICE_STEP * player->timesUnlockShopBackGroundItem;
        default:
            return BASE_PRICE;
    }
}

// The indexes come out in rising order without repeats, because each item is tested once. Themes
// are matched by id, the other kinds by the index itself.
std::vector<int> ShopController::UnlockedIndexes(ItemShopType type) {
    std::vector<int> owned;
    if (!Pool::Has<PlayerSecret>()) return owned;
    const PlayerSecret& player = *Pool::Get<PlayerSecret>();
    const int count = Shop().ItemCount(type);
    for (int i = 0; i < count; ++i) {
        bool unlocked = false;
        switch (type) {
            case ItemShopType::Theme:
                unlocked = OwnsTheme(player, ThemeId(i));
                break;
            case ItemShopType::Background:
                unlocked = Contains(player.listBackgroundUnlocked, i);
                break;
            case ItemShopType::Trail:
                unlocked = Contains(player.listTrailUnlocked, i);
                break;
            default:
                break;
        }
        if (unlocked) owned.push_back(i);
    }
    return owned;
}

int ShopController::SelectedIndex(ItemShopType type) {
    if (!Pool::Has<PlayerSecret>()) return -1;
    const PlayerSecret& player = *Pool::Get<PlayerSecret>();
    switch (type) {
        // The stored theme id is first resolved through the collection, then looked for in the
        // shop's list; a theme in use that the shop does not sell gives -1.
        case ItemShopType::Theme: {
            const GameConfig* config = Pool::Has<GameConfig>() ? Pool::Get<GameConfig>() : nullptr;
            auto inUse =
                config ? config->themeCollectionConfig.GetThemeConfigWithID(player.themeSelected)
                       : nullptr;
            const auto& themes = Shop().listThemeConfigs;
            for (std::size_t i = 0; i < themes.size(); ++i) {
                if (inUse && themes[i]->idItem == inUse->idItem) return static_cast<int>(i);
            }
            return -1;
        }
        case ItemShopType::Background:
            return player.backgroundSelected;
        case ItemShopType::Trail:
            return player.trailSelected;
        default:
            return -1;
    }
}

bool ShopController::HasLockedItem(ItemShopType type, int totalItem) {
    // The smaller count wins: with totalItem 8 and 6 configured items, only indexes 0 to 5 are
    // tested. A count of 0 gives false.
    const int count = std::min(totalItem, Shop().ItemCount(type));
    const std::vector<int> owned = UnlockedIndexes(type);
    for (int i = 0; i < count; ++i) {
        if (std::find(owned.begin(), owned.end(), i) == owned.end()) return true;
    }
    return false;
}

void ShopController::OnSelectItem(ItemShopType type, int index) {
    if (!Pool::Has<PlayerSecret>() || index < 0 || index >= Shop().ItemCount(type)) return;
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (type == ItemShopType::Theme) {
        const int id = ThemeId(index);
        if (!OwnsTheme(*player, id) || SelectedIndex(type) == index) return;
        // A default theme not listed yet joins the list, so the selection holds.
        if (!player->CheckThemeUnlocked(id)) player->listThemeUnlocked.push_back(id);
        player->themeSelected = id;
    } else if (!player->SelectShopItem(type, index)) {
        return;
    }
    OnApplyItemShop(type);
}

void ShopController::OnHandleBuyItem(bool isByAds, ItemShopType type, int totalItem) {
    // Checked before anything is paid or an ad is shown: with everything owned there is nothing
    // to buy.
    if (!HasLockedItem(type, totalItem) || m_AdOffer.Waiting() || !Pool::Has<PlayerSecret>()) {
        return;
    }
    if (isByAds) {
        // OnBuyItem checks the stock again when this runs, since a gift box may have unlocked the
        // last theme in the meantime.
        m_AdOffer.Claim([this, type, totalItem] { OnBuyItem(type, totalItem); });
        return;
    }
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    const int price = GetGoldItem(type);
    if (!player->IsEnoughGold(price)) return;
    // The gold is taken straight from the record and not through this class's AddGold, which would
    // raise a save and redraw the shop before the item is unlocked.
    player->AddGold(-price);
    OnBuyItem(type, totalItem);
}

// Takes no payment itself: OnHandleBuyItem has dealt with that, and GetGiftBox comes here for
// free, though its theme is counted as a purchase too.
int ShopController::OnBuyItem(ItemShopType type, int totalItem) {
    if (!Pool::Has<PlayerSecret>()) return -1;
    const int count = std::min(totalItem, Shop().ItemCount(type));
    if (!HasLockedItem(type, count)) return -1;
    // The owned indexes are the ones to leave out: with a count of 4 and items 0 and 2 owned, the
    // draw is between 1 and 3.
    const int index = MathHelper::GetRandomIndexByList(UnlockedIndexes(type), count);
    if (index < 0) return -1;
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    switch (type) {
        case ItemShopType::Theme:
            player->UnlockTheme(ThemeId(index));
            break;
        case ItemShopType::Background:
            player->UnlockBackground(index);
            break;
        case ItemShopType::Trail:
            player->UnlockTrail(index);
            break;
        default:
            return -1;
    }
    // Counted before OnApplyItemShop, so that its save and screen refresh come after the purchase
    // is on record.
    player->IncreaseTimesBuyShopItem(type);
    OnApplyItemShop(type);
    if (ScreenShop* screen = Screen()) screen->EffectBuyItem(type, index);
    return index;
}

// ShopLook sets backdrop and trail together, so both of those kinds share one branch.
void ShopController::OnApplyItemShop(ItemShopType type) {
    if (type == ItemShopType::Theme) {
        ThemeReskin::ApplySelectedTheme();
    } else {
        ShopLook::ApplySelected();
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (ScreenShop* screen = Screen()) screen->OnUpdateData();
}

bool ShopController::IsUnlockedAllTheme() const {
    return !HasLockedItem(ItemShopType::Theme, Shop().ItemCount(ItemShopType::Theme));
}

// The callback runs whether or not a theme was left to give, so the caller's flow continues either
// way.
void ShopController::GetGiftBox(const std::function<void()>& callback) {
    if (!IsUnlockedAllTheme())
        OnBuyItem(ItemShopType::Theme, Shop().ItemCount(ItemShopType::Theme));
    if (callback) callback();
}

}  // namespace vyr
