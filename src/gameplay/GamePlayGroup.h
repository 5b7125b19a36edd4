#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "config/TypeFruit.h"
#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "gameplay/ContainerParts.h"
#include "gameplay/HelperType.h"
#include "gameplay/tracking/IPlayFieldTracking.h"
#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"

namespace vyr {

class BoxCollider;
class Camera;
class Fruit;
class IScreenInGame;
class ParticleSystem;
class SkeletonAnimation;

/// The play field: the fruits in the container, the fruit in hand, the score and counters of
/// the running game, the container's parts, the cameras and the drop-line visuals, and the state
/// flags every gameplay rule consults. One per scene, registered in `Pool` when the groups are
/// located and reached everywhere as `GamePlay()`. Its references are scene data, filled in
/// before the object first wakes.
///
/// The play field acts only while the in-game screen is in front: `GameState` is the component
/// registered as `IScreenInGame`. Main thread only; the contact reports, updates and tween
/// callbacks that call in all run there.
class GamePlayGroup : public _BaseBehaviour, public IGroup, public tracking::IPlayFieldTracking {
public:
    // --- scene references ------------------------------------------------------------------
    /// The screen or popup in front (kept by the screen stack and the game flow).
    WeakRef<Component> GameState;
    WeakRef<Camera> mainCamera;
    /// Switched on by the lose popup.
    WeakRef<Camera> mainCameraUIRenderer;
    WeakRef<Camera> uiCamera;
    /// Shown while the player picks a fruit for a helper; sized like `mainCamera`.
    WeakRef<Camera> cameraSelectFruitHelper;
    /// The installed container object (tilted by the Shake helper).
    WeakRef<Component> boxCollider;
    /// The drop point: the held fruit is its child.
    WeakRef<SceneObject> spawnObj;
    /// Parent of every fruit in the container.
    WeakRef<SceneObject> boxFruit;
    WeakRef<SceneObject> backGround;
    /// The drop-line particles, coloured per held type.
    WeakRef<ParticleSystem> lineDropPar;
    /// The dropper figure with the animations "Drop" and "Idle".
    WeakRef<SkeletonAnimation> spawnDropperObj;
    /// Floor, walls and top danger box of the installed container.
    WeakRef<BoxCollider> bottomBox, leftBox, rightBox, topDeadBox;
    /// The container's dashed guide line.
    WeakRef<SceneObject> DashLine;

    // --- state of the running game ---------------------------------------------------------
    /// The fruit in hand; also the last fruit placed by a restore until its first contact.
    WeakRef<Fruit> currentFruit;
    /// Every fruit on the board, in order of arrival.
    std::vector<Fruit*> allFruit;
    /// Every type chosen as next fruit in this game, in order.
    std::vector<TypeFruit> listFruitWasSpawn;
    int currentScore = 0;
    TypeFruit currentTFruit1 = TypeFruit::T0;
    TypeFruit currentTFruit2 = TypeFruit::T0;
    /// Highest type spawned or made in this game.
    int maxLevelFruit = 1;
    /// Fruits handed to the player in this game.
    int fruitSpawned = 0;
    /// Merges that made a fruit in this game.
    int numberMerger = 0;
    bool wasShowHomeScreen = false;
    /// A helper waits for the player to pick a fruit.
    bool inScreenHelperChooseFruit = false;
    /// The Shake helper is running.
    bool inHelperAnim = false;
    /// Touch input is ignored (rapid boost, shake).
    bool isPause = false;
    /// Step counter of the opening sequence of the next-fruit choice (survives new games).
    int timesRandomFruit = 0;
    /// The danger line is suspended after a continue, for `timeImortal` seconds of game time.
    bool imortalContinue = false;
    float timeImortal = 0.0f;
    /// Merges since the last drop.
    int comboCount = 0;
    /// Merges that made a fruit in this game.
    int totalComboCount = 0;
    /// The container is being exchanged.
    bool inChangeShape = false;
    /// Seconds of game time to the next lucky gift.
    float countTimeLuckyGift = 90.0f;
    /// The rapid boost is dropping fruits.
    bool inRapidBoost = false;
    bool inBlockPopupLevelUp = false;
    bool needShowPopupLevelUp = false;
    /// Developer switch: drop the held fruit as soon as it may be dropped.
    bool isAutoDrop = false;
    /// Developer switch: the developer keys (I: lucky gift now) act. Set with the development
    /// flag only, so a player's key press never triggers them.
    bool developerKeys = false;
    bool firstLoad = false;
    /// Scratch list of the top-fruit scan.
    std::vector<SceneObject*> listResutFruit;
    /// Daily-challenge stages' container types.
    std::vector<int> listDailyChallengeBottomShapes;
    RoutineId rapidBoostRoutine = 0;
    RoutineId shakeBoxRoutine = 0;
    RoutineId moveCameraSizeOnShakeBoxRoutine = 0;

