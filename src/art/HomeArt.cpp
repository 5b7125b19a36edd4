/*
 * Paints the pictures of the home page, bottom bar and popups as textures. Apart from the popup
 * panel, which fills in a style and passes it to the HUD's panel painter, the public functions
 * work out a pixel size and hand CairoCanvas::Deferred a painter that captures its inputs by
 * value. The painters draw back to front, shadow first and glyph or text last, since later shapes
 * cover earlier ones. Small helpers shared by the painters give shades, gloss, pill bodies and
 * ribbons. Where a margin is added for shadow or rim, the painter must offset its body by the same
 * margin used in the texture size.
 */
#include "art/HomeArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TextArt.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::home_art {

namespace {

constexpr Color BG_TOP = Color::Rgba8(0xFF, 0xB0, 0x66);
constexpr Color BG_MIDDLE = Color::Rgba8(0xFF, 0xD3, 0x98);
constexpr Color BG_BOTTOM = Color::Rgba8(0xFF, 0xEE, 0xD0);
// Indexed by the same counter as the letters, TILT and LIFT arrays in DrawLogo, so the four must
// keep equal length and order.
constexpr std::array<Color, 3> LOGO_LETTERS{
    Color::Rgba8(0xF2, 0x4B, 0x5B), Color::Rgba8(0xFF, 0xA8, 0x2E), Color::Rgba8(0x4C, 0xC2, 0x5E)};
// A fixed pixel size that does not scale with the size given to DrawLogo; letter spacing, the
// gradient and the leaf's height derive from it.
constexpr float LOGO_LETTER_SIZE = 250.0f;
constexpr float LOGO_RIBBON_TEXT = 46.0f;
// Shadow pad and rim of the pill buttons, pixels.
constexpr float BUTTON_PAD = 22.0f;
// The rim is the distance the darker copy of the pill is shifted down. DrawTextButton adds it once
// to the texture height, leaving 22 + 10 = 32 pixels below the body against 22 above.
constexpr float BUTTON_RIM = 10.0f;

// Scales the alpha the colour already has and does not replace it: a colour with alpha 0.5 and a
// factor of 0.8 ends at 0.4.
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

// Blends towards white: 0 keeps the colour, 1 gives plain white. Darker does the same towards
// black.
Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color::White(), t);
}

Color Darker(Color c, float t) {
    return Color::Lerp(c, Color::Black(), t);
}

// A light band over the upper part of a rounded body, for the candy look.
void Gloss(CairoCanvas& canvas, const Rect& body, float radius, float opacity) {
    // The inset is 8% of the height but at least 4 pixels, so small bodies keep a visible margin.
    // A body 100 high gets an inset of 8 and a band 42 high that starts 5.6 below the top; one 40
    // high would get 3.2 and is raised to 4.
    const float inset = std::max(4.0f, body.h * 0.08f);
    const Rect band{body.x + inset, body.y + inset * 0.7f, body.w - 2 * inset, body.h * 0.42f};
    // The corner radius shrinks by the inset to follow the body's outline, and is held at zero
    // because the inset can exceed a small radius. The white fades to nothing at the band's lower
    // edge, so no hard line shows there.
    canvas.FillRoundedRect(band, std::max(0.0f, radius - inset),
                           Paint::Linear({0, band.y}, {0, band.YMax()},
                                         {{0.0f, WithAlpha(Color::White(), opacity)},
                                          {1.0f, WithAlpha(Color::White(), 0.0f)}}));
}

// A candy pill: a darker rim showing below, a gradient body, a gloss and a pale inner line.
void CandyPill(CairoCanvas& canvas, const Rect& body, Color color) {
    // Half the height as radius turns both ends into half circles.
    const float radius = body.h * 0.5f;
    // The shadow is dropped by the rim plus 4 pixels, so it falls from the rim's lower edge and
    // not from the body's, which sits higher.
    hud::PaintSoftShadow(canvas, {body.x, body.y + BUTTON_RIM + 4.0f}, body.Size(), radius, 12.0f,
                         palette::PANEL_SHADOW);
    // A full copy of the pill shifted down. The body painted next hides all but its lowest 10
    // pixels, so this fill must come first.
    canvas.FillRoundedRect({body.x, body.y + BUTTON_RIM, body.w, body.h}, radius,
                           Darker(color, 0.3f));
    canvas.FillRoundedRect(body, radius,
                           Paint::Linear({0, body.y}, {0, body.YMax()},
                                         {{0.0f, Lighter(color, 0.3f)}, {1.0f, color}}));
    Gloss(canvas, body, radius, 0.5f);
    // Moving the line in by 3 pixels on each side and cutting the radius by the same 3 keeps it
    // parallel to the pill's edge.
    canvas.StrokeRoundedRect({body.x + 3, body.y + 3, body.w - 6, body.h - 6}, radius - 3,
                             WithAlpha(Color::White(), 0.35f), 3.0f);
}

