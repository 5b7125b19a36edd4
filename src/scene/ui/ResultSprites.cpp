/*
 * Paints the pictures of the result screens from code and wraps them as sprites. The first call to
 * Get runs Paint, which draws the whole set at once; later calls return that same object. The
 * other static functions use the same helpers but bypass the shared set, painting a new picture on
 * each call, so a caller that needs one repeatedly should keep it.
 */
#include "scene/ui/ResultSprites.h"

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/ui/Image.h"
#include "scene/ui/ResultMetrics.h"

namespace vyr {

namespace {

using namespace result_metrics;
using namespace result_art;

constexpr Color BUTTON_GOLD = Color::Rgba8(0xFF, 0xA9, 0x2E);
constexpr Color RING_TRACK_IN = Color::Rgba8(0xF1, 0xD9, 0xB5);
constexpr Color RING_TRACK_OUT = Color::Rgba8(0xE2, 0xC0, 0x90);
constexpr Color RING_FILL_OUT = Color::Rgba8(0xFF, 0x7A, 0x2E);

// Every picture passes through here, so all share one pixels-per-unit value and their native sizes
// stay in proportion to the sizes they were painted at.
Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

// One style for every card, so only the size differs. The radius, edge and shadow are fixed
// amounts and do not grow with the card.
Sprite CardPicture(Vec2 size) {
    hud::PanelStyle style;
    style.size = size;
    style.radius = CARD_RADIUS;
    style.top = palette::PANEL_FILL;
    style.bottom = palette::PANEL_FILL_LOW;
    style.edge = palette::PANEL_EDGE;
    style.edgeWidth = 6.0f;
    style.shadowBlur = 22.0f;
    style.shadowDrop = 12.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.4f;
    return Ui(hud::DrawPanel(style));
}

Sprite Title(const char* text) {
    return Ui(DrawRibbonTitle(text, RIBBON));
}

Sprite Button(Vec2 size, Color body, const char* caption, bool video) {
    return Ui(DrawCandyButton(size, body, caption, video));
}

// The sizes come from result_metrics, which the layouts also use for placing things. Changing a
// size there moves both the picture and what is positioned by it.
ResultSprites Paint() {
    ResultSprites s;
    s.continueCard = CardPicture(CONTINUE_CARD);
    s.loseCard = CardPicture(LOSE_CARD);
    s.winCard = CardPicture(WIN_CARD);
    s.fruitCard = CardPicture(FRUIT_CARD);
    s.levelUpCard = CardPicture(LEVEL_UP_CARD);
    s.rewardCard = CardPicture(REWARD_CARD);

    s.titleContinue = Title("CONTINUE?");
    s.titleGameOver = Title("GAME OVER");
    s.titleWin = Title("YOU WIN!");
    s.titleOutOfRoom = Title("OUT OF ROOM!");
    s.titleNewFruit = Title("NEW FRUIT!");
    s.titleLevelUp = Title("LEVEL UP!");
    s.titleChallenge = Title("CHALLENGE DONE!");

    // The last argument asks for the video badge: here it is set on CONTINUE, GET IT and x2.
    s.continueButton = Button(WIDE_BUTTON, palette::GREEN, "CONTINUE", true);
    s.nextButton = Button(WIDE_BUTTON, palette::GREEN, "NEXT", false);
    s.okButton = Button(WIDE_BUTTON, palette::GREEN, "GREAT!", false);
    s.retryButton = Button(HALF_BUTTON, BUTTON_GOLD, "RETRY", false);
    s.getButton = Button(WIDE_BUTTON, palette::GREEN, "GET IT", true);
    // Claim and its double are half buttons so that they fit side by side: 2 * 360 = 720 on a
    // reward card 860 wide leaves 140 for margins and the gap.
    s.claimButton = Button(HALF_BUTTON, BUTTON_GOLD, "CLAIM", false);
    s.claimDoubleButton = Button(HALF_BUTTON, palette::GREEN, "x2", true);

    // Track and fill share diameter and thickness, so the fill covers the track exactly when both
    // have the same centre.
    s.ringTrack = Ui(DrawRing(RING_DIAMETER, RING_THICKNESS, RING_TRACK_IN, RING_TRACK_OUT));
    s.ringFill = Ui(DrawRing(RING_DIAMETER, RING_THICKNESS, palette::SUNSHINE, RING_FILL_OUT));
    s.dial = Ui(DrawDial(DIAL_DIAMETER));

    s.trophy = Ui(DrawTrophy(EMBLEM));
    s.star = Ui(DrawStar(EMBLEM));
    s.heart = Ui(DrawBrokenHeart(EMBLEM));
    s.ticket = Ui(DrawTicket(REWARD_ICON));
    s.hammer = Ui(DrawHammer(REWARD_ICON));
    s.shard = Ui(DrawShard(REWARD_ICON));
    return s;
}

}  // namespace

Sprite ResultSprites::Card(Vec2 size) {
    return CardPicture(size);
}

Sprite ResultSprites::TitleOf(const char* text) {
    return Title(text);
}

Sprite ResultSprites::ButtonOf(Vec2 size, Color body, const char* caption, bool video) {
    return Button(size, body, caption, video);
}

const ResultSprites& ResultSprites::Get() {
    // A function-local static is initialised once, even if several threads arrive together, and
    // the returned reference stays valid until the program's static objects are destroyed.
    static const ResultSprites sprites = Paint();
    return sprites;
}

}  // namespace vyr
