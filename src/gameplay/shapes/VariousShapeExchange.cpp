// The animated exchange of the container (VariousButtonShapeController).
#include <algorithm>

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/screens/IScreenInGame.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "gameplay/shapes/VariousShape.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace vyr {

namespace {

// The camera and what follows it; the drop point has its own, so that moving it never stops
// the camera on its way.
constexpr const char* EXCHANGE_TWEEN = "VariousShapeExchange";
constexpr const char* DROP_POINT_TWEEN = "VariousShapeExchangeDropPoint";
constexpr float OPEN_BEFORE_FOLLOW_SECONDS = 0.5f;
constexpr float FOLLOW_SECONDS = 2.0f;
constexpr float DROP_POINT_ASIDE_SECONDS = 1.0f;
constexpr float DROP_POINT_RETURN_SECONDS = 2.0f;
// Must outlast DROP_POINT_RETURN_SECONDS, so that the drop point has arrived (2.0 of 2.5 seconds)
// before everything is shifted back.
constexpr float SETTLE_SECONDS = 2.5f;
constexpr float RELEASE_SECONDS = 0.1f;
// The push on a fruit hanging on an obstacle: each component drawn from [80, 120) newtons.
constexpr int PUSH_MIN = 80;
constexpr int PUSH_MAX = 120;
// How far below the old floor a fruit that never fell is put, beyond its radius.
constexpr float BELOW_FLOOR_MARGIN = 0.5f;

// The default id puts a tween in the group of the camera and its followers; the drop point passes
// its own.
TweenDef ExchangeTween(const char* id = EXCHANGE_TWEEN) {
    return TweenDef{.ease = EaseType::OutQuad, .id = id};
}

/// Fruits asleep on the floor would hang in the air once it swings away: the engine does not
/// wake bodies resting on a fixed shape that moves or goes.
void WakeFruits(const GamePlayGroup& field) {
    for (Fruit* fruit : field.allFruit) {
        if (fruit->rgb2D) fruit->rgb2D->WakeUp();
    }
}

// The offset goes through the transform, so the result is a world height: a box centred at y 5 and
// 1 high gives 4.5.
float BottomOf(const BoxCollider& box) {
    const Vec3 centre = box.Owner().transform.TransformPoint(Vec3{box.Offset(), 0.0f});
    return centre.y - box.WorldSize().y * 0.5f;
}

}  // namespace

// Both groups have to stop before positions are set by hand, or a running tween would overwrite
// them on its next step.
void VariousButtonShapeController::KillExchangeTweens() {
    TweenManager::KillById(EXCHANGE_TWEEN);
    TweenManager::KillById(DROP_POINT_TWEEN);
}

