#pragma once

#include <cairo.h>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace vyr::album_art {

// The brushes of the album's chapter pictures, in the candy look of the fruits: shapes filled
// light at the top to their colour at the bottom, outlined in a darker shade, with a soft
// gloss. All take picture pixels (y down) and consume the current path.

/// Fills the current path with the candy gradient of `base` and outlines it (0: no outline).
void Candy(cairo_t* cr, Color base, float outline = 5.0f);
/// Fills the current path with one colour.
void Flat(cairo_t* cr, Color color);
/// Strokes the current path with round ends.
void Line(cairo_t* cr, Color color, float width);
/// A white gloss ellipse laid on a shape.
void Gloss(cairo_t* cr, Vec2 center, Vec2 radii, float alpha = 0.45f);
/// An axis-aligned rectangle path (top-left corner and size).
void BoxPath(cairo_t* cr, float x, float y, float w, float h);
/// A rounded rectangle path (top-left corner and size).
void RoundBoxPath(cairo_t* cr, float x, float y, float w, float h, float radius);
/// A star path of `points` tips, outer radius `r`, inner `inner`, first tip up.
void StarPath(cairo_t* cr, Vec2 center, float r, float inner, int points = 5);
/// A heart path `size` across.
void HeartPath(cairo_t* cr, Vec2 center, float size);

/// A puffy white cloud `width` across, its flat base at `base`.
void Cloud(cairo_t* cr, Vec2 base, float width);
/// A round sun with soft rays.
void Sun(cairo_t* cr, Vec2 center, float radius);
/// Two dot eyes, rosy cheeks and a smile, `size` across (the faces of the fruits).
void Face(cairo_t* cr, Vec2 center, float size);
/// A five-petal flower on a short stem standing on `ground`.
void Flower(cairo_t* cr, Vec2 ground, float size, Color petals);
/// A twinkle: a four-point sparkle.
void Twinkle(cairo_t* cr, Vec2 center, float r, Color color);

}  // namespace vyr::album_art
