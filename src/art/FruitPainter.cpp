/*
 * Produces the finished pictures of a fruit by stacking the layers of the body, surface, topper
 * and face painters. Paint checks the picture kind and hands a deferred canvas a callback; that
 * callback moves the origin to the texture's centre, scales to body units and runs PaintFruit or
 * PaintIce. The Freeze picture first passes its look through Frosted, while Ice is a separate
 * overlay without a fruit in it. Random detail is seeded from the fruit type alone, so a fruit
 * keeps its marks from one picture to the next.
 */
#include "art/FruitPainter.h"

#include <cmath>

#include "art/ArtPaint.h"
#include "art/FacePainter.h"
#include "art/FruitBodyPainter.h"
#include "art/FruitSurfacePainter.h"
#include "art/FruitTopperPainter.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

using namespace art;

constexpr float PI = 3.14159265358979f;
const Color ICE = Color::Rgba8(0xBF, 0xE8, 0xFF);
const Color DEEP_ICE = Color::Rgba8(0x2A, 0x6F, 0xB0);

// Neighbouring types lie 131 apart, more than the offsets of 3, 11, 17 and 101 that the drawing
// steps add for generators of their own. Type 0 gets 7 and type 1 gets 138, so 7 + 101 = 108 does
// not run into the next fruit's seed.
std::uint32_t SeedOf(TypeFruit type) {
    return static_cast<std::uint32_t>(type) * 131u + 7u;
}

