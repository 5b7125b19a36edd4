/*
 * Paints what lies on a fruit's skin: Pattern draws the repeated or scattered marks and Detail a
 * single larger feature, each picking one helper from the look. Many helpers draw well past the
 * body's edge, so the caller must first clip to the silhouette, as PaintFruit does, and it runs
 * Pattern before Detail so that the feature covers the marks. Both entry points build their own
 * generator from the seed, and helpers take random numbers from it in a fixed order; adding or
 * moving a draw changes the marks that follow. The face layout steers some marks away from the
 * eyes and mouth and anchors others to them.
 */
#include "art/FruitSurfacePainter.h"

#include <cmath>

#include "art/ArtPaint.h"

namespace vyr::art {

namespace {

constexpr float PI = 3.14159265358979f;

/// Scattered marks keep clear of the eyes and mouth, so the face stays readable.
bool InFaceZone(Vec2 p, float radius, const FaceLayout& face) {
    Vec2 d = p - face.center;
    return std::abs(d.x) < 0.48f * face.scale + radius && d.y > -0.25f * face.scale - radius &&
           d.y < 0.4f * face.scale + radius;
}

// count is the number of tries, not of spots: those that fall on the face are dropped and not
// replaced.
void Spots(cairo_t* cr, const FruitLook& look, const FaceLayout& face, ArtRandom& random, int count,
           float size) {
    SetColor(cr, look.patternColor);
    for (int i = 0; i < count; ++i) {
        // The square root spreads the spots evenly over the disc's area. An unaltered random
        // radius would crowd them around the centre.
        float a = random.Range(0, 2 * PI), r = std::sqrt(random.Next()) * 0.92f;
        float s = size * random.Range(0.6f, 1.2f);
        Vec2 c{r * std::cos(a), r * std::sin(a)};
        // A dropped spot skips the draw for its rotation, so changing the face layout also shifts
        // the spots that come after it.
        if (InFaceZone(c, s, face)) continue;
        EllipsePath(cr, c, {s, s * 0.8f}, random.Range(0, 180));
        cairo_fill(cr);
    }
}

// With pips, four large marks near the corners; otherwise a staggered grid over the whole body.
// Pattern asks for pips on the Squircle shape.
void Dots(cairo_t* cr, const FruitLook& look, bool pips) {
    if (pips) {
        // A die's corners; the face takes the middle pip's place.
        for (Vec2 p :
             {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{-0.5f, 0.52f}, Vec2{0.5f, 0.52f}}) {
            CirclePath(cr, p, 0.12f);
            SetColor(cr, look.patternColor);
            cairo_fill(cr);
        }
        return;
    }
    SetColor(cr, look.patternColor, 0.8f);
    constexpr float STEP = 0.3f;
    for (int row = -4; row <= 4; ++row) {
        for (int col = -4; col <= 4; ++col) {
            // Odd rows move by half a step. The test also holds for negative odd rows, where the
            // remainder is -1, so the stagger continues above the centre. A row height of 0.87
            // steps makes neighbouring dots nearly equidistant.
            Vec2 p{(static_cast<float>(col) + (row % 2 ? 0.5f : 0.0f)) * STEP,
                   static_cast<float>(row) * STEP * 0.87f};
            float d = p.Length();
            if (d > 0.98f) continue;
            // Dots shrink towards the rim, so the body reads as round.
            CirclePath(cr, p, 0.045f * (1.0f - 0.45f * d * d));
            cairo_fill(cr);
        }
    }
}

// Anchored to the face layout, so the marks follow the face when a shape moves or shrinks it.
void TabbyMarks(cairo_t* cr, const FruitLook& look, const FaceLayout& face) {
    // Three marks on the forehead, above the eyes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        float x = static_cast<float>(i) * 0.16f;
        cairo_move_to(cr, x * 1.3f, -0.92);
        // The lines lean together towards the eyes, and the outer two end 0.064 lower than the
        // middle one (0.16 * 0.4). The middle line is also the thickest, 0.09 against 0.07.
        cairo_line_to(cr, x, face.center.y - 0.36f * face.scale + std::abs(x) * 0.4f);
        SetColor(cr, look.patternColor);
        cairo_set_line_width(cr, 0.09 - 0.02 * std::abs(i));
        cairo_stroke(cr);
    }
    // Two short strokes on each cheek, running inwards from x = 1 to 0.74. They are gathered into
    // one path and stroked in the colour left set by the loop above.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            float y = face.center.y + (0.02f + 0.14f * static_cast<float>(k)) * face.scale;
            cairo_move_to(cr, side * 1.0, y);
            cairo_line_to(cr, side * 0.74, y + 0.03);
        }
    }
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
}

