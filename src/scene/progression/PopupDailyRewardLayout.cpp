/*
 * Lays out the daily-reward calendar for a given number of days and connects it to the
 * PopupDailyReward component. The card's height follows from the day count, and tiles, ribbon,
 * buttons and close button are placed from that height. Ordinary days fill rows of three, and the
 * final day gets a wide tile in a row of its own. BuildTile gives each DailyRewardButton its
 * pictures, texts and claimed marks, with placeholder amounts. The calendar's pictures are painted
 * once, on first use, and shared between builds.
 */
#include "scene/progression/PopupDailyRewardLayout.h"

#include <string>

#include "art/DailyRewardArt.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/DailyRewardButton.h"
#include "progression/PopupDailyReward.h"
#include "scene/progression/CurrencySprites.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultSprites.h"
#include "scene/ui/UiNodes.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace ui_nodes;
using daily_reward_art::TileLook;

constexpr int COLUMNS = 3;
constexpr Vec2 TILE{240.0f, 270.0f};
constexpr float GAP = 26.0f;
constexpr float CARD_WIDTH = 880.0f;
constexpr float CARD_MARGIN_TOP = 170.0f;
constexpr float CARD_MARGIN_BOTTOM = 250.0f;
constexpr float TILE_RADIUS = 30.0f;
constexpr float TITLE_FONT = 38.0f;
constexpr float AMOUNT_FONT = 48.0f;
constexpr float ICON_SCALE = 0.95f;
constexpr float TICK = 92.0f;
constexpr float BUTTON_GAP = 380.0f;
constexpr float GUIDE_FONT = 44.0f;
// Narrower than the result screens' ribbon, so the close button clears its tail.
constexpr Vec2 RIBBON{600.0f, 130.0f};
constexpr float CLOSE_INSET = 52.0f;

struct CalendarSprites {
    Sprite tile;
    Sprite today;
    Sprite finalTile;
    Sprite shade;
    Sprite finalShade;
    Sprite tick;
    Sprite ribbon;

    static const CalendarSprites& Get() {
        static const CalendarSprites sprites = [] {
            auto ui = [](std::shared_ptr<Texture> t) {
                return Sprite::FromTexture(std::move(t), Image::REFERENCE_PIXELS_PER_UNIT);
            };
            // The final tile is 760 wide, nearly the 772 of a full row (3 * 240 + 2 * 26). Its
            // shade is painted at the same size so that it covers the tile exactly.
            const Vec2 wide{CARD_WIDTH - 120.0f, TILE.y};
            CalendarSprites s;
            s.tile = ui(daily_reward_art::DrawDayTile(TILE, TileLook::Normal));
            s.today = ui(daily_reward_art::DrawDayTile(TILE, TileLook::Today));
            s.finalTile = ui(daily_reward_art::DrawDayTile(wide, TileLook::Final));
            s.shade = ui(daily_reward_art::DrawClaimedShade(TILE, TILE_RADIUS));
            s.finalShade = ui(daily_reward_art::DrawClaimedShade(wide, TILE_RADIUS));
            s.tick = ui(daily_reward_art::DrawTick(TICK));
            s.ribbon = ui(result_art::DrawRibbonTitle("DAILY REWARD", RIBBON));
            return s;
        }();
        return sprites;
    }
};

int Rows(int smallTiles) {
    // Division rounded up: 6 small tiles need 2 rows, 7 need 3, and 0 need none.
    return (smallTiles + COLUMNS - 1) / COLUMNS;
}

float CardHeight(int dayCount) {
    // The last day is left out of the small tiles and adds one row. Seven days give 3 rows and a
    // height of 170 + 3 * 270 + 2 * 26 + 250 = 1282.
    const int rows = Rows(dayCount - 1) + 1;
    return CARD_MARGIN_TOP + rows * TILE.y + (rows - 1) * GAP + CARD_MARGIN_BOTTOM;
}

/// Where tile `day` sits on a card `cardHeight` high (the final day under the rows).
Vec2 TilePosition(int day, int dayCount, float cardHeight) {
    // Centre of the first row, measured from the card's centre. For the 1282 high card this is 641
    // - 170 - 135 = 336, and the final tile two rows further down sits at 336 - 592 = -256.
    const float top = cardHeight * 0.5f - CARD_MARGIN_TOP - TILE.y * 0.5f;
    const int row = day == dayCount - 1 ? Rows(dayCount - 1) : day / COLUMNS;
    const float y = top - row * (TILE.y + GAP);
    if (day == dayCount - 1) return {0.0f, y};
    // A short last row is centred by its own tile count. With 6 days, 5 small tiles leave 2 in the
    // second row, at x -133 and 133, while a full row sits at -266, 0 and 266.
    const int inRow = std::min(COLUMNS, dayCount - 1 - row * COLUMNS);
    const int column = day % COLUMNS;
    return {(column - (inRow - 1) * 0.5f) * (TILE.x + GAP), y};
}

Label* TileText(SceneObject& tile, const char* name, float y, float width, std::string text,
                float size, Color color) {
    return TextNode(tile, name, CENTER, {0.0f, y}, {width, size * 1.4f}, std::move(text), size,
                    color);
}

