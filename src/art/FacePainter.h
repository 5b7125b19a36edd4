#pragma once

#include <cairo.h>

#include "art/FruitBodyPainter.h"
#include "config/FruitLook.h"

namespace vyr::art {

/// The four moods a fruit's face shows.
enum class FaceMood {
    Happy,    ///< the normal face
    Sad,      ///< the contact face: worried brows, a frown and a tear
    Excited,  ///< the emotional face: closed smiling eyes and an open grin
    Frozen,   ///< squeezed eyes and chattering teeth
};

/// Eyes, nose, mouth and cheeks in body units, placed by the body's face layout.
class FacePainter {
public:
    static void Draw(cairo_t* cr, const FruitLook& look, const FaceLayout& layout, FaceMood mood);
    /// The colour eyes and mouth are drawn in: the look's face colour, or a light one when that
    /// would not stand out from what lies under the eyes.
    static Color Ink(const FruitLook& look);
    /// The ink that stands out on `under`.
    static Color InkOver(const FruitLook& look, Color under);
};

}  // namespace vyr::art
