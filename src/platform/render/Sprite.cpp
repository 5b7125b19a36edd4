/*
 * Works out which texture pixels a sprite shows and where its corners lie around the pivot.
 * SourceRect is the base: IsValid tests its result, WorldSize divides it by pixelsPerUnit, and
 * LocalCorners scales the pivot by that size, so an invalid sprite collapses to four corners at
 * the origin.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

namespace vyr {

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Sprite sprite;
    sprite.texture = std::move(texture);
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Rect Sprite::SourceRect() const {
    if (!texture || texture->IsEmpty()) return {};
    const Rect whole = texture->Bounds();
    if (rect.w <= 0.0f || rect.h <= 0.0f) return whole;
    const float x0 = std::clamp(rect.x, 0.0f, whole.w);
    const float y0 = std::clamp(rect.y, 0.0f, whole.h);
    // A rectangle wholly outside the texture clamps to zero width or height, which IsValid then
    // rejects.
    const float x1 = std::clamp(rect.XMax(), 0.0f, whole.w);
    const float y1 = std::clamp(rect.YMax(), 0.0f, whole.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Sprite::IsValid() const {
    const Rect source = SourceRect();
    return source.w > 0.0f && source.h > 0.0f && pixelsPerUnit > 0.0f;
}

Vec2 Sprite::WorldSize() const {
    if (!IsValid()) return {};
    const Rect source = SourceRect();
    return {source.w / pixelsPerUnit, source.h / pixelsPerUnit};
}

void Sprite::LocalCorners(Vec2 out[4], bool flipX, bool flipY) const {
    const Vec2 size = WorldSize();
    const float x0 = -pivot.x * size.x;
    const float x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y;
    const float y1 = (1.0f - pivot.y) * size.y;
    // The pivot is the object's origin, so mirroring is a sign change.
    const float left = flipX ? -x0 : x0;
    const float right = flipX ? -x1 : x1;
    // y1 is the upper edge, so a flip swaps the roles: pivot.y 0 with height 2 gives top -2 and
    // bottom 0.
    const float top = flipY ? -y1 : y1;
    const float bottom = flipY ? -y0 : y0;
    out[0] = {left, top};
    out[1] = {right, top};
    out[2] = {right, bottom};
    out[3] = {left, bottom};
}

}  // namespace vyr
