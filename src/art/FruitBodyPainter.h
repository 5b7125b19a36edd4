#pragma once

#include <cstdint>

#include <cairo.h>

#include "config/FruitLook.h"
#include "platform/core/Vec2.h"

namespace vyr::art {

/// Where a face sits on a body silhouette and how large it is (body units).
struct FaceLayout {
    Vec2 center{0.0f, 0.05f};
    float scale = 1.0f;
};

/// The silhouette of a fruit and the light on it, in body units (see ArtPaint.h).
class FruitBodyPainter {
public:
    /// Adds the closed silhouette of `shape` to the current path; `seed` varies lumpy shapes.
    static void Path(cairo_t* cr, FruitShape shape, std::uint32_t seed);
    static FaceLayout FaceFor(FruitShape shape);
    /// The body's base fill: a soft gradient from the highlight colour to the body colour.
    static void Fill(cairo_t* cr, const FruitLook& look, std::uint32_t seed);
    /// The rainbow body: bands of every hue tinted towards the look's body colour.
    static void FillRainbow(cairo_t* cr, const FruitLook& look, std::uint32_t seed);
    /// Structure the silhouette implies (a peach's cleft, a donut's hole, a cup's rim).
    static void ShapeDetail(cairo_t* cr, const FruitLook& look);
    /// Rim shadow and glossy highlight over everything drawn on the body so far.
    static void Shade(cairo_t* cr, const FruitLook& look, std::uint32_t seed);
    /// The soft outline around the silhouette.
    static void Outline(cairo_t* cr, const FruitLook& look, std::uint32_t seed);
};

}  // namespace vyr::art
