/*
 * Prepares three booster pictures as deferred textures: each function works out the side length at
 * once and hands CairoCanvas a painter for a canvas of that size. The painters capture their
 * numbers by value, since they can run after the function has returned. Coordinates derive from
 * the requested size, so a picture scales as a whole, with y growing downwards. Later shapes cover
 * earlier ones, which makes the order of the drawing calls part of each picture.
 */
#include "art/BoosterArt.h"

#include <array>
#include <cmath>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::booster_art {

namespace {

constexpr Color BUBBLE_EDGE = Color::Rgba8(0x8F, 0xD8, 0xFF, 0xE0);
constexpr Color BUBBLE_FILL = Color::Rgba8(0xE8, 0xF7, 0xFF, 0x40);
constexpr Color SHEEN_PINK = Color::Rgba8(0xFF, 0x9E, 0xD8, 0x70);
constexpr Color SHEEN_GOLD = Color::Rgba8(0xFF, 0xE0, 0x7A, 0x60);
constexpr Color BOW_DARK = Color::Rgba8(0xB0, 0x1E, 0x33);
constexpr Color CLOUD_SHADE = Color::Rgba8(0xD6, 0xE6, 0xF5);
constexpr Color DROP = Color::Rgba8(0x5C, 0xB8, 0xFF);

// Everything scales with `s`, and `side` mirrors one triangle to the left (-1) and right (+1) of
// the knot. The knot comes last to cover the point where both loops meet. Its light disc is
// shifted up and left but stays inside the dark one (0.24 + 0.085 < 0.34), leaving a rim that is
// thickest at the lower right.
void Bow(CairoCanvas& c, Vec2 knot, float s) {
    for (int side = -1; side <= 1; side += 2) {
        const std::array<Vec2, 3> loop{{knot,
                                        {knot.x + side * s * 1.1f, knot.y - s * 0.6f},
                                        {knot.x + side * s * 1.1f, knot.y + s * 0.55f}}};
        c.BeginPath();
        c.Polygon(loop);
        c.Fill(palette::CHERRY);
        c.BeginPath();
        c.Polygon(loop);
        c.Stroke(BOW_DARK, s * 0.12f);
    }
    c.FillCircle(knot, s * 0.34f, BOW_DARK);
    c.FillCircle({knot.x - s * 0.06f, knot.y - s * 0.06f}, s * 0.24f, palette::CHERRY);
}

}  // namespace

std::shared_ptr<Texture> DrawGiftBubble(float diameter) {
    // The pad makes room for the bow. For a diameter of 100 it is 16, the side 132, and the centre
    // sits 4.8 below the middle at y = 70.8; the knot then lies at 21.8 and the loops' upper
    // corners at 12.8, still inside the texture.
    const float pad = diameter * 0.16f;
    const int side = int(diameter + 2.0f * pad + 0.5f);
    return CairoCanvas::Deferred(side, side, [side, pad, diameter](CairoCanvas& c) {
        const Vec2 centre{side * 0.5f, side * 0.5f + pad * 0.3f};
        const float r = diameter * 0.5f;
        c.FillCircle(centre, r,
                     Paint::Radial(centre, r,
                                   {{0.0f, BUBBLE_FILL},
                                    {0.78f, BUBBLE_FILL},
                                    {1.0f, Color::Rgba8(0xBF, 0xE9, 0xFF, 0x90)}}));
        // The rainbow sheen along the lower rim.
        c.BeginPath();
        // Angles are in degrees and y points down, so 20 to 160 sweeps through 90, the bottom of
        // the bubble.
        c.Arc(centre, r * 0.86f, 20.0f, 160.0f);
        c.Stroke(SHEEN_PINK, r * 0.1f);
        c.BeginPath();
        c.Arc(centre, r * 0.74f, 40.0f, 140.0f);
        c.Stroke(SHEEN_GOLD, r * 0.06f);
        c.StrokeCircle(centre, r, BUBBLE_EDGE, r * 0.06f);
        c.FillEllipse({centre.x - r * 0.42f, centre.y - r * 0.45f}, {r * 0.2f, r * 0.12f},
                      Color::Rgba8(0xFF, 0xFF, 0xFF, 0xD0));
        c.FillCircle({centre.x - r * 0.18f, centre.y - r * 0.62f}, r * 0.06f,
                     Color::Rgba8(0xFF, 0xFF, 0xFF, 0xC0));
        Bow(c, {centre.x, centre.y - r * 0.98f}, r * 0.3f);
    });
}

