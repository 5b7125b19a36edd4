/*
 * Builds, fills and fades one combo label. `BuildPlain` creates two child objects and stores their
 * renderers in the component, `UpdateText` fills whichever renderers exist, and `DoDisapper` ends
 * by destroying the root object together with its children.
 */
#include "gameplay/ComboTextEffect.h"

#include <string>

#include "gameplay/GameplayTemplates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

// Combo labels are drawn above fruits and merge effects.
constexpr int LABEL_SORTING_BASE = 150;

}  // namespace

void ComboTextEffect::BuildPlain(SceneObject& root) {
    Scene& scene = root.GetScene();
    auto* effect = root.AddComponent<ComboTextEffect>();
    SceneObject* picture = scene.CreateObject("Picture", &root);
    effect->TMPComboSpriteRenderer = picture->AddComponent<SpriteRenderer>();
    SceneObject* text = scene.CreateObject("Text", &root);
    effect->tmpCombo = text->AddComponent<TextRenderer>();
}

void ComboTextEffect::UpdateText(const ComboConfigData& dataCombo) {
    if (tmpCombo) {
        // The picture carries the multiplier; the text is only its placeholder.
        tmpCombo->text = 'x';
        tmpCombo->text += std::to_string(dataCombo.multiply);
        tmpCombo->text.clear();
    }
    if (TMPComboSpriteRenderer) {
        TMPComboSpriteRenderer->sprite = GameplayTemplates::Current().SpriteOf(dataCombo.imageX);
        // A multiplier of 3 gives order 153, so a higher combo is drawn over a lower one that is
        // still fading.
        TMPComboSpriteRenderer->sortingOrder = dataCombo.multiply + LABEL_SORTING_BASE;
    }
}

void ComboTextEffect::DoDisapper() {
    SpriteRenderer* renderer = TMPComboSpriteRenderer;
    // With no picture there is no fade whose end could remove the label, so the object is
    // destroyed at once.
    if (!renderer) {
        GetScene().Destroy(&Owner());
        return;
    }
    WeakRef<ComboTextEffect> self(this);
    // The tween's callbacks can run after the label or its renderer has been destroyed, so each
    // one checks its weak reference instead of using a raw pointer.
    WeakRef<SpriteRenderer> ref(renderer);
    Tween::Alpha([ref] { return ref ? ref->color : Color::Clear(); },
                 [ref](Color color) {
                     if (SpriteRenderer* r = ref.Get()) r->color = color;
                 },
                 0.0f, FADE_SECONDS, {.target = renderer, .onComplete = [self] {
                                          if (ComboTextEffect* label = self.Get()) {
                                              label->GetScene().Destroy(&label->Owner());
                                          }
                                      }});
}

}  // namespace vyr
