#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    const Vec2 size = sprite.WorldSize();
    const float x0 = -sprite.pivot.x * size.x;
    const float x1 = (1.0f - sprite.pivot.x) * size.x;
    const float y0 = -sprite.pivot.y * size.y;
    const float y1 = (1.0f - sprite.pivot.y) * size.y;
    // A flip mirrors the picture about the pivot, which is the object's origin.
    const float left = flipX ? -x0 : x0;
    const float right = flipX ? -x1 : x1;
    const float top = flipY ? -y1 : y1;
    const float bottom = flipY ? -y0 : y0;
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const Affine world = Owner().transform.WorldMatrix();
    for (int i = 0; i < 4; ++i) {
        out[i] = world.Apply(Vec3(local[i])).XY();
    }
}

Rect SpriteRenderer::WorldBounds() const {
    Vec2 corners[4];
    WorldCorners(corners);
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
    if (!sprite.IsValid() || color.a <= 0.0f) return;
    Vec2 corners[4];
    WorldCorners(corners);
    Quad quad;
    for (int i = 0; i < 4; ++i) quad.corners[i] = view.WorldToScreen(corners[i]);
    renderer.DrawTexture(*sprite.texture, sprite.SourceRect(), quad, color, blend);
}

}  // namespace vyr
