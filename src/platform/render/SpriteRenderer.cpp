/*
 * Places a sprite's local corners in the world through the owner's transform, then either bounds
 * them or projects them through the camera view for Renderer::DrawTexture. The corner order is
 * kept throughout, so each corner keeps its part of the picture.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    Vec2 local[4];
    sprite.LocalCorners(local, flipX, flipY);
    const Affine world = Owner().transform.WorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = world.Apply(Vec3(local[i])).XY();
}

Rect SpriteRenderer::WorldBounds() const {
    Vec2 corners[4];
    WorldCorners(corners);
    // Turns and flips can put any corner at an extreme, so all four are compared.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view) const {
    // Must come before sprite.texture is dereferenced below, since it may be null.
    if (!sprite.IsValid() || color.a <= 0.0f) return;
    Vec2 corners[4];
    WorldCorners(corners);
    Quad quad;
    for (int i = 0; i < 4; ++i) quad.corners[i] = view.WorldToScreen(corners[i]);
    renderer.DrawTexture(*sprite.texture, sprite.SourceRect(), quad, color, blend);
}

}  // namespace vyr