// Draws a four-pointed star from four curves between tips at distance r. Both control points of a
// curve coincide close to the centre, at 12% of r on each axis, which pulls the sides inwards.
// With r = 26 they lie 3.12 pixels from the centre on each axis.
void Sparkle(CairoCanvas& canvas, Vec2 c, float r, Color color) {
    canvas.BeginPath();
    canvas.MoveTo({c.x, c.y - r});
    canvas.CurveTo({c.x + r * 0.12f, c.y - r * 0.12f}, {c.x + r * 0.12f, c.y - r * 0.12f},
                   {c.x + r, c.y});
    canvas.CurveTo({c.x + r * 0.12f, c.y + r * 0.12f}, {c.x + r * 0.12f, c.y + r * 0.12f},
                   {c.x, c.y + r});
    canvas.CurveTo({c.x - r * 0.12f, c.y + r * 0.12f}, {c.x - r * 0.12f, c.y + r * 0.12f},
                   {c.x - r, c.y});
    canvas.CurveTo({c.x - r * 0.12f, c.y - r * 0.12f}, {c.x - r * 0.12f, c.y - r * 0.12f},
                   {c.x, c.y - r});
    canvas.ClosePath();
    canvas.Fill(color);
}

// Shared by DrawLogo and DrawTitleRibbon. The size covers the band only: the tails reach 0.95h - 8
// pixels past each side and 0.08h below it, so callers must leave that room.
void LogoRibbon(CairoCanvas& canvas, Vec2 center, Vec2 size, std::string_view text) {
    const float w = size.x, h = size.y;
    // Side is -1 for the left tail and +1 for the right; multiplying the x offsets by it mirrors
    // one shape.
    for (int side = -1; side <= 1; side += 2) {
        // Each tail begins 8 pixels inside the band, so the band painted afterwards covers the
        // joint.
        const float x = center.x + side * (w * 0.5f - 8.0f);
        // The notch lies at 0.65h while the outer corners lie at 0.95h, which cuts the
        // swallowtail. Its height of 0.14h is the midpoint of the tail's top at -0.3h and bottom
        // at 0.58h.
        const std::array<Vec2, 5> tail{{{x, center.y - h * 0.3f},
                                        {x + side * h * 0.95f, center.y - h * 0.3f},
                                        {x + side * h * 0.65f, center.y + h * 0.14f},
                                        {x + side * h * 0.95f, center.y + h * 0.58f},
                                        {x, center.y + h * 0.58f}}};
        canvas.BeginPath();
        canvas.Polygon(tail);
        canvas.Fill(palette::ROSE_DARK);
    }
    // The band is painted after the tails, so they appear to run behind it.
    const Rect band{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    hud::PaintSoftShadow(canvas, {band.x, band.y + 6.0f}, band.Size(), 18.0f, 8.0f,
                         palette::PANEL_SHADOW);
    canvas.FillRoundedRect(
        band, 18.0f,
        Paint::Linear({0, band.y}, {0, band.YMax()},
                      {{0.0f, Lighter(palette::ROSE, 0.2f)}, {1.0f, palette::ROSE}}));
    canvas.StrokeRoundedRect({band.x + 4, band.y + 4, band.w - 8, band.h - 8}, 14.0f,
                             WithAlpha(Color::White(), 0.45f), 3.0f);
    // Starts from 56% of the band's height and keeps 20 pixels free at each end of the text.
    const float textSize = hud::FitTextSize(canvas, text, h * 0.56f, w - 40.0f);
    // The y given is the text's baseline. Setting it 0.36 of the text size below the centre, half
    // of the 0.72 taken as letter height in DrawLogo's gradient, puts capitals in the middle of
    // the band.
    hud::DrawOutlinedText(canvas, text, {center.x, center.y + textSize * 0.36f}, textSize,
                          Color::White(), palette::ROSE_DARK, 5.0f);
}

}  // namespace

