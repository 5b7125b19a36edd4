/*
 * Makes the two card pictures of a theme collection by different routes. The card fills in a panel
 * style and leaves the painting to the shared panel painter, while the mystery window paints its
 * own pane, silhouette and question mark in a deferred callback that holds a copy of the size.
 */
#include "art/CollectionArt.h"

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TextArt.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::collection_art {

namespace {

constexpr Color EQUIPPED_TOP = Color::Rgba8(0xFF, 0xF4, 0xC8);
constexpr Color EQUIPPED_LOW = Color::Rgba8(0xFF, 0xD8, 0x7A);
constexpr Color EQUIPPED_EDGE = Color::Rgba8(0xE0, 0x9A, 0x12);
constexpr Color MYSTERY_TOP = Color::Rgba8(0xD9, 0xCF, 0xF2);
constexpr Color MYSTERY_LOW = Color::Rgba8(0xAE, 0x9F, 0xD9);
constexpr Color MYSTERY_INK = Color::Rgba8(0x7C, 0x6B, 0xB5);
constexpr float CARD_RADIUS = 34.0f;

}  // namespace

std::shared_ptr<Texture> DrawThemeCard(Vec2 size, bool equipped) {
    hud::PanelStyle style;
    style.size = size;
    style.radius = CARD_RADIUS;
    // Being equipped changes only the edge width and the three colours; size, radius, shadow and
    // gloss are common to both states, so a card keeps its body when its state changes.
    style.edgeWidth = equipped ? 8.0f : 5.0f;
    style.shadowBlur = 12.0f;
    style.shadowDrop = 8.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.35f;
    style.top = equipped ? EQUIPPED_TOP : Color::White();
    style.bottom = equipped ? EQUIPPED_LOW : palette::PANEL_FILL_LOW;
    style.edge = equipped ? EQUIPPED_EDGE : palette::PANEL_EDGE;
    return hud::DrawPanel(style);
}

std::shared_ptr<Texture> DrawMysteryWindow(Vec2 size) {
    return CairoCanvas::Deferred(
        int(size.x + 0.5f), int(size.y + 0.5f), [size](CairoCanvas& canvas) {
            const float w = size.x;
            const float h = size.y;
            // The inset of 2 is half the 4 pixel outline, which leaves room for the stroke's outer
            // half inside the texture.
            const Rect pane{2.0f, 2.0f, w - 4.0f, h - 4.0f};
            canvas.FillRoundedRect(
                pane, h * 0.16f,
                Paint::Linear({0, 0}, {0, h}, {{0.0f, MYSTERY_TOP}, {1.0f, MYSTERY_LOW}}));
            canvas.StrokeRoundedRect(pane, h * 0.16f, MYSTERY_INK.WithAlpha(0.6f), 4.0f);
            // A fruit-shaped silhouette with a leaf, and the question mark on it.
            const Vec2 centre{w * 0.5f, h * 0.56f};
            // Silhouette and text follow the height alone; the width only centres them. With h =
            // 200 the disc has radius 68 around y = 112, and the leaf is centred at 112 - 71.4 =
            // 40.6, just above the disc's top at 44.
            const float r = h * 0.34f;
            canvas.FillCircle(centre, r, MYSTERY_INK.WithAlpha(0.55f));
            canvas.FillEllipse({centre.x + r * 0.35f, centre.y - r * 1.05f}, {r * 0.32f, r * 0.16f},
                               MYSTERY_INK.WithAlpha(0.55f));
            // The text is placed by its baseline, so it is lowered by 0.36 of the font size to
            // look centred: for h = 200, 112 + 36 = 148.
            const float font = h * 0.5f;
            hud::DrawOutlinedText(canvas, "?", {centre.x, centre.y + font * 0.36f}, font,
                                  Color::White(), MYSTERY_INK, 6.0f);
        });
}

}  // namespace vyr::collection_art
