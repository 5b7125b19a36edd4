/*
 * Runs the running game on the play field. Each frame, while the in-game screen is in front,
 * `Update` clears a stale hand, refills it, then advances the continue and lucky-gift timers. A
 * refill takes its type from the in-game screen and its object from `ObjectPooling`, and fruits
 * leave play by being switched off. `SetNewGame` empties the board and counters first and only
 * then lets the board-save hook restore a game. `currentFruit` and `allFruit` are the state these
 * steps share, and a fruit may be in both.
 */
#include "gameplay/GamePlayGroup.h"

#include <algorithm>
#include <string>

#include "config/GameConfig.h"
#include "config/VariousShapeConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/screens/IPopupLuckyGift.h"
#include "gameplay/screens/IScreenInGame.h"
#include "gameplay/screens/IScreenLevelWin.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// The first wait is set by `ResetCounters`, the second after each gift event. Both run in
// `Update`, so they stand still while another screen is in front.
constexpr float FIRST_LUCKY_GIFT_SECONDS = 90.0f;
constexpr float NEXT_LUCKY_GIFT_SECONDS = 105.0f;
constexpr float CONTINUE_IMMORTAL_SECONDS = 2.0f;

}  // namespace

void GamePlayGroup::LocateGroup() {
    Pool::Set<GamePlayGroup>(this);
    Pool::Set<tracking::IPlayFieldTracking>(this);
}

void GamePlayGroup::OnDestroy() {
    // The entry is cleared only while it still points here, so destroying an old play field does
    // not unregister one that has since taken its place.
    if (Pool::Has<tracking::IPlayFieldTracking>() &&
        Pool::Get<tracking::IPlayFieldTracking>() == this) {
        Pool::Set(&typeid(tracking::IPlayFieldTracking), nullptr);
    }
}

std::string GamePlayGroup::BoxId() const {
    return VariousShapeConfig::GetNameTrackingShape(BoardSave::InstalledShape());
}

void GamePlayGroup::Awake() {
    // The bus registers the groups when it wakes; a scene without a bus (a test, a tool) still
    // finds its play field.
    if (!Pool::Has<GamePlayGroup>() || !Pool::Get<GamePlayGroup>()) LocateGroup();
    ChangeCameraSizeByAspecratio();
    // Fruits at rest are checked again only when FixedUpdate sees their check's inputs change.
    Physics::SetRestingStayReports(RestingStays::OnRequest);
}

IScreenInGame* GamePlayGroup::ScreenInGame() const {
    return Pool::Has<IScreenInGame>() ? Pool::Get<IScreenInGame>() : nullptr;
}

bool GamePlayGroup::IsScreenInGameFront() const {
    Component* front = GameState.Get();
    if (!front) return false;
    const IScreenInGame* screen = ScreenInGame();
    if (!screen) return false;
    // The address alone is not enough: a screen of another class could be created where a
    // destroyed one lay, and its component pointer could differ. On the first call `m_ScreenSeen`
    // is null, so the `||` stops before the null `m_ScreenSeenType` is read.
    if (screen != m_ScreenSeen || typeid(*screen) != *m_ScreenSeenType) {
        m_ScreenSeen = screen;
        m_ScreenSeenType = &typeid(*screen);
        m_ScreenComponent = dynamic_cast<const Component*>(screen);
    }
    return front == m_ScreenComponent;
}

bool GamePlayGroup::IsWin() const {
    return IsFront<IScreenLevelWin>();
}

void GamePlayGroup::Update() {
    if (!IsScreenInGameFront()) return;
    const float deltaTime = Time::DeltaTime();
    Fruit* held = currentFruit.Get();
    // A held fruit switched off elsewhere still keeps `currentFruit` set. Letting go of it here,
    // before the spawn step, lets the player get a new fruit in the same frame.
    if (held && !held->Owner().ActiveSelf()) DestroyCurrentFruit();
    // Nothing is left to pick: the pick would hold the player for ever.
    if (inScreenHelperChooseFruit && allFruit.empty()) CancelHelperPick();
    SpawnWhenEmptyHanded();
    UpdateImmortal(deltaTime);
    UpdateLuckyGift(deltaTime);
}

