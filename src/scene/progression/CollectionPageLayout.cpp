/*
 * Builds the page where themes are bought and equipped, and the recipe for one theme card. The
 * page itself gets a full-screen background, a title ribbon, two corner buttons and an empty
 * container; no card is made at this point. Instead the page component receives a template whose
 * function turns an object into a card, along with the grid's columns and cell size. Controls and
 * pictures that change later are handed over through the fields of the page and card components.
 */
#include "scene/progression/CollectionPageLayout.h"

#include "art/CandyPalette.h"
#include "art/CollectionArt.h"
#include "art/DailyRewardArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/CollectionThemeItem.h"
#include "progression/PopupScreenCollection.h"
#include "scene/progression/CurrencySprites.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/SafeAreaPanel.h"

namespace vyr {

namespace {

using namespace ui_nodes;

constexpr Vec2 CARD{450.0f, 360.0f};
// A cell exceeds the card by 34 across and 24 down, which become the gaps between cards. Two
// columns take up 968.
constexpr Vec2 CELL{484.0f, 384.0f};
constexpr Vec2 WINDOW{300.0f, 184.0f};
constexpr Vec2 BUTTON{280.0f, 88.0f};
constexpr Vec2 RIBBON{520.0f, 120.0f};
// From the top edge of the safe area.
constexpr float RIBBON_Y = -250.0f;
constexpr float FIRST_ROW_Y = -540.0f;
constexpr Vec2 CHALLENGE{112.0f, -250.0f};
constexpr float CHALLENGE_SCALE = 0.8f;
// Inside a card, from its centre.
constexpr float TITLE_Y = 138.0f;
constexpr float TITLE_FONT = 40.0f;
// With the sizes used below, the card stacks without overlap: title from 166 to 110, window from
// 108 to -76, controls from -82 to -170, and the card's edge at -180. Changing one height means
// checking its neighbours.
constexpr float WINDOW_Y = 16.0f;
constexpr float CONTROL_Y = -126.0f;
constexpr float PRICE_FONT = 44.0f;
constexpr float IN_USE_FONT = 42.0f;
constexpr float TICK = 64.0f;
constexpr float SMALL_ICON_SCALE = 0.7f;
constexpr float CAPTION_FONT = 34.0f;
constexpr Vec2 SHOP_BUTTON{176.0f, 84.0f};
constexpr Vec2 SHOP_AT{-112.0f, -250.0f};

Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

// The buy faces are drawn without text because the shard and the price are separate nodes on top,
// so the price can change without redrawing. "USE" is fixed and is drawn into its face.
struct CollectionSprites {
    Sprite card;
    Sprite cardEquipped;
    Sprite mystery;
    Sprite buy;
    Sprite buyDisabled;
    Sprite use;
    Sprite tick;
    Sprite ribbon;