// Each stripe is a closed polygon: down its right edge, then back up its left. Smooth stripes
// number seven, 0.31 apart; jagged ones are five, wider and 0.42 apart.
void Stripes(cairo_t* cr, const FruitLook& look, bool jagged) {
    SetColor(cr, look.patternColor);
    const int half = jagged ? 2 : 3;
    const float step = jagged ? 0.42f : 0.31f;
    for (int i = -half; i <= half; ++i) {
        float x = static_cast<float>(i) * step;
        // Stripes narrow towards the sides, as they would on a ball: a smooth one has w = 0.1 in
        // the middle and about 0.067 at x = 0.93.
        float w = (jagged ? 0.13f : 0.1f) * (1.0f - std::abs(x) * 0.35f);
        cairo_new_sub_path(cr);
        // A meridian: bows outwards with the body's curve.
        constexpr int STEPS = 16;
        for (int s = 0; s <= STEPS; ++s) {
            float y = -1.0f + 2.0f * static_cast<float>(s) / STEPS;
            // The offset is x at the middle height and shrinks to 0 at y = -1 and y = 1, so the
            // stripes meet at the poles. The max keeps a rounding error there from putting a
            // negative number under the root.
            float bow = x * std::sqrt(std::max(0.0f, 1.0f - y * y));
            float zig = jagged ? ((s % 2) ? w * 0.6f : -w * 0.2f) : 0.0f;
            float xx = bow + w + zig;
            if (s == 0) {
                cairo_move_to(cr, xx, y);
            } else {
                cairo_line_to(cr, xx, y);
            }
        }
        for (int s = STEPS; s >= 0; --s) {
            float y = -1.0f + 2.0f * static_cast<float>(s) / STEPS;
            float bow = x * std::sqrt(std::max(0.0f, 1.0f - y * y));
            // Opposite sign to the right edge, so the teeth are symmetric: the half width switches
            // between 0.8w at even steps and 1.6w at odd ones.
            float zig = jagged ? ((s % 2) ? -w * 0.6f : w * 0.2f) : 0.0f;
            cairo_line_to(cr, bow - w + zig, y);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// Stacks wavy bands downwards from y = -0.9. Each pass moves y on by at least 0.2, the smallest
// height plus the smallest gap, so the loop ends after ten bands at most.
void Bands(cairo_t* cr, const FruitLook& look, ArtRandom& random) {
    float y = -0.9f;
    int i = 0;
    while (y < 0.95f) {
        float h = random.Range(0.1f, 0.22f);
        float wave = random.Range(0.02f, 0.05f);
        cairo_move_to(cr, -1.1, y);
        for (int s = 0; s <= 12; ++s) {
            float x = -1.1f + 2.2f * static_cast<float>(s) / 12;
            cairo_line_to(cr, x, y + wave * std::sin(x * 4.0f + static_cast<float>(i)));
        }
        for (int s = 12; s >= 0; --s) {
            float x = -1.1f + 2.2f * static_cast<float>(s) / 12;
            // The lower edge runs one radian ahead of the upper, so a band swells and thins along
            // its length. The edges cannot cross: the shift takes away less than 0.05, and h is at
            // least 0.1.
            cairo_line_to(cr, x, y + h + wave * std::sin(x * 4.0f + static_cast<float>(i) + 1.0f));
        }
        cairo_close_path(cr);
        SetColor(cr, (i % 2) ? Mix(look.patternColor, look.body, 0.45f) : look.patternColor, 0.85f);
        cairo_fill(cr);
        y += h + random.Range(0.1f, 0.24f);
        ++i;
    }
}

void Craters(cairo_t* cr, const FruitLook& look, const FaceLayout& face, ArtRandom& random) {
    int drawn = 0;
    // Places on the face are rejected, so more tries than craters are allowed; the cap of 40 keeps
    // the loop finite even if that leaves fewer than six.
    for (int i = 0; i < 40 && drawn < 6; ++i) {
        // A centre at most 0.8 out plus the largest radius of 0.2 stays within the unit circle.
        float a = random.Range(0, 2 * PI), r = std::sqrt(random.Next()) * 0.8f;
        float s = random.Range(0.08f, 0.2f);
        Vec2 c{r * std::cos(a), r * std::sin(a)};
        if (InFaceZone(c, s, face)) continue;
        ++drawn;
        CirclePath(cr, c, s);
        SetColor(cr, look.patternColor);
        cairo_fill(cr);
        // The crater's sunlit lower rim and shaded inside.
        cairo_new_sub_path(cr);
        // With y pointing down, angles from 0.1 to 0.9 of PI sweep the lower half of the circle.
        cairo_arc(cr, c.x, c.y, s * 0.9f, 0.1 * PI, 0.9 * PI);
        SetColor(cr, Lighten(look.body, 0.35f), 0.7f);
        cairo_set_line_width(cr, s * 0.25f);
        cairo_stroke(cr);
        // Moved up and to the left, yet still inside the crater: the shift of about 0.21s plus the
        // radius of 0.6s is less than s.
        CirclePath(cr, c + Vec2{-s * 0.15f, -s * 0.15f}, s * 0.6f);
        SetColor(cr, Darken(look.patternColor, 0.2f), 0.5f);
        cairo_fill(cr);
    }
}

// Uses the same staggered grid idea as Dots, but without avoiding the face, which is painted on
// top later.
void Seeds(cairo_t* cr, const FruitLook& look) {
    constexpr float STEP = 0.28f;
    for (int row = -3; row <= 4; ++row) {
        for (int col = -4; col <= 4; ++col) {
            // The grid is shifted up by 0.1 and has one more row below than above, so the seeds
            // span about -0.81 to 0.85.
            Vec2 p{(static_cast<float>(col) + (row % 2 ? 0.5f : 0.0f)) * STEP,
                   static_cast<float>(row) * STEP * 0.85f - 0.1f};
            if (p.Length() > 0.92f) continue;
            // A darker, larger ellipse set slightly lower shows around the seed as a dent in the
            // skin.
            EllipsePath(cr, p + Vec2{0.0f, 0.02f}, {0.04f, 0.06f});
            SetColor(cr, Darken(look.body, 0.3f), 0.5f);
            cairo_fill(cr);
            EllipsePath(cr, p, {0.03f, 0.05f});
            SetColor(cr, look.patternColor);
            cairo_fill(cr);
        }
    }
}

// maxY is the lowest point a sprinkle's centre may have, which lets a cupcake keep them off its
// cup.
void Sprinkles(cairo_t* cr, const FruitLook& look, ArtRandom& random, float maxY) {
    const Color colors[] = {look.patternColor, RotateHue(look.patternColor, 120),
                            RotateHue(look.patternColor, 240), Color::White()};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.055);
    for (int i = 0; i < 26; ++i) {
        Vec2 c{random.Range(-0.9f, 0.9f), random.Range(-0.95f, maxY)};
        // The limit leaves room for half a sprinkle: 0.92 + 0.07 = 0.99. Tries in the corners of
        // the square are dropped, so fewer than 26 may appear.
        if (c.Length() > 0.92f) continue;
        float a = random.Range(0, PI);
        Vec2 d{0.07f * std::cos(a), 0.07f * std::sin(a)};
        cairo_move_to(cr, c.x - d.x, c.y - d.y);
        cairo_line_to(cr, c.x + d.x, c.y + d.y);
        // The colour follows the try number, dropped tries included, so the four colours need not
        // turn up equally often.
        SetColor(cr, colors[i % 4]);
        cairo_stroke(cr);
    }
}

void Swirl(cairo_t* cr, const FruitLook& look) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two broad S-curves sweeping across, like a seam or a ribbon of colour.
    for (int side = -1; side <= 1; side += 2) {
        // Multiplying both coordinates by -1 turns the curve half a circle about the centre: the
        // first runs from (-1.05, -0.55) to (1.05, -0.2), the second from (1.05, 0.55) to (-1.05,
        // 0.2). The ends lie outside the body and are clipped.
        float s = static_cast<float>(side);
        cairo_move_to(cr, -1.05 * s, -0.55 * s);
        cairo_curve_to(cr, -0.3 * s, -0.95 * s, 0.1 * s, 0.2 * s, 1.05 * s, -0.2 * s);
        SetColor(cr, look.patternColor, 0.85f);
        cairo_set_line_width(cr, 0.13);
        cairo_stroke(cr);
    }
}

// Four blobs, each a polygon of seven corners at random distances. They may overlap each other and
// lie under the face.
void Patches(cairo_t* cr, const FruitLook& look, ArtRandom& random) {
    SetColor(cr, look.patternColor);
    for (int i = 0; i < 4; ++i) {
        Vec2 c{random.Range(-0.7f, 0.7f), random.Range(-0.7f, 0.7f)};
        float s = random.Range(0.22f, 0.4f);
        cairo_new_sub_path(cr);
        for (int k = 0; k < 7; ++k) {
            float a = 2 * PI * static_cast<float>(k) / 7;
            float r = s * random.Range(0.6f, 1.15f);
            Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a) * 0.8f};
            if (k == 0) {
                cairo_move_to(cr, p.x, p.y);
            } else {
                cairo_line_to(cr, p.x, p.y);
            }
        }
        cairo_close_path(cr);
        // The thick stroke with round joins softens the polygon's corners and grows the blob by a
        // quarter of s; the fill then closes the middle.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, s * 0.5f);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

void Net(cairo_t* cr, const FruitLook& look, bool eyes) {
    SetColor(cr, look.patternColor, 0.85f);
    cairo_set_line_width(cr, 0.04);
    constexpr float STEP = 0.36f;
    // Two sets of thirteen diagonals are collected in one path. Stroking them together matters
    // because the colour is translucent: separate strokes would show darker where the lines cross.
    for (int i = -6; i <= 6; ++i) {
        float o = static_cast<float>(i) * STEP;
        cairo_move_to(cr, o - 1.2, -1.2);
        cairo_line_to(cr, o + 1.2, 1.2);
        cairo_move_to(cr, o + 1.2, -1.2);
        cairo_line_to(cr, o - 1.2, 1.2);
    }
    cairo_stroke(cr);
    if (!eyes) return;
    // A pineapple's eyes sit in the middle of each diamond.
    for (int row = -4; row <= 4; ++row) {
        for (int col = -4; col <= 4; ++col) {
            Vec2 p{static_cast<float>(col) * STEP + ((row % 2) ? STEP / 2 : 0.0f),
                   static_cast<float>(row) * STEP / 2};
            if (p.Length() > 0.95f) continue;
            CirclePath(cr, p, 0.03f);
            SetColor(cr, Darken(look.patternColor, 0.35f));
            cairo_fill(cr);
        }
    }
}

// Fills three of six equal wedges that fan out downwards from a pole at y = -0.55. The body colour
// shows in the gaps and above the pole.
void Segments(cairo_t* cr, const FruitLook& look) {
    constexpr int WEDGES = 6;
    // An accent with zero alpha counts as not set, and a lighter pattern colour stands in for it.
    Color second = look.accent.a > 0.0f ? look.accent : Lighten(look.patternColor, 0.4f);
    const Color colors[] = {look.patternColor, second, RotateHue(look.patternColor, 60)};
    for (int i = 0; i < WEDGES; ++i) {
        if (i % 2 == 1) continue;  // the body colour shows between
        // Wedges meet at a pole above the centre, as on a ball seen slightly from above.
        float a0 = PI * static_cast<float>(i) / WEDGES - 0.05f;
        float a1 = PI * static_cast<float>(i + 1) / WEDGES + 0.05f;
        cairo_move_to(cr, 0.0, -0.55);
        // Angles start at the left and swing through the bottom to the right. A length of 2.5
        // carries the wedge's straight outer edge past the body, whose lowest point is about 1.55
        // from the pole.
        cairo_line_to(cr, 2.5 * std::cos(PI - a0), -0.55 + 2.5 * std::sin(a0));
        cairo_line_to(cr, 2.5 * std::cos(PI - a1), -0.55 + 2.5 * std::sin(a1));
        cairo_close_path(cr);
        SetColor(cr, colors[(i / 2) % 3]);
        cairo_fill(cr);
    }
    // The cap hides the point where the wedge tips meet.
    CirclePath(cr, {0.0f, -0.55f}, 0.12f);
    SetColor(cr, Lighten(look.body, 0.3f));
    cairo_fill(cr);
}

// side is -1 for the left of the picture and 1 for the right; it flips both the offset and the
// tilt, so a pair mirrors each other. With the default layout the right patch is centred at (0.34,
// -0.03).
void EyePatch(cairo_t* cr, const FruitLook& look, const FaceLayout& face, int side) {
    float s = face.scale;
    Vec2 c = face.center + Vec2{0.34f * s * static_cast<float>(side), -0.08f * s};
    EllipsePath(cr, c, {0.22f * s, 0.27f * s}, side * -25.0f);
    SetColor(cr, look.patternColor);
    cairo_fill(cr);
}

// Bars 0.18 wide and 0.42 apart leave openings of 0.24. The second pass lies wholly over the
// first, so the bars are stacked, not woven.
void Lattice(cairo_t* cr, const FruitLook& look) {
    constexpr float STEP = 0.42f;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = -4; i <= 4; ++i) {
            float o = static_cast<float>(i) * STEP;
            cairo_save(cr);
            cairo_rotate(cr, pass == 0 ? PI / 4 : -PI / 4);
            cairo_rectangle(cr, o - 0.09, -1.5, 0.18, 3.0);
            // Restoring undoes the rotation but not the path, which is not part of cairo's saved
            // state, so the bar stays tilted.
            cairo_restore(cr);
            SetColor(cr, Darken(look.patternColor, 0.25f), 0.5f);
            cairo_set_line_width(cr, 0.05);
            // The fill that follows covers the inner half of this stroke, leaving a thin dark edge
            // along the outside of each bar.
            cairo_stroke_preserve(cr);
            SetColor(cr, look.patternColor);
            cairo_fill(cr);
        }
    }
}