// Builds one day's tile, with `day` counted from 0 and shown from 1. The ticket icon and "x0"
// stand in until the reward is set.
DailyRewardButton* BuildTile(SceneObject& card, int day, int dayCount, float cardHeight) {
    const CalendarSprites& art = CalendarSprites::Get();
    const CurrencySprites& icons = CurrencySprites::Get();
    const bool last = day == dayCount - 1;
    Image* bg = Picture(card, "Day" + std::to_string(day + 1),
                        TilePosition(day, dayCount, cardHeight), last ? art.finalTile : art.tile);
    SceneObject& tile = bg->Owner();
    auto* button = tile.AddComponent<DailyRewardButton>();
    button->bgImage = bg;
    button->normalSprite = bg->sprite;
    // The final tile keeps its own picture on its day, so it gets no "today" sprite.
    if (!last) button->currentSelectedSprite = art.today;
    button->IsFinalReward = last;
    button->ticketSprite = icons.ticket;
    button->hammerSprite = icons.hammer;
    button->shardSprite = icons.shard;
    button->button = tile.AddComponent<Button>();
    // The tile's button stays disabled; its look must not grey the tile.
    button->button->disabledColor = Color::White();

    // Converts the sprite's size back to layout units: a 240 wide tile at 100 pixels per unit
    // measures 2.4 and gives 240 again. The titles can therefore use the full width of either kind
    // of tile.
    const float width = bg->sprite.WorldSize().x * 100.0f;
    const std::string title = last ? "FINAL DAY" : "DAY " + std::to_string(day + 1);
    const float titleY = TILE.y * 0.5f - 44.0f;
    const Color titleColor = last ? Color::White() : palette::TEXT_SOFT;
    button->titleText = TileText(tile, "Title", titleY, width, title, TITLE_FONT, titleColor);
    // Lies in the same spot as the ordinary title, and the two amount texts below are paired in
    // the same way. They are meant as alternatives, though none of them is hidden here.
    button->titleTodayText =
        TileText(tile, "TitleToday", titleY, width, "TODAY", TITLE_FONT, palette::TEXT_DARK);
    // The wide tile sets icon and amount side by side, at -120 and 110; a small tile stacks them,
    // with the amount 46 above its lower edge.
    const Vec2 iconAt = last ? Vec2{-120.0f, -18.0f} : Vec2{0.0f, -4.0f};
    button->rewardIcon = NativeImage(tile, "RewardIcon", CENTER, iconAt, icons.ticket);
    button->rewardIcon->Owner().transform.SetLocalScale({ICON_SCALE, ICON_SCALE, 1.0f});
    const Vec2 amountAt = last ? Vec2{110.0f, -18.0f} : Vec2{0.0f, -TILE.y * 0.5f + 46.0f};
    const float amountFont = last ? AMOUNT_FONT * 1.5f : AMOUNT_FONT;
    const Color amountColor = last ? Color::White() : palette::TEXT_DARK;
    button->amountText = TextNode(tile, "Amount", CENTER, amountAt, {260.0f, amountFont * 1.4f},
                                  "x0", amountFont, amountColor);
    button->amountTodayText = TextNode(tile, "AmountToday", CENTER, amountAt,
                                       {260.0f, amountFont * 1.4f}, "x0", amountFont, amountColor);
    // Created after the icon and texts so that the shade covers them, and before the tick so that
    // the tick stays bright on top. Both start hidden, as for an unclaimed day.
    button->darkBG = &Picture(tile, "DarkBG", {}, last ? art.finalShade : art.shade)->Owner();
    button->tickIcon = Picture(tile, "Tick", {0.0f, -4.0f}, art.tick);
    button->darkBG->SetActive(false);
    button->tickIcon->Owner().SetActive(false);
    return button;
}

void BuildButtons(SceneObject& card, PopupDailyReward& popup, float cardHeight) {
    const ResultSprites& art = ResultSprites::Get();
    // Centre of the card's bottom margin, raised by 6. On the 1282 high card this is -641 + 125 +
    // 6 = -510.
    const float y = -cardHeight * 0.5f + CARD_MARGIN_BOTTOM * 0.5f + 6.0f;
    popup.btnClaim = PictureButton(card, "BtnClaim", {-BUTTON_GAP * 0.5f, y}, art.claimButton);
    popup.btnClaimx2 =
        PictureButton(card, "BtnClaimX2", {BUTTON_GAP * 0.5f, y}, art.claimDoubleButton);
    // The guide text occupies the same strip as the two claim buttons, so it is to be shown in
    // their place and not beside them.
    popup.dailyRewardGuideText = Caption(card, "GuideText", {0.0f, y}, {CARD_WIDTH - 80.0f, 100.0f},
                                         "Next reward tomorrow!", GUIDE_FONT, palette::TEXT_SOFT);
}

}  // namespace

// Expects at least one day. A count of 1 gives just the final tile on a card 690 high; a count of
// 0 gives a card of that same height without tiles.
PopupDailyReward* BuildPopupDailyReward(SceneObject& root, int dayCount) {
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupDailyReward>();
    popup->blackPanel = Backdrop(root);
    const float height = CardHeight(dayCount);
    SceneObject* card = Card(root, ResultSprites::Card({CARD_WIDTH, height}));
    popup->mainPanel = card;
    Ribbon(*card, CalendarSprites::Get().ribbon, height);
    for (int day = 0; day < dayCount; ++day) {
        // Tiles are added in day order, so an index in the list equals the day counted from 0.
        popup->dailyRewardButtons.push_back(BuildTile(*card, day, dayCount, height));
    }
    BuildButtons(*card, *popup, height);
    const Vec2 close{CARD_WIDTH * 0.5f - CLOSE_INSET, height * 0.5f - CLOSE_INSET};
    popup->btnClose = PictureButton(*card, "BtnClose", close, HomeSprites::Get().closeButton);
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