    static const CollectionSprites& Get() {
        static const CollectionSprites sprites = [] {
            CollectionSprites s;
            s.card = Ui(collection_art::DrawThemeCard(CARD, false));
            s.cardEquipped = Ui(collection_art::DrawThemeCard(CARD, true));
            s.mystery = Ui(collection_art::DrawMysteryWindow(WINDOW));
            s.buy = Ui(result_art::DrawCandyButton(BUTTON, palette::GREEN, "", false));
            s.buyDisabled = Ui(result_art::DrawCandyButton(BUTTON, palette::GREY, "", false));
            s.use = Ui(result_art::DrawCandyButton(BUTTON, palette::BLUE, "USE", false));
            s.tick = Ui(daily_reward_art::DrawTick(TICK));
            s.ribbon = Ui(result_art::DrawRibbonTitle("THEMES", RIBBON));
            return s;
        }();
        return sprites;
    }
};

// The buy button, the equip button and the "IN USE" line share one place at CONTROL_Y, so a card
// should show one of them at a time. Nothing here chooses between them.
void BuildBuyButton(SceneObject& card, CollectionThemeItem& item) {
    const CollectionSprites& art = CollectionSprites::Get();
    Image* face = NativeImage(card, "BtnBuy", CENTER, {0.0f, CONTROL_Y}, art.buy);
    // Greyed while the shards do not cover the price.
    item.buyButton = ImageButton(*face, &art.buyDisabled);
    // The disabled state has its own grey picture. A white tint leaves that picture's colours as
    // drawn instead of dimming them a second time.
    item.buyButton->disabledColor = Color::White();
    Image* shard =
        NativeImage(face->Owner(), "Shard", CENTER, {-64.0f, 4.0f}, CurrencySprites::Get().shard);
    Scale(shard->Owner(), SMALL_ICON_SCALE);
    shard->raycastTarget = false;
    // The text box spans x -44 to 116, right of the shard at -64. The "0" holds the place until a
    // price is set.
    item.priceText = TextNode(face->Owner(), "PriceText", CENTER, {36.0f, 4.0f}, {160.0f, 60.0f},
                              "0", PRICE_FONT, Color::White());
    item.unavailableImage = NativeImage(face->Owner(), "Unavailable", CENTER, {122.0f, 28.0f},
                                        HomeSprites::Get().lockBadge);
    item.unavailableImage->raycastTarget = false;
}

void BuildEquipControls(SceneObject& card, CollectionThemeItem& item) {
    const CollectionSprites& art = CollectionSprites::Get();
    Image* use = NativeImage(card, "BtnEquip", CENTER, {0.0f, CONTROL_Y}, art.use);
    item.equipButton = ImageButton(*use);
    // The text is shifted 24 right to make room for the tick, whose centre falls at 24 - 150 =
    // -126 on the card. The tick is a child of the text, so hiding the text's object hides both.
    item.equippedText = TextNode(card, "EquippedText", CENTER, {24.0f, CONTROL_Y + 4.0f},
                                 {240.0f, 60.0f}, "IN USE", IN_USE_FONT, palette::GOLD_DARK);
    NativeImage(item.equippedText->Owner(), "Tick", CENTER, {-150.0f, 0.0f}, art.tick)
        ->raycastTarget = false;
}

// Turns a bare object into a theme card. It adds the RectTransform without looking for one, so the
// object must not already have it.
void BuildCard(SceneObject& root) {
    const CollectionSprites& art = CollectionSprites::Get();
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = CENTER;
    rect->sizeDelta = CARD;
    auto* item = root.AddComponent<CollectionThemeItem>();
    item->cardImage = NativeImage(root, "Card", CENTER, {}, art.card);
    item->cardImage->raycastTarget = false;
    // Both frames are kept on the item so that it can switch cardImage between them. They are
    // drawn at the same size, so the switch does not shift the layout.
    item->normalCardSprite = art.card;
    item->equippedCardSprite = art.cardEquipped;
    item->titleText = TextNode(root, "TitleText", CENTER, {0.0f, TITLE_Y}, {CARD.x - 40.0f, 56.0f},
                               "", TITLE_FONT, palette::TEXT_DARK);
    SceneObject* icon = Node(root, "ThemeIcon", CENTER, {0.0f, WINDOW_Y}, WINDOW);
    item->themeIcon = icon->AddComponent<Image>();
    item->themeIcon->raycastTarget = false;
    // The mystery picture has the window's size and position and is added after the theme's icon,
    // so it covers the icon exactly while shown.
    item->hideIcon = NativeImage(root, "HideIcon", CENTER, {0.0f, WINDOW_Y}, art.mystery);
    item->hideIcon->raycastTarget = false;
    BuildBuyButton(root, *item);
    BuildEquipControls(root, *item);
}

void BuildChallengeButton(SceneObject& area, PopupScreenCollection& page) {
    const HomeSprites& art = HomeSprites::Get();
    Image* disc = NativeImage(area, "BtnDailyChallenge", TOP_LEFT, CHALLENGE, art.dailyChallenge);
    // Scaling the disc also scales its children, so the offsets below are in unscaled units: the
    // caption's -104 becomes -83.2 on the page and its font of 34 looks like 27.2.
    Scale(disc->Owner(), CHALLENGE_SCALE);
    page.dailyChallengeButton = ImageButton(*disc, &art.dailyChallengeDisabled);
    page.dailyChallengeButton->disabledColor = Color::White();
    TextNode(disc->Owner(), "Caption", CENTER, {0.0f, -104.0f}, home_metrics::SIDE_CAPTION,
             "Challenge", CAPTION_FONT, palette::TEXT_DARK);
    page.dailyChallengeUnavailableImage =
        NativeImage(disc->Owner(), "Unavailable", CENTER, {52.0f, -40.0f}, art.clockBadge);
    page.dailyChallengeUnavailableImage->raycastTarget = false;
}

void BuildShopButton(SceneObject& area, PopupScreenCollection& page) {
    // Drawn on the first call and kept in a static of its own, so building the page again reuses
    // the texture.
    static const Sprite face =
        Ui(result_art::DrawCandyButton(SHOP_BUTTON, palette::ORANGE, "", false));
    Image* button = NativeImage(area, "BtnOpenShop", TOP_RIGHT, SHOP_AT, face);
    page.shopButton = ImageButton(*button);
    Image* coin =
        NativeImage(button->Owner(), "Gold", CENTER, {-58.0f, 4.0f}, CurrencySprites::Get().gold);
    Scale(coin->Owner(), SMALL_ICON_SCALE);
    coin->raycastTarget = false;
    TextNode(button->Owner(), "Caption", CENTER, {32.0f, 4.0f}, {112.0f, 56.0f}, "SHOP", 32.0f,
             Color::White());
    // The button starts hidden although it is fully wired. Its object has to be activated through
    // page.shopButton before it can be seen or tapped.
    button->Owner().SetActive(false);
}

}  // namespace

PopupScreenCollection* BuildCollectionPage(SceneObject& root) {
    // The root may arrive with or without a RectTransform, so one is added only when it is absent;
    // the next line relies on it.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* page = root.AddComponent<PopupScreenCollection>();
    SceneObject* panel = Stretch(root, "MainPanel");
    page->mainPanel = panel;
    // The background hangs on the panel and not on the safe area, so it also fills the screen's
    // margins, while the title, buttons and cards stay inside them.
    Stretch(*panel, "BackGround")->AddComponent<Image>()->sprite = HomeSprites::Get().background;

    SceneObject* area = Stretch(*panel, "SafeArea");
    area->AddComponent<SafeAreaPanel>();
    NativeImage(*area, "Title", TOP, {0.0f, RIBBON_Y}, CollectionSprites::Get().ribbon)
        ->raycastTarget = false;
    BuildChallengeButton(*area, *page);
    BuildShopButton(*area, *page);
    // The container has no size of its own. It marks a point 540 below the middle of the safe
    // area's top edge, from which the cards are laid out.
    page->themeItemContainer = Node(*area, "ThemeItemContainer", TOP, {0.0f, FIRST_ROW_Y}, {});
    page->gridColumns = 2;
    page->gridCell = CELL;
    // The function captures nothing, so it can be called at any later time and for any number of
    // cards.
    page->themeItemTemplate = {"CollectionThemeItem", [](SceneObject& card) { BuildCard(card); }};
    root.SetActive(false);
    return page;
}

}  // namespace vyr