// Two straight seams across the body, with a pair of rivets above the upper one and another below
// the lower one. The seams reach x = 1 and rely on the clip where the body is narrower.
void Rivets(cairo_t* cr, const FruitLook& look) {
    SetColor(cr, look.patternColor, 0.8f);
    cairo_set_line_width(cr, 0.035);
    cairo_move_to(cr, -1.0, -0.5);
    cairo_line_to(cr, 1.0, -0.5);
    cairo_move_to(cr, -1.0, 0.68);
    cairo_line_to(cr, 1.0, 0.68);
    cairo_stroke(cr);
    for (Vec2 p :
         {Vec2{-0.62f, -0.66f}, Vec2{0.62f, -0.66f}, Vec2{-0.62f, 0.78f}, Vec2{0.62f, 0.78f}}) {
        CirclePath(cr, p, 0.06f);
        SetColor(cr, Lighten(look.patternColor, 0.3f));
        cairo_fill_preserve(cr);
        SetColor(cr, Darken(look.patternColor, 0.3f));
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
    }
}

// Only builds the path: the region above or below a wavy line, closed well outside the body so
// that just the wave is visible. The caller fills it.
void WavyEdgePath(cairo_t* cr, float baseY, float amplitude, int waves, bool above) {
    cairo_move_to(cr, -1.2, above ? -1.3 : 1.3);
    for (int s = 0; s <= waves * 8; ++s) {
        float x = -1.2f + 2.4f * static_cast<float>(s) / static_cast<float>(waves * 8);
        // The factor fits exactly `waves` full periods into the width of 2.4, sampled eight times
        // each. With four waves a period is 0.6 wide and 33 points are used.
        float y = baseY + amplitude * std::sin(x * PI * static_cast<float>(waves) / 2.4f * 2.0f);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, 1.2, above ? -1.3 : 1.3);
    cairo_close_path(cr);
}

