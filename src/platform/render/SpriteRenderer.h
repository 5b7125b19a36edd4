#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// Draws a sprite at its object's transform: the sprite's pivot sits on the object's position,
/// its size in world units is source pixels / pixelsPerUnit times the world scale, and the
/// z turn rotates it (x and y turns show as squeezes). `color` multiplies the sprite (its alpha
/// fades it); `flipX` / `flipY` mirror it about the pivot without touching the transform. A
/// renderer without a valid sprite draws nothing.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

    /// The four world-space corners of the drawn sprite (top-left, top-right, bottom-right,
    /// bottom-left of the picture), flips applied.
    void WorldCorners(Vec2 out[4]) const;
    /// The axis-aligned world rectangle (y up: x, y is the lower-left corner) around the
    /// drawn sprite; empty at the object's position when the sprite is invalid.
    Rect WorldBounds() const;

    void Draw(Renderer& renderer, const CameraView& view) const override;
};

}  // namespace vyr
