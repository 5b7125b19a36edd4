#pragma once

#include <cstdint>

#include <cairo.h>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::art {

/// Colour arithmetic and Cairo shorthands shared by the painters. Painters draw in "body units":
/// the origin is the body's centre, y points down and the body's radius is 1.

Color Mix(Color a, Color b, float t);
Color Lighten(Color c, float t);
Color Darken(Color c, float t);
/// Relative luminance (0 black .. 1 white) of the colour's gamma-encoded channels.
float Luminance(Color c);
/// Contrast ratio between two colours (1 .. 21).
float Contrast(Color a, Color b);
/// A colour of the same brightness with its hue turned by `degrees`.
Color RotateHue(Color c, float degrees);
/// A fully saturated colour of the rainbow; `position` 0..1 runs red to violet.
Color RainbowHue(float position);

void SetColor(cairo_t* cr, Color c);
void SetColor(cairo_t* cr, Color c, float alphaScale);
/// A radial gradient from `inner` at `focus` to `outer` at radius `radius` around `center`.
void SetRadial(cairo_t* cr, Vec2 focus, Vec2 center, float radius, Color inner, Color outer);
void EllipsePath(cairo_t* cr, Vec2 center, Vec2 radii, float degrees = 0.0f);
void CirclePath(cairo_t* cr, Vec2 center, float radius);
/// A rounded rectangle centred on `center`.
void RoundRectPath(cairo_t* cr, Vec2 center, Vec2 size, float radius);

/// Paints a straight-alpha texture with its top-left corner at `topLeft` (current units).
void DrawTexture(cairo_t* cr, const Texture& texture, Vec2 topLeft);

/// A small deterministic random source so drawings repeat exactly and never consume the game's
/// seeded random stream.
class ArtRandom {
public:
    explicit ArtRandom(std::uint32_t seed) : m_State(seed * 2654435761u + 0x9E3779B9u) {}
    /// Uniform in [0, 1).
    float Next();
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t m_State;
};

}  // namespace vyr::art
