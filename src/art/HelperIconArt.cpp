/*
 * Draws round helper button faces and small round badges as textures. The public functions work
 * out a texture size and pass CairoCanvas::Deferred a callback that does the painting, holding
 * copies of its inputs. For a face, the callback paints the disc and then one glyph, chosen by a
 * switch and laid out around the disc's centre in fractions of a radius r. Glyphs paint their
 * shadow first and their coloured parts over it. An unavailable face gets a grey disc, and the
 * glyph's own colours pass through Grey, while plain white parts stay white.
 */
#include "art/HelperIconArt.h"

#include <array>
#include <cmath>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::hud {

namespace {

// Black at alpha 0x40, about a quarter, so the disc colour still shows through the shadow.
constexpr Color GLYPH_SHADOW = Color::Rgba8(0x00, 0x00, 0x00, 0x40);
constexpr Color BOMB_BODY = Color::Rgba8(0x2E, 0x2F, 0x45);
constexpr Color BOMB_SPARK = Color::Rgba8(0xFF, 0xD1, 0x3B);
constexpr Color BROOM_STRAW = Color::Rgba8(0xFF, 0xD8, 0x6B);
constexpr Color BROOM_BAND = Color::Rgba8(0xE0, 0x4F, 0x3A);
constexpr float PI = 3.14159265f;

Color BodyColor(HelperGlyph glyph) {
    switch (glyph) {
        case HelperGlyph::Clear:
            return palette::TEAL;
        case HelperGlyph::Bomb:
            return palette::CORAL;
        case HelperGlyph::Upgrade:
            return palette::PURPLE;
        case HelperGlyph::Shake:
            return palette::BLUE;
    }
    // Reached only by a value outside the four cases above.
    return palette::GREY;
}

// Greys a glyph colour for the unavailable face, keeping its brightness.
Color Grey(Color c, bool available) {
    if (available) return c;
    // Weighted brightness; the weights add up to 1, so l stays between 0 and 1 for channels in
    // that range.
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Squeezes the brightness into 0.35 to 0.9, so neither black nor white survives. The dark bomb
    // body, at about 0.19, becomes about 0.46, and alpha is kept as it was.
    const float v = 0.35f + 0.55f * l;
    return {v, v, v, c.a};
}

// Runs the same geometry twice, first as a shifted shadow and then in colour, so a change to the
// outline applies to both.
void Broom(CairoCanvas& c, Vec2 o, float r, bool available, Vec2 shadow) {
    const Color handle = Grey(Color::Rgba8(0xA8, 0x6B, 0x3C), available);
    const Color straw = Grey(BROOM_STRAW, available);
    const Color band = Grey(BROOM_BAND, available);
    for (int pass = 0; pass < 2; ++pass) {
        const Vec2 d = pass == 0 ? shadow : Vec2{};
        const bool sh = pass == 0;
        c.Save();
        // The shadow offset is applied before the rotation, so the shadow falls straight down and
        // not along the tilted broom.
        c.Translate({o.x + d.x, o.y + d.y});
        c.Rotate(35.0f);
        c.BeginPath();
        c.RoundedRectangle({-r * 0.07f, -r * 0.78f, r * 0.14f, r * 0.8f}, r * 0.07f);
        c.Fill(sh ? GLYPH_SHADOW : handle);
        const std::array<Vec2, 4> fan{
            {{-r * 0.2f, 0.0f}, {r * 0.2f, 0.0f}, {r * 0.42f, r * 0.7f}, {-r * 0.42f, r * 0.7f}}};
        c.BeginPath();
        c.Polygon(fan);
        c.Fill(sh ? GLYPH_SHADOW : straw);
        // Straws and band belong to the colour pass alone. The straws lie inside the fan, whose
        // silhouette already casts the shadow.
        if (!sh) {
            for (int i = -3; i <= 3; ++i) {
                c.BeginPath();
                c.MoveTo({i * r * 0.045f, r * 0.12f});
                // The straws spread as they go down: the outermost moves from 0.135r to 0.33r,
                // inside the fan's half-width of about 0.41r at that height.
                c.LineTo({i * r * 0.11f, r * 0.66f});
                c.Stroke(Color::Lerp(straw, Color::Black(), 0.25f), r * 0.035f);
            }
            // Drawn last to cover the joint, since the handle ends at 0.02r and the band runs from
            // -0.02r to 0.12r.
            c.BeginPath();
            c.RoundedRectangle({-r * 0.24f, -r * 0.02f, r * 0.48f, r * 0.14f}, r * 0.05f);
            c.Fill(band);
        }
        c.Restore();
    }
}

void Bomb(CairoCanvas& c, Vec2 o, float r, bool available, Vec2 shadow) {
    // The body sits left of and below the centre to make room for the fuse and spark at the upper
    // right. The spark ends up at about (0.62r, -0.53r) from o.
    const Vec2 body{o.x - r * 0.06f, o.y + r * 0.1f};
    const float br = r * 0.52f;
    c.FillCircle({body.x + shadow.x, body.y + shadow.y}, br, GLYPH_SHADOW);
    const Color base = Grey(BOMB_BODY, available);
    // The gradient starts from a small circle up and to the left of the centre, which makes the
    // flat disc look like a ball lit from there.
    c.FillCircle(body, br,
                 Paint::Radial({body.x - br * 0.35f, body.y - br * 0.4f}, br * 0.05f, body, br,
                               {{0.0f, Color::Lerp(base, Color::White(), 0.45f)}, {1.0f, base}}));
    // The cap and the fuse.
    c.Save();
    c.Translate({body.x + br * 0.55f, body.y - br * 0.62f});
    c.Rotate(40.0f);
    c.FillRoundedRect({-br * 0.22f, -br * 0.2f, br * 0.44f, br * 0.32f}, br * 0.06f,
                      Color::Lerp(base, Color::White(), 0.25f));
    c.Restore();
    c.BeginPath();
    c.MoveTo({body.x + br * 0.68f, body.y - br * 0.82f});
    c.CurveTo({body.x + br * 0.95f, body.y - br * 1.25f}, {body.x + br * 1.25f, body.y - br * 0.9f},
              {body.x + br * 1.3f, body.y - br * 1.2f});
    c.Stroke(Grey(Color::Rgba8(0xE8, 0xC9, 0x98), available), r * 0.07f);
    const Vec2 spark{body.x + br * 1.3f, body.y - br * 1.22f};
    const Color sparkColor = Grey(BOMB_SPARK, available);
    for (int i = 0; i < 8; ++i) {
        const float a = i * PI / 4.0f;
        // Rays are 45 degrees apart; the even ones, along the axes, are 0.2r long and the diagonal
        // ones 0.12r.
        const float len = (i % 2 == 0) ? r * 0.2f : r * 0.12f;
        c.BeginPath();
        c.MoveTo(spark);
        c.LineTo({spark.x + std::cos(a) * len, spark.y + std::sin(a) * len});
        c.Stroke(sparkColor, r * 0.045f);
    }
    // Covers the point where the eight rays meet.
    c.FillCircle(spark, r * 0.07f, Color::White());
    // A shine on the body.
    c.FillEllipse({body.x - br * 0.38f, body.y - br * 0.38f}, {br * 0.18f, br * 0.1f},
                  Color{1, 1, 1, 0.6f});
}

void Arrow(CairoCanvas& c, Vec2 o, float r, bool available, Vec2 shadow) {
    // Outline in units of r, in order around the arrow from its tip. It runs from -0.66 to 0.6,
    // and the 0.04r shift used in both draws below brings that to -0.62 to 0.64, almost centred on
    // o.
    const std::array<Vec2, 7> shape{{{0.0f, -0.66f},
                                     {0.56f, -0.02f},
                                     {0.24f, -0.02f},
                                     {0.24f, 0.6f},
                                     {-0.24f, 0.6f},
                                     {-0.24f, -0.02f},
                                     {-0.56f, -0.02f}}};
    // Takes a Paint so that the same outline can be filled with the flat shadow colour and then
    // with the gradient.
    auto draw = [&](Vec2 at, const Paint& paint) {
        std::array<Vec2, 7> pts{};
        for (std::size_t i = 0; i < shape.size(); ++i) {
            pts[i] = {at.x + shape[i].x * r, at.y + shape[i].y * r};
        }
        c.BeginPath();
        c.Polygon(pts);
        c.Fill(paint);
    };
    draw({o.x + shadow.x, o.y + shadow.y + r * 0.04f}, GLYPH_SHADOW);
    const Color top = Grey(Color::Rgba8(0xFF, 0xF3, 0xA0), available);
    const Color bottom = Grey(Color::Rgba8(0xFF, 0xC1, 0x3B), available);
    draw({o.x, o.y + r * 0.04f},
         Paint::Linear({0, o.y - r * 0.6f}, {0, o.y + r * 0.6f}, {{0.0f, top}, {1.0f, bottom}}));
    // A small star beside the arrow: "one step up".
    const Vec2 s{o.x + r * 0.55f, o.y - r * 0.5f};
    std::array<Vec2, 10> star{};
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between radius 0.2r and 0.08r, make five
        // points. Starting at -90 degrees puts the first point straight up.
        const float a = -PI / 2 + i * PI / 5;
        const float rr = (i % 2 == 0) ? r * 0.2f : r * 0.08f;
        star[std::size_t(i)] = {s.x + std::cos(a) * rr, s.y + std::sin(a) * rr};
    }
    c.BeginPath();
    c.Polygon(star);
    c.Fill(Color::White());
}

