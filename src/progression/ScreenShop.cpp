/*
 * Runs a tabbed, paged shop in which a tab's number is also the value of its item type. Show
 * recreates the items of every tab, reopens the last tab used, turns to the page of the selected
 * item and marks what is owned. A buy press only raises an event that carries this screen;
 * EffectBuyItem starts the reveal of an item, and the callback given to the claim panel refreshes
 * the page and the marks. The selected tab and the page remembered for each tab are the state most
 * methods work from.
 */
#include "progression/ScreenShop.h"

#include <algorithm>

#include "art/ShopLookArt.h"
#include "config/ShopConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/ItemClaimShop.h"
#include "progression/ItemShop.h"
#include "progression/ShopController.h"
#include "ui/NavigateButton.h"
#include "ui/StateObjectControl.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// Where the reveal's card rises to (canvas units above the middle).
constexpr float REVEAL_Y = 250.0f;
constexpr Vec2 TRAIL_ICON{300.0f, 300.0f};

// A number outside the tabs is pulled to the nearest end, so -1 gives the type with value 0.
ItemShopType TypeOfTab(int tab) {
    return static_cast<ItemShopType>(std::clamp(tab, 0, ScreenShop::TAB_COUNT - 1));
}

std::size_t TabOf(ItemShopType type) {
    return static_cast<std::size_t>(
        std::clamp(static_cast<int>(type), 0, ScreenShop::TAB_COUNT - 1));
}

