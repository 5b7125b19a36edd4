/*
 * Draws the body of a fruit with cairo: a closed silhouette, its base colour, marks that belong to
 * certain shapes, the light on it and an outline. Path is the shared piece: Fill, FillRainbow,
 * Shade and Outline each rebuild the silhouette through it, so they need the same shape and seed
 * or the layers stop lining up. Coordinates are body units with y pointing down and a body of
 * roughly unit radius. FaceFor draws nothing and tells the other painters where the face belongs
 * on each shape.
 */
#include "art/FruitBodyPainter.h"

#include <array>
#include <cmath>

#include "art/ArtPaint.h"

namespace vyr::art {

namespace {

constexpr float PI = 3.14159265358979f;
// In body units. The stroke is centred on the silhouette, so half of it, 0.0275, falls outside the
// body.
constexpr float OUTLINE_WIDTH = 0.055f;

/// A symmetric outline: the right half as Bezier segments from the top to the bottom centre,
/// mirrored for the left half.
struct Segment {
    // Two control points and the end point. The start is implied: it is the previous segment's p,
    // or the top point for the first segment.
    Vec2 c1, c2, p;
};

// Both top and the last segment's p must have x = 0: the left half sets off from that last point
// unmirrored and ends at -top.x, so any other value would leave a sideways jump in the outline.
void MirroredPath(cairo_t* cr, Vec2 top, const Segment* right, int count) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, top.x, top.y);
    for (int i = 0; i < count; ++i) {
        const Segment& s = right[i];
        cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y);
    }
    // Walk back up the left side: reverse each segment and mirror x.
    for (int i = count - 1; i >= 0; --i) {
        // A reversed segment ends where the original began, and its control points swap places.
        // For the berry, i = 1 runs from (0, 1) to (-1, -0.32), the mirrored end of segment 0, and
        // i = 0 then runs back up to the top at (0, -0.86).
        Vec2 start = i > 0 ? right[i - 1].p : top;
        const Segment& s = right[i];
        cairo_curve_to(cr, -s.c2.x, s.c2.y, -s.c1.x, s.c1.y, -start.x, start.y);
    }
    cairo_close_path(cr);
}

// Builds the rock from nine points at equal angles, each pulled in by a random amount. The
// generator is created afresh from the seed on each call, so filling, clipping and stroking with
// one seed retrace the same lumps.
void LumpyPath(cairo_t* cr, std::uint32_t seed) {
    constexpr int POINTS = 9;
    std::array<Vec2, POINTS> p{};
    ArtRandom random(seed + 17);
    for (int i = 0; i < POINTS; ++i) {
        float a = 2 * PI * static_cast<float>(i) / POINTS;
        // The upper bound of 1.0 keeps the points within the unit circle; the lower bound limits
        // dents to 12% of the radius.
        float r = random.Range(0.88f, 1.0f);
        p[i] = {r * std::cos(a), r * std::sin(a)};
    }
    // Catmull-Rom through the points, as Beziers.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < POINTS; ++i) {
        // Indices wrap round so the curve closes smoothly at point 0. Adding POINTS before
        // subtracting one avoids a negative remainder: for i = 0 the previous index is 8, not -1.
        Vec2 p0 = p[(i + POINTS - 1) % POINTS], p1 = p[i], p2 = p[(i + 1) % POINTS],
             p3 = p[(i + 2) % POINTS];
        // The tangent at a point is parallel to the line between its neighbours. Adjacent pieces
        // share it, so no corner shows where they meet.
        Vec2 c1 = p1 + (p2 - p0) * (1.0f / 6.0f), c2 = p2 - (p3 - p1) * (1.0f / 6.0f);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Traces |x|^3 + |y|^3 = 0.9^3 as a polygon with a corner every 5 degrees. At 45 degrees x and y
// are both about 0.714, which puts the rounded corners about 1.01 from the centre, close to the
// radius of the round bodies, while the flat sides stay at 0.9.
void SquirclePath(cairo_t* cr) {
    constexpr int STEPS = 72;
    constexpr float SIZE = 0.9f, POWER = 3.0f;
    cairo_new_sub_path(cr);
    for (int i = 0; i < STEPS; ++i) {
        float a = 2 * PI * static_cast<float>(i) / STEPS;
        float c = std::cos(a), s = std::sin(a);
        // The power is taken of the absolute value because a negative base with a fractional
        // exponent gives NaN; copysign then puts the point back in its quadrant.
        float x = SIZE * std::copysign(std::pow(std::abs(c), 2.0f / POWER), c);
        float y = SIZE * std::copysign(std::pow(std::abs(s), 2.0f / POWER), s);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// A dome down to y = 0.1, a small tuck inwards to the cup's edge at (0.84, 0.2), then a cup that
// narrows to 0.66 at y = 0.95. The Wrapper detail in FruitSurfacePainter.cpp starts its paper at
// the same y = 0.2, so the two have to be changed together.
void CupcakePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -1.0, 0.1);
    cairo_curve_to(cr, -1.02, -0.62, -0.56, -1.0, 0.0, -1.0);
    cairo_curve_to(cr, 0.56, -1.0, 1.02, -0.62, 1.0, 0.1);
    cairo_curve_to(cr, 0.98, 0.2, 0.9, 0.2, 0.84, 0.2);
    cairo_line_to(cr, 0.66, 0.95);
    cairo_curve_to(cr, 0.4, 1.0, -0.4, 1.0, -0.66, 0.95);
    cairo_line_to(cr, -0.84, 0.2);
    cairo_curve_to(cr, -0.9, 0.2, -0.98, 0.2, -1.0, 0.1);
    cairo_close_path(cr);
}

}  // namespace