// One closed area from above the body down to an edge with seven drips, one per column of about
// 0.34. The entries of drips are lengths from left to right, so COUNT must match their number.
void Frosting(cairo_t* cr, const FruitLook& look) {
    cairo_move_to(cr, -1.2, -1.3);
    cairo_line_to(cr, -1.2, -0.35);
    // Drips of different lengths hang from the frosting's edge.
    const float drips[] = {0.05f, 0.3f, 0.12f, 0.42f, 0.08f, 0.26f, 0.15f};
    constexpr int COUNT = 7;
    for (int i = 0; i < COUNT; ++i) {
        float x0 = -1.2f + 2.4f * static_cast<float>(i) / COUNT;
        float x1 = -1.2f + 2.4f * static_cast<float>(i + 1) / COUNT;
        float xm = (x0 + x1) / 2, w = (x1 - x0) * 0.28f, len = drips[i];
        cairo_line_to(cr, xm - w, -0.38);
        // Each drip is two mirrored curves that meet at its tip, at y = len - 0.3. The longest, in
        // the middle column, reaches 0.12; the shortest ends at -0.25.
        cairo_curve_to(cr, xm - w, -0.38 + len, xm - w, -0.3 + len, xm, -0.3 + len);
        cairo_curve_to(cr, xm + w, -0.3 + len, xm + w, -0.38 + len, xm + w, -0.38);
        cairo_line_to(cr, x1, -0.36);
    }
    cairo_line_to(cr, 1.2, -1.3);
    cairo_close_path(cr);
    SetColor(cr, look.accent);
    cairo_fill(cr);
}

