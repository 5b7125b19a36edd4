/*
 * Checks the fake leaderboard against the running game: trophies per finished game, ranks, the
 * three named seeds, stored names and both popups. The fixture pins the clock before a run starts,
 * since seed growth depends on the day the game is opened, and gives the tests the controller of
 * the current run. Some tests call that controller directly, others press buttons through scripts
 * given to Play, which answers with an empty string on success. Changes are saved at the end of a
 * frame, so a test runs one frame before Restart if the next run is to find them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSceneFixture.h"
#include "framework/Pool.h"
#include "persistence/IDataServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "progression/leaderboard/PopupFakeLeaderboard.h"
#include "progression/leaderboard/PopupFakeLeaderboardEndgame.h"
#include "ui/PopupLevelLose.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

using namespace fakeleaderboard;

/// The whole game on a pinned local clock; `Restart` ends the run as a kill would (no quit
/// save) and starts the next one on the same data.
class LeaderboardTest : public GameSceneTest {
protected:
    // The first run starts at noon on 10 March 2025. The tests about days and years count from
    // this date, so moving it changes what they prove.
    void SetUp() override {
        GameSceneTest::SetUp();
        StartAt(DateTime::FromParts(2025, 3, 10, 12, 0));
    }
    // Sets the clock before Start, so that loading already sees the new date, and then fetches the
    // controller of this run. The lambda reads the member, so the game's time stands still until
    // clock is assigned again.
    void StartAt(DateTime now) {
        clock = now;
        DateTime::SetNowSource([this] { return clock; });
        ASSERT_TRUE(Start()) << error;
        board = Leaderboard();
        ASSERT_NE(board, nullptr);
        runner->RunFrames(2);
    }
    void Restart(DateTime now) {
        // The runner goes first, then the session, the scene and the engine-wide state, so nothing
        // of the old run is left when the next one starts. Until StartAt fetches the new
        // controller, board still refers to the ended run.
        runner.reset();
        session.reset();
        scene.reset();
        EngineState::Reset();
        StartAt(now);
    }
    /// Where the pictures for a look go: the test's working folder.
    static std::string Picture(const char* name) {
        return (std::filesystem::current_path() / name).string();
    }
    int Trophies() const { return board->leaderDataSave.userData->trophy; }
    // Searches by name, so a test does not depend on the order of the seeds. An unknown name gives
    // -1.
    int SeedTrophies(const char* name) const {
        for (const auto& seed : *board->leaderDataSave.top3) {
            if (seed.name == name) return seed.trophy;
        }
        return -1;
    }

    DateTime clock;
    FakeLeaderboardController* board = nullptr;
};

TEST_F(LeaderboardTest, TrophiesPerFinishedGameFollowTheLevelRules) {
    struct Case {
        int level;
        bool bonus, blind, daily;
        int earned;
    };
    // The level is the number of the game being finished. By the sum in the next test, plain games
    // at levels 5 and 8 earn 1; here blind lifts level 5 to 3 and bonus lifts level 8 to 2, while
    // blind at levels 4 and 6 leaves the plain 2 as it is.
    const Case cases[] = {
        {1, false, false, false, 0}, {2, true, true, false, 0},   {3, false, false, false, 2},
        {4, false, true, false, 2},  {5, false, true, false, 3},  {6, false, true, false, 2},
        {8, true, false, false, 2},  {9, false, false, false, 1}, {9, false, false, true, 0}};
    for (const Case& c : cases) {
        // AddTrophy counts a normal game itself, so the counter starts one lower: for level 5 it
        // goes from 4 to 5. A daily game starts at 9 and must still be at 9 afterwards.
        board->leaderDataSave.gamesFinished = c.daily ? c.level : c.level - 1;
        const int before = Trophies();
        EXPECT_EQ(board->AddTrophy(c.bonus, c.blind, c.daily), c.earned) << "level " << c.level;
        EXPECT_EQ(Trophies(), before + c.earned);
        EXPECT_EQ(board->LevelPlayed(), c.level) << "a daily game does not count";
    }
}

TEST_F(LeaderboardTest, TrophiesRankAndPositionSurviveAKillRightAfterTheGame) {
    EXPECT_EQ(board->UserRank().rankName, FakeLeaderboardRankType::Unrank);
    const int population = int(board->leaderDataSave.otherPlayers->size());
    // The 4 is made of the three seeds and the player, who comes last.
    EXPECT_EQ(board->UserPosition(), population + 4) << "no trophies: below everyone";
    for (int game = 0; game < 8; ++game) board->AddTrophy(false, false, false);
    EXPECT_EQ(Trophies(), 0 + 0 + 2 + 2 + 1 + 2 + 2 + 1);
    EXPECT_EQ(board->UserRank().rankName, FakeLeaderboardRankType::Apprentice);
    // Kept for the comparison after the restart: a population rolled anew instead of loaded would
    // be likely to shift the player's place.
    const int position = board->UserPosition();
    EXPECT_LT(position, population);
    runner->RunFrames(1);  // the save at the end of the frame

    Restart(clock.AddSeconds(60));
    EXPECT_EQ(Trophies(), 10);
    EXPECT_EQ(board->LevelPlayed(), 8);
    EXPECT_EQ(board->UserRank().rankName, FakeLeaderboardRankType::Apprentice);
    EXPECT_EQ(board->UserPosition(), position) << "the population's trophies are kept";
    EXPECT_EQ(int(board->leaderDataSave.otherPlayers->size()), population);
}

TEST_F(LeaderboardTest, TheSeedsGrowOncePerNewDayButNotIntoANewYear) {
    const int low = SeedTrophies("Juicebox"), mid = SeedTrophies("MelonLord"),
              top = SeedTrophies("PeachPilot");
    ASSERT_EQ(low, 22678);
    Restart(clock.AddSeconds(3600));
    EXPECT_EQ(SeedTrophies("PeachPilot"), top) << "the same day";
    // The growth ranges are for a single step. Four days have passed, so a step per missed day
    // would add at least 5 * 4 = 20 to PeachPilot, well over the limit of 10.
    Restart(DateTime::FromParts(2025, 3, 14, 9, 0));
    EXPECT_GE(SeedTrophies("Juicebox") - low, 2);
    EXPECT_LE(SeedTrophies("Juicebox") - low, 4);
    EXPECT_GE(SeedTrophies("MelonLord") - mid, 4);
    EXPECT_LE(SeedTrophies("MelonLord") - mid, 6);
    EXPECT_GE(SeedTrophies("PeachPilot") - top, 5);
    EXPECT_LE(SeedTrophies("PeachPilot") - top, 10) << "four days away grow it once";
    const int grown = SeedTrophies("PeachPilot");
    // This is a new day as well, but in another year, and the seeds must stay as they were.
    Restart(DateTime::FromParts(2026, 1, 2, 9, 0));
    EXPECT_EQ(SeedTrophies("PeachPilot"), grown) << "the first opening of a year";
    const auto& seeds = *board->leaderDataSave.top3;
    EXPECT_LE(seeds[0].trophy, seeds[1].trophy);
    EXPECT_LE(seeds[1].trophy, seeds[2].trophy);
}

TEST_F(LeaderboardTest, OnlyValidNamesAreStoredAndABrokenStoreIsRebuilt) {
    // Both a name of three letters and one with a space are refused, and a refusal leaves the
    // default name in place.
    EXPECT_FALSE(board->UpdateUsername("Bob"));
    EXPECT_FALSE(board->UpdateUsername("Bad Name"));
    EXPECT_EQ(board->leaderDataSave.userData->name, "You");
    ASSERT_TRUE(board->UpdateUsername("Fruity42"));
    runner->RunFrames(1);
    Restart(clock.AddSeconds(60));
    EXPECT_EQ(board->leaderDataSave.userData->name, "Fruity42");

    // A name edited into the store outside the game is not shown.
    board->leaderDataSave.userData->name = "<b>Hi</b> there";
    // Writes the edited name without passing through UpdateUsername, so it is the next load that
    // has to reject it.
    board->SaveState();
    runner->RunFrames(1);
    Restart(clock.AddSeconds(120));
    EXPECT_EQ(board->leaderDataSave.userData->name, "You");

    // The text is cut off before its closing brace, so it cannot be parsed as JSON. It survives
    // until the next load only because Restart does not save on the way out; a quit save would
    // replace it with the good data in memory.
    IDataServices::Current()->DataSecure().SetString(FakeLeaderboardController::FAKE_LB_DATA_SAVE,
                                                     "{\"userData\": 7");
    IDataServices::Current()->SaveData();
    // Cleared after the store is broken and before the restart, so a matching message can only
    // come from the load under test.
    Log::ClearRecords();
    Restart(clock.AddSeconds(180));
    bool logged = false;
    for (const auto& record : Log::Records()) {
        logged = logged || record.message.find("does not read") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(board->leaderDataSave.IsComplete());
    EXPECT_EQ(board->leaderDataSave.top3->size(), 3u);
}

TEST_F(LeaderboardTest, TheGameOverShowsNothingTheTrophiesOrTheClimb) {
    auto* lose = UIGroup::GetScreen<PopupLevelLose>();
    auto* end = scene->FindObjectOfType<PopupFakeLeaderboardEndgame>(true);
    ASSERT_TRUE(lose && end);
    // Each game over of a normal game is one game finished.
    auto gameOver = [&] {
        // Hiding first makes the following Show a new game over, which adds one finished game.
        lose->Hide();
        runner->RunFrames(30);
        lose->Show();
        runner->RunFrames(2);
        // What the panel shows waits for the game over's interstitial.
        for (int i = 0; i < 900 && !lose->ShowAdDone(); ++i) {
            // While the interstitial is pending, neither panel may be visible. The loop gives up
            // after 900 frames, so an ad that never ends makes the later checks fail instead of
            // hanging the test.
            EXPECT_FALSE(end->winTrophyPanel->ActiveInHierarchy() ||
                         end->rankUpPanel->ActiveInHierarchy());
            runner->RunFrames(1);
        }
        runner->RunFrames(2);
    };
    gameOver();
    EXPECT_FALSE(end->Owner().ActiveSelf()) << "the first game earns nothing";
    gameOver();
    gameOver();
    // Games one and two earn nothing and the third earns 2, so this is the first game over with a
    // promotion to show.
    EXPECT_TRUE(end->rankUpPanel->ActiveSelf()) << "the first trophies promote to Novice";
    ASSERT_EQ(Play("wait 7s"), "");
    EXPECT_TRUE(end->promotionGroup->ActiveSelf());
    EXPECT_EQ(end->promotionText->text, "Novice");
    // The fourth game earns 2 more, for a total of 4, which is still Novice. With no promotion the
    // popup shows its other panel.
    gameOver();
    ASSERT_TRUE(end->winTrophyPanel->ActiveSelf()) << "the same rank: the trophies won";
    EXPECT_EQ(Play("wait 0.5s\nscreenshot " + Picture("game_over_trophies.png")), "");
    EXPECT_EQ(end->winTrophyText->text, "You get x2");
    EXPECT_EQ(end->winTrophySecondText->text, "Trophies!");
    // Game 7 of a player about to reach Apprentice: the climb, then the rank.
    board->leaderDataSave.userData->trophy = 8;
    // With six games finished the next one is game 7, worth 2 trophies: 8 + 2 = 10, the total at
    // which the other tests find Apprentice.
    board->leaderDataSave.gamesFinished = 6;
    gameOver();
    ASSERT_TRUE(end->rankUpPanel->ActiveSelf());
    EXPECT_TRUE(end->IsAnimating());
    // The pictures are taken 0.3, 1.4 and 7.0 seconds into the animation. The last wait brings the
    // sum to 7 seconds, by which time IsAnimating must be false.
    EXPECT_EQ(Play("wait 0.3s\nscreenshot " + Picture("game_over_lift.png") +
                   "\nwait 1.1s\nscreenshot " + Picture("game_over_climb.png")),
              "");
    ASSERT_EQ(Play("wait 5.6s\nscreenshot " + Picture("game_over_rank.png")), "");
    EXPECT_FALSE(end->IsAnimating());
    ASSERT_TRUE(end->rankPanel->ActiveSelf());
    EXPECT_EQ(end->promotionText->text, "Apprentice");
    EXPECT_EQ(State()["leaderboard"]["trophies"], 10);
}

TEST_F(LeaderboardTest, TheBoardOpensFromHomeAroundThePlayerAndScrolls) {
    for (int game = 0; game < 8; ++game) board->AddTrophy(false, false, false);
    // No interstitial on the way home: the board is what this looks at.
    ASSERT_EQ(Play("ad inter fail\nwait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 60\n"
                   "button BtnLeaderboard\nwait 30"),
              "");
    auto* popup = scene->FindObjectOfType<PopupFakeLeaderboard>(true);
    ASSERT_TRUE(popup && popup->IsShow());
    const int position = board->UserPosition();
    // Positions count from 1 and list items from 0, so the player at position 50 would be item 49
    // and the first visible item 47.
    EXPECT_EQ(popup->list->FirstVisibleItem(), position - 1 - 2) << "two rows above the player";
    EXPECT_EQ(Play("screenshot " + Picture("leaderboard.png")), "");
    ASSERT_NE(popup->list->RowOfItem(position - 1), nullptr);
    const std::size_t rows = popup->list->Rows().size();
    EXPECT_LE(rows, 10u) << "only the visible rows exist";
    // Jumping to the top must reuse the existing rows: their number stays the same although they
    // now show other players.
    popup->list->SetScrollOffset(0.0f);
    EXPECT_EQ(popup->list->Rows().size(), rows);
    auto state = State();
    EXPECT_EQ(state["leaderboard"]["trophies"], 10);
    EXPECT_EQ(state["leaderboard"]["rank"], "Apprentice");
    EXPECT_EQ(state["leaderboard"]["position"], position);

    // The name editor takes letters and digits and stores a valid name.
    ASSERT_EQ(Play("button BtnEditName\nwait 5\nkey Backspace\nkey Backspace\nkey Backspace\n"
                   "type Ace 99!\nwait 2"),
              "");
    // Three backspaces remove the default name You; of the typed text the space and the
    // exclamation mark are filtered out.
    EXPECT_EQ(popup->nameField->Text(), "Ace99");
    ASSERT_EQ(Play("button BtnNameOk\nwait 2"), "");
    EXPECT_EQ(board->leaderDataSave.userData->name, "Ace99");
    EXPECT_EQ(popup->CurrentType(), PopupType::UserAllRank);
}

}  // namespace
}  // namespace vyr