    // --- properties --------------------------------------------------------------------------
    bool GameIsLoadData() const { return m_GameIsLoadData; }
    void SetGameIsLoadData(bool value) { m_GameIsLoadData = value; }
    bool IsDailyChallenge() const { return m_IsDailyChallenge; }
    void SetIsDailyChallenge(bool value) { m_IsDailyChallenge = value; }
    int CurrentDailyChallengeLevel() const { return m_CurrentDailyChallengeLevel; }
    void SetCurrentDailyChallengeLevel(int value) { m_CurrentDailyChallengeLevel = value; }
    int CurrentDailyChallengeFruitTarget() const { return m_CurrentDailyChallengeFruitTarget; }
    void SetCurrentDailyChallengeFruitTarget(int value) {
        m_CurrentDailyChallengeFruitTarget = value;
    }
    int CurrentDailyChallengeFruitMerged() const { return m_CurrentDailyChallengeFruitMerged; }
    void SetCurrentDailyChallengeFruitMerged(int value) {
        m_CurrentDailyChallengeFruitMerged = value;
    }
    /// The helper waiting for a fruit pick.
    HelperType CurrentHelperType() const { return m_CurrentHelperType; }
    void SetCurrentHelperType(HelperType value) { m_CurrentHelperType = value; }
    /// The level-win screen is in front.
    bool IsWin() const;

    // --- the front screen ---------------------------------------------------------------------
    /// The in-game screen, as registered; null when none is.
    IScreenInGame* ScreenInGame() const;
    /// `GameState` is the registered in-game screen.
    bool IsScreenInGameFront() const;
    /// `GameState` implements the given marker interface (e.g. `IPopupLevelLose`).
    template <class Marker>
    bool IsFront() const {
        Component* front = GameState.Get();
        return front && dynamic_cast<Marker*>(front) != nullptr;
    }

    // --- a game ------------------------------------------------------------------------------
    /// Clears the field for a new game; restores the saved board when `loadData` (through the
    /// board-save hook).
    void SetNewGame(bool loadData);
    /// Hands the player the next fruit (the in-game screen's choice).
    void SpawnNewFruit();
    /// Puts a pooled fruit of type `type` in the player's hand, popping in.
    void SpawnNewFruitToDrop(TypeFruit type);
    /// Takes the held fruit away.
    void DestroyCurrentFruit();
    /// `maxLevelFruit` = max(`maxLevelFruit`, level).
    void CheckMaxLevelFruit(int level);
    /// Largest type on the board, 0 for an empty board.
    int GetMaxLevelFruitInLevel() const;
    /// The fruits actually dropped: `fruitSpawned` - 1, not below 0.
    int GetFruitDrop() const;
    /// Takes a fruit off the board: out of `allFruit` and switched off. Nothing for null.
    void RemoveFruit(Fruit* fruit);