// Runs as a routine in four stages: build below and open the old floor, wait until the fruits are
// down, bring the drop point over, then shift everything up and release the field. The play field
// and the installed container must exist when it starts, as both are used unchecked. The rest
// positions are taken before anything moves, since both the way down and the return are computed
// from them.
Routine VariousButtonShapeController::Exchange(TypeVariousShape type) {
    GamePlayGroup* field = Field();
    WeakRef<VariousShape> old = currentShapeBox;
    field->inChangeShape = true;
    if (IScreenInGame* screen = field->ScreenInGame()) screen->DisableAllHelper();
    m_Rest = TakeRestPositions();
    VariousShape* incoming = Build(type, {0.0f, -downPosition, 0.0f});
    m_Incoming = incoming;
    if (incoming) {
        // Fruits drop past the new container's danger line on their way in, so the line is off
        // during the fall.
        if (incoming->dashLine) incoming->dashLine->SetActive(false);
        incoming->SetDeadLineActive(false);
    }
    const float gate = old.Get()->GateHeight();
    old.Get()->OpenBottomGate();
    old.Get()->SetDeadLineActive(false);
    if (old.Get()->dashLine) old.Get()->dashLine->SetActive(false);
    WakeFruits(*field);

    co_await WaitSeconds{OPEN_BEFORE_FOLLOW_SECONDS};
    MoveFollowersDown(m_Rest);
    co_await WaitSeconds{CHECK_SECONDS};
    // The first check comes 1 second after opening, when the gates have finished swinging. Checks
    // 4 to 15 (2.5 to 8 seconds) clear the obstacles and push; check 16, at 8.5 seconds, moves
    // what is left and ends the loop, which bounds the wait. Fruits are woken each time because
    // one may have fallen asleep since the last check.
    for (int check = 1; !AllFruitsBelow(gate); ++check) {
        WakeFruits(*field);
        if (check >= MAX_FALL_CHECKS) {
            // A fruit wedged for good must not hold the game: it goes below the old floor.
            MoveHangingFruitsDown(gate);
            break;
        }
        if (check >= PUSH_FROM_CHECK) {
            if (VariousShape* shape = old.Get()) shape->OpenAllColliderBottom();
            PushHangingFruits(gate);
        }
        co_await WaitSeconds{CHECK_SECONDS};
    }

    if (SceneObject* drop = field->spawnObj.Get()) {
        // The drop point jumps to the new container's level while off to the side, then slides in
        // to the middle: from rest (0, 8) with a downPosition of 25 it starts at (-25, -17) and
        // ends at (0, -17). Its sideways tween is killed first so that the two do not compete.
        const Vec3 low{m_Rest.dropPoint.x - downPosition, m_Rest.dropPoint.y - downPosition,
                       m_Rest.dropPoint.z};
        TweenManager::KillById(DROP_POINT_TWEEN);
        drop->transform.SetPosition(low);
        Tween::Move(drop->transform, {0.0f, low.y, low.z}, DROP_POINT_RETURN_SECONDS,
                    ExchangeTween(DROP_POINT_TWEEN));
    }
    co_await WaitSeconds{SETTLE_SECONDS};

    if (VariousShape* shape = old.Get()) GetScene().Destroy(&shape->Owner());
    if (VariousShape* shape = m_Incoming.Get()) ShiftBack(*shape);
    co_await WaitSeconds{RELEASE_SECONDS};

    // The exchange state is cleared before the save and the queued start: snapshots wait while
    // inChangeShape holds, and the next exchange needs this one to be over.
    m_Exchanging = false;
    m_ExchangeRoutine = 0;
    m_Incoming.Reset();
    field->inChangeShape = false;
    if (IScreenInGame* screen = field->ScreenInGame()) screen->UpdateStatusHelper();
    field->SaveData();
    if (m_Queued) {
        // The request is copied out and the slot emptied first, leaving it free for a request made
        // during the next exchange.
        const TypeVariousShape next = *m_Queued;
        m_Queued.reset();
        StartExchange(next);
    }
}

// A fruit counts by its position, not its edge, and exactly at the height is already below. An
// empty field, or none at all, gives true and ends the wait.
bool VariousButtonShapeController::AllFruitsBelow(float height) const {
    const GamePlayGroup* field = Field();
    return !field || std::all_of(field->allFruit.begin(), field->allFruit.end(),
                                 [height](const Fruit* f) { return f->Position().y <= height; });
}

void VariousButtonShapeController::PushHangingFruits(float height) const {
    const GamePlayGroup* field = Field();
    if (!field) return;
    // Each call gives one push to each fruit still above the height, always upwards and sideways
    // towards x 0; a fruit exactly at 0 goes right.
    for (Fruit* fruit : field->allFruit) {
        if (fruit->Position().y <= height || !fruit->rgb2D) continue;
        const float a = static_cast<float>(Random::Range(PUSH_MIN, PUSH_MAX));
        const float b = static_cast<float>(Random::Range(PUSH_MIN, PUSH_MAX));
        // Towards the middle, where the floor has opened.
        fruit->rgb2D->AddForce({fruit->Position().x > 0.0f ? -a : a, b});
    }
}

void VariousButtonShapeController::MoveHangingFruitsDown(float height) const {
    const GamePlayGroup* field = Field();
    if (!field) return;
    const BoxCollider* left = field->leftBox.Get();
    const BoxCollider* right = field->rightBox.Get();
    for (Fruit* fruit : field->allFruit) {
        const Vec3 at = fruit->Position();
        if (at.y <= height) continue;
        const float r = fruit->Radius();
        float x = at.x;
        if (left && right) {
            const float inLeft =
                left->Owner().transform.Position().x + left->WorldSize().x * 0.5f + r;
            const float inRight =
                right->Owner().transform.Position().x - right->WorldSize().x * 0.5f - r;
            // With walls at -5 and 5, each 1 wide, a fruit of radius 1 is kept between -3.5 and
            // 3.5. If it is wider than the gap the limits cross, which std::clamp does not allow,
            // so x stays as it was.
            if (inLeft <= inRight) x = std::clamp(x, inLeft, inRight);
        }
        // For a floor at -4 and radius 1 this gives -5.5, putting the fruit's top half a unit
        // under the floor. The speed is cleared so that it starts falling from rest.
        const Vec3 below{x, height - r - BELOW_FLOOR_MARGIN, at.z};
        if (fruit->rgb2D) {
            fruit->rgb2D->SetVelocity({});
            fruit->rgb2D->SetPosition({below.x, below.y});
        } else {
            fruit->Owner().transform.SetPosition(below);
        }
    }
}