std::shared_ptr<Texture> DrawChangeShapeFace(float diameter) {
    const hud::DiscStyle style = hud::DiscStyle::Button(diameter, palette::ORANGE, 0.06f, 0.07f);
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(side, side, [style, diameter](CairoCanvas& c) {
        const Vec2 o = style.BodyCentre();
        hud::PaintDisc(c, o, style);
        const float r = diameter * 0.5f * 0.78f;
        // The container: an open box seen from the front.
        c.BeginPath();
        // Three segments from rim to rim with no closing line, which keeps the top open. The rim
        // is wider than the base: 0.55 r against 0.45 r on either side.
        c.MoveTo({o.x - r * 0.55f, o.y - r * 0.25f});
        c.LineTo({o.x - r * 0.45f, o.y + r * 0.55f});
        c.LineTo({o.x + r * 0.45f, o.y + r * 0.55f});
        c.LineTo({o.x + r * 0.55f, o.y - r * 0.25f});
        c.Stroke(Color::White(), r * 0.16f);
        // The turning arrow above it.
        c.BeginPath();
        c.Arc({o.x, o.y - r * 0.2f}, r * 0.42f, 200.0f, 340.0f);
        c.Stroke(Color::White(), r * 0.12f);
        // The arrowhead is anchored where the arc ends, so the radius 0.42 r, the 340 degrees and
        // the 0.2 r lift must match the Arc call above. The standard functions take radians, hence
        // the conversion here.
        const float ax = o.x + r * 0.42f * std::cos(340.0f * 3.14159265f / 180.0f);
        const float ay = o.y - r * 0.2f + r * 0.42f * std::sin(340.0f * 3.14159265f / 180.0f);
        const std::array<Vec2, 3> head{{{ax - r * 0.2f, ay - r * 0.12f},
                                        {ax + r * 0.14f, ay - r * 0.16f},
                                        {ax, ay + r * 0.2f}}};
        c.BeginPath();
        c.Polygon(head);
        c.Fill(Color::White());
    });
}

std::shared_ptr<Texture> DrawRainCloud(float size) {
    return CairoCanvas::Deferred(int(size), int(size), [size](CairoCanvas& c) {
        const float s = size;
        // Drops come before the cloud so that it can overlap them: the middle one is centred at
        // 0.64 s, while the lowest puff's shade reaches down to 0.68 s. `i % 2` staggers the drops
        // between two heights.
        for (int i = 0; i < 5; ++i) {
            const float x = s * (0.3f + 0.1f * float(i));
            const float y = s * (0.64f + 0.08f * float(i % 2));
            c.FillEllipse({x, y}, {s * 0.025f, s * 0.06f}, DROP);
        }
        const std::array<std::array<float, 3>, 4> puffs{{{0.32f, 0.42f, 0.16f},
                                                         {0.5f, 0.33f, 0.2f},
                                                         {0.68f, 0.42f, 0.15f},
                                                         {0.5f, 0.48f, 0.18f}}};
        // All shade discs are painted before any white one; in a single loop a later puff's shade
        // would stain the white of its neighbour. The white discs are 6% smaller and sit 0.02 s
        // higher, so the shade shows only along the underside.
        for (const auto& p : puffs) {
            c.FillCircle({s * p[0], s * p[1] + s * 0.02f}, s * p[2], CLOUD_SHADE);
        }
        for (const auto& p : puffs)
            c.FillCircle({s * p[0], s * p[1]}, s * p[2] * 0.94f, Color::White());
    });
}

}  // namespace vyr::booster_art