    // --- next fruit (GamePlayGroupNextFruit.cpp) ------------------------------------------
    /// The next fruit: once the pile is half full, more and more often a copy (at most `T5`) of
    /// a fruit lying on top; otherwise the opening sequence, then the survival weights.
    TypeFruit GetNextTFAdjustment();
    TypeFruit GetNextTypeFruitLevelSurvival();
    /// The type chosen three times in a row last (excluded from the next weighted pick), or T0.
    TypeFruit GetIgnoreDupicate3Dupicate() const;
    /// Fill height of the container: 0 at the floor, 1 at the danger box, measured on the
    /// landed fruits (`wasCol`); the held fruit and a fruit still falling are not the pile.
    float GetPercentageHeightAllGame() const;
    /// The types of the landed fruits seen from above by 30 rays down across the container,
    /// starting at the left wall's centre height.
    std::vector<TypeFruit> GetAllObjectOnTop();

    // --- field visuals (GamePlayGroupField.cpp) ---------------------------------------------
    void ChangeCameraSizeByAspecratio();
    /// Camera size (12 with the container-shape feature, else 11) plus the bottom safe-area
    /// inset / 75, on the play camera and the fruit-pick camera.
    void ChangeCameraSizeByAspecratio(bool isHaveVariousBottomShape);
    /// The dropper plays "Drop", then "Idle" 0.5 s later.
    void ChangeAnimationDropLine();
    void ChangeColorParticleDropLine(Color color);
    /// Reloads the pictures of every fruit and the colour of the drop guide (a theme change).
    void ChangeThemeAllFruit();
    /// Takes the installed container's parts; hides its dashed line.
    void SetNewShape(const ContainerParts& shape);

    // --- danger line and loss -------------------------------------------------------------
    /// Every fruit shows the contact face for a long time.
    void ChangeAllFaceFruit();
    void DisableAllFruitPhysics();
    /// Every fruit shows the sad face for good.
    void UpdateAllFruitEmoOnLoseGame();
    /// The continue after a rewarded advertisement: the danger line is suspended for 2 s of
    /// in-game time and the small fruits are cleared. The UI hides the continue popup and puts
    /// the in-game screen back in front.
    void ContinueAfterReward();

    // --- helpers (GamePlayGroupHelpers.cpp, GamePlayGroupShake.cpp) ------------------------
    /// Runs the effect of a helper the player has just paid for: Clear at once, Bomb and
    /// Upgrade arm a fruit pick, Shake tilts the container.
    void OnUseHelper(HelperType helperType);
    /// The Clear effect: every fruit of type `T5` or smaller vanishes; with none, every fruit at
    /// an even index of `allFruit`. Then the helper buttons and a board snapshot.
    void OnClearHelperUse();
    /// Arm the pick of the Bomb ("PICK A FRUIT TO POP!") or the Upgrade ("PICK A FRUIT TO
    /// UPGRADE!"): the prompt, the dim panel and the fruit-pick camera show, the other helper
    /// buttons switch off and drops wait until a fruit is picked or the pick is cancelled.
    void OnExplosiveHelperUse();
    void OnUpgradeHelperUse();
    /// The player picked `target` for the waiting helper (Bomb, Upgrade). A fruit that is not on
    /// the board (the one in hand, one being merged) is no pick.
    void OnSelectFruitToUseHelper(Fruit* target);
    void OnExplosiveObjFruit(Fruit* target);
    void OnUpgradeObjFruit(Fruit* target);
    /// Disarms a waiting pick without its effect and gives the helper back to the player's
    /// stock (the player changed their mind, the board emptied, a new game started). Nothing
    /// when no pick waits.
    void CancelHelperPick();
    /// Every fruit of `allFruit` gets an upward impulse of 3.5.
    void AddForceToAllFruit();
    /// The Shake: a running one stops, then the play camera zooms out to 14 over 0.5 s, the
    /// container tilts six times (15, -30, 30, -30, 30, 0 degrees over 2.6 s), each tilt kicking
    /// every fruit upward, and the camera zooms back. Touch input and the helpers wait meanwhile.
    void OnShakeHelperUse();
    /// The container the Shake tilts: `boxCollider` when set, otherwise the object the installed
    /// floor belongs to. Null without a container.
    SceneObject* ShakeContainer() const;
    /// The play camera's size at rest: (12 with the container-shape feature, else 11) plus the
    /// bottom safe-area inset / 75.
    float RestCameraSize(bool isHaveVariousBottomShape) const;
    /// Fruits of `allFruit` that are frozen.
    int GetTotalNumberFreezeInBox() const;
    /// The rapid boost's rain (GamePlayGroupRapidBoost.cpp): the fruit in hand goes, the
    /// configured fruits fall into the container over `timeEffect` seconds (all at once for 0)
    /// from a band under the danger line, touch input and the helpers wait, and the helpers
    /// come back `timeExtendBlockShowPopup` seconds after. A rain still falling starts over.
    void SpawnRapidBoost();
    /// Counts a merge of `fruitType` for the running daily challenge (nothing outside one).
    void CheckSetNextLevelDailyChallenge(TypeFruit fruitType);
    /// Starts today's daily challenge (through the challenge component; a normal game without
    /// one).
    void SetNewDailyChallenge();