void ShakeBox(CairoCanvas& c, Vec2 o, float r, bool available, Vec2 shadow) {
    const Color line = Color::White();
    const Color fruitA = Grey(Color::Rgba8(0xFF, 0x6B, 0x6B), available);
    const Color fruitB = Grey(Color::Rgba8(0xFF, 0xD1, 0x3B), available);
    const Color fruitC = Grey(Color::Rgba8(0x7B, 0xD8, 0x6B), available);
    for (int pass = 0; pass < 2; ++pass) {
        const bool sh = pass == 0;
        const Vec2 d = sh ? shadow : Vec2{};
        c.Save();
        c.Translate({o.x + d.x, o.y + d.y + r * 0.08f});
        c.Rotate(-12.0f);
        // The fruits are painted before the walls, so the box line overlaps them. The shadow pass
        // leaves them out and casts only the box.
        if (!sh) {
            c.FillCircle({-r * 0.2f, r * 0.22f}, r * 0.17f, fruitA);
            c.FillCircle({r * 0.17f, r * 0.26f}, r * 0.14f, fruitB);
            c.FillCircle({0.0f, -r * 0.02f}, r * 0.13f, fruitC);
        }
        // The path is left unclosed, so the box has no lid. Its floor at 0.45r is 0.11r thick,
        // which puts the inner edge at 0.395r, just where the largest fruit ends (0.22r + 0.17r =
        // 0.39r).
        c.BeginPath();
        c.MoveTo({-r * 0.45f, -r * 0.4f});
        c.LineTo({-r * 0.4f, r * 0.45f});
        c.LineTo({r * 0.4f, r * 0.45f});
        c.LineTo({r * 0.45f, -r * 0.4f});
        c.Stroke(sh ? GLYPH_SHADOW : line, r * 0.11f);
        c.Restore();
    }
    // Motion marks on both sides.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 2; ++i) {
            // These marks come after Restore and so stay upright beside the tilted box. The inner
            // one is 0.66r out with half-height 0.22r, the outer one 0.80r out with half-height
            // 0.14r.
            const float x = o.x + side * r * (0.66f + i * 0.14f);
            c.BeginPath();
            c.MoveTo({x, o.y - r * (0.22f - i * 0.08f)});
            c.LineTo({x, o.y + r * (0.22f - i * 0.08f)});
            c.Stroke(Color{1, 1, 1, 0.85f}, r * 0.07f);
        }
    }
}

}  // namespace

