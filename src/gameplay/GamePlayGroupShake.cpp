#include <algorithm>
#include <array>

#include "framework/Game.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

constexpr float CAMERA_SIZE = 11.0f;
constexpr float CAMERA_SIZE_WITH_SHAPES = 12.0f;
// Safe-area pixels per world unit of extra camera height.
constexpr float SAFE_AREA_PIXELS_PER_UNIT = 75.0f;
// The shake shows the whole container and the fruits it throws up.
constexpr float SHAKE_CAMERA_SIZE = 14.0f;
constexpr float ZOOM_SECONDS = 0.5f;

struct Tilt {
    float degrees;
    float seconds;
};
constexpr std::array<Tilt, 6> TILTS{
    {{15.0f, 0.5f}, {-30.0f, 0.4f}, {30.0f, 0.4f}, {-30.0f, 0.4f}, {30.0f, 0.4f}, {0.0f, 0.5f}}};

float TiltSeconds() {
    float total = 0.0f;
    for (const Tilt& tilt : TILTS) total += tilt.seconds;
    return total;
}

}  // namespace

float GamePlayGroup::RestCameraSize(bool isHaveVariousBottomShape) const {
    const float base = isHaveVariousBottomShape ? CAMERA_SIZE_WITH_SHAPES : CAMERA_SIZE;
    return base + Screen::SafeInsets().bottom / SAFE_AREA_PIXELS_PER_UNIT;
}

SceneObject* GamePlayGroup::ShakeContainer() const {
    if (Component* box = boxCollider.Get()) return &box->Owner();
    // The floor is a part of the installed container: its object is the one to tilt.
    const BoxCollider* floor = bottomBox.Get();
    return floor ? floor->Owner().Parent() : nullptr;
}

void GamePlayGroup::OnShakeHelperUse() {
    StopShake();
    shakeBoxRoutine = StartRoutine(ShakeBox());
}

void GamePlayGroup::StopShake() {
    if (shakeBoxRoutine == 0) return;
    StopRoutine(shakeBoxRoutine);
    shakeBoxRoutine = 0;
    Tween(m_ShakeSequence).Kill();
}

Routine GamePlayGroup::ShakeBox() {
    WeakRef<SceneObject> box(ShakeContainer());
    inHelperAnim = true;
    isPause = true;
    if (IScreenInGame* screen = ScreenInGame()) screen->DisableAllHelper();
    co_await MoveCameraSize(SHAKE_CAMERA_SIZE, ZOOM_SECONDS);

    WeakRef<GamePlayGroup> self(this);
    Sequence tilts = Sequence::Create({.target = this});
    float at = 0.0f;
    for (const Tilt& tilt : TILTS) {
        if (SceneObject* container = box.Get()) {
            tilts.Insert(at, Tween::Rotate(container->transform, {0.0f, 0.0f, tilt.degrees},
                                           tilt.seconds, {}, RotateMode::Shortest));
        }
        tilts.InsertCallback(at, [self] {
            if (GamePlayGroup* field = self.Get()) field->AddForceToAllFruit();
        });
        at += tilt.seconds;
    }
    m_ShakeSequence = tilts.Serial();
    co_await WaitSeconds{TiltSeconds()};

    co_await MoveCameraSize(RestCameraSize(Game()->isHaveVariousShape), ZOOM_SECONDS);
    isPause = false;
    inHelperAnim = false;
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    SaveData();
    shakeBoxRoutine = 0;
}

Routine GamePlayGroup::MoveCameraSize(float target, float moveTime) {
    const double end = Time::GameTime() + moveTime;
    double clock = Time::GameTime();
    while (clock < end) {
        clock += Time::DeltaTime();
        // The share grows with the time spent, so the size eases onto the target.
        const float share = std::clamp(moveTime - float(end - clock), 0.0f, 1.0f);
        if (Camera* camera = mainCamera.Get()) {
            const float size = camera->OrthographicSize();
            camera->SetOrthographicSize(size + share * (target - size));
        }
        co_await WaitFrame{};
    }
    // The easing stops a hair short of the target; the camera's rest size must be exact.
    if (Camera* camera = mainCamera.Get()) camera->SetOrthographicSize(target);
}

}  // namespace vyr