std::shared_ptr<Texture> DrawHomeBackground(Vec2 size) {
    return CairoCanvas::Deferred(int(size.x), int(size.y), [size](CairoCanvas& canvas) {
        const float w = size.x, h = size.y;
        canvas.FillRect(
            {0, 0, w, h},
            Paint::Linear({0, 0}, {0, h}, {{0.0f, BG_TOP}, {0.45f, BG_MIDDLE}, {1.0f, BG_BOTTOM}}));
        // A soft glow where the logo stands, and light spots drifting across the sky.
        canvas.FillCircle({w * 0.5f, h * 0.24f}, w * 0.62f,
                          Paint::Radial({w * 0.5f, h * 0.24f}, w * 0.62f,
                                        {{0.0f, WithAlpha(Color::White(), 0.45f)},
                                         {1.0f, WithAlpha(Color::White(), 0.0f)}}));
        // Position and radius are fractions of the picture, and a is the opacity. The radius is a
        // fraction of the width alone, so spots stay round in the painted picture whatever its
        // proportions.
        struct Spot {
            float x, y, r, a;
        };
        // On a 1000 by 2000 picture the first entry becomes a circle at (100, 160) with radius 90
        // and opacity 0.16.
        constexpr std::array<Spot, 9> SPOTS{{{0.1f, 0.08f, 0.09f, 0.16f},
                                             {0.88f, 0.16f, 0.13f, 0.12f},
                                             {0.2f, 0.42f, 0.06f, 0.14f},
                                             {0.8f, 0.5f, 0.08f, 0.12f},
                                             {0.06f, 0.66f, 0.12f, 0.1f},
                                             {0.92f, 0.74f, 0.1f, 0.1f},
                                             {0.36f, 0.86f, 0.07f, 0.1f},
                                             {0.7f, 0.92f, 0.11f, 0.09f},
                                             {0.55f, 0.6f, 0.05f, 0.12f}}};
        for (const Spot& spot : SPOTS) {
            canvas.FillCircle({w * spot.x, h * spot.y}, w * spot.r,
                              WithAlpha(Color::White(), spot.a));
        }
        // Faint diagonal stripes give the light backdrop some texture.
        for (float x = -h; x < w; x += w * 0.16f) {
            // Each stripe rises from the bottom edge to the top, moving right by the full height.
            // Starting at x = -h makes the first one end in the top left corner, so the left side
            // is covered too. The step is 16% of the width, so the width must be above zero for
            // the loop to advance.
            canvas.BeginPath();
            canvas.MoveTo({x, h});
            canvas.LineTo({x + h, 0});
            canvas.Stroke(WithAlpha(Color::White(), 0.07f), w * 0.05f);
        }
    });
}