// The style is built before the canvas exists because it supplies the texture size. The callback
// then asks the same style for the disc's centre, so disc and glyph stay aligned.
std::shared_ptr<Texture> DrawHelperFace(HelperGlyph glyph, bool available, float diameter) {
    const DiscStyle style =
        DiscStyle::Button(diameter, available ? BodyColor(glyph) : palette::GREY, 0.06f, 0.07f);
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(side, side,
                                 [style, diameter, glyph, available](CairoCanvas& canvas) {
                                     const Vec2 center = style.BodyCentre();
                                     PaintDisc(canvas, center, style);
                                     // The glyph radius is 39% of the diameter: a face 100 wide
                                     // gets r = 39 and a shadow 2.5 lower.
                                     const float r = diameter * 0.5f * 0.78f;
                                     const Vec2 shadow{0.0f, diameter * 0.025f};
                                     // A glyph value outside these cases leaves the disc bare.
                                     switch (glyph) {
                                         case HelperGlyph::Clear:
                                             Broom(canvas, center, r, available, shadow);
                                             break;
                                         case HelperGlyph::Bomb:
                                             Bomb(canvas, center, r, available, shadow);
                                             break;
                                         case HelperGlyph::Upgrade:
                                             Arrow(canvas, center, r, available, shadow);
                                             break;
                                         case HelperGlyph::Shake:
                                             ShakeBox(canvas, center, r, available, shadow);
                                             break;
                                     }
                                 });
}

