#pragma once

#include <memory>

#include "config/FruitLook.h"
#include "config/Picture.h"
#include "config/TypeFruit.h"
#include "platform/render/Texture.h"

namespace vyr {

/// Draws the pictures of one fruit from its look: the body fills a circle of `bodyRadius`
/// pixels centred in a square texture whose half-size is `MARGIN` body radii, so leaves, ears
/// and rings may stick out a little. Pure: the same arguments give the same pixels.
class FruitPainter {
public:
    /// Half the texture's side in body radii.
    static constexpr float MARGIN = 1.36f;

    /// The side of the square texture for a body radius in pixels.
    static int TextureSize(int bodyRadiusPx);
    /// The body radius in pixels of a texture of that side.
    static float BodyRadiusPx(int textureSize);

    /// The picture of `kind` (`Face`, `FaceSad`, `FaceEmo`, `Freeze`, `Icon`: the normal face;
    /// `Ice`: the translucent overlay of a frozen fruit) in a texture of `textureSize` pixels.
    /// `RAINBOW` gets a body of every hue. Other kinds give an empty texture.
    static std::shared_ptr<Texture> Paint(const FruitLook& look, TypeFruit type, PictureKind kind,
                                          int textureSize);

    /// The look a frozen fruit is drawn with: every colour cooled towards ice blue.
    static FruitLook Frosted(const FruitLook& look);
};

}  // namespace vyr