// Only appends to the path and neither fills nor strokes, so callers should start with an empty
// path. The seed matters for Rock alone; the other shapes ignore it.
void FruitBodyPainter::Path(cairo_t* cr, FruitShape shape, std::uint32_t seed) {
    switch (shape) {
        case FruitShape::Berry: {
            static const Segment R[] = {{{0.35f, -1.0f}, {0.97f, -0.94f}, {1.0f, -0.32f}},
                                        {{1.03f, 0.2f}, {0.55f, 0.86f}, {0.0f, 1.0f}}};
            MirroredPath(cr, {0.0f, -0.86f}, R, 2);
            return;
        }
        case FruitShape::Apple: {
            static const Segment R[] = {{{0.22f, -0.98f}, {0.76f, -1.02f}, {0.96f, -0.55f}},
                                        {{1.1f, -0.2f}, {1.02f, 0.55f}, {0.7f, 0.86f}},
                                        {{0.5f, 1.02f}, {0.2f, 0.98f}, {0.0f, 0.93f}}};
            MirroredPath(cr, {0.0f, -0.74f}, R, 3);
            return;
        }
        case FruitShape::Pear: {
            static const Segment R[] = {{{0.32f, -1.0f}, {0.52f, -0.82f}, {0.56f, -0.5f}},
                                        {{0.6f, -0.2f}, {1.0f, -0.06f}, {1.0f, 0.36f}},
                                        {{1.0f, 0.84f}, {0.56f, 1.0f}, {0.0f, 1.0f}}};
            MirroredPath(cr, {0.0f, -1.0f}, R, 3);
            return;
        }
        case FruitShape::Lemon: {
            static const Segment R[] = {{{0.62f, -0.9f}, {0.92f, -0.3f}, {1.0f, 0.0f}},
                                        {{0.92f, 0.3f}, {0.62f, 0.9f}, {0.0f, 0.9f}}};
            MirroredPath(cr, {0.0f, -0.9f}, R, 2);
            return;
        }
        case FruitShape::Peach: {
            static const Segment R[] = {{{0.25f, -1.02f}, {0.96f, -0.96f}, {1.0f, -0.18f}},
                                        {{1.03f, 0.56f}, {0.56f, 1.0f}, {0.0f, 1.0f}}};
            MirroredPath(cr, {0.0f, -0.8f}, R, 2);
            return;
        }
        case FruitShape::Macaron: {
            static const Segment R[] = {{{0.55f, -0.92f}, {1.0f, -0.74f}, {1.0f, -0.1f}},
                                        {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.1f}},
                                        {{1.0f, 0.74f}, {0.55f, 0.92f}, {0.0f, 0.92f}}};
            MirroredPath(cr, {0.0f, -0.92f}, R, 3);
            return;
        }
        case FruitShape::Rock:
            LumpyPath(cr, seed);
            return;
        case FruitShape::Squircle:
            SquirclePath(cr);
            return;
        case FruitShape::Cupcake:
            CupcakePath(cr);
            return;
        case FruitShape::Round:
        case FruitShape::Donut:
            break;
    }
    // Round and Donut share the plain circle. The donut's hole is not part of the silhouette, so
    // clipping and outlining treat it as a solid disc.
    CirclePath(cr, {0, 0}, 1.0f);
}

