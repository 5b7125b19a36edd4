/*
 * Paints the pictures of the in-game display once and hands out the same set on later calls to
 * Get. The panels come from two recipes, Cream and Pill, which fill a PanelStyle that DrawPanel
 * turns into a texture and Ui into a sprite. Paint adjusts a recipe's result where a panel needs
 * its own look.
 */
#include "scene/ui/HudSprites.h"

#include "art/CandyPalette.h"
#include "art/HelperIconArt.h"
#include "art/LightBurstArt.h"
#include "art/MenuIconArt.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "platform/ui/Image.h"
#include "scene/ui/HudMetrics.h"

namespace vyr {

namespace {

using namespace hud_metrics;

Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

// Shadow blur and drop are not set here, so they keep the PanelStyle defaults; changing those
// defaults changes these cards.
hud::PanelStyle Cream(Vec2 size, float radius) {
    hud::PanelStyle style;
    style.size = size;
    style.radius = radius;
    style.top = palette::PANEL_FILL;
    style.bottom = palette::PANEL_FILL_LOW;
    style.edge = palette::PANEL_EDGE;
    style.edgeWidth = 5.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.5f;
    return style;
}

hud::PanelStyle Pill(Vec2 size, Color top, Color bottom, Color edge) {
    hud::PanelStyle style;
    style.size = size;
    // Half the height makes the ends full semicircles: a 300 x 56 pill gets a radius of 28.
    style.radius = size.y * 0.5f;
    style.top = top;
    style.bottom = bottom;
    style.edge = edge;
    style.edgeWidth = 3.0f;
    style.shadowBlur = 6.0f;
    style.shadowDrop = 4.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.35f;
    return style;
}

HudSprites Paint() {
    HudSprites s;
    s.menuButton = Ui(hud::DrawMenuButton(MENU_DIAMETER));
    s.scorePanel = Ui(hud::DrawPanel(Cream(SCORE_PANEL, 46.0f)));
    s.bestPill =
        Ui(hud::DrawPanel(Pill(BEST_PILL, palette::GOLD, palette::GOLD_DARK, palette::GOLD_DARK)));
    s.nextPanel = Ui(hud::DrawPanel(Cream(NEXT_PANEL, 46.0f)));
    // Starts as a cream panel with round ends, radius 104 / 2 = 52, then gets one flat colour and
    // its own edge and shadow.
    hud::PanelStyle strip = Cream(STRIP_PANEL, STRIP_PANEL.y * 0.5f);
    strip.top = palette::STRIP_FILL;
    strip.bottom = palette::STRIP_FILL;
    strip.edgeWidth = 4.0f;
    strip.shadowBlur = 8.0f;
    strip.shadowDrop = 5.0f;
    s.stripPanel = Ui(hud::DrawPanel(strip));
    for (int i = 0; i < 4; ++i) {
        // Layouts look the faces up by HelperType value, so HelperGlyph has to follow the same
        // order.
        const auto glyph = hud::HelperGlyph(i);
        s.helperAvailable[std::size_t(i)] = Ui(hud::DrawHelperFace(glyph, true, HELPER_DIAMETER));
        s.helperUnavailable[std::size_t(i)] =
            Ui(hud::DrawHelperFace(glyph, false, HELPER_DIAMETER));
    }
    s.countBadge = Ui(hud::DrawCountBadge(BADGE_DIAMETER));
    s.plusBadge = Ui(hud::DrawPlusBadge(BADGE_DIAMETER));
    s.devButton = Ui(hud::DrawPanel(
        Pill(DEV_BUTTON, palette::DEV_BUTTON, palette::DEV_BUTTON, Color{1, 1, 1, 0.5f})));
    s.noticePanel = Ui(hud::DrawPanel(Cream(NOTICE_PANEL, 56.0f)));
    const Color green = palette::GREEN;
    // One green gives all three tones: a quarter towards white on top, 12 percent towards black
    // below and 30 percent for the edge.
    s.noticeButton = Ui(hud::DrawPanel(
        Pill(NOTICE_BUTTON, Color::Lerp(green, Color::White(), 0.25f),
             Color::Lerp(green, Color::Black(), 0.12f), Color::Lerp(green, Color::Black(), 0.3f))));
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