/// Snow on the top and a few frost sparkles, over a frozen body.
void Frost(cairo_t* cr, const FruitLook& look, std::uint32_t seed) {
    cairo_save(cr);
    FruitBodyPainter::Path(cr, look.shape, seed);
    cairo_clip(cr);
    // The snow is a polygon wider and taller than the body; the clip trims it, so only its ragged
    // lower edge is seen. That edge zigzags between about -0.68 and -0.51.
    cairo_move_to(cr, -1.2, -1.3);
    cairo_line_to(cr, -1.2, -0.62);
    for (int i = 0; i <= 12; ++i) {
        float x = -1.2f + 2.4f * static_cast<float>(i) / 12;
        cairo_line_to(cr, x, -0.62 + ((i % 2) ? 0.07 : -0.02) + 0.04 * std::sin(x * 5.0f));
    }
    cairo_line_to(cr, 1.2, -1.3);
    cairo_close_path(cr);
    SetColor(cr, Color::White(), 0.92f);
    cairo_fill(cr);
    cairo_restore(cr);
    // The sparkles are drawn after the clip is lifted, and from a generator of their own, so they
    // do not depend on how many numbers other steps use.
    ArtRandom random(seed + 3);
    for (int i = 0; i < 4; ++i) {
        Vec2 c{random.Range(-0.7f, 0.7f), random.Range(-0.2f, 0.7f)};
        // A sparkle that would land on the middle of the face is pushed 0.35 outwards on its own
        // side: x = 0.2 becomes 0.55, and x = -0.1 becomes -0.45.
        if (std::abs(c.x) < 0.45f && c.y > -0.2f && c.y < 0.45f) c.x += c.x < 0 ? -0.35f : 0.35f;
        float r = random.Range(0.05f, 0.09f);
        // Four lines through the centre, 45 degrees apart, make a star with eight rays.
        for (int k = 0; k < 4; ++k) {
            float a = PI / 4 * static_cast<float>(k);
            cairo_move_to(cr, c.x - r * std::cos(a), c.y - r * std::sin(a));
            cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
        }
        SetColor(cr, Color::White(), 0.9f);
        cairo_set_line_width(cr, 0.022);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Layers go from back to front, and the order matters. The topper's back part has to be hidden by
// the body, shading has to cover the surface marks, and the face comes last so that neither shadow
// nor snow dulls it. The one seed goes to each step so that their silhouettes agree.
void PaintFruit(cairo_t* cr, const FruitLook& look, TypeFruit type, FaceMood mood) {
    std::uint32_t seed = SeedOf(type);
    FaceLayout face = FruitBodyPainter::FaceFor(look.shape);
    FruitTopperPainter::Back(cr, look, seed);
    // The rainbow replaces only the base fill; the look's pattern and detail are still drawn over
    // it.
    if (type == TypeFruit::RAINBOW) {
        FruitBodyPainter::FillRainbow(cr, look, seed);
    } else {
        FruitBodyPainter::Fill(cr, look, seed);
    }
    // The surface marks run past the body's edge and count on this clip. It is lifted before the
    // outline and the front topper, which need room outside the silhouette.
    cairo_save(cr);
    FruitBodyPainter::Path(cr, look.shape, seed);
    cairo_clip(cr);
    FruitSurfacePainter::Pattern(cr, look, face, seed);
    FruitSurfacePainter::Detail(cr, look, face, seed);
    cairo_restore(cr);
    FruitBodyPainter::ShapeDetail(cr, look);
    FruitBodyPainter::Shade(cr, look, seed);
    FruitBodyPainter::Outline(cr, look, seed);
    FruitTopperPainter::Front(cr, look, seed);
    if (mood == FaceMood::Frozen) Frost(cr, look, seed);
    FacePainter::Draw(cr, look, face, mood);
}

/// A faceted shell of ice slightly larger than the body, see-through so the frozen face shows.
void PaintIce(cairo_t* cr, std::uint32_t seed) {
    constexpr int FACETS = 11;
    Vec2 points[FACETS];
    ArtRandom random(seed + 11);
    for (int i = 0; i < FACETS; ++i) {
        // The jitter is at most a quarter step either way, so neighbouring corners stay at least
        // half a step, about 16 degrees, apart and in order. The shell therefore cannot cross
        // itself.
        float a = 2 * PI * (static_cast<float>(i) + random.Range(-0.25f, 0.25f)) / FACETS;
        // The upper limit of 1.14 leaves the shell well inside the texture, whose half side is
        // MARGIN = 1.36 body radii.
        float r = random.Range(1.04f, 1.14f);
        points[i] = {r * std::cos(a), r * std::sin(a)};
    }
    // Needed twice, because filling uses up the path and the facet edges and glints are drawn
    // before the final stroke. Starting a new path also drops leftover points.
    auto shell = [&] {
        cairo_new_path(cr);
        for (int i = 0; i < FACETS; ++i) {
            if (i == 0) {
                cairo_move_to(cr, points[i].x, points[i].y);
            } else {
                cairo_line_to(cr, points[i].x, points[i].y);
            }
        }
        cairo_close_path(cr);
    };
    shell();
    SetRadial(cr, {-0.4f, -0.5f}, {0.0f, 0.0f}, 1.15f, ICE.WithAlpha(0.28f), ICE.WithAlpha(0.55f));
    cairo_fill(cr);
    // Facet edges from an inner point to every corner, faint.
    for (int i = 0; i < FACETS; i += 2) {
        cairo_move_to(cr, points[i].x * 0.55, points[i].y * 0.55);
        cairo_line_to(cr, points[i].x, points[i].y);
    }
    SetColor(cr, Color::White(), 0.45f);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
    // Glints on the lit side.
    cairo_move_to(cr, -0.75, -0.35);
    cairo_curve_to(cr, -0.7, -0.65, -0.5, -0.8, -0.2, -0.85);
    SetColor(cr, Color::White(), 0.85f);
    cairo_set_line_width(cr, 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    CirclePath(cr, {-0.8f, -0.12f}, 0.045f);
    cairo_fill(cr);
    shell();
    SetColor(cr, DEEP_ICE, 0.75f);
    cairo_set_line_width(cr, 0.045);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

// Rounds half the side up and then doubles it, so the result is even and the margin is not cut
// short. A radius of 40 gives 54.4, then 55, and a side of 110.
int FruitPainter::TextureSize(int bodyRadiusPx) {
    return 2 * static_cast<int>(std::ceil(static_cast<float>(bodyRadiusPx) * MARGIN));
}

// Inverse of TextureSize except for its rounding: a side of 110 gives about 40.4 rather than 40,
// so the picture fills the texture it actually has.
float FruitPainter::BodyRadiusPx(int textureSize) {
    return static_cast<float>(textureSize) * 0.5f / MARGIN;
}

// Starts from a full copy, so the shape, pattern, topper and other choices carry over and only
// colours change. Outline and face go towards the deep blue, not the pale ice, to keep their
// contrast with the paler body.
FruitLook FruitPainter::Frosted(const FruitLook& look) {
    FruitLook cold = look;
    cold.body = Mix(look.body, ICE, 0.5f);
    cold.highlight = Mix(look.highlight, Color::White(), 0.6f);
    cold.outline = Mix(look.outline, DEEP_ICE, 0.6f);
    cold.patternColor = Mix(look.patternColor, ICE, 0.5f);
    cold.topperColor = Mix(look.topperColor, ICE, 0.45f);
    cold.accent = Mix(look.accent, ICE, 0.45f);
    cold.noseColor = Mix(look.noseColor, ICE, 0.35f);
    cold.face = Mix(look.face, DEEP_ICE, 0.35f);
    return cold;
}

// Kinds are checked before a canvas is requested, so an unsupported one costs no drawing and still
// yields a non-null pointer. A new kind has to be added here and, unless it shows the happy face,
// in the switch inside the callback.
std::shared_ptr<Texture> FruitPainter::Paint(const FruitLook& look, TypeFruit type,
                                             PictureKind kind, int textureSize) {
    switch (kind) {
        case PictureKind::Face:
        case PictureKind::Icon:
        case PictureKind::FaceSad:
        case PictureKind::FaceEmo:
        case PictureKind::Freeze:
        case PictureKind::Ice:
            break;
        default:
            return std::make_shared<Texture>();
    }
    return CairoCanvas::Deferred(textureSize, textureSize,
                                 [look, type, kind, textureSize](CairoCanvas& canvas) {
                                     cairo_t* cr = canvas.Context();
                                     if (!cr) return;
                                     float radius = BodyRadiusPx(textureSize);
                                     cairo_translate(cr, textureSize * 0.5, textureSize * 0.5);
                                     // After this, one unit is one body radius and (0, 0) is the
                                     // centre of the texture, which is what the painters'
                                     // coordinates assume.
                                     cairo_scale(cr, radius, radius);
                                     switch (kind) {
                                         case PictureKind::FaceSad:
                                             PaintFruit(cr, look, type, FaceMood::Sad);
                                             break;
                                         case PictureKind::FaceEmo:
                                             PaintFruit(cr, look, type, FaceMood::Excited);
                                             break;
                                         case PictureKind::Freeze:
                                             PaintFruit(cr, Frosted(look), type, FaceMood::Frozen);
                                             break;
                                         case PictureKind::Ice:
                                             PaintIce(cr, SeedOf(type));
                                             break;
                                         // Face and Icon end up here, as the outer switch has
                                         // already turned away the unsupported kinds.
                                         default:
                                             PaintFruit(cr, look, type, FaceMood::Happy);
                                             break;
                                     }
                                 });
}

}  // namespace vyr
