/*
 * Paints the topper of a fruit as vector paths on a cairo context, with the body centre at the
 * origin and negative y pointing up. Back and Front each switch on look.topper and hand over to
 * one helper per shape; a caller runs Back, paints the body, then runs Front, so the body covers
 * the roots of the first group and the second group lies over it. The ring takes part in both
 * passes. Helpers append to the current path and consume it with a fill or stroke, so the context
 * must arrive with no path pending. Colours come mostly from look.topperColor, with rims derived
 * by Edge.
 */
#include "art/FruitTopperPainter.h"

#include <cmath>

#include "art/ArtPaint.h"

namespace vyr::art {

namespace {

constexpr float PI = 3.14159265358979f;
// Stroke width in body units. A stroke is centred on its path, so a shape grows by half of this,
// 0.025, beyond its coordinates.
constexpr float OUTLINE = 0.05f;

// Turns an angle measured from straight up into a point; positive angles go to the right. Because
// y grows downward, the cosine is negated: Polar(0.93, 42) gives about (0.62, -0.69), and -42
// gives its mirror image at (-0.62, -0.69).
Vec2 Polar(float radius, float degreesFromUp) {
    float a = degreesFromUp * PI / 180.0f;
    return {radius * std::sin(a), -radius * std::cos(a)};
}

// Finishes the path the caller has just built. The fill must preserve the path so that the stroke
// can reuse it; the stroke then clears it, which leaves the context ready for the next shape.
void FillAndOutline(cairo_t* cr, Color fill, Color outline) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, outline, 0.9f);
    cairo_set_line_width(cr, OUTLINE);
    // Pointed shapes need the round join. With a mitre join the horn's tip of about 31 degrees
    // would reach almost 0.1 past its point instead of 0.025.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

Color Edge(const FruitLook& look, Color fill) {
    return Mix(Darken(fill, 0.45f), look.outline, 0.4f);
}

// Builds the leaf along the positive x axis from its base, so degrees is the direction of the tip:
// 0 points right and negative values lift it. From Front, base (0.08, -1.0), -22 degrees and
// length 0.52 put the tip near (0.56, -1.19). The save and restore pair keeps the rotation, colour
// and line width from reaching the caller.
void Leaf(cairo_t* cr, const FruitLook& look, Vec2 base, float degrees, float length) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, degrees * PI / 180.0f);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.32, length * 0.75, -length * 0.3, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.3, 0, 0);
    cairo_close_path(cr);
    FillAndOutline(cr, look.topperColor, Edge(look, look.topperColor));
    cairo_move_to(cr, length * 0.1, 0);
    cairo_line_to(cr, length * 0.8, 0);
    SetColor(cr, Lighten(look.topperColor, 0.35f), 0.8f);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Strokes one curve twice, wide in the edge colour and then narrow in the fill colour, which
// leaves a rim of (0.14 - 0.08) / 2 = 0.03 on both sides. The stalk starts inside the body at
// -0.82 and ends at -1 - height, so 0.26 reaches -1.26.
void Stalk(cairo_t* cr, const FruitLook& look, Color color, float height) {
    cairo_move_to(cr, 0.0, -0.82);
    cairo_curve_to(cr, 0.0, -0.95, 0.04, -1.0 - height * 0.6, 0.16, -1.0 - height);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Edge(look, color));
    cairo_set_line_width(cr, 0.14);
    cairo_stroke_preserve(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, 0.08);
    cairo_stroke(cr);
}