std::shared_ptr<Texture> DrawLogo(Vec2 size) {
    return CairoCanvas::Deferred(int(size.x), int(size.y), [size](CairoCanvas& canvas) {
        const std::array<const char*, 3> letters{"V", "Y", "R"};
        constexpr std::array<float, 3> TILT{-9.0f, 3.0f, 10.0f};
        // Added to y, which grows downwards, so positive values lower a letter: the outer two sit
        // 6 and 4 pixels below the baseline and the middle one 10 above it.
        constexpr std::array<float, 3> LIFT{6.0f, -10.0f, 4.0f};
        const float spacing = LOGO_LETTER_SIZE * 0.74f;
        const float baseline = size.y * 0.6f;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const Color color = LOGO_LETTERS[i];
            // Save and Restore confine the move and turn to one letter; without them each letter
            // would start from the previous one's position and angle.
            canvas.Save();
            // The factor i - 1 runs through -1, 0 and 1, so with a spacing of 250 * 0.74 = 185 the
            // letters stand 185 pixels left of the centre, on it and 185 right of it.
            canvas.Translate({size.x * 0.5f + (float(i) - 1.0f) * spacing, baseline + LIFT[i]});
            canvas.Rotate(TILT[i]);
            // Given in the letter's own coordinates, where the baseline is y = 0 and the top is
            // near -180, so the gradient moves and turns with the letter.
            const Paint fill = Paint::Linear({0, -LOGO_LETTER_SIZE * 0.72f}, {0, 0},
                                             {{0.0f, Lighter(color, 0.45f)}, {1.0f, color}});
            // A white sticker edge around a chocolate outline.
            hud::DrawOutlinedText(canvas, letters[i], {0, 0}, LOGO_LETTER_SIZE, palette::TEXT_DARK,
                                  Color::White(), 24.0f);
            // This pass must follow the wider white one: its 12 pixel outline covers the inner
            // part of the 24 pixel edge and leaves the rest showing as a white border.
            hud::DrawOutlinedText(canvas, letters[i], {0, 0}, LOGO_LETTER_SIZE, fill,
                                  palette::TEXT_DARK, 12.0f);
            canvas.Restore();
        }
        // A leaf on the middle letter, as on a fruit.
        canvas.Save();
        // Placed from the common baseline, not from the middle letter's raised one: 200 pixels
        // above it and 34 right of the centre. A change to the middle LIFT does not move the leaf.
        canvas.Translate({size.x * 0.5f + 34.0f, baseline - LOGO_LETTER_SIZE * 0.8f});
        canvas.Rotate(-30.0f);
        // The dark ellipse is 6 larger on both axes than the green one painted over it, which
        // leaves an even outline.
        canvas.FillEllipse({}, {46.0f, 22.0f}, palette::TEXT_DARK);
        canvas.FillEllipse({}, {40.0f, 16.0f}, Color::Rgba8(0x5C, 0xC8, 0x5A));
        canvas.Restore();
        Sparkle(canvas, {size.x * 0.1f, size.y * 0.2f}, 26.0f, Color::White());
        Sparkle(canvas, {size.x * 0.9f, size.y * 0.14f}, 20.0f, Color::White());
        Sparkle(canvas, {size.x * 0.86f, size.y * 0.56f}, 14.0f, WithAlpha(Color::White(), 0.85f));
        // With a band 78 high centred 62 above the bottom, the band ends 23 pixels above the edge
        // and the tails about 17, so the ribbon stays inside the picture.
        LogoRibbon(canvas, {size.x * 0.5f, size.y - 62.0f}, {size.x * 0.58f, 78.0f},
                   "DROP & MERGE");
    });
}

std::shared_ptr<Texture> DrawShowcaseBox(Vec2 size) {
    const float pad = 24.0f;
    return CairoCanvas::Deferred(
        int(size.x + 2 * pad), int(size.y + 2 * pad), [size, pad](CairoCanvas& canvas) {
            // Walls and floor share one thickness taken from the width: 18 pixels for a box 400
            // wide. The inner area is shortened by it at the sides and the bottom only, as the box
            // is open at the top.
            const float wall = size.x * 0.045f;
            const Rect inner{pad + wall, pad, size.x - 2 * wall, size.y - wall};
            // The glass: a pale fill between the walls.
            canvas.FillRect(inner, Paint::Linear({0, inner.y}, {0, inner.YMax()},
                                                 {{0.0f, WithAlpha(Color::White(), 0.05f)},
                                                  {1.0f, WithAlpha(Color::White(), 0.35f)}}));
            // The walls run the full height and the floor the full width, so they overlap in the
            // lower corners. The floor comes last and is painted over the wall ends.
            const std::array<Rect, 3> parts{Rect{pad, pad, wall, size.y},
                                            Rect{pad + size.x - wall, pad, wall, size.y},
                                            Rect{pad, pad + size.y - wall, size.x, wall}};
            // Shadows get a loop of their own ahead of the parts; in a single loop the shadow of a
            // later part would darken one already painted.
            for (const Rect& part : parts) {
                hud::PaintSoftShadow(canvas, {part.x, part.y + 6.0f}, part.Size(), wall * 0.5f,
                                     8.0f, palette::PANEL_SHADOW);
            }
            for (const Rect& part : parts) {
                canvas.FillRoundedRect(part, wall * 0.5f, Color::Rgba8(0xB9, 0x8A, 0x5E));
                // The highlight takes 35% of the part's width, which gives a thin streak along
                // each wall but a long patch on the left of the floor.
                canvas.FillRoundedRect({part.x + wall * 0.2f, part.y + wall * 0.15f, part.w * 0.35f,
                                        part.h - wall * 0.3f},
                                       wall * 0.2f, WithAlpha(Color::White(), 0.22f));
            }
        });
}

