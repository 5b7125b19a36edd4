/*
 * Paints the pictures of the heads-up display and keeps them in one static set. Cream and Pill
 * prepare the two basic panel styles, Paint draws each picture from them or from a special
 * painter, and HudSprites::Get returns the finished set, painting it on the first call.
 */
#include "scene/ui/HudSprites.h"

#include "platform/ui/Image.h"
#include "scene/ui/HudMetrics.h"
#include "ui/art/HelperIconArt.h"
#include "ui/art/HudPalette.h"
#include "ui/art/LightBurstArt.h"
#include "ui/art/MenuIconArt.h"
#include "ui/art/PanelArt.h"

namespace vyr {

namespace {

using namespace hud_metrics;

Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

// Leaves `shadowBlur` and `shadowDrop` at the defaults of PanelStyle, while Pill sets both.
hud::PanelStyle Cream(Vec2 size, float radius) {
    hud::PanelStyle style;
    style.size = size;
    style.radius = radius;
    style.top = hud::PANEL_FILL;
    style.bottom = hud::PANEL_FILL_LOW;
    style.edge = hud::PANEL_EDGE;
    style.edgeWidth = 5.0f;
    style.shadow = hud::PANEL_SHADOW;
    style.gloss = 0.5f;
    return style;
}

hud::PanelStyle Pill(Vec2 size, Color top, Color bottom, Color edge) {
    hud::PanelStyle style;
    style.size = size;
    // Half the height turns the ends into half circles: the 56-high best pill gets a radius of 28.
    style.radius = size.y * 0.5f;
    style.top = top;
    style.bottom = bottom;
    style.edge = edge;
    style.edgeWidth = 3.0f;
    style.shadowBlur = 6.0f;
    style.shadowDrop = 4.0f;
    style.shadow = hud::PANEL_SHADOW;
    style.gloss = 0.35f;
    return style;
}

HudSprites Paint() {
    HudSprites s;
    s.menuButton = Ui(hud::DrawMenuButton(MENU_DIAMETER));
    s.scorePanel = Ui(hud::DrawPanel(Cream(SCORE_PANEL, 46.0f)));
    s.bestPill = Ui(hud::DrawPanel(Pill(BEST_PILL, hud::GOLD, hud::GOLD_DARK, hud::GOLD_DARK)));
    s.nextPanel = Ui(hud::DrawPanel(Cream(NEXT_PANEL, 46.0f)));
    // Starts from the cream style and overrides it: equal colours above and below give a flat
    // fill, and the radius of 104 / 2 = 52 rounds the ends fully.
    hud::PanelStyle strip = Cream(STRIP_PANEL, STRIP_PANEL.y * 0.5f);
    strip.top = hud::STRIP_FILL;
    strip.bottom = hud::STRIP_FILL;
    strip.edgeWidth = 4.0f;
    strip.shadowBlur = 8.0f;
    strip.shadowDrop = 5.0f;
    s.stripPanel = Ui(hud::DrawPanel(strip));
    // The bound matches the four entries of both helper arrays, so all of them have to change
    // together.
    for (int i = 0; i < 4; ++i) {
        const auto glyph = hud::HelperGlyph(i);
        s.helperAvailable[std::size_t(i)] = Ui(hud::DrawHelperFace(glyph, true, HELPER_DIAMETER));
        s.helperUnavailable[std::size_t(i)] =
            Ui(hud::DrawHelperFace(glyph, false, HELPER_DIAMETER));
    }
    s.countBadge = Ui(hud::DrawCountBadge(BADGE_DIAMETER));
    s.plusBadge = Ui(hud::DrawPlusBadge(BADGE_DIAMETER));
    s.devButton = Ui(
        hud::DrawPanel(Pill(DEV_BUTTON, hud::DEV_BUTTON, hud::DEV_BUTTON, Color{1, 1, 1, 0.5f})));
    s.noticePanel = Ui(hud::DrawPanel(Cream(NOTICE_PANEL, 56.0f)));
    const Color green = hud::NOTICE_BUTTON;
    // All three shades derive from one base: a quarter of the way to white at the top, 12% towards
    // black at the bottom and 30% for the edge.
    s.noticeButton = Ui(hud::DrawPanel(
        Pill(NOTICE_BUTTON, Color::Lerp(green, Color::White(), 0.25f),
             Color::Lerp(green, Color::Black(), 0.12f), Color::Lerp(green, Color::Black(), 0.3f))));
    // These painters return finished sprites, so their results do not pass through Ui.
    s.lightRays = hud::LightRaysSprite(12);
    s.lightRaysBack = hud::LightRaysSprite(7);
    s.lightGlow = hud::LightGlowSprite();
    return s;
}

}  // namespace

const HudSprites& HudSprites::Get() {
    static const HudSprites sprites = Paint();
    return sprites;
}

}  // namespace vyr