// Draws one ear; side is -1 for left or 1 for right and multiplies x offsets and angles, so one
// set of numbers serves both. The outer shape goes first and the inner one is filled over it
// without an outline. Kinds that are not ears draw nothing.
void Ear(cairo_t* cr, const FruitLook& look, FruitTopper kind, int side) {
    float s = static_cast<float>(side);
    Color inner = FruitTopperPainter::InnerEar(look);
    Color edge = Edge(look, look.topperColor);
    switch (kind) {
        case FruitTopper::PointedEars: {
            Vec2 a = Polar(0.9f, s * 18.0f), b = Polar(0.9f, s * 62.0f),
                 tip = Polar(1.3f, s * 36.0f);
            cairo_move_to(cr, a.x, a.y);
            cairo_curve_to(cr, a.x, a.y, tip.x - s * 0.06f, tip.y, tip.x, tip.y);
            cairo_line_to(cr, b.x, b.y);
            cairo_close_path(cr);
            FillAndOutline(cr, look.topperColor, edge);
            // The inner triangle stays within the outer one: it runs from 26 to 52 degrees against
            // 18 to 62, and its tip stops at 1.18 instead of 1.3.
            Vec2 ia = Polar(0.92f, s * 26.0f), ib = Polar(0.92f, s * 52.0f),
                 it = Polar(1.18f, s * 36.0f);
            cairo_move_to(cr, ia.x, ia.y);
            cairo_line_to(cr, it.x, it.y);
            cairo_line_to(cr, ib.x, ib.y);
            cairo_close_path(cr);
            SetColor(cr, inner);
            cairo_fill(cr);
            break;
        }
        case FruitTopper::RoundEars: {
            Vec2 c = Polar(0.93f, s * 42.0f);
            CirclePath(cr, c, 0.33f);
            FillAndOutline(cr, look.topperColor, edge);
            CirclePath(cr, c + Vec2{0.0f, 0.03f}, 0.18f);
            SetColor(cr, inner);
            cairo_fill(cr);
            break;
        }
        case FruitTopper::LongEars: {
            Vec2 c = Polar(0.98f, s * 16.0f);
            EllipsePath(cr, c, {0.17f, 0.38f}, s * 16.0f);
            FillAndOutline(cr, look.topperColor, edge);
            EllipsePath(cr, c + Vec2{0.0f, 0.04f}, {0.08f, 0.27f}, s * 16.0f);
            SetColor(cr, inner);
            cairo_fill(cr);
            break;
        }
        case FruitTopper::BigEars: {
            Vec2 c{s * 0.92f, -0.12f};
            EllipsePath(cr, c, {0.4f, 0.56f}, s * 12.0f);
            FillAndOutline(cr, look.topperColor, edge);
            // The inner ellipse is shifted outward by 0.06, away from the body, which is painted
            // later over the near side of the ear.
            EllipsePath(cr, c + Vec2{s * 0.06f, 0.02f}, {0.25f, 0.4f}, s * 12.0f);
            SetColor(cr, inner);
            cairo_fill(cr);
            break;
        }
        case FruitTopper::FloppyEars: {
            // Floppy ears have no inner patch. They are also the one ear kind drawn from Front, so
            // they hang over the body.
            Vec2 c{s * 0.86f, -0.1f};
            EllipsePath(cr, c, {0.24f, 0.5f}, s * -18.0f);
            FillAndOutline(cr, look.topperColor, edge);
            break;
        }
        default:
            break;
    }
}

// Draws seven spikes fanning out from one base point. Array order is paint order: the upright
// spike of length 0.7 comes last so that it covers its neighbours, and its tip lands at -0.78 -
// 0.7 = -1.48. The two arrays are read by the same index and must keep the same length as the loop
// count.
void Crown(cairo_t* cr, const FruitLook& look) {
    const float angles[] = {-50, -28, -10, 10, 28, 50, 0};
    const float lengths[] = {0.42f, 0.55f, 0.62f, 0.62f, 0.55f, 0.42f, 0.7f};
    for (int i = 0; i < 7; ++i) {
        float a = angles[i] * PI / 180.0f, len = lengths[i];
        Vec2 base{0.0f, -0.78f};
        Vec2 tip = base + Vec2{std::sin(a) * len, -std::cos(a) * len};
        // This vector is perpendicular to the spike's direction (sin a, -cos a), so the base is
        // 0.2 wide at any tilt.
        Vec2 side{std::cos(a) * 0.1f, std::sin(a) * 0.1f};
        cairo_move_to(cr, base.x - side.x, base.y - side.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, base.x + side.x, base.y + side.y);
        cairo_close_path(cr);
        Color c = (i % 2) ? Lighten(look.topperColor, 0.15f) : look.topperColor;
        FillAndOutline(cr, c, Edge(look, look.topperColor));
    }
}