// Earlier listeners are dropped first, so binding a button again replaces its action instead of
// running both on one press.
void Bind(Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// Rounds up so that a partly filled last page counts: if a page held 9 items, 10 items would give
// (10 + 8) / 9 = 2. An empty tab still has one page, which keeps the highest page number used for
// clamping from falling below 0.
int ScreenShop::PageCount(int tab) const {
    const int count = Shop().ItemCount(TypeOfTab(tab));
    return std::max(1, (count + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE);
}

const std::vector<ItemShop*>& ScreenShop::Items(ItemShopType type) const {
    return m_Items[TabOf(type)];
}

bool ScreenShop::IsRevealing() const {
    return m_ItemClaim && m_ItemClaim->IsShowing();
}

void ScreenShop::Show() {
    ScreenUI::Show();
    if (!m_IsInit) OnInit();
    if (m_ItemClaim) m_ItemClaim->OnResetAll();
    // The items must exist before the calls below choose a page and mark them as owned or
    // selected.
    for (int tab = 0; tab < TAB_COUNT; ++tab) CreateItems(TypeOfTab(tab));
    OnSelectTab(0);
    // GotoPanel reads the selected tab, so the remembered tab has to be in place before it runs.
    OnSelectTab(static_cast<int>(cacheLastOpenShop));
    GotoPanel();
    OnUpdateData();
}

void ScreenShop::OnInit() {
    m_IsInit = true;
    const std::array<Button*, TAB_COUNT> tabs{m_BtnTabTheme, m_BtnTabBackground, m_BtnTabTrail};
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        // The tab number is copied into the action, so each button keeps its own after the loop
        // moves on. The pressed tab is also remembered for the next Show.
        Bind(tabs[static_cast<std::size_t>(tab)], [this, tab] {
            cacheLastOpenShop = TypeOfTab(tab);
            OnSelectTab(tab);
        });
    }
    Bind(m_BtnBack, [this] { OnHide(); });
    Bind(m_BtnBuyItemByGold, [this] { OnHandleBuyItem(false); });
    Bind(m_BtnBuyItemByAd, [this] { OnHandleBuyItem(true); });
    Bind(m_BtnPrevPage, [this] { GotoPage(Page() - 1); });
    Bind(m_BtnNextPage, [this] { GotoPage(Page() + 1); });
    if (m_ItemClaim) {
        m_ItemClaim->OnInit([this] {
            GotoPanel();
            OnUpdateData();
        });
    }
}

Sprite ScreenShop::IconOf(ItemShopType type, int index) const {
    const ShopConfig& shop = Shop();
    switch (type) {
        case ItemShopType::Theme: {
            const auto& theme = shop.listThemeConfigs[static_cast<std::size_t>(index)];
            return GameplayTemplates::Current().SpriteOf(theme->spriteIcon);
        }
        case ItemShopType::Background:
            return shop_art::Backdrop(index);
        default: {
            // Trail samples are drawn on first use and then kept for the rest of the run, shared
            // by every call. An index beyond the last drawing reuses the last one.
            static std::array<Sprite, shop_art::TRAIL_COUNT> samples;
            const auto i =
                static_cast<std::size_t>(std::clamp(index, 0, shop_art::TRAIL_COUNT - 1));
            if (!samples[i].texture) {
                samples[i] =
                    Sprite::FromTexture(shop_art::DrawTrailSample(int(i), TRAIL_ICON), 100.0f);
            }
            return samples[i];
        }
    }
}

// The index goes into the lists unchecked. CreateItems and EffectBuyItem both keep it from 0 to
// below the type's item count before calling.
std::string ScreenShop::NameOf(ItemShopType type, int index) const {
    const ShopConfig& shop = Shop();
    const auto i = static_cast<std::size_t>(index);
    switch (type) {
        case ItemShopType::Theme:
            return shop.listThemeConfigs[i]->name;
        case ItemShopType::Background:
            return shop.listBGConfig[i].name;
        default:
            return shop.listTrailConfig[i].name;
    }
}

void ScreenShop::CreateItems(ItemShopType type) {
    const std::size_t tab = TabOf(type);
    // The pointers are dropped together with the items, even when there is no container or
    // template to make new ones; the tab is then left empty.
    for (ItemShop* item : m_Items[tab]) item->DestroyItem();
    m_Items[tab].clear();
    SceneObject* container = m_Tabs[tab];
    if (!container || !itemShopObj.build) return;
    const int count = Shop().ItemCount(type);
    for (int i = 0; i < count; ++i) {
        SceneObject* object = GetScene().Instantiate(itemShopObj, container);
        auto* item = object->GetComponent<ItemShop>();
        if (!item) {
            GetScene().Destroy(object);
            continue;
        }
        if (auto* rect = object->GetComponent<RectTransform>()) {
            // Items on different pages share the same cells, and ShowPage keeps only one page
            // active. With 9 to a page, item 10 would take cell 1 of the second page.
            rect->anchoredPosition = cellPositions[static_cast<std::size_t>(i % ITEMS_PER_PAGE)];
        }
        item->OnInit(i, type, NameOf(type, i), IconOf(type, i));
        m_Items[tab].push_back(item);
    }
    // The remembered page is brought back into range for the current number of items.
    m_Page[tab] = std::clamp(m_Page[tab], 0, PageCount(static_cast<int>(tab)) - 1);
    // This filters the selected tab, which need not be the one just filled; another tab's items
    // are filtered when OnSelectTab switches to it.
    ShowPage();
}

void ScreenShop::OnSelectTab(int tabSelect) {
    // Set first, because ShowPage and OnUpdateButtonBuy below read the tab from here.
    m_TabSelected = std::clamp(tabSelect, 0, TAB_COUNT - 1);
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const bool on = tab == m_TabSelected;
        if (SceneObject* page = m_Tabs[static_cast<std::size_t>(tab)]) page->SetActive(on);
        if (StateObjectControl* button = m_TabButtonObj[static_cast<std::size_t>(tab)]) {
            button->Active(on);
        }
    }
    if (m_TxtTitle) m_TxtTitle->SetText(SHOP_TITLE[static_cast<std::size_t>(m_TabSelected)]);
    if (m_TxtGoldBuyItem) {
        m_TxtGoldBuyItem->SetText(
            std::to_string(ShopController::GetGoldItem(TypeOfTab(m_TabSelected))));
    }
    ShowPage();
    OnUpdateButtonBuy();
    if (m_BtnBuyItemByGold) m_BtnBuyItemByGold->Owner().SetActive(true);
}

void ScreenShop::GotoPage(int page) {
    m_Page[static_cast<std::size_t>(m_TabSelected)] =
        std::clamp(page, 0, PageCount(m_TabSelected) - 1);
    ShowPage();
}

void ScreenShop::ShowPage() {
    const std::size_t tab = static_cast<std::size_t>(m_TabSelected);
    const int page = m_Page[tab];
    const auto& items = m_Items[tab];
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Owner().SetActive(static_cast<int>(i) / ITEMS_PER_PAGE == page);
    }
    // Pages count from 0 inside and from 1 in the text: page 1 of 3 reads "2/3" and shows both
    // arrows.
    const int pages = PageCount(m_TabSelected);
    if (m_BtnPrevPage) m_BtnPrevPage->Owner().SetActive(page > 0);
    if (m_BtnNextPage) m_BtnNextPage->Owner().SetActive(page + 1 < pages);
    if (pageText) {
        pageText->Owner().SetActive(pages > 1);
        pageText->SetText(std::to_string(page + 1) + "/" + std::to_string(pages));
    }
}

