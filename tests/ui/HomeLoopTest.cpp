#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"
#include "ui/NavigateButton.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

/// The whole game as `vyr --headless` runs it, on a data folder of its own that survives a
/// restart within the test.
class HomeLoopTest : public ::testing::Test {
protected:
    void TearDown() override { Stop(); }
    void Start() {
        scene = std::make_unique<Scene>();
        std::string error;
        GamePaths paths;
        paths.dataDir = dataDir;
        session = GameSession::Start(*scene, GamePaths::Resolve(paths), error);
        ASSERT_NE(session, nullptr) << error;
        // A player past the tutorial: its starting fruits would be on the boards counted here.
        Player().wasShowTutorial = true;
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 11});
    }
    /// The run ends as a killed process would: nothing is saved on the way out.
    void Stop() {
        runner.reset();
        session.reset();
        scene.reset();
        EngineState::Reset();
    }
    void Play(const std::string& text) {
        ScriptRunner player(*scene, *runner);
        GameAutomation::RegisterCommands(player);
        std::string failure;
        player.Run(Script::Parse(text), failure);
        ASSERT_EQ(failure, "");
    }
    std::string Front() const { return GameAutomation::State(*scene)["frontScreen"]; }
    /// Runs frames until `screen` is in front (an interstitial may be shown on the way).
    bool RunUntilFront(const std::string& screen, float maxSeconds = 12.0f) {
        return RunUntil(
            *runner, [&] { return Front() == screen; }, maxSeconds);
    }
    /// In-game menu, then its home button; true once home is in front.
    bool GoHomeThroughTheMenu() {
        Play("key Escape\nwait 30");
        EXPECT_EQ(Front(), "PopupSettingInGame");
        Play("button MenuBtnHome");
        return RunUntilFront("PopupScreenHome");
    }
    static PlayerSecret& Player() { return *Pool::Get<PlayerSecret>(); }
    static PopupScreenHome& Home() { return *UIGroup::GetScreen<PopupScreenHome>(); }

    FreshEngine engine;
    LogCapture log;
    TempFolder dataDir;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
};

}  // namespace

TEST_F(HomeLoopTest, AGameLeftForHomeResumesFromHomeAfterARestart) {
    Start();
    Play("wait 20");
    EXPECT_EQ(Front(), "ScreenInGame");
    Play("drop -3\nwait 60\ndrop 3\nwait 90");
    const auto played = GameAutomation::State(*scene);
    const std::size_t onBoard = played["fruits"].size();
    ASSERT_GE(onBoard, 2u);

    // The menu's home keeps the board at the click, before its interstitial.
    Play("key Escape\nwait 30\nbutton MenuBtnHome");
    EXPECT_EQ(Player().playerLevelDataSave.allFruitData.size(), onBoard);
    EXPECT_EQ(Player().playerLevelDataSave.currentScore, played["score"].get<int>());
    ASSERT_TRUE(RunUntilFront("PopupScreenHome"));
    EXPECT_TRUE(Home().btnContinueGame->Owner().ActiveInHierarchy());
    Stop();

    // The next run starts in a new game; the saved board waits until that game's first drop.
    Start();
    Play("wait 20");
    EXPECT_EQ(Front(), "ScreenInGame");
    EXPECT_TRUE(GameAutomation::State(*scene)["fruits"].empty());
    ASSERT_TRUE(GoHomeThroughTheMenu());
    ASSERT_TRUE(Home().btnContinueGame->Owner().ActiveInHierarchy());
    Play("button BtnContinueGame\nwait 30");
    EXPECT_EQ(Front(), "ScreenInGame");
    EXPECT_FALSE(Home().IsShow());
    const auto resumed = GameAutomation::State(*scene);
    ASSERT_EQ(resumed["fruits"].size(), onBoard);
    EXPECT_EQ(resumed["score"], played["score"]);
    for (std::size_t i = 0; i < onBoard; ++i) {
        EXPECT_EQ(resumed["fruits"][i]["type"], played["fruits"][i]["type"]) << i;
    }
}

TEST_F(HomeLoopTest, PlayOnHomeStartsAFreshGameAndNoSaveMeansNoContinue) {
    Start();
    Play("wait 20");
    ASSERT_TRUE(GoHomeThroughTheMenu());
    // Nothing was ever dropped: nothing to resume.
    EXPECT_FALSE(Home().btnContinueGame->Owner().ActiveInHierarchy());
    auto state = GameAutomation::State(*scene);
    Play("button BtnNewGame\nwait 30");
    EXPECT_EQ(Front(), "ScreenInGame");
    EXPECT_FALSE(Home().IsShow());
    EXPECT_FALSE(UIGroup::Find()->bottomBar->Owner().ActiveInHierarchy());
    Play("drop 0\nwait 60");
    EXPECT_EQ(GameAutomation::State(*scene)["fruits"].size(), 1u);

    // With saving switched off a saved board is not offered.
    Pool::Get<Game>()->isSaveProgress = false;
    ASSERT_TRUE(GoHomeThroughTheMenu());
    EXPECT_FALSE(Home().btnContinueGame->Owner().ActiveInHierarchy());
}

TEST_F(HomeLoopTest, NextAfterGameOverLeadsHomeWithNothingToResume) {
    Start();
    Play("wait 20\ndrop -3\nwait 60\ndrop 3\nwait 90");
    ASSERT_FALSE(Player().playerLevelDataSave.allFruitData.empty());
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_GAME_OVER);
    ASSERT_TRUE(RunUntilFront("PopupLevelLose"));
    // "next" answers once the popup's interstitial step is over.
    for (int tries = 0; tries < 40 && Front() != "PopupScreenHome"; ++tries) {
        ScriptRunner player(*scene, *runner);
        std::string failure;
        player.Run(Script::Parse("button BtnNext\nwait 20"), failure);
    }
    ASSERT_TRUE(RunUntilFront("PopupScreenHome"));
    runner->RunFrames(30);
    EXPECT_TRUE(UIGroup::Find()->bottomBar->Owner().ActiveInHierarchy());
    EXPECT_TRUE(UIGroup::Find()->GetNavigateButton(&Home())->ButtonClicked());
    EXPECT_FALSE(Home().btnContinueGame->Owner().ActiveInHierarchy());
    Play("button BtnNewGame\nwait 30");
    EXPECT_EQ(Front(), "ScreenInGame");
    EXPECT_TRUE(GameAutomation::State(*scene)["fruits"].empty());
}

}  // namespace vyr::test