std::shared_ptr<Texture> DrawTextButton(Vec2 size, Color color, std::string_view text, Glyph glyph,
                                        bool withGlyph) {
    // The size is that of the pill's body: 300 by 100 gives a texture of 344 by 154. The painter
    // holds its own string copy of the text, so it does not depend on the caller's characters
    // staying alive.
    return CairoCanvas::Deferred(
        int(size.x + 2 * BUTTON_PAD), int(size.y + 2 * BUTTON_PAD + BUTTON_RIM),
        [size, color, withGlyph, text = std::string(text), glyph](CairoCanvas& canvas) {
            const Rect body{BUTTON_PAD, BUTTON_PAD, size.x, size.y};
            CandyPill(canvas, body, color);
            const Color outline = Darker(color, 0.45f);
            // Without a glyph both its size and the gap become zero, so the same formulas below
            // centre the text alone.
            const float glyphSize = withGlyph ? size.y * 0.5f : 0.0f;
            const float gap = withGlyph ? size.y * 0.14f : 0.0f;
            float textSize = size.y * 0.42f;
            // Leaves 30% of the height free at each end for the round caps. A 300 by 100 button
            // with a glyph has 300 - 50 - 14 - 60 = 176 pixels for its text.
            textSize =
                hud::FitTextSize(canvas, text, textSize, size.x - glyphSize - gap - size.y * 0.6f);
            // Measured only after fitting, since the start of the row depends on the final text
            // size.
            const float textWidth = canvas.MeasureText(text, textSize, true).x;
            // Glyph, gap and text are centred as one row. If the text measures 150 in that 300 by
            // 100 button, the row is 214 wide and starts at 22 + 43 = 65.
            const float left = body.x + (body.w - (glyphSize + gap + textWidth)) * 0.5f;
            const float middle = body.y + body.h * 0.5f;
            if (withGlyph) {
                PaintGlyph(canvas, glyph, {left + glyphSize * 0.5f, middle}, glyphSize,
                           {Color::White(), Color::White(), outline, 4.0f});
            }
            hud::DrawOutlinedText(canvas, text, {left + glyphSize + gap, middle + textSize * 0.36f},
                                  textSize, Color::White(), outline, 6.0f, CanvasTextAlign::Left);
        });
}

std::shared_ptr<Texture> DrawGlyphDisc(float diameter, Color color, Glyph glyph, bool enabled) {
    // Grey replaces the colour before the style is built, so the detail shade, which the painter
    // derives from the style's body colour, turns grey along with it.
    const hud::DiscStyle style =
        hud::DiscStyle::Button(diameter, enabled ? color : palette::GREY, 0.06f, 0.08f);
    // The texture side and the centre used by the painter both come from the style, so the disc's
    // place always matches the texture's size.
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(
        side, side, [style, glyph, diameter, enabled](CairoCanvas& canvas) {
            const Vec2 c = style.BodyCentre();
            hud::PaintDisc(canvas, c, style);
            const Color detail = Darker(style.body, 0.35f);
            PaintGlyph(canvas, glyph, c, diameter * 0.56f,
                       {Color::White(), enabled ? palette::GOLD : Lighter(palette::GREY, 0.4f),
                        detail, diameter * 0.03f});
        });
}

std::shared_ptr<Texture> DrawNoticeBadge(float diameter) {
    // Leaves 4 pixels around the disc, enough for the shadow that sits 3 lower. A diameter of 40
    // gives a side of 48, with the disc ending at 44 and the shadow at 47.
    const int side = int(diameter + 8.0f);
    return CairoCanvas::Deferred(side, side, [side, diameter](CairoCanvas& canvas) {
        const Vec2 c{side * 0.5f, side * 0.5f};
        const float r = diameter * 0.5f;
        canvas.FillCircle({c.x, c.y + 3.0f}, r, WithAlpha(palette::PANEL_SHADOW, 0.8f));
        canvas.FillCircle(c, r, Color::White());
        // The radius is 5 smaller than the white disc below it, which leaves the rim.
        canvas.FillCircle(
            c, r - 5.0f,
            Paint::Linear({0, c.y - r}, {0, c.y + r},
                          {{0.0f, Lighter(palette::CHERRY, 0.25f)}, {1.0f, palette::CHERRY}}));
        const float text = diameter * 0.62f;
        canvas.DrawText("!", {c.x, c.y + text * 0.36f}, text, Color::White(),
                        CanvasTextAlign::Center, true);
    });
}

