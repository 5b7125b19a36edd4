#pragma once

#include <cstdint>

#include <cairo.h>

#include "art/FruitBodyPainter.h"
#include "config/FruitLook.h"

namespace vyr::art {

/// What is drawn on a body inside its silhouette: the pattern and the detail, in body units.
/// The caller clips to the silhouette.
class FruitSurfacePainter {
public:
    static void Pattern(cairo_t* cr, const FruitLook& look, const FaceLayout& face,
                        std::uint32_t seed);
    static void Detail(cairo_t* cr, const FruitLook& look, const FaceLayout& face,
                       std::uint32_t seed);
};

}  // namespace vyr::art