void GamePlayGroup::SpawnWhenEmptyHanded() {
    if (currentFruit.Get() || inRapidBoost) return;
    IScreenInGame* screen = ScreenInGame();
    if (!screen) return;
    // T0 means nothing has been chosen yet, as after `SetNewGame`. The choice must exist before
    // `SpawnNewFruit` reads it.
    if (screen->TypeNextFruit() == TypeFruit::T0) screen->SetNextFruit();
    SpawnNewFruit();
    // The preview shows the fruit after the one in hand.
    screen->SetNextFruit();
}

void GamePlayGroup::UpdateImmortal(float deltaTime) {
    // The flag drops one frame after the time runs out: with 2.0 s and frames of 0.5 s, the fourth
    // frame reaches 0 and the fifth clears `imortalContinue`.
    if (imortalContinue && timeImortal > 0.0f) {
        timeImortal -= deltaTime;
    } else {
        imortalContinue = false;
    }
}

void GamePlayGroup::UpdateLuckyGift(float deltaTime) {
    if (!Game()->usingLuckyGift) return;
    const bool popupOpen = Pool::Has<IPopupLuckyGift>() && Pool::Get<IPopupLuckyGift>() &&
                           Pool::Get<IPopupLuckyGift>()->IsShow();
    // The countdown holds while the gift popup is open, so time spent in it does not bring the
    // next gift closer.
    if (!popupOpen) countTimeLuckyGift -= deltaTime;
    if (countTimeLuckyGift < 0.0f || (developerKeys && Input::GetKeyDown(KeyCode::I))) {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_SPAWN_LUCKY_GIFT);
        countTimeLuckyGift = NEXT_LUCKY_GIFT_SECONDS;
    }
}

void GamePlayGroup::SetNewGame(bool loadData) {
    m_GameIsLoadData = loadData;
    ChangeCameraSizeByAspecratio(false);
    m_IsDailyChallenge = false;
    // A pick still waiting was paid for and never used: the player gets the helper back.
    CancelHelperPick();
    ShowFruitPick(false);
    DestroyCurrentFruit();
    ClearBoard();
    ResetCounters();
    if (IScreenInGame* screen = ScreenInGame()) {
        screen->UpdateScore();
        screen->SetTypeNextFruit(TypeFruit::T0);
        screen->UpdateStatusHelper();
    }
    inScreenHelperChooseFruit = false;
    inRapidBoost = false;
    inBlockPopupLevelUp = false;
    inChangeShape = false;
    if (rapidBoostRoutine != 0) {
        StopRoutine(rapidBoostRoutine);
        rapidBoostRoutine = 0;
    }
    // The restore runs last, because the clearing above would wipe the restored fruits and
    // counters. Its result replaces the requested value: asking for a load that restores nothing
    // leaves `m_GameIsLoadData` false.
    if (loadData) m_GameIsLoadData = CheckLoadSaveData();
    isPause = false;
}

void GamePlayGroup::ClearBoard() {
    // The loop holds iterators into `allFruit`, so nothing that runs when a fruit is switched off
    // may add to or erase from that list.
    for (auto it = allFruit.rbegin(); it != allFruit.rend(); ++it) (*it)->Owner().SetActive(false);
    allFruit.clear();
    listFruitWasSpawn.clear();
}

void GamePlayGroup::ResetCounters() {
    fruitSpawned = 0;
    numberMerger = 0;
    currentScore = 0;
    currentTFruit1 = currentTFruit2 = TypeFruit::T0;
    maxLevelFruit = 1;
    comboCount = 0;
    totalComboCount = 0;
    countTimeLuckyGift = FIRST_LUCKY_GIFT_SECONDS;
}

void GamePlayGroup::SpawnNewFruit() {
    // Counted before the spawn because the fruit's name uses the number: the first fruit of a game
    // ends in "_1".
    fruitSpawned += 1;
    IScreenInGame* screen = ScreenInGame();
    SpawnNewFruitToDrop(screen ? screen->TypeNextFruit() : TypeFruit::T1);
    if (Game()->isFruitFreeze) {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHECK_FREEZE_FRUIT);
    }
}

