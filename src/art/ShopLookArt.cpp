/*
 * Serves play-field backdrops and drop-trail particles, painted straight on the cairo context
 * inside CairoCanvas::Deferred callbacks, which paint nothing if there is no context. Backdrop
 * keeps one finished sprite per index, and each scene is built back to front: gradient, large
 * shapes, then small details scattered by an ArtRandom made with a constant of its own.
 * PaintParticle is the single description of the particle shapes; TrailParticle and
 * DrawTrailSample both scale the context so that its radius of 1 gets the wanted size. The path
 * helpers only add to the current path, and the caller sets the colour and fills.
 */
#include "art/ShopLookArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/ArtPaint.h"
#include "art/ContainerArt.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::shop_art {

namespace {

using namespace art;

constexpr float PI = 3.14159265358979f;
// As coarse as today's backdrop: it has no fine detail.
constexpr float BACKDROP_PIXELS_PER_UNIT = 40.0f;

// Covers the whole canvas, so it has to come first in a scene. The colours' own alpha is ignored
// and both stops are opaque.
void Gradient(cairo_t* cr, float w, float h, Color top, Color bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took a reference of its own, so this one must be released here or the
    // pattern leaks.
    cairo_pattern_destroy(p);
}

void StarPath(cairo_t* cr, Vec2 c, float outer, float inner, int points) {
    // Starts a new sub-path without clearing the current path, so many stars can be collected and
    // filled at once. The loop then alternates outer and inner corners from straight up: with 4
    // points that is 8 corners, 45 degrees apart.
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const float a = PI / points * static_cast<float>(i) - PI / 2;
        const float r = (i % 2) ? inner : outer;
        const float x = c.x + r * std::cos(a), y = c.y + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, Vec2 c, float r) {
    cairo_new_sub_path(cr);
    // From the bottom tip up the left side to the notch, then down the right side with mirrored
    // control points; both halves must change together.
    cairo_move_to(cr, c.x, c.y + r * 0.9f);
    cairo_curve_to(cr, c.x - r * 1.5f, c.y - r * 0.1f, c.x - r * 0.8f, c.y - r * 1.25f, c.x,
                   c.y - r * 0.45f);
    cairo_curve_to(cr, c.x + r * 0.8f, c.y - r * 1.25f, c.x + r * 1.5f, c.y - r * 0.1f, c.x,
                   c.y + r * 0.9f);
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr, Vec2 c, float len, float angle) {
    // Only the transform is undone by the restore; cairo does not keep the path in the saved
    // state, so the turned leaf stays in the path. It spans from -len to len, twice `len` in all,
    // and the angle is in radians.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len, 0);
    cairo_curve_to(cr, -len * 0.3f, -len * 0.55f, len * 0.3f, -len * 0.55f, len, 0);
    cairo_curve_to(cr, len * 0.3f, len * 0.55f, -len * 0.3f, len * 0.55f, -len, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

/// Rolling hills, drifting leaves and little flowers on a fresh green.
void PaintMeadow(cairo_t* cr, float w, float h, float u) {
    Gradient(cr, w, h, Color::Rgba8(0xE6, 0xFA, 0xE4), Color::Rgba8(0xA9, 0xE2, 0x9E));
    const std::array<Color, 2> hills{Color::Rgba8(0xC6, 0xEE, 0xB8),
                                     Color::Rgba8(0x94, 0xD6, 0x86)};
    // The second, darker hill starts lower, at 0.84 h against 0.74 h, and is painted over the
    // first, so it reads as nearer. The lines to the two bottom corners close each shape down to
    // the canvas's edge.
    for (int i = 0; i < 2; ++i) {
        const float base = h * (0.74f + 0.1f * i);
        cairo_move_to(cr, 0, base);
        cairo_curve_to(cr, w * 0.3f, base - u * (2.4f - i), w * 0.6f, base + u * 1.2f, w,
                       base - u * (1.4f + i));
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        SetColor(cr, hills[static_cast<std::size_t>(i)]);
        cairo_fill(cr);
    }
    ArtRandom random(11);
    // All leaves go into one path with one fill, so the see-through green does not get denser
    // where leaves overlap. Half a turn of angles is enough, as a leaf looks the same upside down.
    for (int i = 0; i < 26; ++i) {
        LeafPath(cr, {random.Range(0, w), random.Range(0, h * 0.8f)},
                 u * random.Range(0.25f, 0.42f), random.Range(0, PI));
    }
    SetColor(cr, Color::Rgba8(0x6F, 0xC2, 0x6A, 0x5A));
    cairo_fill(cr);
    const std::array<Color, 3> petals{Color::Rgba8(0xFF, 0xFF, 0xFF, 0xC8),
                                      Color::Rgba8(0xFF, 0xD1, 0xE3, 0xC8),
                                      Color::Rgba8(0xFF, 0xEB, 0x8A, 0xC8)};
    for (int i = 0; i < 18; ++i) {
        const Vec2 c{random.Range(0, w), random.Range(h * 0.78f, h)};
        const float r = u * random.Range(0.14f, 0.22f);
        // Petal centres lie r from the middle and about 1.18 r from each other, less than two
        // petal radii of 0.7 r, so neighbours overlap. One fill for all five avoids darker seams,
        // and the yellow dot of 0.5 r hides the opening of 0.3 r in the middle.
        for (int p = 0; p < 5; ++p) {
            const float a = 2 * PI / 5 * static_cast<float>(p);
            CirclePath(cr, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, r * 0.7f);
        }
        SetColor(cr, petals[static_cast<std::size_t>(i % 3)]);
        cairo_fill(cr);
        CirclePath(cr, c, r * 0.5f);
        SetColor(cr, Color::Rgba8(0xFF, 0xB3, 0x2E));
        cairo_fill(cr);
    }
}

/// Light through shallow water: soft wave bands and bubbles rising.
void PaintLagoon(cairo_t* cr, float w, float h, float u) {
    Gradient(cr, w, h, Color::Rgba8(0xD6, 0xF4, 0xFF), Color::Rgba8(0x6C, 0xC3, 0xE8));
    for (int i = 0; i < 6; ++i) {
        const float y = h * (0.12f + 0.16f * static_cast<float>(i));
        cairo_move_to(cr, 0, y);
        // Each quarter bends up and then down, and leaves at the same slope at which the next one
        // starts, so the four curves join into a smooth wave.
        for (int k = 0; k < 4; ++k) {
            const float x0 = w * k / 4.0f, x1 = w * (k + 1) / 4.0f;
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3f, y - u * 0.35f, x0 + (x1 - x0) * 0.7f,
                           y + u * 0.35f, x1, y);
        }
        cairo_set_line_width(cr, u * 0.22f);
        SetColor(cr, Color::Rgba8(0xFF, 0xFF, 0xFF, 0x30));
        cairo_stroke(cr);
    }
    ArtRandom random(23);
    for (int i = 0; i < 34; ++i) {
        const Vec2 c{random.Range(0, w), random.Range(0, h)};
        const float r = u * random.Range(0.12f, 0.38f);
        CirclePath(cr, c, r);
        SetColor(cr, Color::Rgba8(0xFF, 0xFF, 0xFF, 0x26));
        // Keeps the path so that the same circle can be outlined next.
        cairo_fill_preserve(cr);
        // The outline never gets thinner than one pixel: at 40 pixels per unit the smallest bubble
        // has r = 4.8, and 0.16 of that would be only 0.77.
        cairo_set_line_width(cr, std::max(1.0f, r * 0.16f));
        SetColor(cr, Color::Rgba8(0xFF, 0xFF, 0xFF, 0x70));
        cairo_stroke(cr);
        CirclePath(cr, {c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.22f);
        SetColor(cr, Color::Rgba8(0xFF, 0xFF, 0xFF, 0xA0));
        cairo_fill(cr);
    }
}

/// A violet night with a crescent moon and twinkling stars.
void PaintNightSky(cairo_t* cr, float w, float h, float u) {
    Gradient(cr, w, h, Color::Rgba8(0x24, 0x25, 0x5A), Color::Rgba8(0x6A, 0x4A, 0x9C));
    const Vec2 moon{w * 0.78f, h * 0.1f};
    CirclePath(cr, moon, u * 1.5f);
    SetColor(cr, Color::Rgba8(0xFF, 0xF1, 0xB8, 0x30));
    cairo_fill(cr);
    CirclePath(cr, moon, u * 0.95f);
    SetColor(cr, Color::Rgba8(0xFF, 0xF1, 0xB8));
    cairo_fill(cr);
    // The crescent comes from painting an opaque sky-coloured disc over the moon. Its colour is
    // close to the gradient at the moon's height, 0.1 h, where red is about 0x24 + 0.1 * 0x46 =
    // 0x2B; if the gradient or the moon's height changes, this colour has to follow.
    CirclePath(cr, {moon.x + u * 0.42f, moon.y - u * 0.22f}, u * 0.8f);
    SetColor(cr, Color::Rgba8(0x2A, 0x2A, 0x60));
    cairo_fill(cr);
    ArtRandom random(37);
    for (int i = 0; i < 90; ++i) {
        CirclePath(cr, {random.Range(0, w), random.Range(0, h)}, u * random.Range(0.03f, 0.07f));
    }
    SetColor(cr, Color::Rgba8(0xFF, 0xFF, 0xFF, 0x90));
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        const Vec2 c{random.Range(0, w), random.Range(0, h * 0.9f)};
        // Four points with a tiny inner radius give thin cross-shaped glints, unlike the round
        // dots above.
        StarPath(cr, c, u * random.Range(0.18f, 0.32f), u * 0.06f, 4);
    }
    SetColor(cr, Color::Rgba8(0xFF, 0xF6, 0xD0, 0xD8));
    cairo_fill(cr);
}

std::shared_ptr<Texture> DrawBackdrop(int index, Vec2 size) {
    const float u = BACKDROP_PIXELS_PER_UNIT;
    // World units become pixels: 16 x 28 units make 640 x 1120. The floor of 1 keeps a zero or
    // negative size from asking for an empty texture.
    const int w = std::max(1, static_cast<int>(std::lround(size.x * u)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y * u)));
    return CairoCanvas::Deferred(w, h, [index, w, h, u](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            if (index == 1) PaintMeadow(cr, float(w), float(h), u);
            if (index == 2) PaintLagoon(cr, float(w), float(h), u);
            if (index == 3) PaintNightSky(cr, float(w), float(h), u);
        }
    });
}

