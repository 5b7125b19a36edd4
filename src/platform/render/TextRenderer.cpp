/*
 * Turns a string into a cached sprite and draws it through the camera view. Draw asks
 * CurrentSprite for the picture, which is rasterised again only when text, pixelSize or style
 * differs from the cached copy, then maps its corners from local to world to screen.
 */
#include "platform/render/TextRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

const Sprite& TextRenderer::CurrentSprite() const {
    if (!m_HasCache || m_CachedText != text || m_CachedSize != pixelSize ||
        m_CachedStyle != style) {
        auto font = Font::Default(style, pixelSize);
        // Wrap width 0: lines break only at '\n'.
        m_Sprite.texture = text.empty()                           ? std::make_shared<Texture>()
                           : text.find('\n') == std::string::npos ? font->Render(text)
                                                                  : font->RenderWrapped(text, 0);
        m_CachedText = text;
        m_CachedSize = pixelSize;
        m_CachedStyle = style;
        m_HasCache = true;
    }
    // These fields don't affect the rasterised pixels, so they are set on each call, outside the
    // cache test; the empty rect selects the whole texture.
    m_Sprite.rect = {};
    m_Sprite.pivot = pivot;
    m_Sprite.pixelsPerUnit = pixelsPerUnit;
    return m_Sprite;
}

void TextRenderer::Draw(Renderer& renderer, const CameraView& view) const {
    if (color.a <= 0.0f) return;
    const Sprite& sprite = CurrentSprite();
    // Empty text has an empty texture and ends here.
    if (!sprite.IsValid()) return;
    Vec2 local[4];
    sprite.LocalCorners(local);
    const Affine world = Owner().transform.WorldMatrix();
    Quad quad;
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = view.WorldToScreen(world.Apply(Vec3(local[i])).XY());
    renderer.DrawTexture(*sprite.texture, sprite.SourceRect(), quad, color);
}

}  // namespace vyr
