/*
 * Runs two tweens of equal length on each enable, one for the object's scale and one for the
 * image's alpha, whose end switches the object off.
 */
#include "ui/BurstEffect.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace vyr {

void BurstEffect::OnEnable() {
    SceneObject& object = Owner();
    object.transform.SetLocalScale({fromScale, fromScale, 1.0f});
    m_Grow = Tween::Scale(object.transform, toScale, time, {.ease = EaseType::OutQuad});
    if (!image) return;
    // The previous run faded this to 0.
    image->color.a = 1.0f;
    // Weak references let the tween callbacks outlive the image or object harmlessly.
    WeakRef<Image> target(image);
    WeakRef<SceneObject> self(&object);
    m_Fade = Tween::To<float>([target] { return target ? target->color.a : 0.0f; },
                              [target](float a) {
                                  if (Image* i = target.Get()) i->color.a = a;
                              },
                              0.0f, time,
                              {.ease = EaseType::InQuad, .target = image, .onComplete = [self] {
                                   if (SceneObject* o = self.Get()) o->SetActive(false);
                               }});
}

void BurstEffect::OnDisable() {
    // Stops both tweens when the object is switched off midway.
    m_Grow.Kill();
    m_Fade.Kill();
}

}  // namespace vyr
