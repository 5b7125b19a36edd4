/*
 * Draws a fruit basket, a round reward slot, a rainbow disc and the two parts of an upright gauge.
 * Each public function computes a whole-pixel texture size and gives CairoCanvas::Deferred a
 * painter that holds copies of its measures. Shapes are laid down back to front, and in the basket
 * this order is what puts the fruits inside it. Dimensions are mostly fractions of the requested
 * size, so the pictures scale, while a few pads and edge widths stay in fixed pixels.
 */
#include "art/BasketArt.h"

#include <array>
#include <cmath>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::basket_art {

namespace {

constexpr Color WICKER_LIGHT = Color::Rgba8(0xE8, 0xA9, 0x5C);
constexpr Color WICKER = Color::Rgba8(0xC9, 0x7E, 0x3A);
constexpr Color WICKER_DARK = Color::Rgba8(0x8A, 0x4E, 0x1F);
constexpr Color BOW = Color::Rgba8(0xF2, 0x5C, 0x8B);
constexpr Color BOW_DARK = Color::Rgba8(0xB8, 0x2E, 0x5E);
constexpr Color APPLE = Color::Rgba8(0xF2, 0x4E, 0x4E);
constexpr Color ORANGE = Color::Rgba8(0xFF, 0xA7, 0x2E);
constexpr Color GRAPE = Color::Rgba8(0x9B, 0x6B, 0xF2);
constexpr Color LEAF = Color::Rgba8(0x4C, 0xB8, 0x4A);
constexpr Color FILL_LOW = Color::Rgba8(0x3C, 0xC1, 0x5A);
constexpr Color FILL_TOP = Color::Rgba8(0xFF, 0xD5, 0x4A);
// Ordered from the outermost band to the innermost; DrawRainbowFace takes its number of bands from
// this array.
constexpr std::array<Color, 6> RAINBOW{
    {Color::Rgba8(0xF2, 0x4E, 0x4E), Color::Rgba8(0xFF, 0x9F, 0x2E), Color::Rgba8(0xFF, 0xD5, 0x4A),
     Color::Rgba8(0x4C, 0xB8, 0x4A), Color::Rgba8(0x3D, 0x9B, 0xF5),
     Color::Rgba8(0x9B, 0x6B, 0xF2)}};

// Replaces the colour's alpha rather than scaling it.
Color Alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

void Fruit(CairoCanvas& c, Vec2 at, float r, Color body) {
    // The gradient's small inner circle sits up and to the left of the centre, which places the
    // highlight there and makes the disc look round.
    c.FillCircle(at, r,
                 Paint::Radial({at.x - r * 0.35f, at.y - r * 0.4f}, r * 0.1f, at, r,
                               {{0.0f, Color::Lerp(body, Color::White(), 0.45f)}, {1.0f, body}}));
    c.FillEllipse({at.x + r * 0.25f, at.y - r * 0.95f}, {r * 0.32f, r * 0.16f}, LEAF);
}

void WovenBody(CairoCanvas& c, const Rect& body) {
    c.FillRoundedRect(
        body, body.h * 0.18f,
        Paint::Linear({0, body.y}, {0, body.y + body.h}, {{0.0f, WICKER_LIGHT}, {1.0f, WICKER}}));
    // The weave: staggered rows of short strokes.
    const int rows = 4;
    const float rowH = body.h / rows;
    for (int row = 0; row < rows; ++row) {
        const float y = body.y + rowH * (row + 0.5f);
        // Every other row shifts by a twelfth of the width, half the stroke spacing of a sixth,
        // which gives the woven look. For a width of 120, strokes about 13 long repeat every 20
        // and odd rows start 10 further right.
        const float offset = row % 2 == 0 ? 0.0f : body.w / 12.0f;
        for (float x = body.x + body.w / 24.0f + offset; x < body.x + body.w - body.w / 24.0f;
             x += body.w / 6.0f) {
            c.FillRoundedRect({x, y - rowH * 0.28f, body.w / 9.0f, rowH * 0.56f}, rowH * 0.25f,
                              Alpha(WICKER_DARK, 0.45f));
        }
    }
    // The outline goes on last so that it lies over the weave near the edges.
    c.StrokeRoundedRect(body, body.h * 0.18f, WICKER_DARK, body.w * 0.025f);
}

void Bow(CairoCanvas& c, Vec2 at, float s) {
    // Both loops are triangles that share the point `at`; the knot is drawn after them to cover
    // the place where they meet.
    const std::array<Vec2, 3> left{
        {at, {at.x - s, at.y - s * 0.55f}, {at.x - s, at.y + s * 0.55f}}};
    const std::array<Vec2, 3> right{
        {at, {at.x + s, at.y - s * 0.55f}, {at.x + s, at.y + s * 0.55f}}};
    c.Polygon(left);
    c.Fill(BOW);
    c.Polygon(right);
    c.Fill(BOW);
    c.FillCircle(at, s * 0.32f, BOW_DARK);
}

}  // namespace