// Fruits, container, camera and followers all jump up by the same distance in one step, so the
// picture looks unchanged: with 25, a fruit at -30 lands at -5 as the container goes from -25 to
// 0.
void VariousButtonShapeController::ShiftBack(VariousShape& incoming) {
    GamePlayGroup* field = Field();
    Install(&incoming);
    KillExchangeTweens();
    const BoxCollider* top = incoming.deadTopBox;
    // Measured while the new container still stands below, because the fruits it is compared with
    // have not been shifted yet. Without a danger box the container's origin is the limit.
    const float topBottom = top ? BottomOf(*top) : incoming.Owner().transform.Position().y;
    // Runs from the end so that removing a fruit does not disturb the indexes still to be visited;
    // a fruit that did not get under the danger box is removed, not shifted.
    for (int i = static_cast<int>(field->allFruit.size()) - 1; i >= 0; --i) {
        Fruit* fruit = field->allFruit[static_cast<std::size_t>(i)];
        Vec3 at = fruit->Position();
        if (at.y >= topBottom) {
            field->RemoveFruit(fruit);
            continue;
        }
        at.y += downPosition;
        fruit->Owner().transform.SetPosition(at);
        // A new container: the danger line's grace second starts afresh in it.
        fruit->inCheckDead = false;
    }
    RestoreRestPositions(m_Rest);
    incoming.Owner().transform.SetPosition({});
}

// Objects are held weakly with their positions, so one that goes away during the exchange is
// simply passed over later. The drop point is kept apart because it travels a different path.
VariousButtonShapeController::RestPositions VariousButtonShapeController::TakeRestPositions()
    const {
    RestPositions rest;
    const GamePlayGroup* field = Field();
    if (!field) return rest;
    auto add = [&rest](SceneObject* object) {
        if (object) rest.objects.emplace_back(object, object->transform.Position());
    };
    if (Camera* camera = field->mainCamera.Get()) add(&camera->Owner());
    if (Camera* camera = field->cameraSelectFruitHelper.Get()) add(&camera->Owner());
    add(field->backGround.Get());
    for (const WeakRef<SceneObject>& follower : moveWithCamera) add(follower.Get());
    if (SceneObject* drop = field->spawnObj.Get()) rest.dropPoint = drop->transform.Position();
    return rest;
}

void VariousButtonShapeController::MoveFollowersDown(const RestPositions& rest) const {
    for (const auto& [ref, at] : rest.objects) {
        if (SceneObject* object = ref.Get()) {
            // Targets come from the rest positions, not from where the objects are now, so the
            // distance to undo is exactly downPosition.
            Tween::Move(object->transform, {at.x, at.y - downPosition, at.z}, FOLLOW_SECONDS,
                        ExchangeTween());
        }
    }
    const GamePlayGroup* field = Field();
    if (SceneObject* drop = field ? field->spawnObj.Get() : nullptr) {
        const Vec3 at = rest.dropPoint;
        Tween::Move(drop->transform, {at.x - downPosition, at.y, at.z}, DROP_POINT_ASIDE_SECONDS,
                    ExchangeTween(DROP_POINT_TWEEN));
    }
}

void VariousButtonShapeController::RestoreRestPositions(const RestPositions& rest) {
    for (const auto& [ref, at] : rest.objects) {
        if (SceneObject* object = ref.Get()) object->transform.SetPosition(at);
    }
    const GamePlayGroup* field = Field();
    if (SceneObject* drop = field ? field->spawnObj.Get() : nullptr) {
        // The held fruit comes back over the middle of the new container.
        drop->transform.SetPosition({0.0f, rest.dropPoint.y, rest.dropPoint.z});
    }
}

}  // namespace vyr