    // --- board save --------------------------------------------------------------------------
    /// Takes a board snapshot through the board-save component's hook. Until a board-save
    /// component has installed its hook this does nothing.
    void SaveData();
    /// Restores the saved board through the hook; false (an empty game) while none is installed.
    bool CheckLoadSaveData();
    /// Installed by the board-save component: `saveData` takes the snapshot, `loadSaveData`
    /// restores the saved board and says whether it did. Empty functions uninstall.
    void SetBoardSaveHook(std::function<void()> saveData, std::function<bool()> loadSaveData);

    // --- bookkeeping --------------------------------------------------------------------------
    /// Logs `message` as a warning the first time `key` is reported on this play field: for
    /// configuration look-ups that find nothing and fall back.
    void WarnOnce(std::string_view key, std::string_view message);

    // --- engine hooks ------------------------------------------------------------------------
    void LocateGroup() override;

    // --- what the analytics records read (registered under IPlayFieldTracking) -------------
    int DropCount() const override { return GetFruitDrop(); }
    int PointCount() const override { return currentScore; }
    int MergeCount() const override { return numberMerger; }
    int HighestLevelFruit() const override { return GetMaxLevelFruitInLevel(); }
    int FrozenCount() const override { return GetTotalNumberFreezeInBox(); }
    std::string BoxId() const override;
    /// Takes the play field's entry out of the registry (the interface entry cannot tell it died).
    void OnDestroy() override;
    void Awake() override;
    void Update() override;
    /// Asks for the resting pairs' reports when what their merge check reads has changed.
    void FixedUpdate() override;

private:
    // The in-game screen as a component, worked out once per screen object (same address and
    // class) instead of a cross-cast at every front check.
    mutable const IScreenInGame* m_ScreenSeen = nullptr;
    mutable const std::type_info* m_ScreenSeenType = nullptr;
    mutable const Component* m_ScreenComponent = nullptr;
    void ArmHelperPick(HelperType type, std::string_view prompt);
    void FinishHelperPick();
    void ShowFruitPick(bool show);
    void StopShake();
    Routine ShakeBox();
    Routine MoveCameraSize(float target, float moveTime);
    Routine RapidBoostRain();
    Vec3 RainPoint(TypeFruit type) const;
    void ClearBoard();
    void ResetCounters();
    void UpdateImmortal(float deltaTime);
    void UpdateLuckyGift(float deltaTime);
    void SpawnWhenEmptyHanded();

    bool m_GameIsLoadData = false;
    bool m_IsDailyChallenge = false;
    int m_CurrentDailyChallengeLevel = 0;
    int m_CurrentDailyChallengeFruitTarget = 0;
    int m_CurrentDailyChallengeFruitMerged = 0;
    HelperType m_CurrentHelperType = HelperType::Clear;
    std::function<void()> m_SaveBoard;
    std::function<bool()> m_LoadBoard;
    std::unordered_set<std::string> m_Warned;
    uint64_t m_IdleAnimationTween = 0;
    uint64_t m_ShakeSequence = 0;
    /// What the merge check read at the last step (GamePlayGroupMergeGate.cpp).
    WeakRef<Component> m_GateFront;
    bool m_GateInChangeShape = false;
};

}  // namespace vyr