void GamePlayGroup::SpawnNewFruitToDrop(TypeFruit type) {
    ObjectPooling* pool = Pool::Has<ObjectPooling>() ? Pool::Get<ObjectPooling>() : nullptr;
    if (!pool) {
        WarnOnce("pool:none", "Gameplay: no fruit pool is registered; no fruit is handed out");
        return;
    }
    Fruit* fruit = pool->GetFruitFromPool(type);
    // With no fruit from the pool the hand stays empty, and `Update` tries again on the next
    // frame.
    if (!fruit) return;
    currentFruit = fruit;
    Transform& transform = fruit->Owner().transform;
    if (SceneObject* dropPoint = spawnObj.Get()) fruit->Owner().SetParent(dropPoint, false);
    // Local values are relative to the parent, so this follows the parenting: zero then means
    // exactly at the drop point. It also wipes the pose left from the fruit's last use.
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
    transform.SetLocalScale(Vec3::One());
    fruit->typeFruit = type;
    CheckMaxLevelFruit(static_cast<int>(type));
    fruit->SetupFruit(false);
    fruit->AnimationSpawn();
    // The template's name plus the spawn number (not appended anew on every reuse).
    fruit->Owner().SetName(fruit->BaseName() + "_" + std::to_string(fruitSpawned));
    fruit->SetFruitLayer(GameplayLayer(GameplayNames::LAYER_DEFAULT));
    fruit->SetPhysicBodyMaterial();
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    const GameConfig* config = Config();
    const ThemeData* entry = config->themeConfig ? ThemeEntry(*config->themeConfig, type) : nullptr;
    // A type without a theme entry leaves the drop line in its previous colour.
    if (entry) ChangeColorParticleDropLine(entry->lineColor);
}

void GamePlayGroup::DestroyCurrentFruit() {
    Fruit* fruit = currentFruit.Get();
    if (fruit) {
        fruit->Owner().SetActive(false);
        // The fruit in hand can also be on the board list, as after a restore, so it is erased
        // there too. Otherwise `allFruit` would keep a switched-off fruit.
        std::erase(allFruit, fruit);
    }
    currentFruit.Reset();
}

// `currentFruit` is left alone here. If the removed fruit was the one in hand, `Update` finds it
// inactive and empties the hand.
void GamePlayGroup::RemoveFruit(Fruit* fruit) {
    if (!fruit) return;
    std::erase(allFruit, fruit);
    fruit->Owner().SetActive(false);
}

void GamePlayGroup::CheckMaxLevelFruit(int level) {
    maxLevelFruit = std::max(maxLevelFruit, level);
}

// Unlike `maxLevelFruit`, which only rises during a game, this value can fall when large fruits
// leave the board.
int GamePlayGroup::GetMaxLevelFruitInLevel() const {
    int largest = 0;
    for (const Fruit* fruit : allFruit)
        largest = std::max(largest, static_cast<int>(fruit->typeFruit));
    return largest;
}

int GamePlayGroup::GetFruitDrop() const {
    // The latest fruit handed out is taken as still in hand: 5 spawned gives 4 dropped, and 0
    // spawned gives 0 rather than -1.
    return std::max(0, fruitSpawned - 1);
}

void GamePlayGroup::SaveData() {
    if (m_SaveBoard) m_SaveBoard();
}

bool GamePlayGroup::CheckLoadSaveData() {
    return m_LoadBoard ? m_LoadBoard() : false;
}

void GamePlayGroup::SetBoardSaveHook(std::function<void()> saveData,
                                     std::function<bool()> loadSaveData) {
    m_SaveBoard = std::move(saveData);
    m_LoadBoard = std::move(loadSaveData);
}

void GamePlayGroup::WarnOnce(std::string_view key, std::string_view message) {
    // `emplace` reports true only for a new key, so a later message under the same key is dropped
    // even if its text differs.
    if (m_Warned.emplace(key).second) Log::Warning(message);
}

void GamePlayGroup::ContinueAfterReward() {
    imortalContinue = true;
    // The time is set, not added: a second continue with 0.5 s left gives 2 s, not 2.5 s.
    timeImortal = CONTINUE_IMMORTAL_SECONDS;
    OnClearHelperUse();
}

}  // namespace vyr
