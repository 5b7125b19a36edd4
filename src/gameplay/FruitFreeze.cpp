/*
 * Freezes and thaws a fruit: the isFreeze flag, which bars merging, flips at once, while the ice
 * overlay fades in or out and the face changes. FreezeFruit and DeFrostFruit share one
 * freezeSequence and one m_FreezeFade, so each stops the fade in progress and goes on from where
 * it stood. In freeze mode a merge calls CheckDeFrostAnotherFruit to thaw the fruits around it.
 */
#include "gameplay/Fruit.h"

#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

constexpr float ICE_FADE_SECONDS = 0.4f;
constexpr float ICE_FACE_SECONDS = 3.0f;

}  // namespace

// The fade is the transparency of the ice: 0 is full ice and 1 is none, so 0.25 gives alpha 0.75.
void Fruit::SetFreezeFade(float fade) {
    m_FreezeFade = fade;
    if (freezeEffect) freezeEffect->color = freezeEffect->color.WithAlpha(1.0f - fade);
}

void Fruit::FreezeFruit() {
    if (freezeEffect) {
        freezeEffect->Owner().SetActive(true);
        if (bodyFruit) {
            // FruitBody makes the ice a sibling of the picture, so it does not follow the picture
            // by itself; scale and rotation are copied at each freeze.
            freezeEffect->Owner().transform.SetLocalScale(
                bodyFruit->Owner().transform.LocalScale());
            freezeEffect->Owner().transform.SetLocalEulerAngles(
                bodyFruit->Owner().transform.LocalEulerAngles());
        }
    }
    isFreeze = true;
    freezeSequence.Kill();
    // The tween callbacks hold a weak reference, so a fade that outlives its fruit does nothing.
    WeakRef<Fruit> self(this);
    freezeSequence = Sequence::Create({.target = this});
    freezeSequence.Append(Tween::To<float>([self] { return self ? self->m_FreezeFade : 0.0f; },
                                           [self](float fade) {
                                               if (Fruit* fruit = self.Get())
                                                   fruit->SetFreezeFade(fade);
                                           },
                                           0.0f, ICE_FADE_SECONDS, {.target = this}));
    timeChangeEContact = ICE_FACE_SECONDS;
    emotionFruit = EmotionFruit::FREEZE;
    ChangeEmotion();
    if (GamePlayGroup* field = Field()) {
        if (IScreenInGame* screen = field->ScreenInGame()) screen->UpdateStatusHelper();
    }
}

void Fruit::DeFrostFruit() {
    // Its neighbours at rest are not reported again by themselves: a thawed pair may now merge.
    if (isFreeze) Physics::ReportRestingContacts(GetScene());
    isFreeze = false;
    freezeSequence.Kill();
    WeakRef<Fruit> self(this);
    freezeSequence = Sequence::Create({.target = this});
    freezeSequence.Append(Tween::To<float>([self] { return self ? self->m_FreezeFade : 1.0f; },
                                           [self](float fade) {
                                               if (Fruit* fruit = self.Get())
                                                   fruit->SetFreezeFade(fade);
                                           },
                                           1.0f, ICE_FADE_SECONDS,
                                           {.target = this, .onComplete = [self] {
                                                // The overlay stays active until it has faded out;
                                                // switching it off earlier would cut the thaw short.
                                                Fruit* fruit = self.Get();
                                                if (fruit && fruit->freezeEffect)
                                                    fruit->freezeEffect->Owner().SetActive(false);
                                            }}));
    emotionFruit = EmotionFruit::EMO;
    ChangeEmotion();
    timeChangeEContact = ICE_FACE_SECONDS;
}

// Runs the whole freeze again for a fruit whose flag is already set, which brings ice and face
// into line with the flag.
void Fruit::CheckSetFreezeFruit() {
    if (isFreeze) FreezeFruit();
}

void Fruit::ChangeEmotionFruitFreeze() {
    timeChangeEContact = ICE_FACE_SECONDS;
    emotionFruit = EmotionFruit::FREEZE;
    ChangeEmotion();
}

void Fruit::CheckDeFrostAnotherFruit() {
    const LayerMask mask = PhysicsLayers::MaskOf(GameplayLayer(GameplayNames::LAYER_FRUIT_OBJ));
    // With radius 0.5 and sizeDefrost 3 the circle reaches 1.5 units; a fruit need only overlap
    // it, its centre may lie outside.
    const float radius = Radius() * sizeDefrost;
    for (Collider* collider : Physics::OverlapCircle(GetScene(), Position().XY(), radius, mask)) {
        if (Fruit* fruit = collider->ReportObject().GetComponent<Fruit>()) fruit->DeFrostFruit();
    }
}

}  // namespace vyr