std::shared_ptr<Texture> DrawGlyphBadge(float diameter, Glyph glyph, Color body) {
    // The same 4 pixel margin and 3 pixel shadow drop as in DrawNoticeBadge; the rim here is 4
    // pixels wide.
    const int side = int(diameter + 8.0f);
    return CairoCanvas::Deferred(side, side, [side, diameter, body, glyph](CairoCanvas& canvas) {
        const Vec2 c{side * 0.5f, side * 0.5f};
        const float r = diameter * 0.5f;
        canvas.FillCircle({c.x, c.y + 3.0f}, r, WithAlpha(palette::PANEL_SHADOW, 0.8f));
        canvas.FillCircle(c, r, Color::White());
        canvas.FillCircle(c, r - 4.0f, body);
        PaintGlyph(canvas, glyph, c, diameter * 0.66f,
                   {Color::White(), Lighter(body, 0.5f), Darker(body, 0.45f), 0.0f});
    });
}

// Only the pill and the crown are painted; the space to the right of the crown stays blank, with
// no score drawn here.
std::shared_ptr<Texture> DrawBestPanel(Vec2 size) {
    const float pad = 20.0f;
    return CairoCanvas::Deferred(
        int(size.x + 2 * pad), int(size.y + 2 * pad), [pad, size](CairoCanvas& canvas) {
            const Rect body{pad, pad, size.x, size.y};
            const float radius = size.y * 0.5f;
            hud::PaintSoftShadow(canvas, {body.x, body.y + 6.0f}, body.Size(), radius, 10.0f,
                                 palette::PANEL_SHADOW);
            canvas.FillRoundedRect(
                body, radius,
                Paint::Linear({0, body.y}, {0, body.YMax()},
                              {{0.0f, palette::PANEL_FILL}, {1.0f, palette::PANEL_FILL_LOW}}));
            // The 5 pixel line is moved in by half its width, so its outer side meets the pill's
            // edge without spilling over the shadow.
            canvas.StrokeRoundedRect({body.x + 2.5f, body.y + 2.5f, body.w - 5, body.h - 5},
                                     radius - 2.5f, palette::PANEL_EDGE, 5.0f);
            // The centre of the pill's left round end. For a panel 100 high the radius is 50, and
            // the gold disc of radius 40 leaves a 10 pixel cream ring around it.
            const Vec2 crown{body.x + radius, body.y + radius};
            canvas.FillCircle(
                crown, radius - 10.0f,
                Paint::Linear({0, body.y}, {0, body.YMax()},
                              {{0.0f, Lighter(palette::GOLD, 0.3f)}, {1.0f, palette::GOLD_DARK}}));
            PaintGlyph(canvas, Glyph::Crown, crown, radius * 1.05f,
                       {Color::White(), Lighter(palette::GOLD, 0.6f), palette::TEXT_DARK, 3.0f});
        });
}

std::shared_ptr<Texture> DrawBottomBar(Vec2 size) {
    const float top = 26.0f;
    return CairoCanvas::Deferred(int(size.x), int(size.y + top), [top, size](CairoCanvas& canvas) {
        // The body is 60 pixels taller than the bar, so its lower corners, with a radius of 56,
        // fall below the texture and are cut off. Only the upper corners show as round.
        const Rect body{0, top, size.x, size.y + 60.0f};
        // Shifted up instead of down, into the 26 pixels kept free above the bar.
        hud::PaintSoftShadow(canvas, {body.x, body.y - 6.0f}, body.Size(), 56.0f, 18.0f,
                             WithAlpha(palette::PANEL_SHADOW, 0.8f));
        // The gradient ends at the bar's visible bottom, not at the end of the oversized body, so
        // the lower colour is fully reached on screen.
        canvas.FillRoundedRect(
            body, 56.0f,
            Paint::Linear({0, body.y}, {0, body.y + size.y},
                          {{0.0f, palette::PANEL_FILL}, {1.0f, palette::PANEL_FILL_LOW}}));
        // The height is not reduced as the width is: the lower line must stay below the texture,
        // or it would show across the bottom of the bar.
        canvas.StrokeRoundedRect({body.x + 2.5f, body.y + 2.5f, body.w - 5, body.h}, 54.0f,
                                 palette::PANEL_EDGE, 5.0f);
    });
}

