/*
 * Moves the board between the live play field and the player record. Saving runs from a hook
 * through the snapshot rules to a by-value snapshot that is handed to the record. Loading runs
 * from the saved list through sanitising and overlap removal to pooled fruits placed one by one.
 * Both directions find the play field through one cached weak reference, and the two game flags
 * set at the start and end of a game decide whether saving is open.
 */
#include "gameplay/BoardSave.h"

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/IContainerShape.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/screens/IScreenInGame.h"
#include "persistence/BoardSanitizer.h"
#include "persistence/DataController.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void BoardSave::LocateController() {
    Controllers::Add(this);
}

bool BoardSave::IsActive() {
    return Owner().ActiveInHierarchy();
}

void BoardSave::BehaviourAwake() {
    InstallHooks();
}

void BoardSave::OnDestroy() {
    RemoveHooks();
}

// Removing first makes a repeated call harmless: the data controller would otherwise hold two
// handlers, with the id of only the later one remembered. The two halves are independent, so a
// missing play field still leaves the pause and quit handler in place, and SaveData looks the
// field up again when it runs.
void BoardSave::InstallHooks() {
    RemoveHooks();
    if (GamePlayGroup* field = Field()) {
        WeakRef<BoardSave> self(this);
        // The callbacks hold weak references, so one that outlives this component does nothing, or
        // answers false to the load question.
        field->SetBoardSaveHook(
            [self] {
                if (BoardSave* save = self.Get()) save->SaveData();
            },
            [self] {
                BoardSave* save = self.Get();
                return save && save->CheckLoadSaveData();
            });
    } else {
        Log::Error("BoardSave found no play field: the board is neither saved nor restored");
    }
    if (DataController* data = Controllers::Get<DataController>()) {
        WeakRef<BoardSave> self(this);
        m_DataController = data;
        m_BeforeSaveHandler = data->onBeforeAppSave.Add([self] {
            if (BoardSave* save = self.Get()) save->SaveData();
        });
    }
}

void BoardSave::RemoveHooks() {
    // Reads the cached reference instead of calling Field(), so teardown never looks up a play
    // field that this component has not used.
    if (GamePlayGroup* field = m_Field.Get()) field->SetBoardSaveHook({}, {});
    if (DataController* data = m_DataController.Get())
        data->onBeforeAppSave.Remove(m_BeforeSaveHandler);
    // Clearing the id together with the controller reference turns a second call into a no-op for
    // the data controller.
    m_BeforeSaveHandler = 0;
    m_DataController.Reset();
}

// The lookup is repeated only while the cached reference is empty, so a play field registered
// later is still found. Callers must handle null.
GamePlayGroup* BoardSave::Field() const {
    if (GamePlayGroup* field = m_Field.Get()) return field;
    if (!Pool::Has<GamePlayGroup>()) return nullptr;
    m_Field = Pool::Get<GamePlayGroup>();
    return m_Field.Get();
}

// An empty board with fruitSpawned at 1 is refused, while an empty board with fruitSpawned at 2 is
// saved, because play has already begun.
bool BoardSave::ShouldSnapshot(const GamePlayGroup& field) const {
    if (m_IsGameOver || m_IsDailyChallengeGame || field.IsDailyChallenge()) return false;
    // A game that has put nothing on the board yet (nothing dropped, nothing restored) must
    // not replace the saved board of the previous game: pausing right after start-up would
    // lose the game the player may still resume.
    return !field.allFruit.empty() || field.fruitSpawned > 1;
}

void BoardSave::SaveData() {
    GamePlayGroup* field = Field();
    PlayerSecret* player = PlayerData();
    // A refused snapshot leaves the record exactly as it was; nothing is cleared here.
    if (!field || !player || !ShouldSnapshot(*field)) return;
    player->SaveCurrentLevelData(TakeSnapshot(*field));
}

BoardSnapshot BoardSave::TakeSnapshot(const GamePlayGroup& field) {
    BoardSnapshot snapshot;
    // ShouldSnapshot does not test this flag; it travels inside the snapshot to
    // SaveCurrentLevelData.
    snapshot.inChangeShape = field.inChangeShape;
    snapshot.fruits.reserve(field.allFruit.size());
    for (const Fruit* fruit : field.allFruit) {
        if (!fruit || !fruit->Owner().ActiveInHierarchy()) continue;
        const Transform& transform = fruit->Owner().transform;
        const Vec3 position = transform.Position();
        const Vec3 rotation = transform.EulerAngles();
        snapshot.fruits.push_back(DataFruitSave{fruit->typeFruit, fruit->isFreeze, position.x,
                                                position.y, position.z,
                                                BoardSanitizer::NormalizeDegrees(rotation.x),
                                                BoardSanitizer::NormalizeDegrees(rotation.y),
                                                BoardSanitizer::NormalizeDegrees(rotation.z)});
    }
    snapshot.typeVariousShape = InstalledShape();
    snapshot.fruitSpawned = field.fruitSpawned;
    snapshot.currentScore = field.currentScore;
    return snapshot;
}

TypeVariousShape BoardSave::InstalledShape() {
    const IContainerShape* shapes = Controllers::Get<IContainerShape>();
    return shapes ? shapes->InstalledShape() : TypeVariousShape::ShapeT0;
}

