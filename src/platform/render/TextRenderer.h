#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Drawable.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// Text shown in the world at its object's transform (a score pop-up, a combo label): one
/// line, or several split at '\n', in the default DejaVu family. The text is rasterised at
/// `pixelSize` in white and kept until the text, size or style changes; `color` tints it at
/// draw time, so fading or recolouring costs nothing. `pixelsPerUnit` sets its world size;
/// `pivot` places it like a sprite's pivot ((0.5, 0.5): centred on the position).
class TextRenderer : public Drawable {
public:
    std::string text;
    int pixelSize = 48;
    FontStyle style = FontStyle::Regular;
    Color color = Color::White();
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};

    /// The sprite of the current text (rasterised now if needed); invalid for empty text.
    const Sprite& CurrentSprite() const;
    /// Size of the drawn text in world units at scale 1.
    Vec2 WorldSize() const { return CurrentSprite().WorldSize(); }

    void Draw(Renderer& renderer, const CameraView& view) const override;

private:
    mutable Sprite m_Sprite;
    mutable std::string m_CachedText;
    mutable int m_CachedSize = 0;
    mutable FontStyle m_CachedStyle = FontStyle::Regular;
    mutable bool m_HasCache = false;
};

}  // namespace vyr
