#pragma once

#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/ui/ApplicationFocus.h"

namespace vyr {

class Camera;
class EventTrigger;
class GamePlayGroup;
class IPopupLuckyGift;
struct PointerEventData;

/// Turns the player's pointer on the play area into aiming and dropping. The held fruit hangs
/// from `GamePlayGroup::spawnObj`, which the player moves sideways within the container. First
/// scheme: the drop point glides to the finger and a release away from it glides there and drops
/// on arrival. Second scheme (`Game::isControlV2`): drags move the drop point and every release
/// drops. A press on a floating lucky gift opens its popup; while a helper waits for a pick, a
/// release picks the fruit under the pointer.
///
/// Input: the three entries (press, release, drag) of `m_EventTrigger`, the input surface; with
/// no trigger set, the presses the UI leaves to the world (`EventSystem` world events). The mouse
/// goes the same way as touches. On a desktop the Left and Right arrow keys move the drop point
/// (clamped like drags), Space drops under the same rules as a release at the drop point, and
/// Escape cancels a waiting helper pick or else opens the in-game menu. Positions are screen pixels
/// (y down) and world units.
class UserControl : public _BaseBehaviour, public IApplicationFocusHandler {
public:
    /// How fast the arrow keys move the drop point, world units per second of game time.
    static constexpr float KEY_MOVE_SPEED = 9.0f;
    /// How fast the drop point follows the finger, world units per second of game time.
    static constexpr float FOLLOW_SPEED = 50.0f;

    /// The play field, found at creation when not set.
    GamePlayGroup* gamePlayGroup = nullptr;
    /// Last horizontal drag step, world units.
    float deltaX = 0.0f;
    /// Reference only; conversions use the main camera (`Camera::Main()`).
    WeakRef<Camera> mainCamera;
    /// The input surface's pointer trigger (scene data).
    WeakRef<EventTrigger> m_EventTrigger;
    /// Pointer position (screen pixels) and real time (seconds since start-up) of the last
    /// press and release; recorded only.
    Vec2 _startPos{}, _endPos{};
    float _startTime = 0.0f, _endTime = 0.0f;
    /// Screen size taken at creation, pixels.
    float _screenWidth = 0.0f, _sceenHeight = 0.0f;
    /// First scheme: the drop point glides to `chasePosition` and drops there.
    bool inChaseDrop = false;
    Vec3 chasePosition{};
    /// The drop point's x stays within [-maxDistance, maxDistance], world units.
    float maxDistance = 4.0f;
    /// Developer switch: the developer key O (next container shape) acts. Set with the
    /// development flag only.
    bool developerKeys = false;

    /// A fruit is held, its spawn pop is over and no helper waits for a pick.
    bool CanDropFruit() const;
    /// Drops the held fruit when `CanDropFruit()`: the combo counter restarts, the combo banner
    /// and the dropper update, a pending glide ends.
    void DropCurrentFruit();
    /// The pointer's x in the world (clamped) at the drop point's height and depth; the screen
    /// position polled from the input when none is given.
    Vec3 GetClickPosInScene() const;
    Vec3 GetClickPosInScene(Vec2 screenPosition) const;
    /// The first touch's screen position, or the mouse position, as a world point of `camera`.
    Vec3 GetClickWorldPos(const Camera& camera) const;
    /// `position` with x clamped to +-maxDistance.
    Vec3 GetPosMoving(Vec3 position) const;
    /// `maxDistance` from the walls for a fruit of radius `sizeFruit`.
    void SetNewDistance(float sizeFruit);

    void OnPointerDown(const PointerEventData& eventData);
    void OnPointerUp(const PointerEventData& eventData);
    void OnPointerDrag(const PointerEventData& eventData);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Takes a board snapshot when the application goes to the background.
    void OnApplicationPause(bool paused) override;

private:
    bool IgnoresPointer() const;
    bool LuckyGiftPopupOpen() const;
    bool GiftTapsAllowed(const IPopupLuckyGift& popup) const;
    void PickFruitForHelper(Vec2 screenPosition);
    void MoveDropPointBy(float dx);
    void FollowPointer(float deltaTime);
    void HandleKeys(float deltaTime);
    void Subscribe();
    SceneObject* DropPoint() const;
    Vec2 ToWorld(Vec2 screenPosition) const;

    int m_WorldHandler = 0;
    int m_QuitListener = 0;
    /// A press on the input surface is held (presses on UI buttons do not aim).
    bool m_PointerHeld = false;
    Vec2 m_PointerPosition{};
};

}  // namespace vyr
