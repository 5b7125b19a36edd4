/*
 * Turns plain cairo paths into the album's look. The path functions only add outlines to the
 * context, the brushes colour the current path and leave it empty, and the ready-made figures
 * combine the two. None of them saves the context, so source, line width, joins and caps remain
 * changed afterwards. A caller should therefore start with an empty path, since leftovers would be
 * painted along with the next shape.
 */
#include "art/AlbumPaint.h"

#include <algorithm>
#include <cmath>

#include "art/ArtPaint.h"

namespace vyr::album_art {

namespace {

constexpr float PI = 3.14159265358979f;
const Color CLOUD_EDGE = Color::Rgba8(0xC9, 0xD8, 0xEE);
const Color SUN_BODY = Color::Rgba8(0xFF, 0xC8, 0x3D);
const Color INK = Color::Rgba8(0x4A, 0x2A, 0x1A);
const Color CHEEK = Color::Rgba8(0xFF, 0x8F, 0xB0);

}  // namespace

void Candy(cairo_t* cr, Color base, float outline) {
    double x1, y1, x2, y2;
    // The shading is fitted to the path's own extents, without the outline's width, so shapes of
    // different heights all run from light to base colour. Several shapes gathered in one path
    // share a single gradient.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y1, 0, y2);
    const Color top = art::Lighten(base, 0.35f);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, base.r, base.g, base.b, base.a);
    cairo_set_source(cr, gradient);
    // The fill keeps the path for the outline. The other branch has to clear it by hand, or the
    // shape would be painted again with the next one.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    if (outline > 0.0f) {
        art::SetColor(cr, art::Darken(base, 0.35f));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void Flat(cairo_t* cr, Color color) {
    art::SetColor(cr, color);
    cairo_fill(cr);
}

void Line(cairo_t* cr, Color color, float width) {
    art::SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Gloss(cairo_t* cr, Vec2 center, Vec2 radii, float alpha) {
    art::EllipsePath(cr, center, radii);
    Flat(cr, Color::White().WithAlpha(alpha));
}

void BoxPath(cairo_t* cr, float x, float y, float w, float h) {
    cairo_rectangle(cr, x, y, w, h);
}

void RoundBoxPath(cairo_t* cr, float x, float y, float w, float h, float radius) {
    // The helper takes a centre, so the corner is moved by half the size: a box at 575, 1000 of 90
    // by 110 gets the centre 620, 1055.
    art::RoundRectPath(cr, {x + w / 2, y + h / 2}, {w, h}, radius);
}

void StarPath(cairo_t* cr, Vec2 center, float r, float inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? r : inner;
        // Tips and notches alternate, so there are twice as many corners as points, each pi /
        // points further on. Five points give steps of 36 degrees, starting at -90, which is
        // straight up with y down; the first notch lies at -54.
        const float a = -PI / 2 + PI * static_cast<float>(i) / static_cast<float>(points);
        const float x = center.x + radius * std::cos(a);
        const float y = center.y + radius * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, Vec2 c, float size) {
    // The path climbs from the bottom tip round the left lobe to the notch and returns by the
    // mirrored right lobe. For size 100 the tip lies 45 below the centre and the notch 22.5 above
    // it.
    const float s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y + s * 0.9f);
    cairo_curve_to(cr, c.x - s * 1.3f, c.y + s * 0.1f, c.x - s * 0.9f, c.y - s * 1.0f, c.x,
                   c.y - s * 0.45f);
    cairo_curve_to(cr, c.x + s * 0.9f, c.y - s * 1.0f, c.x + s * 1.3f, c.y + s * 0.1f, c.x,
                   c.y + s * 0.9f);
    cairo_close_path(cr);
}

void Cloud(cairo_t* cr, Vec2 base, float width) {
    // The shape is laid out in tenths of the width, so it scales as a whole. The flat base is 10
    // units long, but the sides bulge further: a cloud 320 wide reaches about 183 pixels to the
    // left of its base point, not 160. Boxes around clouds need that room.
    const float u = width / 10;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, base.x - 5 * u, base.y);
    cairo_curve_to(cr, base.x - 6.2f * u, base.y, base.x - 6 * u, base.y - 2.6f * u,
                   base.x - 3.8f * u, base.y - 2.4f * u);
    cairo_curve_to(cr, base.x - 3.6f * u, base.y - 5 * u, base.x - 0.2f * u, base.y - 5.4f * u,
                   base.x + 0.6f * u, base.y - 3.4f * u);
    cairo_curve_to(cr, base.x + 1.8f * u, base.y - 4.8f * u, base.x + 4.6f * u, base.y - 4 * u,
                   base.x + 4.2f * u, base.y - 2 * u);
    cairo_curve_to(cr, base.x + 6.2f * u, base.y - 2 * u, base.x + 6.2f * u, base.y, base.x + 5 * u,
                   base.y);
    // Closing the path draws the flat base.
    cairo_close_path(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, base.y - 5 * u, 0, base.y);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.9, 0.94, 1);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    art::SetColor(cr, CLOUD_EDGE);
    // The edge grows with the cloud, 11.2 pixels at width 320, and never gets thinner than 2.
    cairo_set_line_width(cr, std::max(2.0f, u * 0.35f));
    cairo_stroke(cr);
}

