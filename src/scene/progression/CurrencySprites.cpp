/*
 * Paints the currency and reward pictures and hands out one shared set of them. Paint draws the
 * whole set in one go, and Get keeps it in a static, so the first caller pays for the painting and
 * later callers receive the same constant object. Icon picks the small bar picture of a currency
 * from that set.
 */
#include "scene/progression/CurrencySprites.h"

#include "art/CurrencyArt.h"
#include "art/HelperIconArt.h"
#include "art/LightBurstArt.h"
#include "platform/ui/Image.h"
#include "scene/progression/ProgressionMetrics.h"

namespace vyr {

namespace {

using namespace progression_metrics;

Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

CurrencySprites Paint() {
    using namespace currency_art;
    CurrencySprites s;
    s.ticket = Ui(DrawTicket(ICON));
    s.hammer = Ui(DrawHammer(ICON));
    s.shard = Ui(DrawShard(ICON));
    s.gold = Ui(DrawGold(ICON));
    s.rewardTicket = Ui(DrawTicket(REWARD_ICON));
    s.rewardHammer = Ui(DrawHammer(REWARD_ICON));
    s.rewardShard = Ui(DrawShard(REWARD_ICON));
    s.themeAnimal = Ui(DrawThemeAnimal(REWARD_ICON));
    s.themeCake = Ui(DrawThemeCake(REWARD_ICON));
    s.themePlanet = Ui(DrawThemePlanet(REWARD_ICON));
    s.themeToy = Ui(DrawThemeToy(REWARD_ICON));
    s.counterPill = Ui(DrawCounterPill(COUNTER_PILL));
    s.counterPillSmall = Ui(DrawCounterPill(COUNTER_PILL_SMALL));
    s.plus = Ui(hud::DrawPlusBadge(PLUS_DIAMETER));
    s.popupPanel = Ui(DrawPopupPanel(POPUP_PANEL));
    s.titleRibbon = Ui(DrawTitleRibbon(TITLE_RIBBON, "REWARD"));
    s.rays = hud::LightRaysSprite(14);
    s.chestBox = Ui(DrawChestBox(CHEST_WIDTH));
    s.chestLid = Ui(DrawChestLid(CHEST_WIDTH));
    s.chestGlow = Ui(DrawChestGlow(CHEST_GLOW));
    return s;
}

}  // namespace

const Sprite& CurrencySprites::Icon(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Hammer:
            return hammer;
        case CurrencyType::Shard:
            return shard;
        // Ticket has no case of its own and lands here, so a currency added without a case would
        // show the ticket icon.
        default:
            return ticket;
    }
}

const CurrencySprites& CurrencySprites::Get() {
    // The static is initialised on the first call and lives until the process ends, so references
    // to its sprites can be kept.
    static const CurrencySprites sprites = Paint();
    return sprites;
}

}  // namespace vyr
