/*
 * Supplies the tile backgrounds, the shade and the tick of the daily rewards. Tiles go through the
 * shared panel painter with colours chosen by TileLook, while the shade and the tick are painted
 * here by deferred painters that hold copies of their sizes.
 */
#include "art/DailyRewardArt.h"

#include <array>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::daily_reward_art {

namespace {

constexpr Color TODAY_TOP = Color::Rgba8(0xFF, 0xE5, 0x8A);
constexpr Color TODAY_LOW = Color::Rgba8(0xFF, 0xB3, 0x3B);
constexpr Color TODAY_EDGE = Color::Rgba8(0xE0, 0x7A, 0x12);
constexpr Color FINAL_TOP = Color::Rgba8(0xFF, 0x9E, 0xC4);
constexpr Color FINAL_LOW = Color::Rgba8(0xC9, 0x4F, 0xB8);
constexpr Color FINAL_EDGE = Color::Rgba8(0x8E, 0x2A, 0x8A);
// The alpha 0x8C is 140/255, about 0.55, so the tile stays readable under the shade.
constexpr Color SHADE = Color::Rgba8(0x3A, 0x22, 0x14, 0x8C);
constexpr float TILE_RADIUS = 30.0f;

}  // namespace

std::shared_ptr<Texture> DrawDayTile(Vec2 size, TileLook look) {
    hud::PanelStyle style;
    style.size = size;
    style.radius = TILE_RADIUS;
    style.edgeWidth = 5.0f;
    style.shadowBlur = 10.0f;
    style.shadowDrop = 6.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.35f;
    // Each look must set top, bottom and edge, since there is no default case and a look without a
    // case would keep the PanelStyle colours.
    switch (look) {
        case TileLook::Normal:
            style.top = Color::White();
            style.bottom = palette::PANEL_FILL_LOW;
            style.edge = palette::PANEL_EDGE;
            break;
        case TileLook::Today:
            style.top = TODAY_TOP;
            style.bottom = TODAY_LOW;
            style.edge = TODAY_EDGE;
            // Overrides the 5 pixels set above, so today's tile also stands out by a thicker edge.
            style.edgeWidth = 7.0f;
            break;
        case TileLook::Final:
            style.top = FINAL_TOP;
            style.bottom = FINAL_LOW;
            style.edge = FINAL_EDGE;
            break;
    }
    return hud::DrawPanel(style);
}

std::shared_ptr<Texture> DrawClaimedShade(Vec2 size, float radius) {
    // The texture is exactly the given size, with no room for a shadow, so it has to be laid over
    // the tile's body; a radius of 30 matches the tile's corners.
    return CairoCanvas::Deferred(
        int(size.x + 0.5f), int(size.y + 0.5f), [size, radius](CairoCanvas& canvas) {
            canvas.FillRoundedRect({0.0f, 0.0f, size.x, size.y}, radius, SHADE);
        });
}

std::shared_ptr<Texture> DrawTick(float diameter) {
    hud::DiscStyle disc;
    disc.diameter = diameter;
    disc.body = palette::GREEN;
    disc.rimDepth = 6.0f;
    disc.shadowBlur = 8.0f;
    disc.shadow = palette::PANEL_SHADOW;
    const int side = disc.TextureSide();
    return CairoCanvas::Deferred(side, side, [disc, diameter](CairoCanvas& canvas) {
        // The tick is placed from the disc's own centre, not the texture's middle, so it follows
        // the disc wherever the style puts it.
        const Vec2 c = disc.BodyCentre();
        hud::PaintDisc(canvas, c, disc);
        const float r = diameter * 0.5f;
        // With a diameter of 60, r is 30 and the stroke runs from (-13.5, 0.6) through (-3.6,
        // 10.2) to (14.4, -9.6) around the centre, 7.8 pixels wide.
        const std::array<Vec2, 3> tick{{{c.x - r * 0.45f, c.y + r * 0.02f},
                                        {c.x - r * 0.12f, c.y + r * 0.34f},
                                        {c.x + r * 0.48f, c.y - r * 0.32f}}};
        canvas.BeginPath();
        canvas.MoveTo(tick[0]);
        canvas.LineTo(tick[1]);
        canvas.LineTo(tick[2]);
        canvas.Stroke(Color::White(), r * 0.26f);
    });
}

}  // namespace vyr::daily_reward_art