// Back calls this with frontHalf false for the whole ellipse, and Front calls it again with true
// to repaint the near part over the body. Both passes must use the same tilt and radii, or the two
// halves would not line up at the sides.
void Ring(cairo_t* cr, const FruitLook& look, bool frontHalf) {
    cairo_save(cr);
    cairo_rotate(cr, -16.0 * PI / 180.0);
    if (frontHalf) {
        // Only the near half passes in front of the body.
        cairo_rectangle(cr, -2.0, 0.02, 4.0, 2.0);
        // The clip is set after the rotation, so the cut follows the ring's own long axis. The
        // outer restore removes it again.
        cairo_clip(cr);
    }
    for (int band = 0; band < 3; ++band) {
        float r = 1.12f + 0.08f * static_cast<float>(band);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_scale(cr, 1.0, 0.26);
        cairo_arc(cr, 0, 0, r, 0, 2 * PI);
        cairo_restore(cr);
        Color c = band == 1 ? look.topperColor : Mix(look.topperColor, look.body, 0.4f);
        SetColor(cr, c, 0.95f);
        cairo_set_line_width(cr, 0.07);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

// Paints a soft glow first and the rays over it. The glow fades from alpha 0.6 at radius 0.9 to
// nothing at 1.24, the radius of the filled circle, so no hard rim shows.
void Rays(cairo_t* cr, const FruitLook& look) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0.9, 0, 0, 1.24);
    Color g = look.topperColor;
    cairo_pattern_add_color_stop_rgba(glow, 0.0, g.r, g.g, g.b, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, g.r, g.g, g.b, 0.0);
    cairo_set_source(cr, glow);
    CirclePath(cr, {0, 0}, 1.24f);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this only gives up the one
    // held here.
    cairo_pattern_destroy(glow);
    // Short rays: the body is what collides, so little may stick out past it.
    constexpr int RAYS = 14;
    for (int i = 0; i < RAYS; ++i) {
        float a = 2 * PI * static_cast<float>(i) / RAYS;
        // Ray centres are 360 / 14, about 25.7 degrees apart, and each base reaches about 7.1
        // degrees to either side, which leaves gaps of about 11.6 degrees between rays.
        float b = a + PI / RAYS * 0.55f, c = a - PI / RAYS * 0.55f;
        cairo_move_to(cr, 0.95 * std::cos(b), 0.95 * std::sin(b));
        cairo_line_to(cr, 1.17 * std::cos(a), 1.17 * std::sin(a));
        cairo_line_to(cr, 0.95 * std::cos(c), 0.95 * std::sin(c));
        cairo_close_path(cr);
        FillAndOutline(cr, look.topperColor, Mix(look.topperColor, look.outline, 0.5f));
    }
}

void Candle(cairo_t* cr, const FruitLook& look) {
    RoundRectPath(cr, {0.0f, -1.02f}, {0.13f, 0.34f}, 0.03f);
    FillAndOutline(cr, look.topperColor, Edge(look, look.topperColor));
    // Both slanted stripes go into one path and are stroked once. For y = -1.12 the stripe climbs
    // from -1.08 on the left to -1.14 on the right.
    for (float y : {-1.12f, -1.0f}) {
        cairo_move_to(cr, -0.06, y + 0.04);
        cairo_line_to(cr, 0.06, y - 0.02);
    }
    SetColor(cr, Color::White(), 0.8f);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    // The glow is painted before the flame so that the flame keeps a crisp edge. The gradient and
    // the circle share centre -1.26 and radius 0.16.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, -1.26, 0, 0, -1.26, 0.16);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.9, 0.4, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.9, 0.4, 0.0);
    cairo_set_source(cr, glow);
    CirclePath(cr, {0.0f, -1.26f}, 0.16f);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, 0.0, -1.34);
    cairo_curve_to(cr, 0.07, -1.26, 0.06, -1.2, 0.0, -1.19);
    cairo_curve_to(cr, -0.06, -1.2, -0.07, -1.26, 0.0, -1.34);
    SetColor(cr, Color::Rgba8(0xFF, 0xA6, 0x2B));
    cairo_fill(cr);
}