// Laid out for the Cupcake silhouette, whose cup begins at y = 0.2. The paper comes first, then
// the pleats, then a lip in the body colour that hides the straight top edge.
void Wrapper(cairo_t* cr, const FruitLook& look) {
    cairo_rectangle(cr, -1.2, 0.2, 2.4, 1.2);
    SetColor(cr, look.accent);
    cairo_fill(cr);
    SetColor(cr, Darken(look.accent, 0.2f));
    cairo_set_line_width(cr, 0.045);
    for (int i = -4; i <= 4; ++i) {
        float x = static_cast<float>(i) * 0.19f;
        // Pleats are a quarter wider apart at the top than at the bottom, close to the taper of
        // the cup from 0.84 to 0.66.
        cairo_move_to(cr, x * 1.25f, 0.24);
        cairo_line_to(cr, x, 1.0);
    }
    cairo_stroke(cr);
    // The frosting's rounded lip over the cup.
    cairo_move_to(cr, -1.0, 0.12);
    for (int i = 0; i <= 6; ++i) {
        float x = -1.0f + 2.0f * static_cast<float>(i) / 6;
        // Each curve sags to about y = 0.265 and returns to 0.16, so the scallops overlap the
        // paper's top edge at 0.2. The lip is filled up to y = 0 and covers any pattern in that
        // strip.
        cairo_curve_to(cr, x - 0.2, 0.3, x - 0.12, 0.3, x, 0.16);
    }
    cairo_line_to(cr, 1.0, 0.0);
    cairo_line_to(cr, -1.0, 0.0);
    cairo_close_path(cr);
    SetColor(cr, look.body);
    cairo_fill(cr);
}

