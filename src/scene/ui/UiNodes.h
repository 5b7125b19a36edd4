#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Label.h"

namespace vyr {

class Button;
class Image;
class RectTransform;
class SceneObject;

/// Small builders for the screen layouts: every node is a child of `parent` with a rect
/// transform placed by one anchor point (canvas units, y up, from that anchor).
namespace ui_nodes {

/// Anchor points of a parent rectangle.
inline constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 TOP{0.5f, 1.0f};
inline constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 LEFT{0.0f, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 BOTTOM{0.5f, 0.0f};

SceneObject* Node(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
/// A node covering its parent exactly.
SceneObject* Stretch(SceneObject& parent, std::string name);
/// An image of `sprite` at its native size (the sprite's pixels at 100 per unit).
Image* NativeImage(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                   const Sprite& sprite);
/// A plain rectangle of one colour.
Image* ColorImage(SceneObject& node, Color color);
/// A label filling `node`.
Label* Text(SceneObject& node, std::string text, float fontSize, Color color, bool bold = true,
            TextAnchor alignment = TextAnchor::MiddleCenter);
/// A label node: `Node` plus `Text`.
Label* TextNode(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                std::string text, float fontSize, Color color, bool bold = true);
/// A sprite that shows a whole texture at 100 pixels per unit.
Sprite SpriteOf(std::shared_ptr<Texture> texture);
/// A button on `image`, which it tints. With `disabled`, the image shows that sprite instead of
/// its own while the button cannot be pressed.
Button* ImageButton(Image& image, const Sprite* disabled = nullptr);
/// Scales a node evenly in x and y.
void Scale(SceneObject& node, float s);

}  // namespace ui_nodes

}  // namespace vyr