FaceLayout FruitBodyPainter::FaceFor(FruitShape shape) {
    switch (shape) {
        case FruitShape::Berry:
            return {{0.0f, -0.08f}, 0.95f};
        case FruitShape::Apple:
            return {{0.0f, 0.1f}, 1.0f};
        case FruitShape::Pear:
            return {{0.0f, 0.3f}, 0.9f};
        case FruitShape::Peach:
            return {{0.0f, 0.12f}, 1.0f};
        case FruitShape::Donut:
            return {{0.0f, 0.28f}, 0.85f};
        case FruitShape::Cupcake:
            return {{0.0f, 0.5f}, 0.78f};
        case FruitShape::Macaron:
            return {{0.0f, -0.42f}, 0.78f};
        default:
            // Round, Lemon, Rock and Squircle take the defaults of FaceLayout: centre (0, 0.05) at
            // full scale.
            return {};
    }
}

void FruitBodyPainter::Fill(cairo_t* cr, const FruitLook& look, std::uint32_t seed) {
    Path(cr, look.shape, seed);
    // The gradient's bright point lies up and to the left of its centre, on the same side as the
    // gloss that Shade adds, so both suggest one light.
    SetRadial(cr, {-0.35f, -0.45f}, {-0.1f, -0.15f}, 1.35f, Mix(look.highlight, look.body, 0.35f),
              look.body);
    cairo_fill(cr);
}

// Replaces Fill for the rainbow fruit. The arcs are whole discs much larger than the body, so the
// clip is what gives them the fruit's shape, and the restore at the end lifts it again for the
// caller.
void FruitBodyPainter::FillRainbow(cairo_t* cr, const FruitLook& look, std::uint32_t seed) {
    cairo_save(cr);
    Path(cr, look.shape, seed);
    cairo_clip(cr);
    // Arcs of every hue, like a rainbow seen through the fruit; each theme's body colour tints
    // them and turns where they rise from, so the rainbows of the themes differ.
    constexpr int BANDS = 6;
    // An angle in radians computed from the body colour alone. The unequal weights make swapped
    // channels count: pure red gives 3.9 and pure green 6.5.
    float turn = (look.body.r * 3.0f + look.body.g * 5.0f + look.body.b * 7.0f) * 1.3f;
    Vec2 origin{1.35f * std::cos(turn), 1.35f * std::sin(turn)};
    // Largest disc first, since each smaller one covers the middle of the last and leaves a ring
    // visible. In the other order the final disc would hide the rest.
    for (int i = BANDS - 1; i >= 0; --i) {
        // Radii run from about 1.02 to 2.6. The origin is 1.35 from the centre, so the far side of
        // a unit body is 2.35 away and the largest disc still covers it.
        float r = 0.7f + 1.9f * static_cast<float>(i + 1) / BANDS;
        SetColor(cr, Mix(RainbowHue(static_cast<float>(i) / (BANDS - 1)), look.body, 0.3f));
        CirclePath(cr, origin, r);
        cairo_fill(cr);
    }
    ArtRandom random(seed);
    for (int i = 0; i < 5; ++i) {
        // Braces evaluate their elements left to right, so x takes the first random number and y
        // the second. Passing the two calls as function arguments would leave that order open.
        Vec2 c{random.Range(-0.7f, 0.7f), random.Range(-0.75f, -0.2f)};
        float r = random.Range(0.04f, 0.08f);
        cairo_move_to(cr, c.x, c.y - r * 2);
        // Both control points lie on the star's centre, which pulls each side inwards and leaves
        // four thin points of length 2r.
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, c.x + r * 2, c.y);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, c.x, c.y + r * 2);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, c.x - r * 2, c.y);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, c.x, c.y - r * 2);
        SetColor(cr, Color::White(), 0.85f);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Draws without a clip and without a seed, so each mark has to stay inside its silhouette by its
