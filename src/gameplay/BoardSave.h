#pragma once

#include "config/TypeFruit.h"
#include "config/TypeVariousShape.h"
#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "persistence/BoardSnapshot.h"
#include "platform/core/Vec3.h"

namespace vyr {

class DataController;
class Fruit;
class GamePlayGroup;

/// Keeps the board of a normal game in the player record (`PlayerSecret::playerLevelDataSave`)
/// and puts it back for "GamePlay.LOAD_GAME". It is the play field's board-save component: at
/// the bus's awake phase it installs itself behind `GamePlayGroup::SaveData()` and
/// `GamePlayGroup::CheckLoadSaveData()`, and takes a snapshot right before the data
/// controller's pause and quit saves (`DataController::onBeforeAppSave`), so a game interrupted
/// at any moment resumes from its last settled drop or from the moment it was paused.
///
/// When a snapshot is taken: the play field asks for one at the first touch of a dropped fruit
/// and after the helpers, fruit picks and container changes; this component adds pause and
/// quit. No snapshot is taken during a daily challenge, while the container changes shape,
/// after the running game is over, nor for a game that has put nothing on the board yet (so
/// the saved board of an earlier game stays resumable until the new game's first drop lands).
///
/// Scene building: a component under the event bus (a controller there, reached as
/// `Controllers::Get<BoardSave>()`), beside the data controller. The game flow
/// (`GameController`) reports the start and the end of every game. Main thread only.
class BoardSave : public _BaseBehaviour, public IController, public IEventAwake {
public:
    /// Registers this component in `Controllers`.
    void LocateController() override;
    bool IsActive() override;
    /// Installs the board-save hooks in the play field and the data controller.
    void BehaviourAwake() override;
    /// Takes the hooks out again.
    void OnDestroy() override;

    /// The snapshot of `GamePlayGroup::SaveData()`: the board replaces the saved one in the
    /// player record (memory only; storage follows with the next save), unless the rules above
    /// skip it.
    void SaveData();
    /// `GamePlayGroup::CheckLoadSaveData()`: restores the saved board when `Game::isSaveProgress`
    /// is on and the board holds at least one fruit; says whether it did.
    bool CheckLoadSaveData();
    /// Puts the saved fruits back (score and fruits handed out too); the last one placed stays
    /// the play field's current fruit until its first touch, so no fruit is handed out before.
    /// The board is sanitised first (`BoardSanitizer`), and a fruit lying deep inside an earlier
    /// one is left out, so no stored board can start the physics inside a pile.
    /// Raises "GAMEPLAY_SETUP_VARIOUS_SHAPE" when the saved container differs from the
    /// installed one.
    void LoadSaveToScene();
    /// Places one pooled fruit of `typeFruit` on the board at the world point `position`
    /// (world units), turned by the Euler angles `rotation` (degrees), falling; it becomes the
    /// play field's current fruit until its first touch. The ice state is left alone. Null
    /// when no play field is registered or the pool cannot make the type.
    Fruit* SpawnFruitByTypePosition(TypeFruit typeFruit, Vec3 position, Vec3 rotation);
    /// Places the tutorial's starting fruits (`GameConfig::tutorialConfig`), in list order.
    void SpawnMapTutorial();

    /// The game flow starts a game, a daily challenge when `isDailyChallenge`: snapshots are
    /// taken again for a normal game. A challenge's board never reaches the record, even after
    /// the challenge is completed and the play field no longer counts it as one.
    void OnNewGame(bool isDailyChallenge);
    /// The game flow ended the running game (lost or won). A normal game's saved board is
    /// cleared, so a finished game is never offered for resuming; no snapshot is taken until
    /// the next game starts.
    void OnGameOver();
    /// The running game is over and not yet replaced by a new one.
    bool IsGameOver() const { return m_IsGameOver; }

    /// What the player record stores of the play field as it stands: every active fruit of
    /// `allFruit` in order (type, frozen flag, world position, world rotation in degrees brought
    /// into [0, 360)), the installed container and the counters.
    static BoardSnapshot TakeSnapshot(const GamePlayGroup& field);
    /// The kind of the installed container (the plain one while no shape controller is
    /// registered).
    static TypeVariousShape InstalledShape();

private:
    GamePlayGroup* Field() const;
    /// The collider radius of a type in the theme in force (world units); 0 without one.
    float FruitRadius(TypeFruit type) const;
    /// A pooled fruit under the container at the given place, physics on, layer "FruitObj",
    /// the theme's material, marked as the current fruit; not yet in `allFruit`.
    Fruit* PlaceFruit(GamePlayGroup& field, TypeFruit typeFruit, Vec3 position, Vec3 rotation);
    bool ShouldSnapshot(const GamePlayGroup& field) const;
    void InstallHooks();
    void RemoveHooks();

    bool m_IsGameOver = false;
    bool m_IsDailyChallengeGame = false;
    mutable WeakRef<GamePlayGroup> m_Field;
    WeakRef<DataController> m_DataController;
    int m_BeforeSaveHandler = 0;
};

}  // namespace vyr
