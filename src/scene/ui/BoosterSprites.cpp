/*
 * Paints the booster popups' pictures into one struct and keeps it for the life of the process.
 * Cards, titles and buttons are delegated to ResultSprites, so they follow the result screens'
 * style, while the remaining art comes from booster_art. The small helpers only fix the shared
 * arguments for Paint, which runs on the first call of Get.
 */
#include "scene/ui/BoosterSprites.h"

#include "art/BoosterArt.h"
#include "art/CandyPalette.h"
#include "platform/ui/Image.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultSprites.h"

namespace vyr {

namespace {

using namespace result_metrics;

constexpr Color BUTTON_GOLD = Color::Rgba8(0xFF, 0xA9, 0x2E);
constexpr float CHANGE_SHAPE_FACE = 150.0f;
constexpr float RAIN_CLOUD = 260.0f;
// The gift bubble is drawn at this many pixels per world unit (a bubble about 2 units wide).
constexpr float GIFT_PIXELS_PER_UNIT = 100.0f;

// For pictures shown on the UI canvas; the gift bubble bypasses this, because it is a world sprite
// with a scale of its own.
Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

Sprite Card(Vec2 size) {
    return ResultSprites::Card(size);
}

Sprite Title(const char* text) {
    return ResultSprites::TitleOf(text);
}

Sprite Button(Vec2 size, Color body, const char* caption, bool video) {
    return ResultSprites::ButtonOf(size, body, caption, video);
}

BoosterSprites Paint() {
    BoosterSprites s;
    s.addHelperCard = Card(BoosterSprites::ADD_HELPER_CARD);
    s.helperIntroCard = Card(BoosterSprites::HELPER_INTRO_CARD);
    s.offerCard = Card(BoosterSprites::OFFER_CARD);

    s.titleAddHelper = Title("ONE MORE?");
    s.titleNewHelper = Title("NEW HELPER!");
    s.titleHelpers = Title("HELPERS");
    s.titleRapidStart = Title("RAPID START!");
    s.titleLuckyGift = Title("LUCKY GIFT!");

    // The last argument is the video flag: set for adButton, rapidButton and claimGiftButton,
    // clear for the ticket and play buttons.
    s.ticketButton = Button(HALF_BUTTON, BUTTON_GOLD, "1 TICKET", false);
    s.adButton = Button(HALF_BUTTON, palette::GREEN, "FREE", true);
    s.playButton = Button(WIDE_BUTTON, palette::GREEN, "PLAY", false);
    s.rapidButton = Button(WIDE_BUTTON, palette::GREEN, "RAIN FRUITS", true);
    s.claimGiftButton = Button(WIDE_BUTTON, palette::GREEN, "TAKE IT", true);

    s.changeShapeFace = Ui(booster_art::DrawChangeShapeFace(CHANGE_SHAPE_FACE));
    s.rainCloud = Ui(booster_art::DrawRainCloud(RAIN_CLOUD));
    s.giftBubble = Sprite::FromTexture(booster_art::DrawGiftBubble(BoosterSprites::GIFT_BUBBLE),
                                       GIFT_PIXELS_PER_UNIT);
    return s;
}

}  // namespace

const BoosterSprites& BoosterSprites::Get() {
    // A function-local static is initialised once, even with several threads calling, so the
    // returned reference stays valid and later calls paint nothing.
    static const BoosterSprites sprites = Paint();
    return sprites;
}

}  // namespace vyr