// own coordinates. Shapes not listed get nothing.
void FruitBodyPainter::ShapeDetail(cairo_t* cr, const FruitLook& look) {
    Color crease = Darken(look.body, 0.25f).WithAlpha(0.55f);
    switch (look.shape) {
        case FruitShape::Peach:
            cairo_move_to(cr, 0.0, -0.78);
            cairo_curve_to(cr, 0.3, -0.5, 0.32, -0.1, 0.12, 0.2);
            SetColor(cr, crease);
            cairo_set_line_width(cr, 0.05);
            cairo_stroke(cr);
            break;
        case FruitShape::Apple:
            cairo_move_to(cr, -0.12, -0.7);
            cairo_curve_to(cr, -0.05, -0.62, 0.05, -0.62, 0.12, -0.7);
            SetColor(cr, crease);
            cairo_set_line_width(cr, 0.04);
            cairo_stroke(cr);
            break;
        case FruitShape::Donut: {
            // The hole, drawn as a shaded recess so the body still fills its circle.
            Vec2 hole{0.0f, -0.36f};
            EllipsePath(cr, hole, {0.27f, 0.21f});
            SetRadial(cr, {0.0f, -0.44f}, hole, 0.3f, Darken(look.body, 0.55f),
                      Darken(look.body, 0.15f));
            // Preserving the path lets the stroke below follow the same ellipse as the fill.
            cairo_fill_preserve(cr);
            SetColor(cr, Darken(look.outline, 0.1f).WithAlpha(0.8f));
            cairo_set_line_width(cr, 0.035);
            cairo_stroke(cr);
            break;
        }
        case FruitShape::Macaron:
            // Shell edges above and below the filling: the ruffled "feet".
            for (float y : {-0.16f, 0.16f}) {
                cairo_move_to(cr, -0.98, y);
                for (int i = 0; i <= 20; ++i) {
                    float x = -0.98f + 1.96f * static_cast<float>(i) / 20;
                    // The sign flips with the shell so the two edges mirror each other: at i = 1
                    // the upper point is at -0.13 and the lower at 0.13, both leaning towards the
                    // filling.
                    cairo_line_to(cr, x, y + ((i % 2) ? 0.03f : -0.03f) * (y < 0 ? 1 : -1));
                }
                SetColor(cr, Darken(look.body, 0.12f));
                cairo_set_line_width(cr, 0.06);
                cairo_stroke(cr);
            }
            break;
        default:
            break;
    }
}

// Clips to the silhouette and lays translucent colour over what is already there, so it has to
// follow the fill, the pattern and the detail, or they would come out unshaded.
void FruitBodyPainter::Shade(cairo_t* cr, const FruitLook& look, std::uint32_t seed) {
    cairo_save(cr);
    Path(cr, look.shape, seed);
    cairo_clip(cr);
    // Rim shadow, darker towards the lower right, away from the light.
    cairo_pattern_t* rim = cairo_pattern_create_radial(-0.3, -0.35, 0.0, -0.12, -0.15, 1.3);
    Color shadow = look.outline;
    cairo_pattern_add_color_stop_rgba(rim, 0.0, shadow.r, shadow.g, shadow.b, 0.0);
    // Still fully transparent at 70% of the way out, so the shadow gathers near the edge and the
    // middle keeps its colour.
    cairo_pattern_add_color_stop_rgba(rim, 0.7, shadow.r, shadow.g, shadow.b, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1.0, shadow.r, shadow.g, shadow.b, 0.42);
    cairo_set_source(cr, rim);
    // Paint covers the whole clip region. A gradient carries its last stop outwards without end by
    // default, so without the clip the shadow would tint the texture around the fruit too.
    cairo_paint(cr);
    // The context holds its own reference while the pattern is its source, so only the reference
    // made here is given up.
    cairo_pattern_destroy(rim);
    // Glossy highlight: a soft oval at the upper left and a small bright dot.
    Color gloss = Lighten(look.highlight, 0.55f);
    cairo_pattern_t* shine = cairo_pattern_create_radial(-0.42, -0.5, 0.0, -0.42, -0.5, 0.42);
    cairo_pattern_add_color_stop_rgba(shine, 0.0, gloss.r, gloss.g, gloss.b, 0.75);
    cairo_pattern_add_color_stop_rgba(shine, 1.0, gloss.r, gloss.g, gloss.b, 0.0);
    cairo_save(cr);
    // Moves the highlight's centre to the origin, turns and squashes there, then moves back, so
    // the oval stays in place. Its radii become 0.42 and about 0.26.
    cairo_translate(cr, -0.42, -0.5);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1.0, 0.62);
    cairo_translate(cr, 0.42, 0.5);
    // Has to come after the transform, because a source is fixed to the coordinate system in force
    // when it is set. That way the gradient is squashed along with the circle.
    cairo_set_source(cr, shine);
    CirclePath(cr, {-0.42f, -0.5f}, 0.42f);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(shine);
    EllipsePath(cr, {-0.55f, -0.52f}, {0.09f, 0.055f}, -40.0f);
    SetColor(cr, Color::White(), 0.85f);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Runs unclipped, so the full width of the line shows and covers the edge where the clipped layers
// end. The line width and round join stay set on the context afterwards.
void FruitBodyPainter::Outline(cairo_t* cr, const FruitLook& look, std::uint32_t seed) {
    Path(cr, look.shape, seed);
    SetColor(cr, look.outline, 0.9f);
    cairo_set_line_width(cr, OUTLINE_WIDTH);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace vyr::art
