/*
 * Plays short games in a GameFlowWorld to check when the board is written to the player record,
 * when it is left alone and how it comes back. Drops, SaveData, pause and quit put the field into
 * the record; LOAD_GAME turns the record back into fruits. Saved() is the record in memory, while
 * Stored() decodes what reached the store, so tests of persistence build the world with its data
 * controller. Many tests keep a copy of the saved board and compare it after events that must not
 * touch it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameFlowWorld.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "persistence/BoardSanitizer.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using GamePlay = EventList::GamePlay;

// Depth and rotation keep their defaults, so the tests that use this vary only type, place and
// ice.
DataFruitSave Saved(TypeFruit type, float x, float y, bool frozen = false) {
    DataFruitSave fruit;
    fruit.fruitType = type;
    fruit.isFreeze = frozen;
    fruit.fruitPosx = x;
    fruit.fruitPosy = y;
    return fruit;
}

/// The record as the data controller last wrote it to the store.
PlayerSecret Stored() {
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    return PlayerDataStorage::Load(secure, PlayerSecret{}).record;
}

// Compares the board with the field entry by entry, so the order of allFruit matters as well as
// its content. The field must not move between the save and this call, because positions are read
// live. A failed size check leaves only this helper, not the calling test.
void ExpectBoardIsField(const PlayerLevelDataSave& board, const GamePlayGroup& field) {
    ASSERT_EQ(board.allFruitData.size(), field.allFruit.size());
    for (std::size_t i = 0; i < board.allFruitData.size(); ++i) {
        SCOPED_TRACE("fruit " + std::to_string(i));
        const DataFruitSave& saved = board.allFruitData[i];
        const Fruit& fruit = *field.allFruit[i];
        const Vec3 position = fruit.Owner().transform.Position();
        const Vec3 rotation = fruit.Owner().transform.EulerAngles();
        EXPECT_EQ(saved.fruitType, fruit.typeFruit);
        EXPECT_EQ(saved.isFreeze, fruit.isFreeze);
        EXPECT_NEAR(saved.fruitPosx, position.x, 1e-4);
        EXPECT_NEAR(saved.fruitPosy, position.y, 1e-4);
        EXPECT_NEAR(saved.fruitPosz, position.z, 1e-4);
        EXPECT_GE(saved.fruitRotz, 0.0f);
        EXPECT_LT(saved.fruitRotz, 360.0f);
        // Compares angles modulo a full turn. A saved 330 against a live -30 differs by 360, whose
        // remainder is 0, and values just either side of 0 and 360 also count as close.
        EXPECT_NEAR(std::remainder(saved.fruitRotz - rotation.z, 360.0f), 0.0f, 1e-3);
    }
    EXPECT_EQ(board.fruitSpawned, field.fruitSpawned);
    EXPECT_EQ(board.currentScore, field.currentScore);
    EXPECT_EQ(board.typeVariousShape, TypeVariousShape::ShapeT0);
}

class BoardSaveTest : public GameFlowTest {};

TEST_F(BoardSaveTest, ALandedDropSavesTheBoardAsItLies) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    ASSERT_TRUE(w.Saved().allFruitData.empty());
    // Taken before the drop, since start-up may already have raised save events; only the increase
    // counts.
    const int saves = w.events->Count(EventList::SAVE_DATA);
    Fruit* first = w.DropAndLand(-2.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(w.Saved().allFruitData.size(), 1u) << "the first touch of a dropped fruit saves";
    EXPECT_EQ(w.Saved().allFruitData[0].fruitType, first->typeFruit);
    EXPECT_GT(w.events->Count(EventList::SAVE_DATA), saves) << "and asks for a save";

    w.DropAndLand(1.5f);
    w.DropAndLand(3.0f);
    w.RunSeconds(1.5f);
    Fruit& turned = *w.Field().allFruit[0];
    // A negative angle on purpose: the snapshot stores rotations from 0 up to but not including
    // 360, so -30 must be saved as 330.
    turned.Owner().transform.SetEulerAngles({0.0f, 0.0f, -30.0f});
    w.Field().allFruit[1]->FreezeFruit();
    w.Field().currentScore = 321;
    // Saving while a fruit is held is the usual case in play. The board must still match allFruit
    // one to one at that moment.
    ASSERT_NE(w.Field().currentFruit.Get(), nullptr) << "a fruit is held";
    w.Field().SaveData();
    ExpectBoardIsField(w.Saved(), w.Field());
    EXPECT_NEAR(w.Saved().allFruitData[0].fruitRotz, 330.0f, 1e-3);
    EXPECT_TRUE(w.Saved().allFruitData[1].isFreeze);
}

TEST_F(BoardSaveTest, SnapshotsAreSkippedWhereTheBoardIsNotTheGamesToKeep) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.DropAndLand(0.0f);
    w.DropAndLand(2.0f);
    w.RunSeconds(0.5f);
    // A copy, not a reference, so that later changes to the record show up against it.
    const PlayerLevelDataSave kept = w.Saved();
    ASSERT_EQ(kept.allFruitData.size(), 2u);

    // While the container changes shape, the change saves when it ends.
    w.Field().inChangeShape = true;
    w.Field().SaveData();
    EXPECT_EQ(w.Saved(), kept);
    w.Field().inChangeShape = false;

    // The daily challenge flag alone is enough to block the snapshot. It is cleared again so that
    // the next step tests the event and not this flag.
    w.Field().SetIsDailyChallenge(true);
    w.Field().SaveData();
    EXPECT_EQ(w.Saved(), kept);
    w.Field().SetIsDailyChallenge(false);

    // A challenge's board stays out even once the play field no longer counts it as one.
    w.Raise(GamePlay::DAILY_CHALLENGE);
    w.Field().SaveData();
    EXPECT_EQ(w.Saved(), kept);

    // A new game that has put nothing on the board leaves the saved board resumable, even
    // through a pause right after start-up.
    w.Raise(GamePlay::NEW_GAME);
    w.RunFrames(5);
    w.Field().SaveData();
    w.bus->OnApplicationPause(true);
    w.bus->OnApplicationPause(false);
    EXPECT_EQ(w.Saved(), kept);
    w.DropAndLand(0.0f);
    EXPECT_EQ(w.Saved().allFruitData.size(), 1u) << "the new game's first drop takes over";
}

TEST_F(BoardSaveTest, LoadGameRestoresTheSavedBoardIntoANewGame) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    // Four drops need not leave four fruits on the board, so the check below asks for at least
    // three and the rest of the test works from the saved count.
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) w.DropAndLand(x);
    w.RunSeconds(1.0f);
    w.Field().currentScore = 123;
    w.Field().SaveData();
    const PlayerLevelDataSave saved = w.Saved();
    ASSERT_GE(saved.allFruitData.size(), 3u);

    w.Raise(GamePlay::NEW_GAME);
    ASSERT_TRUE(w.Field().allFruit.empty());
    EXPECT_EQ(w.Saved(), saved) << "a new game keeps the saved board until its first drop";
    // Baseline for the score display, taken after NEW_GAME so that only updates made by the load
    // are counted.
    const int scoreUpdates = w.world->fakeScreen->updateScoreCalls;
    w.events->Clear();

    // The load must bring back score, spawn count and each fruit in its saved order, with its body
    // simulated and on the fruit layer so that it takes part in the physics at once.
    w.Raise(GamePlay::LOAD_GAME);
    EXPECT_TRUE(w.Field().GameIsLoadData());
    EXPECT_EQ(w.Field().currentScore, 123);
    // Restored fruits do not count as newly spawned, so the number equals the saved one and rises
    // by one only when the next fruit is handed out after the touch.
    EXPECT_EQ(w.Field().fruitSpawned, saved.fruitSpawned);
    ASSERT_EQ(w.Field().allFruit.size(), saved.allFruitData.size());
    for (std::size_t i = 0; i < saved.allFruitData.size(); ++i) {
        const Fruit& fruit = *w.Field().allFruit[i];
        const DataFruitSave& data = saved.allFruitData[i];
        EXPECT_EQ(fruit.typeFruit, data.fruitType);
        EXPECT_NEAR(fruit.Position().x, data.fruitPosx, 1e-4);
        EXPECT_NEAR(fruit.Position().y, data.fruitPosy, 1e-4);
        EXPECT_TRUE(fruit.rgb2D->Simulated());
        EXPECT_EQ(fruit.bodyFruit->Owner().Layer(),
                  PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    }
    // The score display is refreshed at least once for each restored fruit.
    EXPECT_GE(w.world->fakeScreen->updateScoreCalls - scoreUpdates,
              static_cast<int>(saved.allFruitData.size()));
    // The saved container is the one already in place, so no set-up is requested; a board saved in
    // another shape does ask for it.
    EXPECT_EQ(w.events->Count(GamePlay::GAMEPLAY_SETUP_VARIOUS_SHAPE), 0);

    // The last restored fruit stays current until it touches: no fruit is handed out before.
    Fruit* last = w.Field().allFruit.back();
    EXPECT_EQ(w.Field().currentFruit.Get(), last);
    ASSERT_TRUE(w.world->RunUntil([&] { return w.Field().currentFruit.Get() != last; }, 2.0f));
    EXPECT_TRUE(last->wasCol);
    w.RunFrames(1);
    EXPECT_EQ(w.Field().fruitSpawned, saved.fruitSpawned + 1);
    EXPECT_NE(w.Field().currentFruit.Get(), nullptr);
}

// Stored boards no game makes: they crashed the physics, or took minutes and gigabytes.
TEST_F(BoardSaveTest, AHugeOrPiledUpBoardResumesBoundedToWhatAContainerHolds) {
    struct Case {
        const char* what;
        std::vector<DataFruitSave> fruits;
        std::size_t restored;
    };
    // A grid of 200 columns and 100 rows, 0.9 apart. Fruit 0 lies at (-90, -6), fruit 200 starts
    // the second row at (-90, -5.1), and the last one lies at about (89.1, 83.1). No two share a
    // point, so this case tests the limit on the number of fruits.
    std::vector<DataFruitSave> spread;
    for (int i = 0; i < 20'000; ++i) {
        spread.push_back(Saved(TypeFruit::T1, -90.0f + (i % 200) * 0.9f, -6.0f + (i / 200) * 0.9f));
    }
    // Here the number is not what decides: all the fruits share one point, and just one of them is
    // restored.
    std::vector<DataFruitSave> piled(2'000, Saved(TypeFruit::T5, 0.0f, -4.0f));
    for (const Case& c : {Case{"20,000 fruits", spread, BoardSanitizer::MAX_FRUITS},
                          Case{"2,000 fruits at one point", piled, 1}}) {
        SCOPED_TRACE(c.what);
        GameFlowWorld& w = Build();
        w.RunFrames(1);
        w.Saved().allFruitData = c.fruits;
        // Drops earlier messages, so the warnings counted below come from this load.
        Log::ClearRecords();
        w.Raise(GamePlay::LOAD_GAME);
        EXPECT_EQ(w.Field().allFruit.size(), c.restored);
        int warnings = 0;
        for (const LogRecord& record : Log::Records()) {
            warnings += record.level == LogLevel::Warning &&
                        record.message.find("saved fruits") != std::string::npos;
        }
        EXPECT_GE(warnings, 1);
        w.RunSeconds(1.0f);
        // Only an upper bound, since playing on may reduce the number of fruits but must not bring
        // back those left out.
        EXPECT_LE(w.Field().allFruit.size(), c.restored);
    }
}

TEST_F(BoardSaveTest, RestoringAnotherContainerAsksForItsSetUp) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.Saved().allFruitData = {Saved(TypeFruit::T3, 0.0f, -6.0f)};
    // Differs from the container the world starts with, so the load must raise the set-up event
    // exactly once and still restore the fruit.
    w.Saved().typeVariousShape = TypeVariousShape::ShapeT2;
    w.Raise(GamePlay::LOAD_GAME);
    EXPECT_EQ(w.events->Count(GamePlay::GAMEPLAY_SETUP_VARIOUS_SHAPE), 1);
    EXPECT_EQ(w.Field().allFruit.size(), 1u);
}

TEST_F(BoardSaveTest, WithoutSaveProgressOrSavedFruitsLoadGameStartsAnEmptyGame) {
    struct Case {
        const char* name;
        bool saveProgress;
        bool withFruits;
    };
    // Either condition alone prevents a resume: fruits saved while saving progress is off, or
    // progress on with nothing on the board.
    for (const Case& c :
         {Case{"save progress off", false, true}, Case{"empty board", true, false}}) {
        SCOPED_TRACE(c.name);
        GameFlowWorld::Options options;
        options.configure = [&](Game& game, PlayerSecret&, GameConfig&) {
            game.isSaveProgress = c.saveProgress;
        };
        GameFlowWorld& w = Build(options);
        w.RunFrames(1);
        if (c.withFruits) w.Saved().allFruitData = {Saved(TypeFruit::T2, 0.0f, -6.0f)};
        // A leftover score in the record must not leak into the empty game, which has to start at
        // 0.
        w.Saved().currentScore = 50;
        w.Raise(GamePlay::LOAD_GAME);
        EXPECT_FALSE(w.Field().GameIsLoadData());
        EXPECT_TRUE(w.Field().allFruit.empty());
        EXPECT_EQ(w.Field().currentScore, 0);
        w.RunFrames(1);
        EXPECT_NE(w.Field().currentFruit.Get(), nullptr) << "an empty game hands out a fruit";
    }
}

TEST_F(BoardSaveTest, RestoredFrozenFruitsShowTheirIceAtOnce) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    // A pooled fruit that was frozen in an earlier life must not bring its ice along.
    w.Saved().allFruitData = {Saved(TypeFruit::T4, -2.0f, -6.0f, true),
                              Saved(TypeFruit::T4, 2.0f, -6.0f, false)};
    // Both fruits have the same type and differ only in the frozen flag, so a difference in their
    // ice comes from the saved data.
    w.Raise(GamePlay::LOAD_GAME);
    ASSERT_EQ(w.Field().allFruit.size(), 2u);
    Fruit& frozen = *w.Field().allFruit[0];
    Fruit& plain = *w.Field().allFruit[1];
    EXPECT_TRUE(frozen.isFreeze);
    ASSERT_NE(frozen.freezeEffect, nullptr);
    // Checked before any frame runs: the ice object has to be on as soon as the load returns, and
    // only its fade takes time.
    EXPECT_TRUE(frozen.freezeEffect->Owner().ActiveSelf());
    EXPECT_EQ(frozen.emotionFruit, EmotionFruit::FREEZE);
    EXPECT_FALSE(plain.isFreeze);
    EXPECT_FALSE(plain.freezeEffect->Owner().ActiveSelf());
    w.RunSeconds(0.5f);
    // The fade amount runs down to 0 as the ice appears, so 0 means fully visible.
    EXPECT_NEAR(frozen.FreezeFadeAmount(), 0.0f, 1e-4) << "the ice has faded in fully";

    w.Field().SaveData();
    EXPECT_TRUE(w.Saved().allFruitData[0].isFreeze);
    EXPECT_FALSE(w.Saved().allFruitData[1].isFreeze);
}

TEST_F(BoardSaveTest, AFinishedGameIsNeverOfferedForResuming) {
    GameFlowWorld::Options options;
    // Needed because the test reads the store itself and not only the record in memory.
    options.withData = true;
    GameFlowWorld& w = Build(options);
    w.RunFrames(1);
    w.DropAndLand(-1.0f);
    w.DropAndLand(1.0f);
    w.RunFrames(2);
    // Makes sure a board has really reached the store; without this the later checks for an empty
    // one would prove nothing.
    ASSERT_FALSE(Stored().playerLevelDataSave.allFruitData.empty());

    w.Raise(GamePlay::LEVEL_LOSE);
    w.Raise(GamePlay::LEVEL_GAME_OVER);
    EXPECT_TRUE(w.Saved().allFruitData.empty());
    // The whole board record returns to its defaults, score and spawn count included, not just the
    // list of fruits.
    EXPECT_EQ(w.Saved(), PlayerLevelDataSave{});
    // Nothing brings the lost board back: a late save request, a pause, a quit.
    w.Field().SaveData();
    w.RunFrames(30);
    w.bus->OnApplicationPause(true);
    EXPECT_TRUE(Stored().playerLevelDataSave.allFruitData.empty());
    w.bus->OnApplicationPause(false);
    w.bus->OnApplicationQuit();
    EXPECT_TRUE(Stored().playerLevelDataSave.allFruitData.empty());

    // With the saved board gone, a load starts an empty game, and its first landed drop must be
    // saved again. The block on saving therefore ends with the lost game.
    w.Raise(GamePlay::LOAD_GAME);
    EXPECT_FALSE(w.Field().GameIsLoadData());
    EXPECT_TRUE(w.Field().allFruit.empty());
    w.RunFrames(1);
    w.DropAndLand(0.0f);
    EXPECT_EQ(w.Saved().allFruitData.size(), 1u) << "the next game is saved again";
}

TEST_F(BoardSaveTest, AWonDailyChallengeLeavesTheSavedBoardAlone) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.DropAndLand(0.0f);
    const PlayerLevelDataSave kept = w.Saved();
    ASSERT_FALSE(kept.allFruitData.empty());
    // Winning normally ends a game, but here the game that ends is the challenge. The saved board
    // belongs to the ordinary game and must survive both the start and the win.
    w.Raise(GamePlay::DAILY_CHALLENGE);
    w.Raise(GamePlay::LEVEL_WIN);
    EXPECT_EQ(w.Saved(), kept);
}

// The data controller saves first on pause and quit in the usual order, yet what it writes
// holds the board of that moment, whichever comes first on the bus.
TEST_F(BoardSaveTest, PauseAndQuitStoreTheBoardOfThatMoment) {
    // Both orders on the bus are tried, since the controller must not write the record before the
    // board has been brought up to date.
    for (bool boardSaveFirst : {false, true}) {
        SCOPED_TRACE(boardSaveFirst ? "board save first" : "data controller first");
        GameFlowWorld::Options options;
        options.withData = true;
        options.boardSaveFirst = boardSaveFirst;
        GameFlowWorld& w = Build(options);
        w.RunFrames(1);
        w.DropAndLand(-2.0f);
        w.DropAndLand(2.0f);
        w.RunSeconds(1.0f);  // the fruits have rolled on since their first touch
        // Set by hand with no save after it, so the stored score can be 77 only if the pause
        // itself takes a fresh snapshot.
        w.Field().currentScore = 77;
        w.bus->OnApplicationPause(true);
        ExpectBoardIsField(Stored().playerLevelDataSave, w.Field());
        w.bus->OnApplicationPause(false);

        // Changes the board after the pause, so that quitting has to store a new snapshot and
        // cannot pass on the one written before.
        w.DropAndLand(0.0f);
        w.RunSeconds(0.5f);
        w.bus->OnApplicationQuit();
        ExpectBoardIsField(Stored().playerLevelDataSave, w.Field());
    }
}

TEST_F(BoardSaveTest, FruitsArePlacedAtGivenPlacesAndTheTutorialMapInOrder) {
    GameFlowWorld::Options options;
    options.configure = [](Game&, PlayerSecret&, GameConfig& config) {
        // Three rows with different types, places and rotations, so that a mix-up in the order or
        // a lost angle shows in the checks below.
        config.tutorialConfig.tutorialFruitStart = {
            {{-2.0f, -6.0f, 0.0f}, TypeFruit::T5, {0.0f, 0.0f, 10.0f}},
            {{0.5f, -6.5f, 0.0f}, TypeFruit::T1, {}},
            {{2.5f, -6.0f, 0.0f}, TypeFruit::T3, {0.0f, 0.0f, 90.0f}},
        };
    };
    GameFlowWorld& w = Build(options);
    w.RunFrames(1);
    w.Raise(GamePlay::NEW_GAME);
    w.boardSave->SpawnMapTutorial();
    const auto& rows = w.world->config->tutorialConfig.tutorialFruitStart;
    ASSERT_EQ(w.Field().allFruit.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fruit& fruit = *w.Field().allFruit[i];
        EXPECT_EQ(fruit.typeFruit, rows[i].TypeFruit);
        EXPECT_NEAR(fruit.Position().x, rows[i].positionFruit.x, 1e-4);
        EXPECT_NEAR(fruit.Position().y, rows[i].positionFruit.y, 1e-4);
        EXPECT_NEAR(fruit.Owner().transform.EulerAngles().z, rows[i].rotFruit.z, 1e-3);
        // Restored places are only right under the container's fruit box, which must be the parent
        // of each placed fruit.
        EXPECT_EQ(fruit.Owner().Parent(), w.Field().boxFruit.Get());
    }
    // Each placed fruit takes over as the current one, so the last row ends up current, as after a
    // load.
    EXPECT_EQ(w.Field().currentFruit.Get(), w.Field().allFruit.back());

    // Placed well above the rows, so it has to fall; the wait below ends once it has given up its
    // place as current fruit.
    Fruit* placed = w.boardSave->SpawnFruitByTypePosition(TypeFruit::T7, {0.0f, 2.0f, 0.0f}, {});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(w.Field().allFruit.back(), placed);
    EXPECT_EQ(w.Field().currentFruit.Get(), placed);
    EXPECT_TRUE(placed->rgb2D->Simulated());
    EXPECT_FALSE(placed->canDrop) << "a placed fruit is not the player's to drop";
    // It falls onto the board, stops being current and the board is saved with it.
    ASSERT_TRUE(w.world->RunUntil([&] { return w.Field().currentFruit.Get() != placed; }, 3.0f));
    // The three tutorial fruits and the one placed by hand, four in all. No SaveData is called
    // here, so the landing itself must have saved them.
    EXPECT_EQ(w.Saved().allFruitData.size(), rows.size() + 1);
}

}  // namespace
}  // namespace vyr::test
