/*
 * Applies changes that touch the whole board at once: camera framing, the drop figure and its
 * particles, the theme, the container and the state of the fruits. Fruit changes walk allFruit,
 * while cameras, figure and particles are looked up on each call and skipped when gone. The
 * container parts stored here feed the pile height, the top scan and the shake.
 */
#include "config/GameConfig.h"
#include "framework/Game.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

constexpr float DROP_ANIMATION_SECONDS = 0.5f;
// How long the faces stay sad once the game is lost, seconds.
constexpr float LOSS_FACE_SECONDS = 1000.0f;

}  // namespace

void GamePlayGroup::ChangeCameraSizeByAspecratio() {
    ChangeCameraSizeByAspecratio(Game()->isHaveVariousShape);
}

void GamePlayGroup::ChangeCameraSizeByAspecratio(bool isHaveVariousBottomShape) {
    // The size is 11, or 12 with shapes, plus one unit per 75 pixels of bottom inset: 12 with a
    // 150 pixel inset gives 14. Both cameras get it, so they frame the same height.
    const float size = RestCameraSize(isHaveVariousBottomShape);
    if (Camera* camera = mainCamera.Get()) camera->SetOrthographicSize(size);
    if (Camera* camera = cameraSelectFruitHelper.Get()) camera->SetOrthographicSize(size);
}

void GamePlayGroup::ChangeAnimationDropLine() {
    SkeletonAnimation* dropper = spawnDropperObj.Get();
    if (!dropper) return;
    dropper->SetAnimation(0, "Drop", false);
    dropper->UpdateAndApply(0.0f);
    // Back to idle half a second after the latest drop.
    Tween(m_IdleAnimationTween).Kill();
    // Drops at 0 s and 0.3 s return to idle at 0.8 s, since the first timer is gone by then. The
    // callback holds a weak reference because the figure may be destroyed while it waits.
    WeakRef<SkeletonAnimation> ref(dropper);
    m_IdleAnimationTween = Tween::DelayedCall(DROP_ANIMATION_SECONDS,
                                              [ref] {
                                                  if (SkeletonAnimation* figure = ref.Get()) {
                                                      figure->SetAnimation(0, "Idle", true);
                                                  }
                                              },
                                              {.target = dropper})
                               .Serial();
}

void GamePlayGroup::ChangeColorParticleDropLine(Color color) {
    ParticleSystem* particles = lineDropPar.Get();
    if (!particles) return;
    // The start colour reaches only particles emitted from now on, so those already in flight are
    // recoloured too.
    particles->SetStartColor(color);
    particles->RecolorLiveParticles(color);
}

void GamePlayGroup::ChangeThemeAllFruit() {
    for (Fruit* fruit : allFruit) fruit->SetupSpriteFruit();
    Fruit* held = currentFruit.Get();
    if (!held) return;
    held->SetupSpriteFruit();
    // The drop guide takes the held fruit's colour in the new theme.
    const GameConfig* config = Config();
    const ThemeData* entry =
        config && config->themeConfig ? ThemeEntry(*config->themeConfig, held->typeFruit) : nullptr;
    if (entry) ChangeColorParticleDropLine(entry->lineColor);
}

// A missing part is stored as null: without the floor or the danger line the pile height reads 0,
// and without a side wall the top scan finds nothing.
void GamePlayGroup::SetNewShape(const ContainerParts& shape) {
    bottomBox = shape.bottomBox;
    leftBox = shape.leftBox;
    rightBox = shape.rightBox;
    topDeadBox = shape.topDeadBox;
    DashLine = shape.dashLine;
    if (shape.dashLine) shape.dashLine->SetActive(false);
}

void GamePlayGroup::ChangeAllFaceFruit() {
    for (Fruit* fruit : allFruit) {
        fruit->ChangeEmotionToContact(true);
        // Written after the call, so this time stands whatever the call stored.
        fruit->timeChangeEContact = LOSS_FACE_SECONDS;
    }
}

void GamePlayGroup::DisableAllFruitPhysics() {
    for (Fruit* fruit : allFruit) fruit->DisablePhysic();
}

void GamePlayGroup::UpdateAllFruitEmoOnLoseGame() {
    for (Fruit* fruit : allFruit) {
        fruit->emotionFruit = EmotionFruit::CONTACT;
        fruit->ChangeEmotion();
        fruit->canChangeEmote = false;
    }
}

}  // namespace vyr
