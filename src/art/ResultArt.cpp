/*
 * Draws the ribbon, button, countdown parts and icons as vector pictures, each handed to
 * CairoCanvas::Deferred as a pixel size plus a lambda that paints it. The lambdas capture what
 * they need by value, so they do not lean on the caller's arguments staying alive. Inside a lambda
 * the order of calls is the stacking order: shadow or dark under-shape first, then the body, then
 * shine and marks. StarPath and HeartPath only lay down a path and leave the fill to their caller,
 * while Tails and VideoBadge paint outright.
 */
#include "art/ResultArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TextArt.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::result_art {

namespace {

constexpr float PI = 3.14159265f;
constexpr Color GOLD_LIGHT = Color::Rgba8(0xFF, 0xE8, 0x8A);
constexpr Color GOLD_DEEP = Color::Rgba8(0xE0, 0x8E, 0x12);
constexpr Color HEART = Color::Rgba8(0xF2, 0x4E, 0x63);
constexpr Color TICKET = Color::Rgba8(0xFF, 0x9F, 0x2E);
constexpr Color HAMMER_HEAD = Color::Rgba8(0x8E, 0x9A, 0xB0);
constexpr Color HAMMER_HANDLE = Color::Rgba8(0xB0, 0x70, 0x3C);
constexpr Color SHARD = Color::Rgba8(0x6F, 0x8C, 0xFF);

// Moves the colour the given share of the way to black: 0 keeps it, 1 gives black. Lighter does
// the same towards white, so one base colour yields a shape's rim, body and highlight.
Color Darker(Color c, float amount) {
    return Color::Lerp(c, Color::Black(), amount);
}
Color Lighter(Color c, float amount) {
    return Color::Lerp(c, Color::White(), amount);
}
// Replaces the alpha instead of multiplying it, so whatever alpha the colour already carried is
// lost.
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Texture side in whole pixels for a shape with the pad on both sides. Adding a half before the
// cast rounds to nearest, which holds for non-negative sums only: size 96.7 with pad 18 gives
// int(133.2) = 133.
int Side(float size, float pad) {
    return int(size + 2.0f * pad + 0.5f);
}

// Paints both ribbon tails, mirrored through the sign in `side`. They reach 0.62 h below the
// middle while the band ends at 0.5 h, so they hang a little under it and read as folded behind.
// Must run before the band is painted.
void Tails(CairoCanvas& canvas, const Rect& band) {
    const float h = band.h;
    const float cy = band.y + h * 0.5f;
    for (int side = -1; side <= 1; side += 2) {
        // Starts 10 pixels inside the band so that the band covers the joint. With `out` at 66.5
        // the tips end 56.5 pixels beyond the band, inside the 70 of RIBBON_PAD; a longer tail
        // would be cut off at the texture's edge.
        const float x = side < 0 ? band.x + 10.0f : band.XMax() - 10.0f;
        const float out = RIBBON_PAD * 0.95f;
        // The third point is pulled back to 0.62 of the reach, halfway between the upper and lower
        // tips, which cuts the swallowtail notch.
        const std::array<Vec2, 5> tail{{{x, cy - h * 0.22f},
                                        {x + side * out, cy - h * 0.22f},
                                        {x + side * out * 0.62f, cy + h * 0.2f},
                                        {x + side * out, cy + h * 0.62f},
                                        {x, cy + h * 0.62f}}};
        canvas.BeginPath();
        canvas.Polygon(tail);
        canvas.Fill(palette::ROSE_DARK);
    }
}

/// A film-camera badge centred on `c`, `h` pixels high.
void VideoBadge(CairoCanvas& canvas, Vec2 c, float h, Color tint) {
    // `h` is the unit for all parts, not the full extent: the white disc has radius 0.78 h. For h
    // = 50 the disc's radius is 39 and the farthest camera corner lies 33 left and 16 up, about
    // 36.7 from the centre, so the camera stays inside the disc.
    const float w = h * 1.2f;
    canvas.FillCircle(c, h * 0.78f, Color::White());
    const Rect body{c.x - w * 0.55f, c.y - h * 0.32f, w * 0.72f, h * 0.64f};
    canvas.FillRoundedRect(body, h * 0.12f, tint);
    const std::array<Vec2, 3> lens{{{body.XMax() + h * 0.02f, c.y},
                                    {body.XMax() + h * 0.34f, c.y - h * 0.26f},
                                    {body.XMax() + h * 0.34f, c.y + h * 0.26f}}};
    canvas.BeginPath();
    canvas.Polygon(lens);
    canvas.Fill(tint);
    // The play mark is placed by fractions of the camera body, so it follows the body if that is
    // resized.
    const std::array<Vec2, 3> play{{{body.x + body.w * 0.36f, body.y + body.h * 0.24f},
                                    {body.x + body.w * 0.36f, body.y + body.h * 0.76f},
                                    {body.x + body.w * 0.7f, body.y + body.h * 0.5f}}};
    canvas.BeginPath();
    canvas.Polygon(play);
    canvas.Fill(Color::White());
}

// Lays a five-pointed star as ten corners 36 degrees apart, outer on even steps and inner on odd
// ones. It starts at -90 degrees, which is straight up because y grows downwards. The lowest tips
// sit only about 0.81 of `outer` below `c`, so the shape reaches higher above its centre than
// below it. BeginPath drops any earlier path, so fill one star before laying the next.
void StarPath(CairoCanvas& canvas, Vec2 c, float outer, float inner) {
    std::array<Vec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -PI * 0.5f + float(i) * PI / 5.0f;
        points[std::size_t(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    canvas.BeginPath();
    canvas.Polygon(points);
}

void HeartPath(CairoCanvas& canvas, Vec2 c, float r) {
    canvas.BeginPath();
    canvas.MoveTo({c.x, c.y + r * 0.95f});
    canvas.CurveTo({c.x - r * 1.35f, c.y + r * 0.1f}, {c.x - r * 1.0f, c.y - r * 1.05f},
                   {c.x, c.y - r * 0.45f});
    canvas.CurveTo({c.x + r * 1.0f, c.y - r * 1.05f}, {c.x + r * 1.35f, c.y + r * 0.1f},
                   {c.x, c.y + r * 0.95f});
    canvas.ClosePath();
}

}  // namespace

std::shared_ptr<Texture> DrawRibbonTitle(std::string_view title, Vec2 size) {
    // The title is copied into a std::string because a captured string_view would dangle once the
    // caller's text is gone.
    return CairoCanvas::Deferred(
        Side(size.x, RIBBON_PAD), Side(size.y, RIBBON_PAD),
        [size, title = std::string(title)](CairoCanvas& canvas) {
            const Rect band{RIBBON_PAD, RIBBON_PAD, size.x, size.y};
            // Tails go down first, so the band's shadow falls across them as well and sets them
            // behind the band.
            Tails(canvas, band);
            hud::PaintSoftShadow(canvas, {band.x, band.y + 10.0f}, band.Size(), size.y * 0.3f,
                                 12.0f, palette::PANEL_SHADOW);
            canvas.FillRoundedRect(
                band, size.y * 0.3f,
                Paint::Linear({0, band.y}, {0, band.YMax()},
                              {{0.0f, Lighter(palette::ROSE, 0.25f)}, {1.0f, palette::ROSE}}));
            canvas.StrokeRoundedRect({band.x + 6, band.y + 6, band.w - 12, band.h - 12},
                                     size.y * 0.24f, Color{1, 1, 1, 0.45f}, 4.0f);
            // The title starts at 0.56 of the band's height and shrinks only if it would come
            // closer than 30 pixels to either end. For a band of 700 x 120 that means at most 67.2
            // pixels high and 640 wide.
            const float fontSize = hud::FitTextSize(canvas, title, size.y * 0.56f, size.x - 60.0f);
            // Letters stand on the baseline, so it is put 0.36 of the font size under the band's
            // middle to make them look centred: about 24 pixels for a size of 67.2.
            const Vec2 baseline{band.x + band.w * 0.5f, band.y + band.h * 0.5f + fontSize * 0.36f};
            // A first pass in the dark colour only, 5 pixels lower, gives the letters depth; the
            // white pass has to come second to lie on top of it.
            hud::DrawOutlinedText(canvas, title, {baseline.x, baseline.y + 5.0f}, fontSize,
                                  palette::ROSE_DARK, palette::ROSE_DARK, 7.0f);
            hud::DrawOutlinedText(canvas, title, baseline, fontSize, Color::White(),
                                  palette::ROSE_DARK, 7.0f);
        });
}

std::shared_ptr<Texture> DrawCandyButton(Vec2 size, Color body, std::string_view caption,
                                         bool videoIcon) {
    return CairoCanvas::Deferred(
        Side(size.x, BUTTON_PAD), Side(size.y, BUTTON_PAD),
        [size, body, videoIcon, caption = std::string(caption)](CairoCanvas& canvas) {
            // The rim's height is taken out of the button, not added to it, so face and rim
            // together fill `size.y`. At a height of 100 the rim is 9 and the face 91, and a
            // radius of 45.5, half the face, makes the round pill ends.
            const float rim = size.y * 0.09f;
            const float r = (size.y - rim) * 0.5f;
            const Rect face{BUTTON_PAD, BUTTON_PAD, size.x, size.y - rim};
            hud::PaintSoftShadow(canvas, {face.x, face.y + rim + 4.0f}, face.Size(), r, 10.0f,
                                 palette::PANEL_SHADOW);
            // The same pill moved down by the rim's height; the face painted next hides all but
            // its lower edge, which reads as the button's thickness.
            canvas.FillRoundedRect({face.x, face.y + rim, face.w, face.h}, r, Darker(body, 0.3f));
            canvas.FillRoundedRect(face, r,
                                   Paint::Linear({0, face.y}, {0, face.YMax()},
                                                 {{0.0f, Lighter(body, 0.3f)}, {1.0f, body}}));
            // The gloss is inset by half the corner radius at each end so that it stays clear of
            // the pill's round ends.
            const Rect gloss{face.x + r * 0.5f, face.y + face.h * 0.1f, face.w - r, face.h * 0.36f};
            canvas.FillRoundedRect(gloss, gloss.h * 0.5f,
                                   Paint::Linear({0, gloss.y}, {0, gloss.YMax()},
                                                 {{0.0f, WithAlpha(Color::White(), 0.5f)},
                                                  {1.0f, WithAlpha(Color::White(), 0.05f)}}));
            const Color outline = Darker(body, 0.42f);
            const float iconH = face.h * 0.44f;
            // Room for the badge and the space after it. The badge's disc spans from 0.02 to 1.58
            // icon heights after `left`, so 1.9 leaves about a third of an icon height before the
            // caption.
            const float gap = videoIcon ? iconH * 1.9f : 0.0f;
            const float fontSize =
                hud::FitTextSize(canvas, caption, face.h * 0.46f, face.w - r - gap);
            // Measured again at the fitted size, because badge and caption are centred together as
            // one block and `left` depends on the final width.
            const float textW = canvas.MeasureText(caption, fontSize, true).x;
            const float left = face.x + (face.w - textW - gap) * 0.5f;
            const float cy = face.y + face.h * 0.5f;
            if (videoIcon)
                VideoBadge(canvas, {left + iconH * 0.8f, cy}, iconH, Darker(body, 0.15f));
            // Left alignment goes with `left + gap` being the caption's starting edge; centring
            // here would shift the text over the badge.
            hud::DrawOutlinedText(canvas, caption, {left + gap, cy + fontSize * 0.36f}, fontSize,
                                  Color::White(), outline, 5.0f, CanvasTextAlign::Left);
        });
}

std::shared_ptr<Texture> DrawRing(float diameter, float thickness, Color inner, Color outer) {
    const int side = int(diameter + 0.5f);
    return CairoCanvas::Deferred(
        side, side, [diameter, thickness, inner, outer](CairoCanvas& canvas) {
            const Vec2 c{diameter * 0.5f, diameter * 0.5f};
            // A stroke spreads evenly to both sides of its path, so the path runs half a thickness
            // inside the outer edge. For diameter 200 and thickness 30 it lies at 85 and the ring
            // covers 70 to 100.
            const float r = diameter * 0.5f - thickness * 0.5f;
            canvas.BeginPath();
            canvas.Circle(c, r);
            // Gradient stops are fractions of the full radius, so `inner` is set at the ring's
            // inner edge: 70 / 100 = 0.7 in that example. The thickness must not exceed half the
            // diameter, or this stop falls below zero.
            canvas.Stroke(
                Paint::Radial(c, diameter * 0.5f,
                              {{(r - thickness * 0.5f) / (diameter * 0.5f), inner}, {1.0f, outer}}),
                thickness);
        });
}

std::shared_ptr<Texture> DrawDial(float diameter) {
    // The texture is 24 pixels wider and higher than `diameter`, to hold the shadow. Whoever lays
    // the dial out by its texture size has to count this in.
    const float pad = 12.0f;
    return CairoCanvas::Deferred(
        Side(diameter, pad), Side(diameter, pad), [pad, diameter](CairoCanvas& canvas) {
            const Vec2 c{pad + diameter * 0.5f, pad + diameter * 0.5f};
            const float r = diameter * 0.5f;
            hud::PaintSoftShadow(canvas, {c.x - r, c.y - r + 4.0f}, {diameter, diameter}, r, 8.0f,
                                 palette::PANEL_SHADOW);
            canvas.FillCircle(
                c, r,
                Paint::Linear({0, c.y - r}, {0, c.y + r},
                              {{0.0f, Color::White()}, {1.0f, palette::PANEL_FILL_LOW}}));
            // Half of the 5 pixel line is 2.5, so its outer side meets the face's edge exactly
            // instead of widening the dial.
            canvas.StrokeCircle(c, r - 2.5f, palette::PANEL_EDGE, 5.0f);
        });
}

std::shared_ptr<Texture> DrawTrophy(float size) {
    const int side = int(size + 0.5f);
    return CairoCanvas::Deferred(side, side, [size](CairoCanvas& canvas) {
        // Coordinates are written on a 100 x 100 grid and scaled by `u`, so the cup keeps its
        // proportions at any size: at 200 pixels u is 2 and the rim at 12 lands on pixel 24.
        const float u = size / 100.0f;
        const Paint gold =
            Paint::Linear({20 * u, 0}, {80 * u, 0},
                          {{0.0f, GOLD_LIGHT}, {0.55f, palette::GOLD}, {1.0f, GOLD_DEEP}});
        // Handles, then cup, stem and base.
        for (int side2 = -1; side2 <= 1; side2 += 2) {
            canvas.BeginPath();
            canvas.Arc({50 * u + side2 * 30 * u, 30 * u}, 12 * u, 0.0f, 360.0f);
            canvas.Stroke(GOLD_DEEP, 6 * u);
        }
        canvas.BeginPath();
        canvas.MoveTo({22 * u, 12 * u});
        canvas.LineTo({78 * u, 12 * u});
        canvas.CurveTo({78 * u, 48 * u}, {64 * u, 60 * u}, {50 * u, 60 * u});
        canvas.CurveTo({36 * u, 60 * u}, {22 * u, 48 * u}, {22 * u, 12 * u});
        canvas.ClosePath();
        canvas.Fill(gold);
        // The parts overlap on purpose: the cup ends at 60 and the stem starts at 58, the stem
        // ends at 76 and the plate starts at 74. Without that, thin gaps could show between them.
        canvas.FillRect({44 * u, 58 * u, 12 * u, 18 * u}, GOLD_DEEP);
        canvas.FillRoundedRect({30 * u, 74 * u, 40 * u, 12 * u}, 4 * u, gold);
        canvas.FillRoundedRect({24 * u, 84 * u, 52 * u, 10 * u}, 4 * u, palette::TEXT_DARK);
        canvas.FillEllipse({38 * u, 26 * u}, {6 * u, 11 * u}, WithAlpha(Color::White(), 0.45f));
        StarPath(canvas, {50 * u, 32 * u}, 11 * u, 5 * u);
        canvas.Fill(Color::White());
    });
}

std::shared_ptr<Texture> DrawStar(float size) {
    const int side = int(size + 0.5f);
    return CairoCanvas::Deferred(side, side, [size](CairoCanvas& canvas) {
        // Set below the middle because the star reaches higher than it drops. At size 100 the top
        // tip is at 6 and the lower tips near 91.
        const Vec2 c{size * 0.5f, size * 0.53f};
        StarPath(canvas, {c.x, c.y + size * 0.03f}, size * 0.47f, size * 0.25f);
        canvas.Fill(WithAlpha(palette::PANEL_SHADOW, 0.5f));
        StarPath(canvas, c, size * 0.47f, size * 0.25f);
        canvas.Fill(GOLD_DEEP);
        // A smaller star over the deep gold one leaves the latter showing as a rim.
        StarPath(canvas, c, size * 0.42f, size * 0.22f);
        canvas.Fill(Paint::Linear({0, c.y - size * 0.4f}, {0, c.y + size * 0.4f},
                                  {{0.0f, GOLD_LIGHT}, {1.0f, palette::GOLD}}));
    });
}

std::shared_ptr<Texture> DrawBrokenHeart(float size) {
    const int side = int(size + 0.5f);
    return CairoCanvas::Deferred(side, side, [size](CairoCanvas& canvas) {
        const Vec2 c{size * 0.5f, size * 0.5f};
        const float r = size * 0.42f;
        HeartPath(canvas, {c.x, c.y + size * 0.03f}, r);
        canvas.Fill(Darker(HEART, 0.35f));
        HeartPath(canvas, c, r);
        canvas.Fill(Paint::Linear({0, c.y - r}, {0, c.y + r},
                                  {{0.0f, Lighter(HEART, 0.3f)}, {1.0f, HEART}}));
        // The crack.
        canvas.BeginPath();
        // The crack is a cream line over the heart, not a hole, so it looks like a gap only on a
        // panel of that colour. It runs from just under the notch to 0.6 r, short of the tip at
        // 0.95 r.
        canvas.MoveTo({c.x + r * 0.02f, c.y - r * 0.42f});
        canvas.LineTo({c.x - r * 0.16f, c.y - r * 0.05f});
        canvas.LineTo({c.x + r * 0.14f, c.y + r * 0.22f});
        canvas.LineTo({c.x - r * 0.04f, c.y + r * 0.6f});
        canvas.Stroke(palette::PANEL_FILL, size * 0.05f);
        canvas.FillEllipse({c.x - r * 0.45f, c.y - r * 0.3f}, {r * 0.16f, r * 0.24f},
                           WithAlpha(Color::White(), 0.45f));
    });
}

std::shared_ptr<Texture> DrawTicket(float size) {
    const int side = int(size + 0.5f);
    return CairoCanvas::Deferred(side, side, [size](CairoCanvas& canvas) {
        const float u = size / 100.0f;
        canvas.Save();
        // Moving the origin to the centre before turning makes the ticket tilt about its own
        // middle. From here to Restore all coordinates are relative to that point, which is why
        // many are negative.
        canvas.Translate({50 * u, 50 * u});
        canvas.Rotate(-14.0f);
        const Rect t{-42 * u, -26 * u, 84 * u, 52 * u};
        canvas.FillRoundedRect({t.x, t.y + 4 * u, t.w, t.h}, 8 * u, Darker(TICKET, 0.35f));
        canvas.FillRoundedRect(t, 8 * u,
                               Paint::Linear({0, t.y}, {0, t.YMax()},
                                             {{0.0f, Lighter(TICKET, 0.3f)}, {1.0f, TICKET}}));
        canvas.BeginPath();
        // Five dashes of 5 with gaps of 5 form the tear line, from -20 to 25 on a ticket that
        // spans -26 to 26. They share one path and one stroke.
        for (int i = 0; i < 5; ++i) {
            canvas.MoveTo({18 * u, (-20 + i * 10) * u});
            canvas.LineTo({18 * u, (-15 + i * 10) * u});
        }
        canvas.Stroke(WithAlpha(Color::White(), 0.8f), 3 * u);
        StarPath(canvas, {-10 * u, 0}, 15 * u, 7 * u);
        canvas.Fill(Color::White());
        canvas.Restore();
    });
}

std::shared_ptr<Texture> DrawHammer(float size) {
    const int side = int(size + 0.5f);
    return CairoCanvas::Deferred(side, side, [size](CairoCanvas& canvas) {
        const float u = size / 100.0f;
        canvas.Save();
        canvas.Translate({50 * u, 52 * u});
        canvas.Rotate(-35.0f);
        // The handle begins at -18, beneath the head that ends at -12 and is painted later, so the
        // joint stays hidden.
        canvas.FillRoundedRect({-6 * u, -18 * u, 12 * u, 62 * u}, 5 * u,
                               Paint::Linear({-6 * u, 0}, {6 * u, 0},
                                             {{0.0f, Lighter(HAMMER_HANDLE, 0.3f)},
                                              {1.0f, Darker(HAMMER_HANDLE, 0.2f)}}));
        const Rect head{-34 * u, -40 * u, 68 * u, 28 * u};
        // The canvas is turned, so this offset runs along the handle and not straight down the
        // picture.
        canvas.FillRoundedRect({head.x, head.y + 4 * u, head.w, head.h}, 6 * u,
                               Darker(HAMMER_HEAD, 0.4f));
        canvas.FillRoundedRect(
            head, 6 * u,
            Paint::Linear({0, head.y}, {0, head.YMax()},
                          {{0.0f, Lighter(HAMMER_HEAD, 0.45f)}, {1.0f, HAMMER_HEAD}}));
        canvas.Restore();
    });
}

std::shared_ptr<Texture> DrawShard(float size) {
    const int side = int(size + 0.5f);
    return CairoCanvas::Deferred(side, side, [size](CairoCanvas& canvas) {
        const float u = size / 100.0f;
        const std::array<Vec2, 6> gem{{{50 * u, 6 * u},
                                       {84 * u, 34 * u},
                                       {72 * u, 84 * u},
                                       {50 * u, 96 * u},
                                       {28 * u, 84 * u},
                                       {16 * u, 34 * u}}};
        canvas.BeginPath();
        canvas.Polygon(gem);
        canvas.Fill(Paint::Linear({16 * u, 0}, {84 * u, 0},
                                  {{0.0f, Lighter(SHARD, 0.45f)}, {1.0f, Darker(SHARD, 0.2f)}}));
        // The facet shares its top and side corners with `gem`, so move those points in both
        // lists. Its lowest point, (50, 44), is also where the crease below begins.
        const std::array<Vec2, 4> facet{
            {{50 * u, 6 * u}, {84 * u, 34 * u}, {50 * u, 44 * u}, {16 * u, 34 * u}}};
        canvas.BeginPath();
        canvas.Polygon(facet);
        canvas.Fill(WithAlpha(Color::White(), 0.35f));
        canvas.BeginPath();
        canvas.MoveTo({50 * u, 44 * u});
        canvas.LineTo({50 * u, 96 * u});
        canvas.Stroke(WithAlpha(Color::White(), 0.3f), 3 * u);
    });
}

}  // namespace vyr::result_art