void Rim(cairo_t* cr, const FruitLook& look) {
    // A fluted ring just inside the edge.
    constexpr int BUMPS = 22;
    cairo_new_sub_path(cr);
    // Runs to BUMPS * 2 inclusive, so the last point falls on the first after a full turn. Odd
    // points lie at 0.8 and even ones at 0.76, which forms the flutes.
    for (int i = 0; i <= BUMPS * 2; ++i) {
        float a = PI * static_cast<float>(i) / BUMPS;
        float r = (i % 2) ? 0.8f : 0.76f;
        if (i == 0) {
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        } else {
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
    }
    cairo_close_path(cr);
    CirclePath(cr, {0, 0}, 1.2f);
    // Even-odd filling leaves the fluted inner shape open whichever way the two outlines run. The
    // rule stays on the context, so it is set back straight after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, look.accent);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    CirclePath(cr, {0, 0}, 0.78f);
    SetColor(cr, Darken(look.accent, 0.3f), 0.6f);
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
}

void Clouds(cairo_t* cr, const FruitLook& look, const FaceLayout& face, ArtRandom& random) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        float y = random.Range(-0.8f, 0.8f), x = random.Range(-0.8f, 0.4f);
        float len = random.Range(0.3f, 0.7f);
        // Treats the streak as a circle around its middle. One that touches the face is moved
        // above or below it instead of dropped, so five are drawn in any case: with the face at y
        // = 0.05, a streak at -0.1 goes to -0.7 and one at 0.2 goes to 0.72.
        if (InFaceZone({x + len / 2, y}, len / 2, face)) y = y < face.center.y ? -0.7f : 0.72f;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3f, y - 0.08f, x + len * 0.7f, y + 0.08f, x + len, y);
        SetColor(cr, look.accent, 0.75f);
        cairo_set_line_width(cr, random.Range(0.06f, 0.11f));
        cairo_stroke(cr);
    }
}

}  // namespace