/// One particle in body units (radius 1), white.
void PaintParticle(cairo_t* cr, int index) {
    switch (index) {
        case 1:
            StarPath(cr, {0, 0}, 0.95f, 0.42f, 5);
            SetColor(cr, Color::White());
            cairo_fill(cr);
            break;
        case 2:
            HeartPath(cr, {0, 0.05f}, 0.85f);
            SetColor(cr, Color::White());
            cairo_fill(cr);
            break;
        case 3:
            CirclePath(cr, {0, 0}, 0.78f);
            SetColor(cr, Color::White().WithAlpha(0.25f));
            cairo_fill_preserve(cr);
            // Widths are in body units too and grow with the context's scale: in a 32 pixel
            // particle, where one unit is 16 pixels, this rim is about 2.6 pixels.
            cairo_set_line_width(cr, 0.16);
            SetColor(cr, Color::White());
            cairo_stroke(cr);
            CirclePath(cr, {-0.3f, -0.3f}, 0.18f);
            SetColor(cr, Color::White());
            cairo_fill(cr);
            break;
        // Draws the dot for index 0 and for any index without a shape of its own.
        default:
            SetRadial(cr, {-0.25f, -0.25f}, {0, 0}, 0.95f, Color::White(),
                      Color::White().WithAlpha(0.75f));
            CirclePath(cr, {0, 0}, 0.9f);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

const Sprite& Backdrop(int index, Vec2 size) {
    // Lives until the process ends, so the returned reference stays good. Slots are keyed by index
    // alone: `size` counts on the first call for an index, and later calls get that same sprite.
    static std::array<Sprite, BACKDROP_COUNT> drawn;
    // Anything outside 1 to 3, such as -1 or 4, falls back to slot 0, so the array is never
    // indexed out of range.
    const std::size_t i = index > 0 && index < BACKDROP_COUNT ? static_cast<std::size_t>(index) : 0;
    if (!drawn[i].texture) {
        drawn[i] = i == 0 ? ContainerArt::DrawBackground({}, size)
                          : Sprite::FromTexture(DrawBackdrop(static_cast<int>(i), size),
                                                BACKDROP_PIXELS_PER_UNIT);
    }
    return drawn[i];
}

Sprite TrailParticle(int index, int pixels) {
    auto paint = [pixels, index](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            // Puts the origin in the middle and makes one unit half the side, so the shape's
            // radius of 1 reaches the texture's edge. `pixels` must be above zero, as cairo cannot
            // work with a scale of 0.
            cairo_translate(cr, pixels / 2.0, pixels / 2.0);
            cairo_scale(cr, pixels / 2.0, pixels / 2.0);
            PaintParticle(cr, index);
        }
    };
    return Sprite::FromTexture(CairoCanvas::Deferred(pixels, pixels, std::move(paint)),
                               static_cast<float>(pixels));
}

std::shared_ptr<Texture> DrawTrailSample(int index, Vec2 size) {
    const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    return CairoCanvas::Deferred(w, h, [w, h, index](CairoCanvas& canvas) {
        cairo_t* cr = canvas.Context();
        if (!cr) return;
        RoundRectPath(cr, {w / 2.0f, h / 2.0f}, {float(w), float(h)}, std::min(w, h) * 0.16f);
        SetRadial(cr, {w / 2.0f, h * 0.3f}, {w / 2.0f, h / 2.0f}, float(std::max(w, h)),
                  Color::Rgba8(0x4B, 0x3F, 0x7A), Color::Rgba8(0x2A, 0x23, 0x4D));
        cairo_fill(cr);
        const std::array<Color, 5> tints{
            Color::Rgba8(0xFF, 0x6B, 0x8B), Color::Rgba8(0xFF, 0xA9, 0x3A),
            Color::Rgba8(0xFF, 0xE0, 0x4D), Color::Rgba8(0x6D, 0xD6, 0x7E),
            Color::Rgba8(0x5B, 0xC0, 0xFF)};
        // A gentle zig-zag from the top, the particles growing as they fall.
        for (int k = 0; k < 5; ++k) {
            // t runs from 0 to 1 over the five particles. With a shorter side of 120 the radius
            // grows from 8.4 to 14.4, while the height goes from 0.14 h to 0.86 h.
            const float t = static_cast<float>(k) / 4.0f;
            const float r = std::min(w, h) * (0.07f + 0.05f * t);
            cairo_save(cr);
            cairo_translate(cr, w * (0.5f + ((k % 2) ? 0.12f : -0.12f)), h * (0.14f + 0.72f * t));
            cairo_scale(cr, r, r);
            // The white particle is painted into a group of its own and then used as a mask, where
            // only its alpha counts. The tint thus keeps soft parts, such as the bubble's
            // quarter-strength inside. The tint is set after the pop, because popping a group also
            // brings back the earlier source colour.
            cairo_push_group(cr);
            PaintParticle(cr, index);
            cairo_pattern_t* shape = cairo_pop_group(cr);
            SetColor(cr, tints[static_cast<std::size_t>(k)]);
            cairo_mask(cr, shape);
            cairo_pattern_destroy(shape);
            // Undoes the move and scale, or each particle would be placed relative to the one
            // before.
            cairo_restore(cr);
        }
    });
}

}  // namespace vyr::shop_art
