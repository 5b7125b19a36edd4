/*
 * Builds the shop screen as a tree of UI nodes and stores the controls in the fields of
 * ScreenShop, ItemShop and ItemClaimShop, which drive them later. The pictures come from one
 * shared set that is drawn on first use. BuildShopScreen creates the component first, lets the
 * part builders fill it, adds the purchase reveal over the main panel and finally hides the root.
 * Item cards are not created here: the grid receives a template that builds one card whenever it
 * is instantiated.
 */
#include "scene/progression/ShopLayout.h"

#include <array>

#include "art/CandyPalette.h"
#include "art/CollectionArt.h"
#include "art/DailyRewardArt.h"
#include "art/HomeArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/ItemClaimShop.h"
#include "progression/ItemShop.h"
#include "progression/ScreenShop.h"
#include "scene/progression/CurrencySprites.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/UiNodes.h"
#include "ui/SafeAreaPanel.h"
#include "ui/StateObjectControl.h"

namespace vyr {

namespace {

using namespace ui_nodes;

constexpr Vec2 CARD{420.0f, 430.0f};
constexpr Vec2 PICTURE{300.0f, 290.0f};
constexpr float PICTURE_Y = 34.0f;
constexpr float NAME_Y = -165.0f;
// Half the distance between card centres. Centres lie 460 apart, so cards of 420 x 430 leave gaps
// of 40 across and 30 down; a larger CARD needs a larger CELL.
constexpr float CELL = 230.0f;
constexpr float GRID_Y = 40.0f;
constexpr Vec2 TAB{310.0f, 96.0f};
constexpr float TAB_Y = -420.0f;
// Distance between tab centres; tabs 310 wide leave 20 between them.
constexpr float TAB_GAP = 330.0f;
constexpr Vec2 RIBBON{560.0f, 120.0f};
constexpr float RIBBON_Y = -250.0f;
constexpr Vec2 BACK{112.0f, -250.0f};
constexpr float DISC = 112.0f;
constexpr Vec2 GOLD_PILL{-0.0f, -90.0f};
constexpr Vec2 BUY{400.0f, 120.0f};
constexpr float BUY_Y = 330.0f;
// The two buttons are centred at -225 and 225; at 400 wide they leave 50 between them.
constexpr float BUY_X = 225.0f;
constexpr Vec2 ARROW{96.0f, 110.0f};
// The cards reach 230 + 210 = 440 from the centre. An arrow 96 wide at 490 spans 442 to 538, which
// just clears the cards and stays inside the 540 half-width of the reference canvas.
constexpr float ARROW_X = 490.0f;
constexpr Vec2 REVEAL_CARD{540.0f, 640.0f};
constexpr Vec2 REVEAL_PICTURE{380.0f, 380.0f};
constexpr Vec2 CLAIM{360.0f, 120.0f};

// The shop's own pictures, shared by every card and button so that a new card costs no drawing.
struct ShopSprites {
    Sprite card;
    Sprite cardSelected;
    Sprite shade;
    Sprite ribbon;
    Sprite back;
    std::array<Sprite, ScreenShop::TAB_COUNT> tabOn;
    std::array<Sprite, ScreenShop::TAB_COUNT> tabOff;
    Sprite buy;
    Sprite buyOff;
    Sprite ad;
    Sprite adOff;
    Sprite prev;
    Sprite next;
    Sprite revealCard;
    Sprite claim;
    Sprite star;
    Sprite tick;