std::shared_ptr<Texture> DrawBasket(float side) {
    return CairoCanvas::Deferred(int(side + 0.5f), int(side + 0.5f), [side](CairoCanvas& c) {
        const float s = side;
        hud::PaintSoftShadow(c, {s * 0.14f, s * 0.86f}, {s * 0.72f, s * 0.08f}, s * 0.04f,
                             s * 0.04f, palette::PANEL_SHADOW);
        // The handle arches behind the fruits.
        c.BeginPath();
        // The same arc is stroked twice, wide and dark and then narrow and light, which leaves a
        // dark edge on both sides. At a side of 200 the strokes are 15 and 8 wide, so 3.5 shows on
        // each side.
        c.Arc({s * 0.5f, s * 0.52f}, s * 0.33f, 180.0f, 360.0f);
        c.Stroke(WICKER_DARK, s * 0.075f);
        c.BeginPath();
        c.Arc({s * 0.5f, s * 0.52f}, s * 0.33f, 180.0f, 360.0f);
        c.Stroke(WICKER_LIGHT, s * 0.04f);
        Fruit(c, {s * 0.33f, s * 0.5f}, s * 0.12f, APPLE);
        Fruit(c, {s * 0.66f, s * 0.49f}, s * 0.11f, ORANGE);
        // The grape comes last of the three and overlaps both neighbours, so it appears in front
        // of them.
        Fruit(c, {s * 0.5f, s * 0.44f}, s * 0.13f, GRAPE);
        // The rim runs from 0.52 to 0.62 of the side. It covers the top of the woven body at 0.56,
        // the fruits' lower parts and the handle's ends at 0.52, so it has to be drawn after all
        // of them.
        const Rect rim{s * 0.1f, s * 0.52f, s * 0.8f, s * 0.1f};
        WovenBody(c, {s * 0.15f, s * 0.56f, s * 0.7f, s * 0.32f});
        c.FillRoundedRect(rim, rim.h * 0.5f,
                          Paint::Linear({0, rim.y}, {0, rim.y + rim.h},
                                        {{0.0f, WICKER_LIGHT}, {1.0f, WICKER_DARK}}));
        Bow(c, {s * 0.5f, s * 0.6f}, s * 0.11f);
    });
}

std::shared_ptr<Texture> DrawRewardSlot(float diameter) {
    const float pad = 12.0f;
    const int side = int(diameter + 2 * pad + 0.5f);
    return CairoCanvas::Deferred(side, side, [side, diameter](CairoCanvas& c) {
        // The centre comes from the rounded texture side and not from the diameter, so the disc
        // stays in the middle of the texture after rounding.
        const Vec2 at{side * 0.5f, side * 0.5f};
        const float r = diameter * 0.5f;
        c.FillCircle({at.x, at.y + 4.0f}, r, Alpha(palette::PANEL_SHADOW, 0.35f));
        c.FillCircle(at, r,
                     Paint::Linear({0, at.y - r}, {0, at.y + r},
                                   {{0.0f, Color::White()}, {1.0f, palette::PANEL_FILL_LOW}}));
        // The ring lies 3 inside the disc's edge, so with a width of 5 it stays within the disc.
        c.StrokeCircle(at, r - 3.0f, palette::PANEL_EDGE, 5.0f);
    });
}

std::shared_ptr<Texture> DrawRainbowFace(float diameter) {
    hud::DiscStyle disc;
    disc.diameter = diameter;
    disc.body = Color::Rgba8(0xFF, 0xF7, 0xE8);
    disc.shadow = palette::PANEL_SHADOW;
    const int side = disc.TextureSide();
    return CairoCanvas::Deferred(side, side, [disc, diameter](CairoCanvas& c) {
        const Vec2 at = disc.BodyCentre();
        hud::PaintDisc(c, at, disc);
        const float r = diameter * 0.36f;
        for (std::size_t i = 0; i < RAINBOW.size(); ++i) {
            c.BeginPath();
            // The arcs share a centre placed below the disc's middle, so that the half circles
            // look centred. At a diameter of 100, r is 36, the centre drops by 16.2 and the radii
            // run from 36 down to 12.6.
            c.Arc({at.x, at.y + r * 0.45f}, r - float(i) * r * 0.13f, 180.0f, 360.0f);
            // Bands are 0.14 r wide but only 0.13 r apart, so neighbours overlap slightly and the
            // disc does not show between them.
            c.Stroke(RAINBOW[i], r * 0.14f);
        }
    });
}

std::shared_ptr<Texture> DrawGaugeTrack(Vec2 size) {
    return CairoCanvas::Deferred(int(size.x + 0.5f), int(size.y + 0.5f), [size](CairoCanvas& c) {
        const Rect body{0.0f, 0.0f, size.x, size.y};
        c.FillRoundedRect(body, size.x * 0.5f, palette::STRIP_FILL);
        // The inset of 2.5 is half the line width, which keeps the whole edge line inside the
        // texture.
        c.StrokeRoundedRect({2.5f, 2.5f, size.x - 5.0f, size.y - 5.0f}, size.x * 0.5f - 2.5f,
                            palette::PANEL_EDGE, 5.0f);
    });
}

std::shared_ptr<Texture> DrawGaugeFill(Vec2 size) {
    return CairoCanvas::Deferred(int(size.x + 0.5f), int(size.y + 0.5f), [size](CairoCanvas& c) {
        const Rect body{0.0f, 0.0f, size.x, size.y};
        // The gradient covers the full height, so the colour at a given point depends on its place
        // in the gauge: yellow at the top, green at the bottom.
        c.FillRoundedRect(body, size.x * 0.5f,
                          Paint::Linear({0, 0}, {0, size.y}, {{0.0f, FILL_TOP}, {1.0f, FILL_LOW}}));
        // The sheen stops 0.3 of the width short of each end. A gauge of 40 by 300 gets a strip
        // 8.8 wide and 276 high, starting at (8, 12). The height has to exceed 0.6 of the width.
        c.FillRoundedRect({size.x * 0.2f, size.x * 0.3f, size.x * 0.22f, size.y - size.x * 0.6f},
                          size.x * 0.11f, Alpha(Color::White(), 0.45f));
    });
}

}  // namespace vyr::basket_art