// Some patterns take a second form from other parts of the look, so changing a nose, topper, shape
// or body colour can change the marks as well.
void FruitSurfacePainter::Pattern(cairo_t* cr, const FruitLook& look, const FaceLayout& face,
                                  std::uint32_t seed) {
    ArtRandom random(seed);
    // On a cupcake the sprinkles stop at 0.05, above the cup.
    float sprinkleLimit = look.shape == FruitShape::Cupcake ? 0.05f : 0.9f;
    switch (look.pattern) {
        case FruitPattern::None:
            break;
        case FruitPattern::Spots:
            Spots(cr, look, face, random, 22, 0.07f);
            break;
        case FruitPattern::Stripes:
            // Any nose turns stripes into forehead and cheek marks. Without one they run from pole
            // to pole, and are jagged only on a round, dark body with no topper.
            if (look.nose != FruitNose::None) {
                TabbyMarks(cr, look, face);
                break;
            }
            Stripes(cr, look,
                    look.shape == FruitShape::Round && look.topper == FruitTopper::None &&
                        Luminance(look.body) < 0.3f);
            break;
        case FruitPattern::Bands:
            Bands(cr, look, random);
            break;
        case FruitPattern::Craters:
            Craters(cr, look, face, random);
            break;
        case FruitPattern::Seeds:
            Seeds(cr, look);
            break;
        case FruitPattern::Sprinkles:
            Sprinkles(cr, look, random, sprinkleLimit);
            break;
        case FruitPattern::Swirl:
            Swirl(cr, look);
            break;
        case FruitPattern::Patches:
            Patches(cr, look, random);
            break;
        case FruitPattern::Dots:
            Dots(cr, look, look.shape == FruitShape::Squircle);
            break;
        case FruitPattern::Net:
            Net(cr, look, look.topper == FruitTopper::Crown);
            break;
        case FruitPattern::Segments:
            Segments(cr, look);
            break;
        case FruitPattern::EyePatches:
            EyePatch(cr, look, face, -1);
            EyePatch(cr, look, face, 1);
            break;
        case FruitPattern::EyePatch:
            EyePatch(cr, look, face, -1);
            break;
        case FruitPattern::Lattice:
            Lattice(cr, look);
            break;
        case FruitPattern::Rivets:
            Rivets(cr, look);
            break;
    }
}

