/*
 * Turns pointer, key and auto-drop input into sideways moves of the drop point and releases of the
 * held fruit. Press and release callbacks record the held flag, the last position and the glide
 * target, which Update then acts on through FollowPointer; drags, keys and releases close to the
 * drop point act at once. Targets are clamped by GetPosMoving to the maxDistance that Start or
 * SetNewDistance derives from the walls. Manual drops go through DropCurrentFruit, which checks
 * CanDropFruit itself. Awake has to find the play field before Start can measure its walls.
 */
#include "gameplay/UserControl.h"

#include <algorithm>
#include <cmath>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameSound.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/screens/IPopupLuckyGift.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"

namespace vyr {

namespace {

// Half the width of the zone around the drop point where a release drops at once.
constexpr float DROP_TOLERANCE = 0.1f;
// The drop point stops following this close to the finger; a glide drops this close.
constexpr float FOLLOW_DEAD_ZONE = 0.1f;
// Kept above FOLLOW_DEAD_ZONE on purpose: following stops moving at 0.1 from the target, so a
// smaller arrival limit could leave a glide resting there without ever dropping.
constexpr float GLIDE_ARRIVAL = 0.11f;
// A drag counts when it is within this many degrees of horizontal.
constexpr float HORIZONTAL_DRAG_DEGREES = 45.0f;
// Screen widths of drag per world unit of drop-point movement.
constexpr float DRAG_WORLD_UNITS_PER_SCREEN = 15.0f;
// The fruit's margin from the walls used for the starting range.
constexpr float WALL_MARGIN = 0.4f;

}  // namespace

void UserControl::Awake() {
    Pool::Set<UserControl>(this);
    _screenWidth = static_cast<float>(Screen::Width());
    _sceenHeight = static_cast<float>(Screen::Height());
    // A play field assigned beforehand is kept. A missing or null pool entry falls back to a
    // search.
    if (!gamePlayGroup) {
        gamePlayGroup = Pool::Has<GamePlayGroup>() && Pool::Get<GamePlayGroup>()
                            ? Pool::Get<GamePlayGroup>()
                            : SingleFind<GamePlayGroup>();
    }
    // The callbacks hold a weak reference, so one that runs after this component is gone finds
    // null and does nothing.
    WeakRef<UserControl> self(this);
    m_QuitListener = Application::AddQuitListener([self] {
        UserControl* control = self.Get();
        if (control && control->gamePlayGroup) control->gamePlayGroup->SaveData();
    });
}

void UserControl::Start() {
    if (gamePlayGroup) {
        const BoxCollider* left = gamePlayGroup->leftBox.Get();
        const BoxCollider* right = gamePlayGroup->rightBox.Get();
        if (left && right) {
            const float leftX = left->Owner().transform.Position().x;
            const float rightX = right->Owner().transform.Position().x;
            // Walls at x -5 and 5, each 1 wide, give 5 - 0.4 - 0.5 = 4.1. Half the gap works as a
            // limit on both sides because the range is symmetric about x = 0. Without both walls
            // the default stays.
            maxDistance =
                std::fabs((leftX - rightX) * 0.5f) - WALL_MARGIN - left->WorldSize().x * 0.5f;
        }
    }
    Subscribe();
}

void UserControl::Subscribe() {
    WeakRef<UserControl> self(this);
    // Either the trigger or the world handler is used, not both, so one press is not handled
    // twice.
    if (EventTrigger* trigger = m_EventTrigger.Get()) {
        trigger->AddListener(EventTriggerType::PointerDown, [self](PointerEventData& data) {
            if (UserControl* control = self.Get()) control->OnPointerDown(data);
        });
        trigger->AddListener(EventTriggerType::PointerUp, [self](PointerEventData& data) {
            if (UserControl* control = self.Get()) control->OnPointerUp(data);
        });
        trigger->AddListener(EventTriggerType::Drag, [self](PointerEventData& data) {
            if (UserControl* control = self.Get()) control->OnPointerDrag(data);
        });
        return;
    }
    // No input surface: the presses the UI leaves to the world drive the dropper.
    m_WorldHandler =
        EventSystem::AddWorldHandler([self](PointerEventType type, const PointerEventData& data) {
            UserControl* control = self.Get();
            if (!control || !control->IsActiveAndEnabled()) return;
            if (type == PointerEventType::PointerDown) control->OnPointerDown(data);
            if (type == PointerEventType::PointerUp) control->OnPointerUp(data);
            if (type == PointerEventType::Drag) control->OnPointerDrag(data);
        });
}

void UserControl::OnDestroy() {
    // Zero stands for "not registered": with an input trigger in use, no world handler was ever
    // added.
    if (m_WorldHandler != 0) EventSystem::RemoveWorldHandler(m_WorldHandler);
    if (m_QuitListener != 0) Application::RemoveListener(m_QuitListener);
    m_WorldHandler = m_QuitListener = 0;
}

void UserControl::OnApplicationPause(bool paused) {
    if (paused && gamePlayGroup) gamePlayGroup->SaveData();
}

SceneObject* UserControl::DropPoint() const {
    return gamePlayGroup ? gamePlayGroup->spawnObj.Get() : nullptr;
}

bool UserControl::LuckyGiftPopupOpen() const {
    if (!Game()->usingLuckyGift || !Pool::Has<IPopupLuckyGift>()) return false;
    const IPopupLuckyGift* popup = Pool::Get<IPopupLuckyGift>();
    return popup && popup->IsShow();
}

bool UserControl::GiftTapsAllowed(const IPopupLuckyGift& popup) const {
    // A pick waiting for its fruit, another screen in front or a container on the move keep
    // the player busy: the gift floats on.
    return gamePlayGroup && gamePlayGroup->IsScreenInGameFront() &&
           !gamePlayGroup->inScreenHelperChooseFruit && !gamePlayGroup->inChangeShape &&
           !popup.IsShow();
}

bool UserControl::IgnoresPointer() const {
    // The null test comes first, so callers that get false back may use gamePlayGroup without
    // checking it again.
    return !gamePlayGroup || gamePlayGroup->inChangeShape || gamePlayGroup->isPause ||
           LuckyGiftPopupOpen();
}

Vec2 UserControl::ToWorld(Vec2 screenPosition) const {
    const Camera* camera = Camera::Main();
    if (!camera) camera = mainCamera.Get();
    if (!camera) {
        // With no camera at all, the drop point's own position is returned, so a release counts as
        // being at the drop point and drops instead of starting a glide.
        const SceneObject* drop = DropPoint();
        return drop ? drop->transform.Position().XY() : Vec2{};
    }
    return camera->ScreenToWorld(screenPosition);
}

void UserControl::OnPointerDown(const PointerEventData& eventData) {
    _startTime = static_cast<float>(Time::RealtimeSinceStartup());
    _startPos = eventData.position;
    // A new press ends a glide still under way, so the earlier release no longer drops and the
    // drop point follows the finger again.
    inChaseDrop = false;
    m_PointerHeld = true;
    m_PointerPosition = eventData.position;
    if (!Game()->usingLuckyGift || !Pool::Has<IPopupLuckyGift>()) return;
    IPopupLuckyGift* popup = Pool::Get<IPopupLuckyGift>();
    if (!popup || !GiftTapsAllowed(*popup)) return;
    const int giftLayer = PhysicsLayers::NameToLayer(GameplayNames::LAYER_LUCKY_GIFT);
    for (Collider* collider : Physics::OverlapPoint(GetScene(), ToWorld(eventData.position))) {
        // A negative index means the layer name is unknown; then no collider is taken for a gift.
        if (giftLayer >= 0 && collider->Owner().Layer() == giftLayer) {
            popup->ShowWithNameAndIcon(collider->ReportObject());
            return;
        }
    }
}

void UserControl::OnPointerUp(const PointerEventData& eventData) {
    _endTime = static_cast<float>(Time::RealtimeSinceStartup());
    _endPos = eventData.position;
    // Cleared before the early return, so even a cancelled or ignored release stops the drop point
    // from following.
    m_PointerHeld = false;
    // A release made by the system (focus lost) is not the player letting go.
    if (eventData.canceled || IgnoresPointer()) return;
    if (gamePlayGroup->inScreenHelperChooseFruit) {
        PickFruitForHelper(eventData.position);
        return;
    }
    const SceneObject* drop = DropPoint();
    const Vec3 target = GetClickPosInScene(eventData.position);
    // The distance is measured to the clamped target. With maxDistance 4 and the drop point at 4,
    // a release at x 6 becomes 4, a distance of 0, and drops at once. A release at x 3 is 1 away
    // and starts a glide in the first scheme.
    if (Game()->isControlV2 ||
        (drop && std::fabs(target.x - drop->transform.Position().x) < DROP_TOLERANCE)) {
        DropCurrentFruit();
        return;
    }
    inChaseDrop = true;
    chasePosition = target;
}

void UserControl::PickFruitForHelper(Vec2 screenPosition) {
    for (Collider* collider : Physics::OverlapPoint(GetScene(), ToWorld(screenPosition))) {
        SceneObject& object = collider->ReportObject();
        if (!object.CompareTag(GameplayNames::TAG_FRUIT)) continue;
        gamePlayGroup->OnSelectFruitToUseHelper(object.GetComponent<Fruit>());
        gamePlayGroup->SaveData();
        // One helper, one fruit: fruits pressed together may both contain the point.
        return;
    }
}

void UserControl::OnPointerDrag(const PointerEventData& eventData) {
    if (IgnoresPointer()) return;
    // Stored before the direction test, so a vertical drag still updates the position that
    // FollowPointer falls back on.
    m_PointerPosition = eventData.position;
    const Vec2 delta = eventData.delta;
    // Testing against both right and left lets drags either way count. A delta of (10, 5) is about
    // 27 degrees off and passes; (5, 10) is about 63 degrees off and is dropped.
    const bool horizontal = Vec2::Angle(delta, {1.0f, 0.0f}) < HORIZONTAL_DRAG_DEGREES ||
                            Vec2::Angle(delta, {-1.0f, 0.0f}) < HORIZONTAL_DRAG_DEGREES;
    if (!horizontal || gamePlayGroup->inScreenHelperChooseFruit) return;
    if (_screenWidth <= 0.0f) return;
    // Dividing by the screen width makes the movement independent of resolution: 72 pixels on a
    // 1080-pixel screen give 72 / 1080 * 15 = 1 world unit.
    deltaX = delta.x / _screenWidth * DRAG_WORLD_UNITS_PER_SCREEN;
    MoveDropPointBy(deltaX);
}

void UserControl::MoveDropPointBy(float dx) {
    SceneObject* drop = DropPoint();
    if (!drop) return;
    Vec3 position = drop->transform.Position();
    position.x += dx;
    // Clamping the sum rather than the step lets a large move end exactly at the limit.
    drop->transform.SetPosition(GetPosMoving(position));
}

bool UserControl::CanDropFruit() const {
    if (!gamePlayGroup) return false;
    const Fruit* held = gamePlayGroup->currentFruit.Get();
    return held && held->canDrop && !gamePlayGroup->inScreenHelperChooseFruit;
}

void UserControl::DropCurrentFruit() {
    if (!CanDropFruit()) return;
    Fruit* held = gamePlayGroup->currentFruit.Get();
    held->DropFruit();
    PlaySound(SoundCue::Drop, static_cast<int>(held->typeFruit));
    gamePlayGroup->comboCount = 0;
    if (IScreenInGame* screen = gamePlayGroup->ScreenInGame()) screen->SetTextCombo();
    gamePlayGroup->ChangeAnimationDropLine();
    // If this stayed set in the first scheme, the drop point would already be at its target and
    // the next fruit would fall as soon as it could be dropped.
    inChaseDrop = false;
}

Vec3 UserControl::GetClickPosInScene() const {
    const Camera* camera = Camera::Main();
    if (!camera) camera = mainCamera.Get();
    const SceneObject* drop = DropPoint();
    const Vec3 dropPosition = drop ? drop->transform.Position() : Vec3{};
    // Without a camera the answer is the current drop position, which leaves the drop point where
    // it is.
    if (!camera) return dropPosition;
    const Vec3 world = GetClickWorldPos(*camera);
    return GetPosMoving({world.x, dropPosition.y, dropPosition.z});
}

Vec3 UserControl::GetClickPosInScene(Vec2 screenPosition) const {
    const SceneObject* drop = DropPoint();
    const Vec3 dropPosition = drop ? drop->transform.Position() : Vec3{};
    const Vec2 world = ToWorld(screenPosition);
    return GetPosMoving({world.x, dropPosition.y, dropPosition.z});
}

Vec3 UserControl::GetClickWorldPos(const Camera& camera) const {
    const Vec2 screen =
        Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    return Vec3{camera.ScreenToWorld(screen), 0.0f};
}

Vec3 UserControl::GetPosMoving(Vec3 position) const {
    // std::clamp needs its lower bound to be no greater than the upper one, so maxDistance must
    // not go below zero.
    position.x = std::clamp(position.x, -maxDistance, maxDistance);
    return position;
}

void UserControl::SetNewDistance(float sizeFruit) {
    if (!gamePlayGroup) return;
    const BoxCollider* left = gamePlayGroup->leftBox.Get();
    const BoxCollider* right = gamePlayGroup->rightBox.Get();
    if (!left || !right) return;
    const float leftX = left->Owner().transform.Position().x;
    const float rightX = right->Owner().transform.Position().x;
    // Same wall measure as in Start, with the fruit's radius in place of the fixed margin: walls
    // at -5 and 5, 1 wide, and a radius of 0.75 give 5 - 0.5 - 0.75 = 3.75. The drop point is not
    // moved here; the new limit applies to targets computed afterwards.
    maxDistance = std::fabs((leftX - rightX) * 0.5f) - left->WorldSize().x * 0.5f - sizeFruit;
}

void UserControl::Update() {
    if (!gamePlayGroup || !gamePlayGroup->IsScreenInGameFront()) return;
    const float deltaTime = Time::DeltaTime();
    if (gamePlayGroup->isAutoDrop) {
        Fruit* held = gamePlayGroup->currentFruit.Get();
        // Auto-drop calls the fruit directly instead of DropCurrentFruit, so the combo count, the
        // banner, the drop sound and a pending glide are left alone. It also waits for a running
        // helper animation, which CanDropFruit does not look at.
        if (held && held->canDrop && !gamePlayGroup->inScreenHelperChooseFruit &&
            !gamePlayGroup->inHelperAnim) {
            held->DropFruit();
            gamePlayGroup->ChangeAnimationDropLine();
        }
    }
    if (developerKeys && Input::GetKeyDown(KeyCode::O)) {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE);
    }
    // Keys are handled before the pointer, so an arrow key can cancel a glide before FollowPointer
    // would move it in the same frame.
    HandleKeys(deltaTime);
    if (Game()->isControlV2) return;
    if (!m_PointerHeld && !inChaseDrop) return;
    // The exchange moves the drop point itself and the container below it is open: a glide
    // begun before it waits until the new container is in place.
    if (gamePlayGroup->inChangeShape) return;
    FollowPointer(deltaTime);
}

