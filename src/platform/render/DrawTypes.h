#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace vyr {

/// How a drawn pixel combines with what is already on the output.
enum class BlendMode {
    Alpha,     ///< straight-alpha "over": the usual see-through look
    Additive,  ///< adds the colour weighted by alpha: glows, sparks
    Opaque,    ///< replaces the output pixel, alpha included
};

/// Four corners of a drawn quad in output pixels (y down), in the order top-left, top-right,
/// bottom-right, bottom-left of the source picture. Any affine or even projective-looking
/// shape is allowed: rotations, flips (corners swapped) and squeezes.
struct Quad {
    Vec2 corners[4];

    /// An axis-aligned quad covering x..x+w, y..y+h.
    static constexpr Quad FromRect(float x, float y, float w, float h) {
        return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
    }
};

/// A vertex of a free triangle mesh: position in output pixels (y down), a colour that
/// multiplies the texture (straight alpha), and a texture coordinate normalised to the whole
/// texture (0..1, y down). Without a texture only the colour is drawn.
struct Vertex {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv;
};

}  // namespace vyr
