#pragma once

#include <cstdint>

#include <cairo.h>

#include "config/FruitLook.h"

namespace vyr::art {

/// What sits on or around a body (leaves, ears, rings, rays), in body units. Parts that the
/// body hides are drawn before it (`Back`), the rest after it (`Front`).
class FruitTopperPainter {
public:
    static void Back(cairo_t* cr, const FruitLook& look, std::uint32_t seed);
    static void Front(cairo_t* cr, const FruitLook& look, std::uint32_t seed);
    /// Colour of the inside of ears.
    static Color InnerEar(const FruitLook& look);
};

}  // namespace vyr::art