std::shared_ptr<Texture> DrawTabBackground(Vec2 size, bool selected) {
    const float pad = 16.0f;
    // The extra 8 pixels make room for the gold rim that shows below the raised tab.
    const int width = int(size.x + 2 * pad), height = int(size.y + 2 * pad + 8.0f);
    // The empty painter draws nothing, but the texture keeps the selected one's size, so either
    // can be used in the same place.
    if (!selected) return CairoCanvas::Deferred(width, height, {});
    return CairoCanvas::Deferred(width, height, [pad, size](CairoCanvas& canvas) {
        const Rect body{pad, pad, size.x, size.y};
        const float radius = 44.0f;
        hud::PaintSoftShadow(canvas, {body.x, body.y + 8.0f}, body.Size(), radius, 10.0f,
                             palette::PANEL_SHADOW);
        canvas.FillRoundedRect({body.x, body.y + 8.0f, body.w, body.h}, radius, palette::GOLD_DARK);
        canvas.FillRoundedRect(
            body, radius,
            Paint::Linear({0, body.y}, {0, body.YMax()},
                          {{0.0f, Lighter(palette::GOLD, 0.35f)}, {1.0f, palette::GOLD}}));
        Gloss(canvas, body, radius, 0.45f);
    });
}

std::shared_ptr<Texture> DrawTabIcon(float size, Glyph glyph, TabLook look) {
    const int side = int(size + 16.0f);
    return CairoCanvas::Deferred(side, side, [side, look, glyph, size](CairoCanvas& canvas) {
        // Raised 3 pixels from the middle, which leaves 5 above the icon's box and 11 below it.
        const Vec2 c{side * 0.5f, side * 0.5f - 3.0f};
        GlyphColors colors;
        // The cases cover the three TabLook values and there is no default, so a new look needs
        // its own case here to get its colours.
        switch (look) {
            case TabLook::Selected:
                colors = {Color::White(), palette::RED, palette::TEXT_DARK, 5.0f};
                break;
            case TabLook::Unselected:
                colors = {palette::TEXT_SOFT, Darker(palette::TEXT_SOFT, 0.15f),
                          palette::PANEL_FILL, 0.0f};
                break;
            case TabLook::Disabled:
                colors = {palette::GREY, Darker(palette::GREY, 0.1f), palette::PANEL_FILL, 0.0f};
                break;
        }
        PaintGlyph(canvas, glyph, c, size, colors);
    });
}

// Fields of the style not set here keep the defaults of PanelStyle, so a change to those also
// reaches the popups.
std::shared_ptr<Texture> DrawPopupPanel(Vec2 size) {
    hud::PanelStyle style;
    style.size = size;
    style.radius = 60.0f;
    style.top = palette::PANEL_FILL;
    style.bottom = palette::PANEL_FILL_LOW;
    style.edge = palette::PANEL_EDGE;
    style.edgeWidth = 6.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.shadowBlur = 18.0f;
    style.shadowDrop = 10.0f;
    style.gloss = 0.4f;
    return hud::DrawPanel(style);
}

std::shared_ptr<Texture> DrawTitleRibbon(Vec2 size, std::string_view text) {
    // Room for one tail. LogoRibbon's tails reach 0.95h - 8 past the band, so 16 pixels stay spare
    // on each side: for a height of 80 this is 84 against a reach of 68.
    const float tails = size.y * 0.95f + 8.0f;
    return CairoCanvas::Deferred(
        int(size.x + 2 * tails), int(size.y * 1.3f + 20.0f),
        [size, text = std::string(text)](CairoCanvas& canvas) {
            // The band's top is 6 pixels from the upper edge. At a height of 80 the centre is at
            // 46 and the tails end at 92.4, within the texture's 124. Taking the x centre from the
            // canvas keeps the ribbon in the middle after the width is cut to whole pixels.
            LogoRibbon(canvas, {canvas.Width() * 0.5f, size.y * 0.5f + 6.0f}, size, text);
        });
}

