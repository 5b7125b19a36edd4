#pragma once

#include <memory>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr {

/// A part of a texture to draw: the texture (shared), the source rectangle in texture pixels
/// (y down; an empty rectangle means the whole texture), the pivot in 0..1 of that rectangle
/// ((0, 0) is the bottom-left corner, (0.5, 0.5) the centre: the point that sits on the
/// object's position), and pixels per world unit (how large it is in the world).
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect{};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    /// The whole texture with a centred pivot.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    /// A texture is set and not empty, and the source rectangle has a size.
    bool IsValid() const;
    /// The source rectangle actually drawn: `rect`, or the whole texture when `rect` is empty,
    /// clipped to the texture.
    Rect SourceRect() const;
    /// Size in world units at scale 1 (source pixels / pixelsPerUnit); zero when invalid.
    Vec2 WorldSize() const;
    /// The picture's corners (top-left, top-right, bottom-right, bottom-left) in the object's
    /// local units (y up) around the pivot; a flip mirrors them about the pivot.
    void LocalCorners(Vec2 out[4], bool flipX = false, bool flipY = false) const;
};

}  // namespace vyr