// The offset of 101 gives the detail its own random sequence, so a different pattern does not move
// the clouds. Of the details only Clouds uses it.
void FruitSurfacePainter::Detail(cairo_t* cr, const FruitLook& look, const FaceLayout& face,
                                 std::uint32_t seed) {
    ArtRandom random(seed + 101);
    float s = face.scale;
    switch (look.detail) {
        case FruitDetail::None:
            break;
        case FruitDetail::Muzzle:
            EllipsePath(cr, face.center + Vec2{0.0f, 0.26f * s}, {0.44f * s, 0.32f * s});
            SetColor(cr, look.accent);
            cairo_fill(cr);
            break;
        case FruitDetail::Frosting:
            Frosting(cr, look);
            break;
        case FruitDetail::Icing:
            // The inner clip keeps the icing 0.1 short of a round body's edge. A clip can only be
            // narrowed, so the save and restore are needed to get the caller's clip back.
            cairo_save(cr);
            CirclePath(cr, {0, 0}, 0.9f);
            cairo_clip(cr);
            WavyEdgePath(cr, 0.3f, 0.08f, 4, true);
            SetColor(cr, look.accent);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        case FruitDetail::Wrapper:
            Wrapper(cr, look);
            break;
        case FruitDetail::Filling:
            // The band ends at y = -0.14 and 0.14, next to the ruffled edges that ShapeDetail
            // later strokes around -0.16 and 0.16 on a macaron.
            cairo_rectangle(cr, -1.2, -0.14, 2.4, 0.28);
            SetColor(cr, look.accent);
            cairo_fill(cr);
            break;
        case FruitDetail::Blush: {
            cairo_pattern_t* p = cairo_pattern_create_radial(0.45, 0.3, 0.0, 0.45, 0.3, 0.85);
            Color c = look.accent;
            cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, 0.75);
            // Fades to zero alpha at a radius of 0.85, so the paint below leaves the rest of the
            // body untouched.
            cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
            break;
        }
        case FruitDetail::StormSpot:
            // The larger, lighter ellipse goes first and remains visible as a ring around the
            // darker spot.
            EllipsePath(cr, {0.38f, 0.42f}, {0.26f, 0.15f}, -8.0f);
            SetColor(cr, Lighten(look.accent, 0.25f));
            cairo_fill(cr);
            EllipsePath(cr, {0.38f, 0.42f}, {0.17f, 0.09f}, -8.0f);
            SetColor(cr, look.accent);
            cairo_fill(cr);
            break;
        case FruitDetail::PolarCap:
            WavyEdgePath(cr, -0.72f, 0.05f, 3, true);
            SetColor(cr, look.accent);
            cairo_fill(cr);
            break;
        case FruitDetail::Clouds:
            Clouds(cr, look, face, random);
            break;
        case FruitDetail::Rim:
            Rim(cr, look);
            break;
    }
}

}  // namespace vyr::art