namespace {

std::shared_ptr<Texture> Badge(float diameter, Color body, bool plus) {
    // The extra 8 leaves about 4 on each side, and the shadow, shifted down by 2, uses part of
    // that. The cast drops fractions: a diameter of 20.6 gives side 28, and the shadow ends at 14
    // + 2 + 10.3 = 26.3.
    const int side = int(diameter + 8.0f);
    return CairoCanvas::Deferred(side, side, [side, diameter, body, plus](CairoCanvas& canvas) {
        const Vec2 c{side * 0.5f, side * 0.5f};
        const float r = diameter * 0.5f;
        canvas.FillCircle({c.x, c.y + 2.0f}, r, palette::PANEL_SHADOW);
        canvas.FillCircle(c, r, Color::White());
        // The smaller coloured disc leaves the white one visible as a ring 0.18r wide; for a
        // diameter of 40 that is 20 - 16.4 = 3.6.
        canvas.FillCircle(c, r * 0.82f,
                          Paint::Linear({0, c.y - r}, {0, c.y + r},
                                        {{0.0f, Color::Lerp(body, Color::White(), 0.25f)},
                                         {1.0f, Color::Lerp(body, Color::Black(), 0.1f)}}));
        if (plus) {
            // arm is half the length of a bar, so the plus spans 0.9r and fits inside the coloured
            // disc, which spans 1.64r. Both bars are centred on c and rounded by half their
            // thickness.
            const float arm = r * 0.45f;
            const float w = r * 0.22f;
            canvas.FillRoundedRect({c.x - arm, c.y - w * 0.5f, arm * 2, w}, w * 0.5f,
                                   Color::White());
            canvas.FillRoundedRect({c.x - w * 0.5f, c.y - arm, w, arm * 2}, w * 0.5f,
                                   Color::White());
        }
    });
}

}  // namespace

// The middle is left empty; no number is drawn into this texture.
std::shared_ptr<Texture> DrawCountBadge(float diameter) {
    return Badge(diameter, palette::CHERRY, false);
}

std::shared_ptr<Texture> DrawPlusBadge(float diameter) {
    return Badge(diameter, palette::GREEN, true);
}

}  // namespace vyr::hud
