#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/ItemShopType.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class ItemClaimShop;
class ItemShop;
class Label;
class SceneObject;
class StateObjectControl;

/// The gold shop: three tabs (themes, backgrounds, trails) of item cards, four to a page; a
/// buy button that unlocks a random locked item of the tab for its price in gold, another for
/// a rewarded ad, and the reveal of what was bought. Both buy buttons are off while the tab
/// has nothing left to unlock (the gold one also while the gold falls short), and while a
/// reveal plays. Buttons are named for scripts: "BtnShopTabTheme", "BtnShopTabBackground",
/// "BtnShopTabTrail", "BtnShopBuyGold", "BtnShopBuyAd", "BtnShopPrev", "BtnShopNext",
/// "BtnShopBack", "BtnShopClaim" and the items' "BtnShop{Kind}{index}". Main thread only.
class ScreenShop : public ScreenUI {
public:
    static constexpr int ITEMS_PER_PAGE = 4;
    static constexpr int TAB_COUNT = 3;
    static inline const std::array<std::string, TAB_COUNT> SHOP_TITLE{"THEME", "BACKGROUND",
                                                                      "TRAIL"};

    SceneObject* m_MainPanel = nullptr;
    Button* m_BtnTabTheme = nullptr;
    Button* m_BtnTabBackground = nullptr;
    Button* m_BtnTabTrail = nullptr;
    Button* m_BtnBack = nullptr;
    Button* m_BtnBuyItemByGold = nullptr;
    Button* m_BtnBuyItemByAd = nullptr;
    Button* m_BtnPrevPage = nullptr;
    Button* m_BtnNextPage = nullptr;
    /// Per tab: the container of its item cards and its two-state tab button.
    std::array<SceneObject*, TAB_COUNT> m_Tabs{};
    std::array<StateObjectControl*, TAB_COUNT> m_TabButtonObj{};
    Label* m_TxtTitle = nullptr;
    Label* m_TxtGoldBuyItem = nullptr;
    Label* playerGold = nullptr;
    Label* pageText = nullptr;
    ItemClaimShop* m_ItemClaim = nullptr;
    /// The item card; its root must carry an `ItemShop` with its parts set.
    Template itemShopObj;
    /// Card centres of one page, in reading order (canvas units).
    std::array<Vec2, ITEMS_PER_PAGE> cellPositions{};
    /// The tab last opened, shown again at the next opening.
    ItemShopType cacheLastOpenShop = ItemShopType::Theme;

    int TabSelected() const { return m_TabSelected; }
    /// The page of the tab in view (from 0) and how many it has.
    int Page() const { return m_Page[static_cast<std::size_t>(m_TabSelected)]; }
    int PageCount(int tab) const;
    const std::vector<ItemShop*>& Items(ItemShopType type) const;
    bool IsRevealing() const;

    /// Builds every tab afresh, opens the tab last opened and refreshes.
    void Show() override;
    /// Binds the buttons (first showing only).
    void OnInit();
    void OnSelectTab(int tabSelect);
    /// Replaces the cards of a tab by one per configured item.
    void CreateItems(ItemShopType type);
    /// Cards, buy buttons, gold and price from the player record.
    void OnUpdateData();
    void OnUpdateButtonBuy();
    /// Every item of the tab is owned.
    bool IsUnlockAllItemInTab(int tab) const;
    /// The reveal of item `index` of `type`, just bought.
    void EffectBuyItem(ItemShopType type, int index);
    /// The tab in view turns to the page of its selected item.
    void GotoPanel();
    void GotoPage(int page);
    /// The buy buttons' action: "SHOP_BUY_ITEM" for the tab in view.
    void OnHandleBuyItem(bool isByAds);
    /// Remembers the selections, closes the shop at once and stops a reveal.
    void OnHide();
    void UpdatePlayerGold();

private:
    void ShowPage();
    Sprite IconOf(ItemShopType type, int index) const;
    std::string NameOf(ItemShopType type, int index) const;

    int m_TabSelected = 0;
    bool m_IsInit = false;
    std::array<int, TAB_COUNT> m_Page{};
    std::array<std::vector<ItemShop*>, TAB_COUNT> m_Items;
};

}  // namespace vyr
