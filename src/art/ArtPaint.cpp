/*
 * Provides colour arithmetic, Cairo path and source helpers, and a small random generator for
 * drawings. The path helpers only add shapes to the current path, leaving the fill or stroke to
 * the caller, so several shapes can be gathered first. SetColor, SetRadial and DrawTexture replace
 * the context's current source, which then stays in force until it is set again.
 */
#include "art/ArtPaint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vyr::art {

namespace {

constexpr float PI = 3.14159265358979f;

// Undoes the sRGB transfer curve, which is a straight line near black and a power curve above it.
// Luminance needs linear light for its weighted sum to mean anything.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color Mix(Color a, Color b, float t) {
    // The amount is clamped, so values outside 0 to 1 give one of the two colours instead of
    // overshooting.
    return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Lighten(Color c, float t) {
    // The target takes the colour's own alpha, so a translucent colour gets lighter without
    // becoming more opaque.
    return Mix(c, Color::White().WithAlpha(c.a), t);
}

Color Darken(Color c, float t) {
    return Mix(c, Color::Black().WithAlpha(c.a), t);
}

float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast(Color a, Color b) {
    // The 0.05 keeps the divisor above zero for black and sets the upper limit: white on black is
    // 1.05 / 0.05 = 21. Dividing the larger by the smaller makes the argument order irrelevant.
    float la = Luminance(a) + 0.05f, lb = Luminance(b) + 0.05f;
    return la > lb ? la / lb : lb / la;
}

Color RotateHue(Color c, float degrees) {
    // Rotation about the grey axis keeps brightness roughly constant.
    float a = degrees * PI / 180.0f, cs = std::cos(a), sn = std::sin(a);
    float k = (1.0f - cs) / 3.0f, s3 = std::sqrt(1.0f / 3.0f) * sn;
    // One row of the rotation matrix serves all three channels by passing them in cyclic order. At
    // 120 degrees the weights become 0, 0 and 1, so pure red turns into pure green. Clamping
    // catches results that leave the 0 to 1 range.
    auto channel = [&](float x, float y, float z) {
        return std::clamp(x * (cs + k) + y * (k - s3) + z * (k + s3), 0.0f, 1.0f);
    };
    return {channel(c.r, c.g, c.b), channel(c.g, c.b, c.r), channel(c.b, c.r, c.g), c.a};
}

Color RainbowHue(float position) {
    static const Color HUES[] = {
        Color::Rgba8(0xFF, 0x4D, 0x6D), Color::Rgba8(0xFF, 0x9F, 0x1C),
        Color::Rgba8(0xFF, 0xE1, 0x4D), Color::Rgba8(0x5C, 0xD8, 0x6B),
        Color::Rgba8(0x3F, 0xB6, 0xFF), Color::Rgba8(0x9B, 0x6B, 0xFF),
    };
    constexpr int COUNT = 6;
    float p = std::clamp(position, 0.0f, 1.0f) * (COUNT - 1);
    // Capping the index keeps HUES[i + 1] inside the table. Position 1 gives p = 5 and i = 4, with
    // a blend of 1, which is the last colour; 0.5 gives p = 2.5, halfway between the third and
    // fourth.
    int i = std::min(static_cast<int>(p), COUNT - 2);
    return Color::Lerp(HUES[i], HUES[i + 1], p - static_cast<float>(i));
}

void SetColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void SetColor(cairo_t* cr, Color c, float alphaScale) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alphaScale);
}

void SetRadial(cairo_t* cr, Vec2 focus, Vec2 center, float radius, Color inner, Color outer) {
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(focus.x, focus.y, 0.0, center.x, center.y, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this only drops the local one.
    cairo_pattern_destroy(pattern);
}

void EllipsePath(cairo_t* cr, Vec2 center, Vec2 radii, float degrees) {
    // A zero radius would make the scale matrix singular and put the Cairo context into an error
    // state, so nothing is added to the path.
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    cairo_save(cr);
    cairo_translate(cr, center.x, center.y);
    cairo_rotate(cr, degrees * PI / 180.0f);
    cairo_scale(cr, radii.x, radii.y);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_close_path(cr);
    // The path survives the restore but the scaling does not, so a later stroke has an even width
    // instead of one stretched with the ellipse.
    cairo_restore(cr);
}

void CirclePath(cairo_t* cr, Vec2 center, float radius) {
    // Starting a new sub-path stops Cairo from drawing a line from the previous point to the
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, center.x, center.y, radius, 0, 2 * PI);
    cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, Vec2 center, Vec2 size, float radius) {
    float x = center.x - size.x / 2, y = center.y - size.y / 2;
    // The radius is capped at half the shorter side so the corners cannot overlap: 100 by 40 with
    // radius 30 uses 20 and becomes a pill. Cairo adds the straight sides itself by joining each
    // arc to the next.
    float r = std::min({radius, size.x / 2, size.y / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size.x - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + size.x - r, y + size.y - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + size.y - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 1.5f * PI);
    cairo_close_path(cr);
}

void DrawTexture(cairo_t* cr, const Texture& texture, Vec2 topLeft) {
    if (texture.IsEmpty()) return;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texture.Width(), texture.Height());
    // Cairo keeps premultiplied native-endian ARGB; the texture holds straight RGBA bytes.
    auto* out = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const auto& in = texture.Pixels();
    for (int y = 0; y < texture.Height(); ++y) {
        // Rows are found through the stride, since Cairo may pad them beyond width * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < texture.Width(); ++x) {
            const std::uint8_t* p = &in[(static_cast<std::size_t>(y) * texture.Width() + x) * 4];
            std::uint32_t a = p[3];
            // Each channel is multiplied by alpha and rounded down: 200 at alpha 128 becomes 100.
            row[x] =
                (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    // Cairo must be told that the pixels were written directly, or it may use stale contents.
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(cr, surface, topLeft.x, topLeft.y);
    cairo_paint(cr);
    cairo_surface_destroy(surface);
}

float ArtRandom::Next() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    // The top 24 bits fit a float exactly, so the largest result is just below 1 and never rounds
    // up to it. Every call advances the state, so adding a draw in the middle of a painting shifts
    // all values after it.
    return static_cast<float>(m_State >> 8) / 16777216.0f;
}

}  // namespace vyr::art