std::shared_ptr<Texture> DrawSwitchTrack(Vec2 size, bool on) {
    const float pad = 6.0f;
    return CairoCanvas::Deferred(
        int(size.x + 2 * pad), int(size.y + 2 * pad), [pad, size, on](CairoCanvas& canvas) {
            const Rect body{pad, pad, size.x, size.y};
            const Color color = on ? palette::GREEN : palette::GREY_LIGHT;
            // Dark at the top and light at the bottom, the reverse of the buttons, which makes the
            // track look sunken.
            canvas.FillRoundedRect(
                body, size.y * 0.5f,
                Paint::Linear({0, body.y}, {0, body.YMax()},
                              {{0.0f, Darker(color, 0.18f)}, {1.0f, Lighter(color, 0.15f)}}));
            canvas.StrokeRoundedRect({body.x + 1.5f, body.y + 1.5f, body.w - 3, body.h - 3},
                                     size.y * 0.5f - 1.5f, Darker(color, 0.25f), 3.0f);
        });
}

std::shared_ptr<Texture> DrawSwitchKnob(float diameter) {
    const int side = int(diameter + 12.0f);
    return CairoCanvas::Deferred(side, side, [side, diameter](CairoCanvas& canvas) {
        // Raised 2 pixels to leave more room for the shadow 4 below. For a diameter of 40 the side
        // is 52, the knob spans 4 to 44 and its shadow ends at 48.
        const Vec2 c{side * 0.5f, side * 0.5f - 2.0f};
        const float r = diameter * 0.5f;
        canvas.FillCircle({c.x, c.y + 4.0f}, r, WithAlpha(palette::PANEL_SHADOW, 0.9f));
        canvas.FillCircle(c, r,
                          Paint::Linear({0, c.y - r}, {0, c.y + r},
                                        {{0.0f, Color::White()}, {1.0f, palette::PANEL_FILL_LOW}}));
    });
}

std::shared_ptr<Texture> DrawSettingIcon(float diameter, Glyph glyph) {
    const int side = int(diameter + 8.0f);
    return CairoCanvas::Deferred(side, side, [side, diameter, glyph](CairoCanvas& canvas) {
        const Vec2 c{side * 0.5f, side * 0.5f};
        const float r = diameter * 0.5f;
        canvas.FillCircle(c, r, palette::PANEL_FILL_LOW);
        // A 4 pixel ring drawn 2 pixels inside the edge, so it ends flush with the disc.
        canvas.StrokeCircle(c, r - 2.0f, palette::PANEL_EDGE, 4.0f);
        PaintGlyph(canvas, glyph, c, diameter * 0.6f,
                   {palette::TEXT_DARK, palette::TEXT_DARK, palette::PANEL_FILL_LOW, 0.0f});
    });
}

std::shared_ptr<Texture> DrawCloseButton(float diameter) {
    const hud::DiscStyle style = hud::DiscStyle::Button(diameter, palette::RED, 0.07f, 0.08f);
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(side, side, [style, diameter](CairoCanvas& canvas) {
        const Vec2 c = style.BodyCentre();
        hud::PaintDisc(canvas, c, style);
        const float arm = diameter * 0.2f;
        // The first pass draws the cross in dark red 3 pixels lower as a shadow, the second in
        // white over it.
        for (int pass = 0; pass < 2; ++pass) {
            const float dy = pass == 0 ? 3.0f : 0.0f;
            const Color color = pass == 0 ? Darker(palette::RED, 0.4f) : Color::White();
            // Starts a new path in each pass; otherwise the shadow's lines would still be in the
            // path and be stroked again in white.
            canvas.BeginPath();
            canvas.MoveTo({c.x - arm, c.y - arm + dy});
            canvas.LineTo({c.x + arm, c.y + arm + dy});
            // A second MoveTo lifts the pen, so both bars belong to one path and a single stroke
            // paints the cross.
            canvas.MoveTo({c.x + arm, c.y - arm + dy});
            canvas.LineTo({c.x - arm, c.y + arm + dy});
            canvas.Stroke(color, diameter * 0.12f);
        }
    });
}

}  // namespace vyr::home_art
