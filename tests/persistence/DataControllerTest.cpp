/*
 * Runs the loading and saving of the player record in a real scene and checks what reaches the
 * preference store. The fixture resets the engine, configures encryption and binds an in-memory
 * store that counts writes. A GameScene built afterwards loads the record as its tree wakes and
 * registers it in Pool, where tests read and change it. Saves are set off by events, by pause and
 * quit or by direct calls. A test that needs a prepared record must store it before it builds the
 * GameScene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CountingStore.h"
#include "TestSettings.h"
#include "config/GameConfigLoader.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "persistence/DataController.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/PlayerSecretJson.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "services/ServicesController.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

/// A real scene with the event bus, the data controller and the services hub under it, run
/// by the headless runner.
class GameScene {
public:
    GameScene() {
        auto config = std::shared_ptr<GameConfig>(
            LoadGameConfig(fs::path(VYR_SOURCE_DIR) / "assets" / "config").config);
        // One template, so the bus finds its controllers when the tree wakes.
        scene.Instantiate({"EventController", [&](SceneObject& bus) {
                               bus.AddComponent<EventController>();
                               // The pointers are filled in while the template runs and are only
                               // borrowed: the objects belong to the scene.
                               data = scene.CreateObject("DataController", &bus)
                                          ->AddComponent<DataController>(config);
                               services = scene.CreateObject("ServicesController", &bus)
                                              ->AddComponent<ServicesController>();
                           }});
        runner = std::make_unique<HeadlessRunner>(scene, HeadlessRunner::Options{});
    }

    // Members are destroyed in reverse order, so the runner goes before the scene it was built on.
    Scene scene;
    DataController* data = nullptr;
    ServicesController* services = nullptr;
    std::unique_ptr<HeadlessRunner> runner;
};

class DataControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecurityPlayerPrefs::Configure(test::TestEncryptionSettings());
        // Bind takes over the store and returns a reference to it; the cast gets the counting type
        // back and the fixture only borrows the pointer. After PlayerPrefs::OpenFolder the game
        // writes elsewhere, and these counts no longer follow it.
        store = static_cast<test::CountingStore*>(
            &PlayerPrefs::Bind(std::make_unique<test::CountingStore>(PreferenceStore::InMemory())));
    }
    /// A new run of the game on the store file of `folder`: a fresh engine, the encryption
    /// configured again and the file opened as a new process would.
    static void Restart(const fs::path& folder) {
        EngineState::Reset();
        SecurityPlayerPrefs::Configure(test::TestEncryptionSettings());
        PlayerPrefs::OpenFolder(folder);
    }
    /// Kept messages at `level` that begin with `prefix`.
    static int LogCount(LogLevel level, const std::string& prefix) {
        const auto found = test::LogCapture::Messages(level, prefix);
        // A search with rfind from position 0 can match only at the start, so messages that merely
        // contain the text are left out.
        return static_cast<int>(
            std::count_if(found.begin(), found.end(),
                          [&](const std::string& m) { return m.rfind(prefix, 0) == 0; }));
    }
    // The encrypted service stores the record under another key name, so the count has to be asked
    // for by that name.
    int PlayerDataWrites() const {
        return store->Writes(SecurityPlayerPrefs::StoredKeyName("PlayerData"));
    }
    // Decodes the record afresh from the store, so it shows what was saved and not the live record
    // in Pool. An absent or unreadable entry gives a blank record.
    PlayerSecret Stored() {
        JsonDotNetModule json;
        SecurePlayerPrefsModule secure(json);
        return secure.GetObject<PlayerSecret>("PlayerData", PlayerSecret{});
    }

    test::FreshEngine engine;
    test::LogCapture log;
    test::CountingStore* store = nullptr;
};

TEST_F(DataControllerTest, FirstRunLoadsANewRecordAndRegistersConfigAndRecord) {
    GameScene game;
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    ASSERT_NE(player, nullptr);
    // Loading itself counts the session, so even a new record already stands at 1.
    EXPECT_EQ(player->session, 1);
    EXPECT_TRUE(player->IsFirstTime());
    EXPECT_EQ(player->listThemeUnlocked, std::vector<int32_t>{0});
    EXPECT_EQ(player->themeSelected, 0);
    EXPECT_EQ(player->listBackgroundUnlocked, std::vector<int32_t>{0});
    EXPECT_EQ(player->listTrailUnlocked, std::vector<int32_t>{0});
    EXPECT_EQ(player->lastVersion, Application::Version());
    EXPECT_EQ(LogCount(LogLevel::Info, "Application.version " + Application::Version()), 1);
    ASSERT_NE(Pool::Get<GameConfig>(), nullptr);
    EXPECT_EQ(Pool::Get<GameConfig>()->themeConfig->name, "Fruits");
    // Loading writes nothing of the record (the ad client may commit its install id).
    EXPECT_EQ(PlayerDataWrites(), 0);
}

TEST_F(DataControllerTest, ThreeSaveRequestsInOneFrameWriteOnceAtItsEnd) {
    GameScene game;
    bool pendingAfterRaise = false;
    int writesDuringFrame = -1;
    int commitsBefore = 0;
    // Runs inside frame 2, so the values caught here show the state after the requests but before
    // the frame ends.
    game.runner->At(2, [&] {
        commitsBefore = store->Commits();
        for (int i = 0; i < 3; ++i) EventController::RaiseEvent(EventList::SAVE_DATA);
        pendingAfterRaise = game.data->IsNeedSaveData();
        writesDuringFrame = PlayerDataWrites();
    });
    game.runner->RunFrames(3);
    EXPECT_TRUE(pendingAfterRaise);
    EXPECT_EQ(writesDuringFrame, 0);  // nothing is written before the end of the frame
    EXPECT_EQ(PlayerDataWrites(), 1);
    // Plain then encrypted service: one store, two commits.
    EXPECT_EQ(store->Commits() - commitsBefore, 2);
    EXPECT_FALSE(game.data->IsNeedSaveData());
    EXPECT_EQ(game.data->SaveCount(), 1);

    // A request in a later frame writes again.
    game.runner->At(5, [] { EventController::RaiseEvent(EventList::SAVE_DATA); });
    game.runner->RunFrames(3);
    EXPECT_EQ(PlayerDataWrites(), 2);
}

TEST_F(DataControllerTest, PauseAndQuitWriteAtOnceUnlessTheDebugResetIsSet) {
    GameScene game;
    EventController* bus = EventController::Instance();
    // Resuming writes nothing, while the pause and the quit below write without a frame being run.
    bus->OnApplicationPause(false);
    EXPECT_EQ(PlayerDataWrites(), 0);
    bus->OnApplicationPause(true);
    EXPECT_EQ(PlayerDataWrites(), 1);
    bus->OnApplicationQuit();
    EXPECT_EQ(PlayerDataWrites(), 2);

    // Set on the live record the controller already holds, so it takes effect at once. All three
    // ways to save are then tried, and the count must stay at 2.
    Pool::Get<vyr::Game>()->isDebugReset = true;
    bus->OnApplicationPause(true);
    bus->OnApplicationQuit();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // A save asked for by event would be written only at the end of a frame, so one has to run
    // before the count means anything.
    game.runner->RunFrames(1);
    EXPECT_EQ(PlayerDataWrites(), 2);
}

TEST_F(DataControllerTest, AppliedAbTestRecordIsReadAgain) {
    GameScene game;
    // A separate object, so the record the controller already holds keeps its flag off and the
    // first save still goes through.
    auto fresh = std::make_shared<vyr::Game>();
    fresh->isDebugReset = true;
    Pool::Set(fresh);
    game.data->SaveData();
    EXPECT_EQ(PlayerDataWrites(), 1);  // still the record read at the awake step
    // Makes the controller fetch the record from Pool again; it then finds isDebugReset set and
    // the next save writes nothing.
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
    game.data->SaveData();
    EXPECT_EQ(PlayerDataWrites(), 1);
}

TEST_F(DataControllerTest, SavedRecordCarriesTheLiveValuesAndThePlayTime) {
    // A fixed clock lets the saved start time be compared tick for tick.
    DateTime::SetNowSource([] { return DateTime::FromParts(2026, 3, 4, 10, 0, 0); });
    GameScene game;
    Pool::Get<PlayerSecret>()->gold = 42;
    Pool::Get<PlayerSecret>()->SaveCurrentLevelData(
        {false, {{TypeFruit::T4, false, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f, 370.0f}}});
    game.data->SaveData();
    // Undone before the checks, since a failing ASSERT leaves the test at once.
    DateTime::SetNowSource({});
    PlayerSecret stored = Stored();
    EXPECT_EQ(stored.gold, 42);
    EXPECT_EQ(stored.session, 1);
    EXPECT_EQ(stored.startTickPlayTime, DateTime::FromParts(2026, 3, 4, 10, 0, 0).Ticks());
    ASSERT_EQ(stored.playerLevelDataSave.allFruitData.size(), 1u);
    // Put in as 370 degrees, the rotation comes back as 370 - 360 = 10.
    EXPECT_EQ(stored.playerLevelDataSave.allFruitData[0].fruitRotz, 10.0f);
}

TEST_F(DataControllerTest, TheRecordSurvivesARestartThroughTheStoreFile) {
    const test::TempFolder folder;
    PlayerPrefs::OpenFolder(folder);
    {
        // The inner scope ends the first run: its scene is gone before Restart resets the engine.
        GameScene game;
        Pool::Get<PlayerSecret>()->gold = 7;
        Pool::Get<PlayerSecret>()->bestScore = 1234;
        game.runner->At(1, [] { EventController::RaiseEvent(EventList::SAVE_DATA); });
        game.runner->RunFrames(2);
    }
    Restart(folder);
    {
        GameScene game;
        PlayerSecret* player = Pool::Get<PlayerSecret>();
        EXPECT_EQ(player->gold, 7);
        EXPECT_EQ(player->bestScore, 1234);
        // The first run saved session 1 and the second load raises it to 2.
        EXPECT_EQ(player->session, 2);
        EXPECT_FALSE(player->IsFirstTime());
    }
}

TEST_F(DataControllerTest, AnUnreadableRecordIsBackedUpBeforeTheFirstSave) {
    // Damaged in two ways: the closing brace is missing and gold holds text instead of a number.
    SecurityPlayerPrefs::SetString("PlayerData", "{\"gold\": \"lots\"");
    GameScene game;
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, 0);
    EXPECT_EQ(LogCount(LogLevel::Error, "PlayerData does not read as a record"), 1);
    // This save puts a new record under the key, so the old text must first be copied to
    // PlayerData.Backup.
    game.data->SaveData();
    EXPECT_EQ(SecurityPlayerPrefs::GetString("PlayerData.Backup", ""), "{\"gold\": \"lots\"");
    EXPECT_EQ(Stored().session, 1);
    // The log names the key, not the contents.
    for (const LogRecord& r : Log::Records()) EXPECT_EQ(r.message.find("lots"), std::string::npos);
}

TEST_F(DataControllerTest, ABoardTheRestoreCannotTakeIsMendedAtLoad) {
    // Only the first of the four fruits is usable: the second has no x, the third a type that has
    // no body, and the fourth lies far outside the area. Each of these three gives a warning, and
    // so does shape 9.
    SecurityPlayerPrefs::SetString("PlayerData",
                                   R"({"gold": 3, "playerLevelDataSave": {"allFruitData": [
              {"fruitType": 2, "fruitPosx": 1.0, "fruitPosy": 2.0},
              {"fruitType": 2, "fruitPosx": null, "fruitPosy": 2.0},
              {"fruitType": 12, "fruitPosx": 0.0, "fruitPosy": 0.0},
              {"fruitType": 5, "fruitPosx": 1e30, "fruitPosy": 0.0}],
            "typeVariousShape": 9}})");
    GameScene game;
    const PlayerLevelDataSave& board = Pool::Get<PlayerSecret>()->playerLevelDataSave;
    // A bad board does not cost the player the rest of the record.
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, 3);
    ASSERT_EQ(board.allFruitData.size(), 1u);
    EXPECT_EQ(board.allFruitData[0].fruitPosx, 1.0f);
    EXPECT_EQ(board.typeVariousShape, TypeVariousShape::ShapeT0);
    EXPECT_EQ(LogCount(LogLevel::Warning, "Saved fruit"), 3);
    EXPECT_EQ(LogCount(LogLevel::Warning, "Saved container shape 9"), 1);
}

TEST_F(DataControllerTest, ResetCommandsStopSavingAndClearTheStore) {
    const test::TempFolder folder;
    Restart(folder);
    {
        GameScene game;
        // An entry outside the record, there to show which reset keeps it.
        PlayerPrefs::Store().SetInt("ABTest.AB_20220414", 2);
        // Puts a record in the store, so that the reset has something to remove.
        game.data->SaveData();
        game.data->ResetPlayerDataKeepingAbTest();
        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_TRUE(Pool::Get<vyr::Game>()->isDebugReset);
        // A quit normally saves; here it must not bring the deleted record back.
        EventController::Instance()->OnApplicationQuit();
        EXPECT_FALSE(SecurityPlayerPrefs::HasKey("PlayerData"));
        EXPECT_EQ(PlayerPrefs::Store().GetInt("ABTest.AB_20220414", 0), 2);
    }
    Restart(folder);
    {
        GameScene game;
        EXPECT_EQ(Pool::Get<PlayerSecret>()->session, 1);  // a new record
        game.data->ResetPlayerData();
        // The full reset leaves no key at all, so the entry that the first reset kept goes too.
        EXPECT_TRUE(PlayerPrefs::Store().Keys().empty());
    }
}

}  // namespace
}  // namespace vyr