void Sun(cairo_t* cr, Vec2 center, float radius) {
    for (int i = 0; i < 12; ++i) {
        const float a = PI * 2 * static_cast<float>(i) / 12;
        cairo_move_to(cr, center.x + std::cos(a) * radius * 1.2f,
                      center.y + std::sin(a) * radius * 1.2f);
        cairo_line_to(cr, center.x + std::cos(a) * radius * 1.55f,
                      center.y + std::sin(a) * radius * 1.55f);
    }
    // The twelve rays lie 30 degrees apart and are stroked in one go. They end at 1.55 radii, and
    // the round caps add 0.08, so the sun reaches 1.63 radii from its centre.
    Line(cr, SUN_BODY.WithAlpha(0.75f), radius * 0.16f);
    art::CirclePath(cr, center, radius);
    Candy(cr, SUN_BODY, radius * 0.06f);
    Gloss(cr, {center.x - radius * 0.35f, center.y - radius * 0.4f},
          {radius * 0.35f, radius * 0.2f});
    Face(cr, {center.x, center.y + radius * 0.1f}, radius * 0.9f);
}

// Eyes, cheeks and mouth are placed in fractions of the size. The cheeks reach furthest, 0.34 +
// 0.09 = 0.43 to each side, so a face of size 120 covers about 103 pixels.
void Face(cairo_t* cr, Vec2 c, float size) {
    const float e = size * 0.09f;
    art::CirclePath(cr, {c.x - size * 0.2f, c.y - size * 0.05f}, e);
    art::CirclePath(cr, {c.x + size * 0.2f, c.y - size * 0.05f}, e);
    Flat(cr, INK);
    art::EllipsePath(cr, {c.x - size * 0.34f, c.y + size * 0.1f}, {size * 0.09f, size * 0.05f});
    art::EllipsePath(cr, {c.x + size * 0.34f, c.y + size * 0.1f}, {size * 0.09f, size * 0.05f});
    Flat(cr, CHEEK.WithAlpha(0.7f));
    // With y down, the angles from 27 to 153 degrees run through the bottom of the circle, which
    // curves the mouth into a smile.
    cairo_arc(cr, c.x, c.y + size * 0.04f, size * 0.1f, 0.15 * PI, 0.85 * PI);
    Line(cr, INK, std::max(2.0f, size * 0.035f));
}

void Flower(cairo_t* cr, Vec2 ground, float size, Color petals) {
    // The head's centre is 1.1 sizes above the ground and the petals reach another 0.5, so a
    // flower of size 52 stands about 83 pixels tall.
    const Vec2 head{ground.x, ground.y - size * 1.1f};
    cairo_move_to(cr, ground.x, ground.y);
    cairo_curve_to(cr, ground.x - size * 0.1f, ground.y - size * 0.5f, head.x + size * 0.1f,
                   head.y + size * 0.4f, head.x, head.y);
    Line(cr, Color::Rgba8(0x3C, 0x9A, 0x4A), size * 0.12f);
    art::EllipsePath(cr, {ground.x + size * 0.22f, ground.y - size * 0.45f},
                     {size * 0.22f, size * 0.1f}, -30);
    Candy(cr, Color::Rgba8(0x4C, 0xB8, 0x5A), 0);
    for (int i = 0; i < 5; ++i) {
        const float a = -PI / 2 + PI * 2 * static_cast<float>(i) / 5;
        art::CirclePath(cr,
                        {head.x + std::cos(a) * size * 0.28f, head.y + std::sin(a) * size * 0.28f},
                        size * 0.22f);
    }
    Candy(cr, petals, std::max(1.5f, size * 0.04f));
    // The petals stop 0.06 sizes short of the middle and leave a small gap there. This disc of
    // 0.16 covers it together with the end of the stem, so it has to come last.
    art::CirclePath(cr, head, size * 0.16f);
    Candy(cr, Color::Rgba8(0xFF, 0xC8, 0x3D), 0);
}

void Twinkle(cairo_t* cr, Vec2 c, float r, Color color) {
    cairo_move_to(cr, c.x, c.y - r);
    // Both control points of a side coincide close to the centre, which pulls the sides inwards
    // and leaves four thin tips exactly r away.
    cairo_curve_to(cr, c.x + r * 0.12f, c.y - r * 0.12f, c.x + r * 0.12f, c.y - r * 0.12f, c.x + r,
                   c.y);
    cairo_curve_to(cr, c.x + r * 0.12f, c.y + r * 0.12f, c.x + r * 0.12f, c.y + r * 0.12f, c.x,
                   c.y + r);
    cairo_curve_to(cr, c.x - r * 0.12f, c.y + r * 0.12f, c.x - r * 0.12f, c.y + r * 0.12f, c.x - r,
                   c.y);
    cairo_curve_to(cr, c.x - r * 0.12f, c.y - r * 0.12f, c.x - r * 0.12f, c.y - r * 0.12f, c.x,
                   c.y - r);
    cairo_close_path(cr);
    Flat(cr, color);
}

}  // namespace vyr::album_art