// The stem is stroked before the fruit, so the circle, whose top is at -0.98 - 0.17 = -1.15, hides
// the stem's lower end at -1.02.
void CherryOnTop(cairo_t* cr, const FruitLook& look) {
    cairo_move_to(cr, 0.0, -1.02);
    cairo_curve_to(cr, 0.02, -1.15, 0.08, -1.24, 0.18, -1.3);
    SetColor(cr, Color::Rgba8(0x5A, 0x3A, 0x1A));
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    CirclePath(cr, {0.0f, -0.98f}, 0.17f);
    FillAndOutline(cr, look.topperColor, Edge(look, look.topperColor));
    EllipsePath(cr, {-0.06f, -1.04f}, {0.05f, 0.035f}, -30);
    SetColor(cr, Color::White(), 0.85f);
    cairo_fill(cr);
}

// Back draws this, so the body covers the foot of the rod. The ball comes after the rod and hides
// its upper end.
void Antenna(cairo_t* cr, const FruitLook& look) {
    cairo_move_to(cr, 0.0, -0.85);
    cairo_line_to(cr, 0.0, -1.18);
    SetColor(cr, Darken(look.body, 0.35f));
    cairo_set_line_width(cr, 0.06);
    cairo_stroke(cr);
    CirclePath(cr, {0.0f, -1.2f}, 0.1f);
    FillAndOutline(cr, look.topperColor, Edge(look, look.topperColor));
}

// Both loops start and end at (0, -0.98), mirrored by s. The knot is drawn last to cover the point
// where they meet.
void Bow(cairo_t* cr, const FruitLook& look) {
    Color edge = Edge(look, look.topperColor);
    for (int side = -1; side <= 1; side += 2) {
        float s = static_cast<float>(side);
        cairo_move_to(cr, 0.0, -0.98);
        cairo_curve_to(cr, s * 0.2, -1.28, s * 0.42, -1.22, s * 0.4, -1.0);
        cairo_curve_to(cr, s * 0.38, -0.82, s * 0.2, -0.86, 0.0, -0.98);
        cairo_close_path(cr);
        FillAndOutline(cr, look.topperColor, edge);
    }
    CirclePath(cr, {0.0f, -0.98f}, 0.08f);
    FillAndOutline(cr, Darken(look.topperColor, 0.1f), edge);
}

// Each strand gets its rim and its fill before the next begins, so rims separate strands that
// overlap. The offsets 0.1 and 0.16 do not depend on b, which bends the whole tuft to the right:
// the ends lie at x of about -0.08, 0.16 and 0.40.
void Tuft(cairo_t* cr, const FruitLook& look) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const float bends[] = {-0.22f, 0.0f, 0.22f};
    for (float b : bends) {
        cairo_move_to(cr, b * 0.4, -0.9);
        cairo_curve_to(cr, b * 0.6, -1.1, b * 1.3 + 0.1, -1.22, b * 1.1 + 0.16, -1.08);
        SetColor(cr, Edge(look, look.topperColor));
        cairo_set_line_width(cr, 0.12);
        cairo_stroke_preserve(cr);
        SetColor(cr, look.topperColor);
        cairo_set_line_width(cr, 0.07);
        cairo_stroke(cr);
    }
}

