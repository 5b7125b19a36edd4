#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

class Button;
class Image;
class Label;
class SceneObject;

/// The pieces every result screen is laid out from: a dim backdrop over the whole canvas, a
/// cream card in the middle with a title ribbon across its top edge, picture buttons and quiet
/// text buttons. Positions are canvas units from the parent's centre, y up.
namespace result_parts {

/// `root` stretched over its parent (the canvas).
void StretchRoot(SceneObject& root);
/// The dim backdrop; it catches every touch that misses the card.
SceneObject* Backdrop(SceneObject& root);
/// The card picture at the centre of `root`, `yOffset` above it; the card's object.
SceneObject* Card(SceneObject& root, const Sprite& card, float yOffset = 0.0f);
/// The title ribbon across the top edge of a card `cardHeight` high.
void Ribbon(SceneObject& card, const Sprite& ribbon, float cardHeight);
/// A picture (native size) at `position`.
Image* Picture(SceneObject& parent, std::string name, Vec2 position, const Sprite& sprite);
/// A button showing `sprite` at its native size.
Button* PictureButton(SceneObject& parent, std::string name, Vec2 position, const Sprite& sprite);
/// A button that is only its underlined-looking caption (for "No thanks").
Button* TextButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                   std::string caption, float fontSize);
/// A burst of light rays `side` across centred on `position`, tinted; it catches no touch.
Image* LightRays(SceneObject& parent, Vec2 position, float side, Color tint);
/// The warm tint most screens give their rays.
inline constexpr Color RAYS_TINT = Color::Rgba8(0xFF, 0xC8, 0x3D, 0xA0);
/// A new object `name` under `parent`.
SceneObject& NewChild(SceneObject& parent, const char* name);
/// A screen's root object, `name`, under the canvas, built into the screen by `build`.
template <class Screen>
Screen* BuildUnder(SceneObject& canvas, const char* name, Screen* (*build)(SceneObject&)) {
    return build(NewChild(canvas, name));
}
/// A centred label.
Label* Caption(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text,
               float fontSize, Color color, bool bold = true);
/// Fade-in and fade-out transitions for a plain screen (`time` seconds each).
void FadeTransitions(SceneObject& root, float time);

}  // namespace result_parts

}  // namespace vyr