    static const ShopSprites& Get() {
        // A function-local static: the drawing runs once, on the first call, and the sprites then
        // live until the program ends. That lets buttons refer to them without owning them.
        static const ShopSprites sprites = [] {
            ShopSprites s;
            s.card = SpriteOf(collection_art::DrawThemeCard(CARD, false));
            s.cardSelected = SpriteOf(collection_art::DrawThemeCard(CARD, true));
            s.shade = SpriteOf(daily_reward_art::DrawClaimedShade(CARD, 34.0f));
            s.ribbon = SpriteOf(result_art::DrawRibbonTitle("", RIBBON));
            s.back = SpriteOf(home_art::DrawGlyphDisc(DISC, palette::BLUE, home_art::Glyph::House));
            // The order is the tab index and must match the button order in BuildTabs. If
            // TAB_COUNT grows without a new name here, the extra entry is a null pointer.
            const std::array<const char*, ScreenShop::TAB_COUNT> names{"THEMES", "BACKDROPS",
                                                                       "TRAILS"};
            for (std::size_t i = 0; i < names.size(); ++i) {
                s.tabOn[i] =
                    SpriteOf(result_art::DrawCandyButton(TAB, palette::ORANGE, names[i], false));
                s.tabOff[i] =
                    SpriteOf(result_art::DrawCandyButton(TAB, palette::GREY, names[i], false));
            }
            // The gold button's coin and price are nodes laid over this face by BuildBuyButtons,
            // so a price can change without redrawing the picture. The ad button has its word
            // painted in.
            s.buy = SpriteOf(result_art::DrawCandyButton(BUY, palette::GREEN, "", false));
            s.buyOff = SpriteOf(result_art::DrawCandyButton(BUY, palette::GREY, "", false));
            s.ad = SpriteOf(result_art::DrawCandyButton(BUY, palette::BLUE, "FREE", true));
            s.adOff = SpriteOf(result_art::DrawCandyButton(BUY, palette::GREY, "FREE", true));
            s.prev = SpriteOf(result_art::DrawCandyButton(ARROW, palette::TEAL, "<", false));
            s.next = SpriteOf(result_art::DrawCandyButton(ARROW, palette::TEAL, ">", false));
            s.revealCard = SpriteOf(collection_art::DrawThemeCard(REVEAL_CARD, true));
            s.claim = SpriteOf(result_art::DrawCandyButton(CLAIM, palette::GREEN, "CLAIM", false));
            s.star = SpriteOf(result_art::DrawStar(260.0f));
            s.tick = SpriteOf(daily_reward_art::DrawTick(64.0f));
            return s;
        }();
        return sprites;
    }
};

// Makes an image clickable. Without a disabled sprite the button keeps the disabled colour set by
// ImageButton; with one, white leaves the grey picture untinted.
Button* MakeButton(Image& face, const Sprite* disabled = nullptr) {
    Button* button = ImageButton(face, disabled);
    if (disabled) button->disabledColor = Color::White();  // the disabled sprite is its own look
    return button;
}

// Fills one item card, called through the template that BuildGrid hands to the screen. Sibling
// order is the drawing order: card, selection frame, picture, name, shade, open lock. Moving a
// node changes what covers what.
void BuildItem(SceneObject& root) {
    const ShopSprites& art = ShopSprites::Get();
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = CENTER;
    rect->sizeDelta = CARD;
    auto* item = root.AddComponent<ItemShop>();
    Image* card = NativeImage(root, "Card", CENTER, {}, art.card);
    item->m_BtnSelect = MakeButton(*card);
    // The card has no disabled sprite, so white is set by hand to keep a card that cannot be
    // pressed from changing colour.
    item->m_BtnSelect->disabledColor = Color::White();
    item->m_SelectedObj = &NativeImage(root, "Selected", CENTER, {}, art.cardSelected)->Owner();
    // The frame covers the whole card; if it took raycasts, presses would stop at it instead of
    // reaching the select button below. The picture, tick, shade and locks are excluded for the
    // same reason.
    item->m_SelectedObj->GetComponent<Image>()->raycastTarget = false;
    SceneObject* picture = Node(root, "Icon", CENTER, {0.0f, PICTURE_Y}, PICTURE);
    item->m_ImgIcon = picture->AddComponent<Image>();
    item->m_ImgIcon->preserveAspect = true;
    item->m_ImgIcon->raycastTarget = false;
    item->m_TxtItemName = TextNode(root, "Name", CENTER, {0.0f, NAME_Y}, {CARD.x - 40.0f, 56.0f},
                                   "", 40.0f, palette::TEXT_DARK);
    // A child of the selection frame, so it shows and hides together with it. Its centre is 48
    // units in from the top right corner, at (162, 167) from the card's centre.
    Image* tick = NativeImage(*item->m_SelectedObj, "Tick", CENTER,
                              {CARD.x * 0.5f - 48.0f, CARD.y * 0.5f - 48.0f}, art.tick);
    tick->raycastTarget = false;
    // Added after the picture and the name so that it dims both.
    Image* shade = NativeImage(root, "Block", CENTER, {}, art.shade);
    shade->raycastTarget = false;
    item->m_BlockObj = &shade->Owner();
    // A child of the shade: hiding the shade hides this lock too, with no separate switch.
    item->m_iconLock = NativeImage(shade->Owner(), "Lock", CENTER, {0.0f, PICTURE_Y},
                                   HomeSprites::Get().lockBadge);
    Scale(item->m_iconLock->Owner(), 1.6f);
    item->m_iconLock->raycastTarget = false;
    // A child of the card rather than of the shade, so it can be shown while the shade is hidden.
    item->m_iconLockUnlock =
        NativeImage(root, "LockOpen", CENTER, {0.0f, PICTURE_Y}, HomeSprites::Get().lockBadge);
    item->m_iconLockUnlock->raycastTarget = false;
}

// Each tab is a button with the grey face, and the orange face lies over it as a child. The state
// control is given that child as its active object, so switching a tab needs no sprite change.
void BuildTabs(SceneObject& area, ScreenShop& shop) {
    const ShopSprites& art = ShopSprites::Get();
    const std::array<const char*, ScreenShop::TAB_COUNT> names{
        "BtnShopTabTheme", "BtnShopTabBackground", "BtnShopTabTrail"};
    // Addresses of the screen's named button fields, so one loop can fill them. The order has to
    // follow the tab index used for the names and sprites, and each entry is dereferenced, so none
    // may be null.
    std::array<Button**, ScreenShop::TAB_COUNT> buttons{
        &shop.m_BtnTabTheme, &shop.m_BtnTabBackground, &shop.m_BtnTabTrail};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Centres the row on the middle tab: indices 0, 1 and 2 give -330, 0 and 330.
        const float x = (static_cast<float>(i) - 1.0f) * TAB_GAP;
        Image* off = NativeImage(area, names[i], TOP, {x, TAB_Y}, art.tabOff[i]);
        *buttons[i] = MakeButton(*off);
        Image* on = NativeImage(off->Owner(), "On", CENTER, {}, art.tabOn[i]);
        // The orange face hides the button's own image, so presses must pass through it.
        on->raycastTarget = false;
        auto* state = off->Owner().AddComponent<StateObjectControl>();
        state->activeObj = &on->Owner();
        shop.m_TabButtonObj[i] = state;
    }
}

void BuildGrid(SceneObject& area, ScreenShop& shop) {
    SceneObject* grid = Node(area, "Items", CENTER, {0.0f, GRID_Y}, {});
    // One empty holder per tab, at the grid's centre with no size, so positions inside a holder
    // are measured from that centre.
    for (int tab = 0; tab < ScreenShop::TAB_COUNT; ++tab) {
        shop.m_Tabs[static_cast<std::size_t>(tab)] =
            Node(*grid, "Tab" + std::to_string(tab), CENTER, {}, {});
    }
    // Reading order: top left, top right, bottom left, bottom right. The number of entries is the
    // number of cards on a page.
    shop.cellPositions = {Vec2{-CELL, CELL}, Vec2{CELL, CELL}, Vec2{-CELL, -CELL},
                          Vec2{CELL, -CELL}};
    // Only the recipe is stored; each instantiation runs BuildItem on a new root. The lambda
    // captures nothing, so it stays valid after this function returns.
    shop.itemShopObj = {"ItemShop", [](SceneObject& item) { BuildItem(item); }};
    const ShopSprites& art = ShopSprites::Get();
    shop.m_BtnPrevPage =
        MakeButton(*NativeImage(*grid, "BtnShopPrev", CENTER, {-ARROW_X, 0.0f}, art.prev));
    shop.m_BtnNextPage =
        MakeButton(*NativeImage(*grid, "BtnShopNext", CENTER, {ARROW_X, 0.0f}, art.next));
    // At -520 from the grid's centre. The lower cards end at -230 - 215 = -445 and the text box is
    // 50 high, so 50 units stay free between them.
    shop.pageText = TextNode(*grid, "PageText", CENTER, {0.0f, -2.0f * CELL - 60.0f},
                             {200.0f, 50.0f}, "1/1", 36.0f, palette::TEXT_DARK);
}

// Both buttons have a grey disabled picture of the same size, so disabling one does not move the
// layout. The price and coin are children of the gold button and stay visible over either face.
void BuildBuyButtons(SceneObject& area, ScreenShop& shop) {
    const ShopSprites& art = ShopSprites::Get();
    Image* buy = NativeImage(area, "BtnShopBuyGold", BOTTOM, {-BUY_X, BUY_Y}, art.buy);
    shop.m_BtnBuyItemByGold = MakeButton(*buy, &art.buyOff);
    Image* coin =
        NativeImage(buy->Owner(), "Gold", CENTER, {-80.0f, 4.0f}, CurrencySprites::Get().gold);
    // The coin lies on the button and would otherwise catch presses meant for it.
    coin->raycastTarget = false;
    shop.m_TxtGoldBuyItem = TextNode(buy->Owner(), "Price", CENTER, {40.0f, 4.0f}, {200.0f, 64.0f},
                                     "500", 52.0f, Color::White());
    Image* ad = NativeImage(area, "BtnShopBuyAd", BOTTOM, {BUY_X, BUY_Y}, art.ad);
    shop.m_BtnBuyItemByAd = MakeButton(*ad, &art.adOff);
}

// Places the back button, the gold counter and the title. The gold amount and the title are text
// nodes over fixed pictures, so they can change while the pictures stay shared.
void BuildTop(SceneObject& area, ScreenShop& shop) {
    const ShopSprites& art = ShopSprites::Get();
    const CurrencySprites& currency = CurrencySprites::Get();
    shop.m_BtnBack = MakeButton(*NativeImage(area, "BtnShopBack", TOP_LEFT, BACK, art.back));
    Image* pill = NativeImage(area, "GoldCounter", TOP, GOLD_PILL, currency.counterPill);
    pill->raycastTarget = false;
    Image* coin = NativeImage(pill->Owner(), "Gold", CENTER, {-110.0f, 0.0f}, currency.gold);
    coin->raycastTarget = false;
    shop.playerGold = TextNode(pill->Owner(), "GoldText", CENTER, {20.0f, 0.0f}, {200.0f, 60.0f},
                               "0", 46.0f, Color::White());
    Image* ribbon = NativeImage(area, "Title", TOP, {0.0f, RIBBON_Y}, art.ribbon);
    ribbon->raycastTarget = false;
    shop.m_TxtTitle = TextNode(ribbon->Owner(), "TitleText", CENTER, {0.0f, 8.0f}, {420.0f, 80.0f},
                               "THEME", 56.0f, Color::White());
}

// Builds the overlay that presents a purchase. The component sits on the screen object while its
// visible parts hang under one child, so hiding that child leaves the component's own object
// active.
ItemClaimShop* BuildReveal(SceneObject& screen) {
    const ShopSprites& art = ShopSprites::Get();
    SceneObject* all = Stretch(screen, "ItemClaim");
    auto* claim = screen.AddComponent<ItemClaimShop>();
    claim->m_AllItem = all;
    ColorImage(*Stretch(*all, "Dim"), palette::DIM_OVERLAY);
    claim->m_EffectObj =
        &NativeImage(*all, "Rays", CENTER, {0.0f, 250.0f}, CurrencySprites::Get().rays)->Owner();
    Scale(*claim->m_EffectObj, 1.6f);
    // Starts far below the view: with its centre at -2000 and a height of 640 its top edge is at
    // -1680, while the reference canvas ends at -960. The card has to be moved in to be seen.
    SceneObject* card = Node(*all, "Card", CENTER, {0.0f, -2000.0f}, REVEAL_CARD);
    claim->m_RectItem = card->GetComponent<RectTransform>();
    NativeImage(*card, "Face", CENTER, {}, art.revealCard)->raycastTarget = false;
    // The lock and the item are separate groups on the same card face, so each can be shown
    // without the other.
    SceneObject* lock = Node(*card, "Lock", CENTER, {}, {});
    Image* lockIcon = NativeImage(*lock, "Icon", CENTER, {}, HomeSprites::Get().lockBadge);
    Scale(lockIcon->Owner(), 3.0f);
    claim->m_LockObj = lock;
    SceneObject* item = Node(*card, "Item", CENTER, {}, {});
    claim->m_ItemObj = item;
    claim->category = TextNode(*item, "Category", CENTER, {0.0f, 250.0f}, {460.0f, 56.0f}, "",
                               40.0f, palette::TEXT_SOFT);
    SceneObject* picture = Node(*item, "Icon", CENTER, {0.0f, 10.0f}, REVEAL_PICTURE);
    claim->m_ImgIcon = picture->AddComponent<Image>();
    claim->m_ImgIcon->preserveAspect = true;
    // Must equal the size given to the picture node above, as it records the size the icon has by
    // default.
    claim->sizeDefaultIcon = REVEAL_PICTURE;
    claim->m_TxtName = TextNode(*item, "Name", CENTER, {0.0f, -240.0f}, {460.0f, 64.0f}, "", 52.0f,
                                palette::TEXT_DARK);
    claim->m_EffectObj2 = &NativeImage(*all, "Star", CENTER, {0.0f, 620.0f}, art.star)->Owner();
    claim->m_BtnClaim =
        MakeButton(*NativeImage(*all, "BtnShopClaim", CENTER, {0.0f, -200.0f}, art.claim));
    // Comes after the fields above are assigned, so the reset finds the finished overlay.
    claim->OnResetAll();
    return claim;
}

}  // namespace

ScreenShop* BuildShopScreen(SceneObject& root) {
    result_parts::StretchRoot(root);
    auto* shop = root.AddComponent<ScreenShop>();
    SceneObject* panel = Stretch(root, "MainPanel");
    shop->m_MainPanel = panel;
    // The background belongs to the panel, not to the safe area, so it also fills the margins that
    // the controls keep clear of.
    Stretch(*panel, "BackGround")->AddComponent<Image>()->sprite = HomeSprites::Get().background;
    SceneObject* area = Stretch(*panel, "SafeArea");
    area->AddComponent<SafeAreaPanel>();
    BuildTop(*area, *shop);
    BuildTabs(*area, *shop);
    BuildGrid(*area, *shop);
    BuildBuyButtons(*area, *shop);
    // Built into the root after the main panel, so it covers the whole shop, and outside the safe
    // area, so the dimming reaches the screen edges.
    shop->m_ItemClaim = BuildReveal(root);
    // Hidden last, once every part is in place.
    root.SetActive(false);
    return shop;
}

}  // namespace vyr