void Calyx(cairo_t* cr, const FruitLook& look) {
    constexpr int LEAVES = 6;
    for (int i = 0; i < LEAVES; ++i) {
        float deg = -150.0f + 300.0f * static_cast<float>(i) / (LEAVES - 1);
        Leaf(cr, look, {0.0f, -0.84f}, deg * 0.5f + (deg < 0 ? -80.0f : -100.0f) + 90.0f, 0.4f);
    }
    // The stalk is stroked after the leaves so that it covers the spot where their bases meet.
    cairo_move_to(cr, 0.0, -0.86);
    cairo_curve_to(cr, 0.0, -1.0, 0.05, -1.08, 0.12, -1.14);
    SetColor(cr, look.topperColor);
    cairo_set_line_width(cr, 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Horn(cairo_t* cr, const FruitLook& look) {
    cairo_move_to(cr, -0.13, -0.86);
    cairo_line_to(cr, 0.0, -1.33);
    cairo_line_to(cr, 0.13, -0.86);
    cairo_close_path(cr);
    FillAndOutline(cr, look.topperColor, Edge(look, look.topperColor));
    SetColor(cr, Darken(look.topperColor, 0.25f));
    cairo_set_line_width(cr, 0.025);
    for (int i = 0; i < 3; ++i) {
        float y = -0.95f - 0.11f * static_cast<float>(i);
        // Shrinks the stripe with height, from 0.11 at the base (-0.86) to zero at the tip (-1.33,
        // which is 0.47 higher). The three stripes get half-widths of about 0.089, 0.063 and
        // 0.037. A change to the horn's base or tip must be repeated here.
        float w = 0.11f * (1.0f - (y + 0.86f) / -0.47f);
        cairo_move_to(cr, -w, y + 0.03);
        cairo_line_to(cr, w, y - 0.03);
    }
    cairo_stroke(cr);
}

}  // namespace

Color FruitTopperPainter::InnerEar(const FruitLook& look) {
    return Mix(look.topperColor, look.cheek, 0.55f);
}

// Handles the toppers whose roots the body should cover; other kinds fall to the default and draw
// nothing here. The seed is unnamed because the shapes do not vary with it.
void FruitTopperPainter::Back(cairo_t* cr, const FruitLook& look, std::uint32_t) {
    switch (look.topper) {
        case FruitTopper::PointedEars:
        case FruitTopper::RoundEars:
        case FruitTopper::LongEars:
        case FruitTopper::BigEars:
            Ear(cr, look, look.topper, -1);
            Ear(cr, look, look.topper, 1);
            break;
        case FruitTopper::Crown:
            Crown(cr, look);
            break;
        case FruitTopper::Ring:
            Ring(cr, look, false);
            break;
        case FruitTopper::Rays:
            Rays(cr, look);
            break;
        case FruitTopper::Antenna:
            Antenna(cr, look);
            break;
        default:
            break;
    }
}

// Handles the toppers that lie over the body. Only Ring appears in both switches, so a new kind
// normally needs a case in just one of them.
void FruitTopperPainter::Front(cairo_t* cr, const FruitLook& look, std::uint32_t) {
    switch (look.topper) {
        case FruitTopper::Leaf:
            Stalk(cr, look, Mix(look.topperColor, Color::Rgba8(0x6B, 0x4A, 0x22), 0.6f), 0.12f);
            Leaf(cr, look, {0.08f, -1.0f}, -22.0f, 0.52f);
            break;
        case FruitTopper::Stem:
            Stalk(cr, look, look.topperColor, 0.26f);
            break;
        case FruitTopper::Ring:
            Ring(cr, look, true);
            break;
        case FruitTopper::Candle:
            Candle(cr, look);
            break;
        case FruitTopper::Cherry:
            CherryOnTop(cr, look);
            break;
        case FruitTopper::Bow:
            Bow(cr, look);
            break;
        case FruitTopper::Tuft:
            Tuft(cr, look);
            break;
        case FruitTopper::Calyx:
            Calyx(cr, look);
            break;
        case FruitTopper::FloppyEars:
            Ear(cr, look, look.topper, -1);
            Ear(cr, look, look.topper, 1);
            break;
        case FruitTopper::Horn:
            Horn(cr, look);
            break;
        default:
            break;
    }
}

}  // namespace vyr::art
