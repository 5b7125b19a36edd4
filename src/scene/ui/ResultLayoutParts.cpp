/*
 * Supplies the building blocks that result-style screens are assembled from, each adding objects
 * or components under the object it is given. A screen usually stretches its root, adds the
 * backdrop and then the card, because later siblings draw over earlier ones; ribbon, pictures and
 * buttons then go on the card. Nothing is kept between calls: the returned pointers are the
 * caller's way to wire up its screen.
 */
#include "scene/ui/ResultLayoutParts.h"

#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HudSprites.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/UiNodes.h"
#include "ui/EffectUI.h"

namespace vyr::result_parts {

namespace {

using namespace ui_nodes;

// Pressing a picture button darkens it only a little: the candy colours should stay bright.
constexpr Color PRESSED_TINT{0.88f, 0.88f, 0.88f, 1.0f};

}  // namespace

// Reuses a RectTransform that is already there, so a root that has one does not get a second.
void StretchRoot(SceneObject& root) {
    auto* rect = root.GetComponent<RectTransform>();
    if (!rect) rect = root.AddComponent<RectTransform>();
    rect->StretchToParent();
}

SceneObject* Backdrop(SceneObject& root) {
    SceneObject* dim = Stretch(root, "BlackPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    return dim;
}

SceneObject* Card(SceneObject& root, const Sprite& card, float yOffset) {
    return &NativeImage(root, "MainPanel", CENTER, {0.0f, yOffset}, card)->Owner();
}

void Ribbon(SceneObject& card, const Sprite& ribbon, float cardHeight) {
    // Half the height is the card's top edge, as positions count from its centre. For a card 860
    // high the ribbon's centre is at 430 - 18 = 412.
    NativeImage(card, "Title", CENTER, {0.0f, cardHeight * 0.5f - result_metrics::RIBBON_DROP},
                ribbon);
}

Image* Picture(SceneObject& parent, std::string name, Vec2 position, const Sprite& sprite) {
    return NativeImage(parent, std::move(name), CENTER, position, sprite);
}

Button* PictureButton(SceneObject& parent, std::string name, Vec2 position, const Sprite& sprite) {
    Image* image = Picture(parent, std::move(name), position, sprite);
    auto* button = image->Owner().AddComponent<Button>();
    button->pressedColor = PRESSED_TINT;
    return button;
}

Button* TextButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                   std::string caption, float fontSize) {
    // The node carries the touch area and the button, while its stretched child shows the words,
    // so `size` sets how large the target is however short the caption.
    SceneObject* node = Node(parent, std::move(name), CENTER, position, size);
    // An invisible hit area: the label itself does not catch touches.
    ColorImage(*node, Color::Clear());
    SceneObject* text = Stretch(*node, "Text");
    Text(*text, std::move(caption), fontSize, palette::TEXT_SOFT);
    auto* button = node->AddComponent<Button>();
    // The press tint goes to the label, since tinting the clear image would show nothing. Text has
    // to run first, so that there is a Label to find.
    button->SetTargetGraphic(text->GetComponent<Label>());
    return button;
}

Image* LightRays(SceneObject& parent, Vec2 position, float side, Color tint) {
    Image* rays = Picture(parent, "Rays", position, HudSprites::Get().lightRays);
    // Replaces the sprite's native size, so one picture serves bursts of different sizes.
    rays->Owner().GetComponent<RectTransform>()->sizeDelta = {side, side};
    rays->color = tint;
    rays->raycastTarget = false;
    return rays;
}

SceneObject& NewChild(SceneObject& parent, const char* name) {
    return *parent.GetScene().CreateObject(name, &parent);
}

Label* Caption(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text,
               float fontSize, Color color, bool bold) {
    return TextNode(parent, std::move(name), CENTER, position, size, std::move(text), fontSize,
                    color, bold);
}

void FadeTransitions(SceneObject& root, float time) {
    // Showing and hiding each need their own EffectUI, so the root ends up with two. The eases
    // mirror each other: halfway through `time` a quadratic ease-out has covered 75% of the way
    // and an ease-in 25%. Calling this twice on one root would add a second pair.
    for (EffectUI::ActionType action : {EffectUI::ActionType::SHOW, EffectUI::ActionType::HIDE}) {
        auto* effect = root.AddComponent<EffectUI>();
        effect->action = action;
        effect->effect = EffectUI::EffectType::GROUP_CANVAS_FADE;
        effect->ease = action == EffectUI::ActionType::SHOW ? EaseType::OutQuad : EaseType::InQuad;
        effect->time = time;
    }
}

}  // namespace vyr::result_parts
