#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/tutorial/TutorialController.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/EngineState.h"

namespace vyr {
namespace {

using GamePlay = EventList::GamePlay;

/// A new player's game, restartable on the same data folder the way a killed process restarts
/// (nothing is saved on the way out).
class TutorialTest : public GameSceneTest {
protected:
    void Restart() {
        runner.reset();
        session.reset();
        scene.reset();
        EngineState::Reset();
        ASSERT_TRUE(Start()) << error;
        ASSERT_EQ(Play("wait 10"), "");
    }
    int Step() { return State()["tutorial"]["step"]; }
    bool Seen() { return State()["tutorial"]["seen"]; }
    /// The board holds exactly the configured starting fruits, in order.
    void ExpectStartingBoard() {
        const auto& rows = Pool::Get<GameConfig>()->tutorialConfig.tutorialFruitStart;
        const auto fruits = State()["fruits"];
        ASSERT_EQ(fruits.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(fruits[i]["type"], static_cast<int>(rows[i].TypeFruit)) << i;
            EXPECT_NEAR(fruits[i]["x"].get<double>(), rows[i].positionFruit.x, 0.3) << i;
        }
    }
    /// Runs until `screen` is in front (at most 12 s of game time).
    bool WaitForFront(const std::string& screen) {
        for (int wait = 0; wait < 48 && State()["frontScreen"] != screen; ++wait) {
            if (!Play("wait 0.25s").empty()) return false;
        }
        return State()["frontScreen"] == screen;
    }
    /// Drops in the middle until the first merge (the two first fruits are alike).
    void MergeOnce() {
        for (int drop = 0; drop < 4 && State()["merges"] == 0; ++drop) {
            ASSERT_EQ(Play("drop 0\nwait 20"), "");
        }
        ASSERT_GT(State()["merges"].get<int>(), 0);
    }
};

TEST_F(TutorialTest, TheFirstMergeMovesToTheSecondHintWhichEndsTheTutorialForGood) {
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Seen());
    ExpectStartingBoard();
    EXPECT_EQ(State()["heldFruit"], 6);

    // Only the merge event releases the first hint.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    EventController::RaiseEvent(GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE);
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(Step(), 1);

    MergeOnce();
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(Seen());
    // Two seconds with the game in front: the time behind the card of the new fruit the merge
    // made (declined behind an interstitial) does not count.
    ASSERT_TRUE(WaitForFront("PopupNewFruitPop"));
    ASSERT_EQ(Play("button BtnNoThanks"), "");
    ASSERT_TRUE(WaitForFront("ScreenInGame"));
    EXPECT_EQ(Step(), 2);
    ASSERT_EQ(Play("wait 2.1s"), "");
    EXPECT_EQ(Step(), 0);

    // Stored at the merge: a killed and restarted game starts without the tutorial, on an
    // empty board, and the first fruits are no longer forced.
    Restart();
    EXPECT_TRUE(Seen());
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(State()["fruits"].empty());
    EXPECT_LT(State()["heldFruit"].get<int>(), 6);
    EXPECT_LT(State()["nextFruit"].get<int>(), 6);
}

TEST_F(TutorialTest, AGameStartedAgainBeforeTheFirstMergeShowsItAgainButAChallengeDoesNot) {
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play("wait 10"), "");

    // Replay: the first hint again over a fresh starting board.
    EventController::RaiseEvent(GamePlay::NEW_GAME);
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(Step(), 1);
    ExpectStartingBoard();

    // A challenge hides it, and a merge there does not count as the first one.
    EventController::RaiseEvent(GamePlay::DAILY_CHALLENGE);
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(Step(), 0);
    EventController::RaiseEvent(GamePlay::GAMEPLAY_TUTORIAL_STEP_1);
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(Step(), 0);
    EXPECT_FALSE(Seen());

    // The next normal game shows it again, and so does the next run of the program.
    EventController::RaiseEvent(GamePlay::NEW_GAME);
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(Step(), 1);
    Restart();
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Seen());
}

TEST_F(TutorialTest, ABoardKeptForResumingIsNotReplacedByTheStartingFruits) {
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play("wait 10\ndrop -3\nwait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\n"
                   "wait 7s"),
              "");
    const std::size_t kept = Pool::Get<PlayerSecret>()->playerLevelDataSave.allFruitData.size();
    ASSERT_GT(kept, 0u);

    // The next run: the hint without the starting fruits, and the kept board untouched.
    Restart();
    ASSERT_EQ(Play("wait 2s"), "");
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(State()["fruits"].empty());
    EXPECT_EQ(Pool::Get<PlayerSecret>()->playerLevelDataSave.allFruitData.size(), kept);
}

TEST_F(TutorialTest, ASecondWaiterForTheSameEventReplacesTheFirst) {
    ASSERT_TRUE(Start()) << error;
    auto* tutorial = Controllers::Get<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    const auto first = tutorial->WaitForEvent("TEST_EVENT");
    const auto second = tutorial->WaitForEvent("TEST_EVENT");
    EventController::RaiseEvent("OTHER_EVENT");
    EXPECT_TRUE(second->isKeepWaiting);
    EventController::RaiseEvent("TEST_EVENT");
    EXPECT_FALSE(second->isKeepWaiting);
    EXPECT_TRUE(first->isKeepWaiting);
    EXPECT_FALSE(tutorial->m_DictYieldWait.contains("TEST_EVENT"));
}

TEST_F(TutorialTest, TheHowToPlayCardOpensFromTheMenuAndItsCloseAndBackgroundBothHideIt) {
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play("wait 10\nbutton BtnMenu\nwait 30"), "");
    for (const char* away : {"BtnClose", "BlackPanel"}) {
        ASSERT_EQ(Play("button MenuBtnHowToPlay\nwait 30"), "");
        EXPECT_EQ(State()["frontScreen"], "PopupSurvivalTutorial");
        ASSERT_EQ(Play(std::string("button ") + away + "\nwait 30"), "") << away;
        EXPECT_EQ(State()["frontScreen"], "PopupSettingInGame") << away;
    }
}

}  // namespace
}  // namespace vyr
