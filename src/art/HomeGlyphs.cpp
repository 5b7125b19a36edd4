/*
 * Draws small icons from vector shapes laid out in units of the icon's size, with the centre at
 * zero and y growing downwards. PaintGlyph is the way in: it runs Paint once in a shadow colour
 * when a shadow is wanted, then once in the real colours. Paint picks the painter for the glyph,
 * and the painter turns its fractions into pixels and issues canvas calls, later shapes covering
 * earlier ones. Both passes run the same painter, so a shape changed there changes its shadow too.
 * Colours travel in an Ink, whose Pick swaps in the shadow colour.
 */
#include "art/HomeGlyphs.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/CairoCanvas.h"

namespace vyr::home_art {

namespace {

constexpr float PI = 3.14159265f;
constexpr Color SHADOW = Color::Rgba8(0x40, 0x1E, 0x08, 0x48);
constexpr Color PAINT_RED = Color::Rgba8(0xF2, 0x4B, 0x4B);
constexpr Color PAINT_YELLOW = Color::Rgba8(0xFF, 0xCE, 0x3A);
constexpr Color PAINT_GREEN = Color::Rgba8(0x4C, 0xC2, 0x5E);
constexpr Color PAINT_BLUE = Color::Rgba8(0x3D, 0x9B, 0xF5);

/// The colours of one pass: the shadow pass paints everything in the shadow colour.
struct Ink {
    Color main, accent, detail;
    // Painters also read this flag directly to leave out details that have a colour of their own
    // and lie inside a shape already in the shadow.
    bool shadow = false;
    // A colour handed to the canvas without Pick would show up in its own hue in the shadow pass.
    Color Pick(Color c) const { return shadow ? SHADOW : c; }
};

// Maps a point in glyph units to pixels. With c at (100, 100) and s = 50, the point (0.5, -0.46)
// becomes (125, 77): to the right and above the centre.
Vec2 P(Vec2 c, float s, float x, float y) {
    return {c.x + x * s, c.y + y * s};
}

// Takes a plain colour and no Ink, so callers must decide for themselves whether the star belongs
// in the shadow pass.
void Star(CairoCanvas& k, Vec2 c, float r, Color color) {
    std::array<Vec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is straight up as y grows downwards, and steps by 36
        // degrees. Even points are the tips at r, odd ones the notches at 0.45 r: point 0 is (c.x,
        // c.y - r), point 1 sits at -54 degrees.
        const float a = -PI / 2.0f + float(i) * PI / 5.0f;
        const float rr = i % 2 == 0 ? r : r * 0.45f;
        points[std::size_t(i)] = {c.x + std::cos(a) * rr, c.y + std::sin(a) * rr};
    }
    k.BeginPath();
    k.Polygon(points);
    k.Fill(color);
}

void House(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    // The chimney goes first so that the roof hides its foot. It ends at y = -0.18, while the
    // roof's slope is already at about -0.20 above the chimney's right side, x = 0.28.
    k.FillRoundedRect({c.x + 0.16f * s, c.y - 0.42f * s, 0.12f * s, 0.24f * s}, 0.03f * s,
                      ink.Pick(ink.accent));
    const std::array<Vec2, 3> roof{P(c, s, 0.0f, -0.46f), P(c, s, 0.5f, 0.0f),
                                   P(c, s, -0.5f, 0.0f)};
    k.BeginPath();
    k.Polygon(roof);
    k.Fill(ink.Pick(ink.accent));
    // The roof is traced a second time because the fill above did not pass the `true` that other
    // painters pass before they stroke the path they have just filled. The stroke grows the roof
    // by 0.04 s on each side.
    k.BeginPath();
    k.Polygon(roof);
    k.Stroke(ink.Pick(ink.accent), 0.08f * s);
    // The wall starts at y = -0.06, a little above the roof's base line at 0, so no gap can open
    // between them. The door below ends at 0.44, level with the wall.
    k.FillRoundedRect({c.x - 0.34f * s, c.y - 0.06f * s, 0.68f * s, 0.5f * s}, 0.07f * s,
                      ink.Pick(ink.main));
    k.FillRoundedRect({c.x - 0.1f * s, c.y + 0.14f * s, 0.2f * s, 0.3f * s}, 0.06f * s,
                      ink.Pick(ink.detail));
}

void Palette(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.FillEllipse(P(c, s, 0.0f, 0.02f), {0.48f * s, 0.4f * s}, ink.Pick(ink.main));
    // The thumb hole is a disc in the detail colour, not a real hole: what lies behind the glyph
    // does not show through.
    k.FillCircle(P(c, s, 0.2f, 0.2f), 0.09f * s, ink.Pick(ink.detail));
    // Offsets in glyph units with fixed paint colours, so the caller's colours do not change the
    // dots. They still pass through Pick and turn dark in the shadow pass.
    const std::array<std::pair<Vec2, Color>, 4> dots{{{{-0.25f, -0.05f}, PAINT_RED},
                                                      {{-0.06f, -0.22f}, PAINT_YELLOW},
                                                      {{0.19f, -0.16f}, PAINT_GREEN},
                                                      {{-0.2f, 0.19f}, PAINT_BLUE}}};
    for (const auto& [at, color] : dots)
        k.FillCircle(P(c, s, at.x, at.y), 0.085f * s, ink.Pick(color));
}

void Calendar(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    const Rect body{c.x - 0.42f * s, c.y - 0.34f * s, 0.84f * s, 0.76f * s};
    k.FillRoundedRect(body, 0.1f * s, ink.Pick(ink.main));
    k.FillRoundedRect({body.x, body.y, body.w, 0.26f * s}, 0.1f * s, ink.Pick(ink.accent));
    // Squares off the binding's lower corners. The rounded strip above is 0.26 s high with a
    // radius of 0.1 s, and this rectangle covers its lowest 0.12 s, just enough to hide the
    // rounding.
    k.FillRect({body.x, body.y + 0.14f * s, body.w, 0.12f * s}, ink.Pick(ink.accent));
    // Each x is the centre of a ring 0.1 s wide. The rings start at y = -0.46, so they stand 0.12
    // s above the page's top edge at -0.34.
    for (float x : {-0.2f, 0.2f}) {
        k.FillRoundedRect({c.x + (x - 0.05f) * s, c.y - 0.46f * s, 0.1f * s, 0.22f * s}, 0.05f * s,
                          ink.Pick(ink.detail));
    }
    // The star spans y from -0.05 to 0.35, below the binding's end at -0.08 and inside the page,
    // so the shadow's outline is the same without it.
    if (!ink.shadow) Star(k, P(c, s, 0.0f, 0.15f), 0.2f * s, PAINT_YELLOW);
}

void Trophy(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    // The handles are whole circles centred near the cup's sides. The cup is painted afterwards
    // and hides their inner parts, so this order matters.
    for (float side : {-1.0f, 1.0f}) {
        k.StrokeCircle(P(c, s, side * 0.3f, -0.18f), 0.14f * s, ink.Pick(ink.accent), 0.07f * s);
    }
    k.BeginPath();
    k.MoveTo(P(c, s, -0.32f, -0.38f));
    k.LineTo(P(c, s, 0.32f, -0.38f));
    // Two mirrored curves run from the right rim to the bottom at (0, 0.12) and back up to the
    // left rim. Change their control points in pairs to keep the cup symmetrical.
    k.CurveTo(P(c, s, 0.32f, 0.02f), P(c, s, 0.18f, 0.12f), P(c, s, 0.0f, 0.12f));
    k.CurveTo(P(c, s, -0.18f, 0.12f), P(c, s, -0.32f, 0.02f), P(c, s, -0.32f, -0.38f));
    k.ClosePath();
    k.Fill(ink.Pick(ink.accent));
    // The stem runs from 0.10 to 0.26, overlapping the cup's bottom at 0.12 and the foot's top at
    // 0.25 so that no seam shows.
    k.FillRect({c.x - 0.06f * s, c.y + 0.1f * s, 0.12f * s, 0.16f * s}, ink.Pick(ink.main));
    k.FillRoundedRect({c.x - 0.26f * s, c.y + 0.25f * s, 0.52f * s, 0.16f * s}, 0.05f * s,
                      ink.Pick(ink.main));
    if (!ink.shadow) Star(k, P(c, s, 0.0f, -0.16f), 0.14f * s, Color::White());
}

void Book(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.FillRoundedRect({c.x - 0.46f * s, c.y - 0.3f * s, 0.92f * s, 0.7f * s}, 0.08f * s,
                      ink.Pick(ink.accent));
    // One page per side: multiplying x by -1 or 1 mirrors it around the spine. The outer top
    // corner at -0.34 rises above the cover's edge at -0.3.
    for (float side : {-1.0f, 1.0f}) {
        const std::array<Vec2, 4> page{P(c, s, 0.0f, -0.26f), P(c, s, side * 0.4f, -0.34f),
                                       P(c, s, side * 0.4f, 0.28f), P(c, s, 0.0f, 0.34f)};
        k.BeginPath();
        k.Polygon(page);
        k.Fill(ink.Pick(ink.main));
        // The text lines use a blended colour that bypasses Pick, and they lie within the page, so
        // the shadow pass must skip them.
        if (ink.shadow) continue;
        for (int line = 0; line < 3; ++line) {
            // Lines start at y = -0.14, 0 and 0.14. Their outer ends are 0.04 higher, which
            // follows the upward slant of the page's top.
            const float y = -0.14f + float(line) * 0.14f;
            k.BeginPath();
            k.MoveTo(P(c, s, side * 0.08f, y));
            k.LineTo(P(c, s, side * 0.32f, y - 0.04f));
            k.Stroke(Color::Lerp(ink.detail, Color::White(), 0.55f), 0.035f * s);
        }
    }
    // The spine comes last, over the seam at x = 0 where both pages end.
    k.BeginPath();
    k.MoveTo(P(c, s, 0.0f, -0.26f));
    k.LineTo(P(c, s, 0.0f, 0.34f));
    k.Stroke(ink.Pick(ink.detail), 0.04f * s);
}

void Gear(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    constexpr int TEETH = 8;
    std::vector<Vec2> outline;
    // Four points per tooth, 32 in all, 11.25 degrees apart. Points 0 and 1 of each group lie on
    // the outer radius 0.48 and points 2 and 3 on the inner 0.36, so the steps between groups and
    // within them form the slanted flanks.
    for (int i = 0; i < TEETH * 4; ++i) {
        const float a = float(i) * 2.0f * PI / (TEETH * 4);
        const float r = (i % 4 == 0 || i % 4 == 1) ? 0.48f : 0.36f;
        outline.push_back({c.x + std::cos(a) * r * s, c.y + std::sin(a) * r * s});
    }
    k.BeginPath();
    k.Polygon(outline);
    // Passing `true` lets the stroke below use the same path. It widens the teeth by 0.025 s in
    // the same colour.
    k.Fill(ink.Pick(ink.main), true);
    k.Stroke(ink.Pick(ink.main), 0.05f * s);
    k.FillCircle(c, 0.15f * s, ink.Pick(ink.detail));
}

void Lock(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.BeginPath();
    // The arc runs over the top from the left end to the right end, (0.22, -0.1), so the next line
    // continues straight down as the right leg. The left leg needs its own MoveTo.
    k.Arc(P(c, s, 0.0f, -0.1f), 0.22f * s, 180.0f, 360.0f);
    k.LineTo(P(c, s, 0.22f, 0.05f));
    k.MoveTo(P(c, s, -0.22f, -0.1f));
    k.LineTo(P(c, s, -0.22f, 0.05f));
    k.Stroke(ink.Pick(ink.detail), 0.1f * s);
    // Painted after the shackle to cover the ends of its legs, which reach y = 0.05 while the body
    // starts at -0.04.
    k.FillRoundedRect({c.x - 0.34f * s, c.y - 0.04f * s, 0.68f * s, 0.48f * s}, 0.09f * s,
                      ink.Pick(ink.main));
    k.FillCircle(P(c, s, 0.0f, 0.14f), 0.07f * s, ink.Pick(ink.accent));
    // The slot starts at the centre of the keyhole's disc, so the two shapes join without a gap.
    k.FillRect({c.x - 0.03f * s, c.y + 0.14f * s, 0.06f * s, 0.14f * s}, ink.Pick(ink.accent));
}

void Clock(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.FillCircle(c, 0.46f * s, ink.Pick(ink.accent));
    // The face covers all but the outer 0.1 s of the disc below it, and what remains visible is
    // the clock's ring.
    k.FillCircle(c, 0.36f * s, ink.Pick(ink.main));
    k.BeginPath();
    // Both hands are one bent stroke through the centre: the long one is 0.24 s, pointing up, the
    // short one about 0.19 s, pointing right and slightly down.
    k.MoveTo(P(c, s, 0.0f, -0.24f));
    k.LineTo(c);
    k.LineTo(P(c, s, 0.17f, 0.08f));
    k.Stroke(ink.Pick(ink.detail), 0.08f * s);
}

void PlayTriangle(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    // The corners span x from -0.26 to 0.38, so the triangle's box sits 0.06 s to the right of the
    // centre.
    const std::array<Vec2, 3> tri{P(c, s, -0.26f, -0.36f), P(c, s, 0.38f, 0.0f),
                                  P(c, s, -0.26f, 0.36f)};
    k.BeginPath();
    k.Polygon(tri);
    // Fill and stroke share one path and colour; the stroke makes the triangle 0.05 s larger on
    // each side.
    k.Fill(ink.Pick(ink.main), true);
    k.Stroke(ink.Pick(ink.main), 0.1f * s);
}

void Replay(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.BeginPath();
    // Sweeps 280 degrees and leaves an 80 degree gap at the upper left of the top, from 220 to 300
    // degrees.
    k.Arc(c, 0.32f * s, -60.0f, 220.0f);
    k.Stroke(ink.Pick(ink.main), 0.13f * s);
    // Must stay equal to the arc's start angle, or the arrow head comes away from the ring's end.
    // The head's left corner points into the gap.
    const float a = -60.0f * PI / 180.0f;
    const Vec2 tip{c.x + std::cos(a) * 0.32f * s, c.y + std::sin(a) * 0.32f * s};
    const std::array<Vec2, 3> head{Vec2{tip.x - 0.22f * s, tip.y - 0.08f * s},
                                   Vec2{tip.x + 0.12f * s, tip.y - 0.2f * s},
                                   Vec2{tip.x + 0.06f * s, tip.y + 0.16f * s}};
    k.BeginPath();
    k.Polygon(head);
    k.Fill(ink.Pick(ink.main), true);
    k.Stroke(ink.Pick(ink.main), 0.04f * s);
}

void Music(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    for (float x : {-0.22f, 0.26f}) {
        // Translate and Rotate tilt the note head around its own centre, hence the ellipse at the
        // origin. Without Restore, the stem and the next note would be drawn in the tilted space.
        k.Save();
        k.Translate(P(c, s, x, 0.28f));
        k.Rotate(-20.0f);
        k.FillEllipse({}, {0.15f * s, 0.11f * s}, ink.Pick(ink.main));
        k.Restore();
        // Each stem covers x + 0.09 to x + 0.16 and ends at the head's centre height, 0.28. The
        // outer sides fall at -0.13 and 0.42, exactly where the beam below starts and ends.
        k.FillRect({c.x + (x + 0.09f) * s, c.y - 0.34f * s, 0.07f * s, 0.62f * s},
                   ink.Pick(ink.main));
    }
    const std::array<Vec2, 4> beam{P(c, s, -0.13f, -0.34f), P(c, s, 0.42f, -0.44f),
                                   P(c, s, 0.42f, -0.28f), P(c, s, -0.13f, -0.18f)};
    k.BeginPath();
    k.Polygon(beam);
    k.Fill(ink.Pick(ink.main));
}

void Sound(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    const std::array<Vec2, 6> speaker{P(c, s, -0.42f, -0.14f), P(c, s, -0.2f, -0.14f),
                                      P(c, s, 0.04f, -0.36f),  P(c, s, 0.04f, 0.36f),
                                      P(c, s, -0.2f, 0.14f),   P(c, s, -0.42f, 0.14f)};
    k.BeginPath();
    k.Polygon(speaker);
    k.Fill(ink.Pick(ink.main), true);
    k.Stroke(ink.Pick(ink.main), 0.06f * s);
    // Both waves are arcs of 90 degrees around the middle of the speaker's front edge, so they
    // stay concentric.
    for (float r : {0.2f, 0.36f}) {
        k.BeginPath();
        k.Arc(P(c, s, 0.04f, 0.0f), r * s, -45.0f, 45.0f);
        k.Stroke(ink.Pick(ink.main), 0.075f * s);
    }
}

void Vibrate(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.FillRoundedRect({c.x - 0.18f * s, c.y - 0.4f * s, 0.36f * s, 0.8f * s}, 0.08f * s,
                      ink.Pick(ink.main));
    k.FillRoundedRect({c.x - 0.12f * s, c.y - 0.3f * s, 0.24f * s, 0.52f * s}, 0.03f * s,
                      ink.Pick(ink.detail));
    for (float side : {-1.0f, 1.0f}) {
        // Two zigzags per side, mirrored by `side`. For x = 0.28 the stroke passes 0.28, 0.33,
        // 0.25 and 0.28, which stays clear of the phone's edge at 0.18.
        for (float x : {0.28f, 0.4f}) {
            k.BeginPath();
            k.MoveTo(P(c, s, side * x, -0.2f));
            k.LineTo(P(c, s, side * (x + 0.05f), -0.07f));
            k.LineTo(P(c, s, side * (x - 0.03f), 0.07f));
            k.LineTo(P(c, s, side * x, 0.2f));
            k.Stroke(ink.Pick(ink.main), 0.055f * s);
        }
    }
}

void Crown(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    const std::array<Vec2, 7> top{P(c, s, -0.44f, 0.26f), P(c, s, -0.46f, -0.22f),
                                  P(c, s, -0.2f, 0.02f),  P(c, s, 0.0f, -0.34f),
                                  P(c, s, 0.2f, 0.02f),   P(c, s, 0.46f, -0.22f),
                                  P(c, s, 0.44f, 0.26f)};
    k.BeginPath();
    k.Polygon(top);
    k.Fill(ink.Pick(ink.main), true);
    k.Stroke(ink.Pick(ink.main), 0.06f * s);
    k.FillRoundedRect({c.x - 0.44f * s, c.y + 0.2f * s, 0.88f * s, 0.16f * s}, 0.05f * s,
                      ink.Pick(ink.accent));
    // Beads sit 0.02 to 0.03 above the crown's three tips. They must follow the points in `top` if
    // those move.
    for (const Vec2 at : {Vec2{-0.46f, -0.24f}, Vec2{0.0f, -0.37f}, Vec2{0.46f, -0.24f}}) {
        k.FillCircle(P(c, s, at.x, at.y), 0.07f * s, ink.Pick(ink.accent));
    }
}

void Power(CairoCanvas& k, Vec2 c, float s, const Ink& ink) {
    k.BeginPath();
    // The 80 degree gap lies between 230 and 310 degrees, centred on straight up, and the bar
    // below passes through it.
    k.Arc(P(c, s, 0.0f, 0.04f), 0.32f * s, -50.0f, 230.0f);
    k.Stroke(ink.Pick(ink.main), 0.12f * s);
    k.BeginPath();
    k.MoveTo(P(c, s, 0.0f, -0.42f));
    k.LineTo(P(c, s, 0.0f, -0.02f));
    k.Stroke(ink.Pick(ink.main), 0.12f * s);
}

void Paint(CairoCanvas& k, Glyph glyph, Vec2 c, float s, const Ink& ink) {
    // There is no default case, so a compiler that checks enum switches can report a glyph added
    // without a painter. A value that matches no case paints nothing.
    switch (glyph) {
        case Glyph::House:
            return House(k, c, s, ink);
        case Glyph::Palette:
            return Palette(k, c, s, ink);
        case Glyph::Calendar:
            return Calendar(k, c, s, ink);
        case Glyph::Trophy:
            return Trophy(k, c, s, ink);
        case Glyph::Book:
            return Book(k, c, s, ink);
        case Glyph::Gear:
            return Gear(k, c, s, ink);
        case Glyph::Lock:
            return Lock(k, c, s, ink);
        case Glyph::Clock:
            return Clock(k, c, s, ink);
        case Glyph::Play:
            return PlayTriangle(k, c, s, ink);
        case Glyph::Replay:
            return Replay(k, c, s, ink);
        case Glyph::Music:
            return Music(k, c, s, ink);
        case Glyph::Sound:
            return Sound(k, c, s, ink);
        case Glyph::Vibrate:
            return Vibrate(k, c, s, ink);
        case Glyph::Crown:
            return Crown(k, c, s, ink);
        case Glyph::Power:
            return Power(k, c, s, ink);
    }
}

}  // namespace

void PaintGlyph(CairoCanvas& canvas, Glyph glyph, Vec2 center, float size,
                const GlyphColors& colors) {
    // The shadow goes first so that the glyph covers most of it. With shadow = 4 and center.y =
    // 100 it is painted around y = 104 at the same size; zero or a negative value skips the pass.
    if (colors.shadow > 0.0f) {
        Paint(canvas, glyph, {center.x, center.y + colors.shadow}, size,
              {colors.main, colors.accent, colors.detail, true});
    }
    Paint(canvas, glyph, center, size, {colors.main, colors.accent, colors.detail, false});
}

}  // namespace vyr::home_art
