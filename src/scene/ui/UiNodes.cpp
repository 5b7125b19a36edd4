/*
 * Creates UI objects in the parent's scene and attaches the rect transform, image, label or button
 * a layout needs. The builders stack: NativeImage and TextNode go through Node and then add their
 * component to the new object, while ColorImage, Text, ImageButton and Scale work on a node that
 * already exists. A returned pointer lets the caller go on adjusting the piece just added.
 */
#include "scene/ui/UiNodes.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/InteractableSprite.h"

namespace vyr::ui_nodes {

SceneObject* Node(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject* node = parent.GetScene().CreateObject(std::move(name), &parent);
    auto* rect = node->AddComponent<RectTransform>();
    // Both anchors sit on the same point, so the size delta is the node's full size, and a resized
    // parent moves the node without stretching it.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return node;
}

SceneObject* Stretch(SceneObject& parent, std::string name) {
    SceneObject* node = parent.GetScene().CreateObject(std::move(name), &parent);
    node->AddComponent<RectTransform>()->StretchToParent();
    return node;
}

Image* NativeImage(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                   const Sprite& sprite) {
    SceneObject* node = Node(parent, std::move(name), anchor, position, {});
    auto* image = node->AddComponent<Image>();
    image->sprite = sprite;
    // The node was created with a zero size, so this call gives it its extent; it has to follow
    // the sprite assignment it measures.
    image->SetNativeSize();
    return image;
}

Image* ColorImage(SceneObject& node, Color color) {
    auto* image = node.AddComponent<Image>();
    image->color = color;
    return image;
}

Label* Text(SceneObject& node, std::string text, float fontSize, Color color, bool bold,
            TextAnchor alignment) {
    auto* label = node.AddComponent<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = alignment;
    // Text wider than the node runs past its edges instead of wrapping, so the node's width serves
    // for alignment, not as a limit.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    return label;
}

Label* TextNode(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                std::string text, float fontSize, Color color, bool bold) {
    SceneObject* node = Node(parent, std::move(name), anchor, position, size);
    return Text(*node, std::move(text), fontSize, color, bold);
}

Sprite SpriteOf(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

Button* ImageButton(Image& image, const Sprite* disabled) {
    auto* button = image.Owner().AddComponent<Button>();
    button->SetTargetGraphic(&image);
    // Without a disabled sprite the button's tint is the whole effect, so no InteractableSprite is
    // attached.
    if (!disabled) return button;
    auto* look = image.Owner().AddComponent<InteractableSprite>();
    look->button = button;
    look->image = &image;
    // Reads the image's current sprite, so the image needs its normal sprite before ImageButton is
    // called.
    look->enabledSprite = image.sprite;
    look->disabledSprite = *disabled;
    return button;
}

void Scale(SceneObject& node, float s) {
    node.transform.SetLocalScale({s, s, 1.0f});
}

}  // namespace vyr::ui_nodes