void UserControl::HandleKeys(float deltaTime) {
    // Escape is read before the IgnoresPointer test, so it still acts while the game is paused or
    // the container is being exchanged.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Back out of a waiting pick first: the helper goes back to the stock.
        if (gamePlayGroup->inScreenHelperChooseFruit) {
            gamePlayGroup->CancelHelperPick();
        } else if (IScreenInGame* screen = gamePlayGroup->ScreenInGame()) {
            screen->OpenMenu();
        }
    }
    if (IgnoresPointer() || gamePlayGroup->inScreenHelperChooseFruit) return;
    // Left and Right held together cancel to 0, which moves nothing and leaves a pending glide
    // running.
    const float direction = (Input::GetKey(KeyCode::Right) ? 1.0f : 0.0f) -
                            (Input::GetKey(KeyCode::Left) ? 1.0f : 0.0f);
    if (direction != 0.0f) {
        // The keys take over from a pending glide, which would pull the drop point back.
        inChaseDrop = false;
        MoveDropPointBy(direction * KEY_MOVE_SPEED * deltaTime);
    }
    if (Input::GetKeyDown(KeyCode::Space)) DropCurrentFruit();
}

void UserControl::FollowPointer(float deltaTime) {
    SceneObject* drop = DropPoint();
    if (!drop) return;
    const bool polled = Input::GetMouseButton(0) || Input::TouchCount() > 0;
    // A glide keeps the target fixed at release. Otherwise the live touch or mouse position wins,
    // and the last position from the pointer events serves when polling reports neither.
    const Vec3 target = inChaseDrop ? chasePosition
                        : polled    ? GetClickPosInScene()
                                    : GetClickPosInScene(m_PointerPosition);
    Vec3 position = drop->transform.Position();
    const float step = FOLLOW_SPEED * deltaTime;
    if (position.x - target.x > FOLLOW_DEAD_ZONE) {
        // The bound stops an overshoot: at 0.02 seconds a step is 1 unit, so going from 3 towards
        // 2.5 ends at 2.5 instead of 2.
        position.x = std::max(position.x - step, target.x);
    } else if (position.x - target.x < -FOLLOW_DEAD_ZONE) {
        position.x = std::min(position.x + step, target.x);
    }
    drop->transform.SetPosition(position);
    // Uses the position after this frame's step. If the glide arrives before the fruit can be
    // dropped, inChaseDrop stays set and the drop follows in a later frame, once CanDropFruit
    // holds.
    if (inChaseDrop && std::fabs(target.x - position.x) < GLIDE_ARRIVAL && CanDropFruit()) {
        DropCurrentFruit();
    }
}

}  // namespace vyr
