#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/TypeVariousShape.h"
#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "gameplay/IContainerShape.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Template.h"

namespace vyr {

class GamePlayGroup;
class VariousShape;

/// Installs and exchanges the container. A new game installs a shape at once; with the
/// container-shape feature on (`Game::isHaveVariousShape`) the top merge, the level-up popup
/// and the change-shape helper exchange it with an animation: the new container is built
/// `downPosition` below, the old floor swings open, the fruits fall into the new one while the
/// camera follows, and everything is shifted back up. While an exchange runs the play field's
/// `inChangeShape` holds: merges, touches, helpers and board snapshots wait.
///
/// An exchange always ends: fruits that hang on the old container are pushed every half
/// second and its lower obstacles vanish from the fourth check on; fruits still up after
/// `MAX_FALL_CHECKS` checks are moved below the old floor. A second exchange asked for during
/// one waits for it to end (the survival rules' own requests are dropped then, a challenge
/// stage's is kept).
///
/// Scene building: a controller under the event bus, registered as itself and as
/// `IContainerShape`. `variousShapeTemplates` holds one template per kind in kind order (each
/// builds a `VariousShape` at its root); `moveWithCamera` the world objects that move with the
/// play camera (the combo banner and its light). Main thread only.
class VariousButtonShapeController : public _BaseBehaviour,
                                     public IController,
                                     public IEventListener,
                                     public IContainerShape {
public:
    /// Checks of the fallen fruits (every `CHECK_SECONDS`) before the stuck ones are moved.
    static constexpr int MAX_FALL_CHECKS = 16;
    static constexpr float CHECK_SECONDS = 0.5f;
    /// The check from which hanging fruits are pushed and the lower obstacles vanish.
    static constexpr int PUSH_FROM_CHECK = 4;

    std::vector<Template> variousShapeTemplates;
    std::vector<WeakRef<SceneObject>> moveWithCamera;
    /// The installed container.
    WeakRef<VariousShape> currentShapeBox;
    /// How far below the new container is built, world units.
    float downPosition = 25.0f;

    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    // IContainerShape
    void SetupBottomShape(int shapeIndex) override;
    TypeVariousShape InstalledShape() const override;

    /// Installs at once the saved shape (when `loadSave` or the survival level is not 0) or
    /// the next one.
    void SetupVariousBottomShape(bool loadSave);
    /// The animated exchange to the next shape; nothing while the feature is off or an
    /// exchange runs.
    void ChangeVariousBottomShape(bool forceChangeShape);
    /// The animated exchange to the shape of that kind (a challenge stage); during an exchange
    /// it waits for that one to end.
    void ChangeBottomShape(int shapeIndex);

    /// The next shape of the survival rules (see `VariousShapeConfig::GetNextShape`).
    TypeVariousShape GetNextShape(bool forceChangeShape) const;
    /// The saved board's shape; the next one when the feature is on and the board was saved in
    /// the plain container.
    TypeVariousShape GetSaveShape() const;

    bool IsExchanging() const { return m_Exchanging; }
    /// The shape an exchange asked for during this one will go to.
    std::optional<TypeVariousShape> QueuedShape() const { return m_Queued; }
    /// The kind being brought in by the running exchange.
    std::optional<TypeVariousShape> IncomingShape() const;

private:
    /// Where the moving parts stand when no exchange runs.
    struct RestPositions {
        std::vector<std::pair<WeakRef<SceneObject>, Vec3>> objects;
        Vec3 dropPoint{};
    };

    GamePlayGroup* Field() const;
    VariousShape* Build(TypeVariousShape type, Vec3 position);
    void Install(VariousShape* shape);
    void StartExchange(TypeVariousShape type);
    void AbandonExchange();
    Routine Exchange(TypeVariousShape type);
    bool AllFruitsBelow(float height) const;
    void PushHangingFruits(float height) const;
    void MoveHangingFruitsDown(float height) const;
    void ShiftBack(VariousShape& incoming);
    RestPositions TakeRestPositions() const;
    void MoveFollowersDown(const RestPositions& rest) const;
    void RestoreRestPositions(const RestPositions& rest);
    static void KillExchangeTweens();

    bool m_Exchanging = false;
    RoutineId m_ExchangeRoutine = 0;
    std::optional<TypeVariousShape> m_Queued;
    WeakRef<VariousShape> m_Incoming;
    RestPositions m_Rest;
};

}  // namespace vyr