bool BoardSave::CheckLoadSaveData() {
    PlayerSecret* player = PlayerData();
    if (!Game()->isSaveProgress || !player || player->playerLevelDataSave.allFruitData.empty()) {
        return false;
    }
    LoadSaveToScene();
    return true;
}

void BoardSave::LoadSaveToScene() {
    GamePlayGroup* field = Field();
    PlayerSecret* player = PlayerData();
    if (!field || !player) return;
    // A copy: placing fruits runs game code, and nothing of it may change the list being read.
    PlayerLevelDataSave saved = player->playerLevelDataSave;
    // The last gate before the physics, whatever changed the record since it was read.
    BoardSanitizer::SanitizeAndLog(saved);
    // Runs after sanitising, so the overlap test works on the cleaned positions and types, with
    // radii from the current theme.
    for (const std::string& warning : BoardSanitizer::DropOverlaps(
             saved.allFruitData, [this](TypeFruit type) { return FruitRadius(type); })) {
        Log::Warning(warning);
    }
    field->currentScore = saved.currentScore;
    field->fruitSpawned = saved.fruitSpawned;
    IScreenInGame* screen = field->ScreenInGame();
    for (const DataFruitSave& data : saved.allFruitData) {
        Fruit* fruit =
            PlaceFruit(*field, data.fruitType, {data.fruitPosx, data.fruitPosy, data.fruitPosz},
                       {data.fruitRotx, data.fruitRoty, data.fruitRotz});
        // One fruit that cannot be made is skipped and the rest of the board is still restored.
        if (!fruit) continue;
        // Set after PlaceFruit, whose setup shows the idle face, and before the call below that
        // shows the ice.
        fruit->isFreeze = data.isFreeze;
        fruit->CheckSetFreezeFruit();
        field->allFruit.push_back(fruit);
        if (screen) {
            screen->UpdateStatusHelper();
            screen->UpdateScore();
        }
    }
    if (InstalledShape() != saved.typeVariousShape) {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_SETUP_VARIOUS_SHAPE);
    }
}

float BoardSave::FruitRadius(TypeFruit type) const {
    const GameConfig* config = Config();
    const ThemeData* entry =
        config && config->themeConfig ? ThemeEntry(*config->themeConfig, type) : nullptr;
    return entry ? entry->objTemplate.radius : 0.0f;
}

Fruit* BoardSave::SpawnFruitByTypePosition(TypeFruit typeFruit, Vec3 position, Vec3 rotation) {
    GamePlayGroup* field = Field();
    if (!field) return nullptr;
    Fruit* fruit = PlaceFruit(*field, typeFruit, position, rotation);
    // PlaceFruit leaves the list to its callers; without this entry the fruit would be missing
    // from the next snapshot.
    if (fruit) field->allFruit.push_back(fruit);
    return fruit;
}

void BoardSave::SpawnMapTutorial() {
    const GameConfig* config = Config();
    if (!config) return;
    // A copy, so a configuration swapped while the fruits are placed cannot pull the rows away.
    const std::vector<TutorialConfigData> rows = config->tutorialConfig.tutorialFruitStart;
    for (const TutorialConfigData& row : rows) {
        SpawnFruitByTypePosition(row.TypeFruit, row.positionFruit, row.rotFruit);
    }
}

// Order matters. The transform is set after reparenting, so the requested values are the final
// ones, and before SetupFruit turns the physics on, so the body starts in place. The type is set
// before SetupFruit and SetPhysicBodyMaterial because both look up the theme by it. Each call
// replaces the current fruit: after three placements it is the third.
Fruit* BoardSave::PlaceFruit(GamePlayGroup& field, TypeFruit typeFruit, Vec3 position,
                             Vec3 rotation) {
    ObjectPooling* pool = Pool::Has<ObjectPooling>() ? Pooling() : nullptr;
    if (!pool) {
        field.WarnOnce("boardsave:pool",
                       "BoardSave: no fruit pool is registered; no fruit is placed");
        return nullptr;
    }
    Fruit* fruit = pool->GetFruitFromPool(typeFruit);
    if (!fruit) return nullptr;
    if (SceneObject* box = field.boxFruit.Get()) fruit->Owner().SetParent(box, true);
    field.currentFruit = fruit;
    Transform& transform = fruit->Owner().transform;
    transform.SetPosition(position);
    transform.SetEulerAngles(rotation);
    fruit->typeFruit = typeFruit;
    fruit->SetupFruit(true);
    fruit->SetFruitLayer(GameplayLayer(GameplayNames::LAYER_FRUIT_OBJ));
    fruit->SetPhysicBodyMaterial();
    return fruit;
}

// The record is not touched, so an earlier board survives until a snapshot replaces it.
void BoardSave::OnNewGame(bool isDailyChallenge) {
    m_IsGameOver = false;
    m_IsDailyChallengeGame = isDailyChallenge;
}

void BoardSave::OnGameOver() {
    GamePlayGroup* field = Field();
    PlayerSecret* player = PlayerData();
    const bool dailyChallenge = m_IsDailyChallengeGame || (field && field->IsDailyChallenge());
    // With the list emptied, CheckLoadSaveData answers false. A challenge skips this, so the
    // normal game saved before it can still be resumed.
    if (player && !dailyChallenge) player->playerLevelDataSave = {};
    // Set even without a player record; it also keeps a later pause or quit save from writing the
    // finished board back.
    m_IsGameOver = true;
}

}  // namespace vyr