void ScreenShop::GotoPanel() {
    const int selected = ShopController::SelectedIndex(TypeOfTab(m_TabSelected));
    // A negative index means nothing to turn to, so the current page stays.
    if (selected >= 0) GotoPage(selected / ITEMS_PER_PAGE);
}

bool ScreenShop::IsUnlockAllItemInTab(int tab) const {
    const ItemShopType type = TypeOfTab(tab);
    return !ShopController::HasLockedItem(type, Shop().ItemCount(type));
}

// Both buttons need a locked item left in the tab, no reveal showing and no ad being waited for.
// Gold also needs the price to be covered, so without a player record only the gold button is
// forced off.
void ScreenShop::OnUpdateButtonBuy() {
    const ItemShopType type = TypeOfTab(m_TabSelected);
    const bool left = !IsUnlockAllItemInTab(m_TabSelected);
    const bool busy = IsRevealing();
    const auto* shop = Controllers::Get<ShopController>();
    const bool waiting = shop && shop->IsWaitingForAd();
    const bool covered = Pool::Has<PlayerSecret>() &&
                         Pool::Get<PlayerSecret>()->IsEnoughGold(ShopController::GetGoldItem(type));
    if (m_BtnBuyItemByGold)
        m_BtnBuyItemByGold->SetInteractable(left && covered && !busy && !waiting);
    if (m_BtnBuyItemByAd) m_BtnBuyItemByAd->SetInteractable(left && !busy && !waiting);
}

// Marks the items of all tabs, not just the visible one, because OnSelectTab does not mark them
// again. Items are matched by their own index rather than by their place in the list.
void ScreenShop::OnUpdateData() {
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const ItemShopType type = TypeOfTab(tab);
        const std::vector<int> owned = ShopController::UnlockedIndexes(type);
        const int selected = ShopController::SelectedIndex(type);
        for (ItemShop* item : m_Items[static_cast<std::size_t>(tab)]) {
            const bool unlocked =
                std::find(owned.begin(), owned.end(), item->m_Index) != owned.end();
            item->OnUpdateData(unlocked, item->m_Index == selected);
        }
    }
    if (m_TxtGoldBuyItem) {
        m_TxtGoldBuyItem->SetText(
            std::to_string(ShopController::GetGoldItem(TypeOfTab(m_TabSelected))));
    }
    UpdatePlayerGold();
    OnUpdateButtonBuy();
}

void ScreenShop::UpdatePlayerGold() {
    if (playerGold && Pool::Has<PlayerSecret>()) {
        playerGold->SetText(std::to_string(Pool::Get<PlayerSecret>()->gold));
    }
}

void ScreenShop::EffectBuyItem(ItemShopType type, int index) {
    if (!m_ItemClaim || index < 0 || index >= Shop().ItemCount(type)) return;
    m_ItemClaim->ShowEffect(IconOf(type, index), NameOf(type, index), ItemShopTypeName(type),
                            REVEAL_Y, static_cast<int>(type), index);
    // Read again after the effect starts, since a showing reveal turns both buy buttons off.
    OnUpdateButtonBuy();
}

void ScreenShop::OnHandleBuyItem(bool isByAds) {
    // One purchase at a time: a press during the reveal of the last one does nothing.
    if (IsRevealing() || !IsShow()) return;
    const ItemShopType type = TypeOfTab(m_TabSelected);
    // No gold is taken and nothing is unlocked in this method; the listener gets the screen, the
    // way of paying, the type and the item count to work with.
    EventController::RaiseEvent(EventList::GamePlay::SHOP_BUY_ITEM,
                                EventParam(this, isByAds, type, Shop().ItemCount(type)));
    OnUpdateButtonBuy();
}

void ScreenShop::OnHide() {
    if (Pool::Has<PlayerSecret>()) {
        PlayerSecret* player = Pool::Get<PlayerSecret>();
        // The cached selections are set back to the real ones, so a cached choice that differs
        // does not outlast the shop.
        player->cacheThemeSelected = player->themeSelected;
        player->cacheBackgroundSelected = player->backgroundSelected;
        player->cacheTrailSelected = player->trailSelected;
    }
    if (m_ItemClaim) m_ItemClaim->OnResetAll();
    SetActive(false);
    // The page the shop was opened from gets its bars back.
    ScreenUI* page = NavigateButton::CurrentScreen.Get();
    if (UIGroup* group = UIGroup::Find()) group->UpdateHomeBarUI(page && page->IsShow());
}

}  // namespace vyr
