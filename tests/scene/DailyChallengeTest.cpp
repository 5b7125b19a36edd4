/*
 * Checks the daily challenge both as a player meets it, through scripts, and step by step, by
 * calling the play field and its controllers. It covers which merges count, how a finished stage
 * brings the next container, how the last stage ends the game and pays, and how targets are kept
 * within the fruit chain. ChallengeConfig writes the stages a test asks for, StartWith starts the
 * game on them, and StartChallenge then begins the challenge; the step-by-step tests need that
 * order. They compare the field's counters with the texts and icon on the game screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/IContainerShape.h"
#include "gameplay/daily_challenge/DailyChallengeController.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/DateTime.h"
#include "platform/core/EngineState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/PopupLevelWin.h"
#include "scene/PlayFieldLayout.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

constexpr const char* TO_HOME = "wait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 7s\n";

// One row of the challenge: it is finished after this many merges of the fruit base +
// offsetFromBase - 1.
struct Stage {
    int merges;
    int offsetFromBase;
};

/// The shipped configuration with the same challenge every day: stages asking for merges of
/// `baseFruit` + offset - 1, paying `reward` hammers.
fs::path ChallengeConfig(const fs::path& folder, int baseFruit, const std::vector<Stage>& stages,
                         int reward = 3) {
    const fs::path shipped = fs::path(VYR_SOURCE_DIR) / "assets" / "config";
    fs::create_directories(folder);
    // The whole shipped folder is copied, so the game finds its other config files unchanged
    // beside the challenge written below.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        fs::copy_file(entry.path(), folder / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    nlohmann::json challenge = {{"rewardType", 1},
                                {"dailyChallengeData", nlohmann::json::array()},
                                {"dailyChallengeLevels", nlohmann::json::array()}};
    // The rows keep the order of the vector, which is the order the stages are played in.
    for (const Stage& stage : stages) {
        challenge["dailyChallengeLevels"].push_back(
            {{"mergeAmount", stage.merges}, {"fruitIndexOffsetFromBase", stage.offsetFromBase}});
    }
    // The same row on all seven weekdays, so the result does not depend on today's date.
    for (int day = 0; day < 7; ++day) {
        challenge["dailyChallengeData"].push_back(
            {{"dayOfWeek", day}, {"baseTargetFruit", baseFruit}, {"reward", reward}});
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // StartWith launches the game.
    std::ofstream(folder / "daily_challenge_config.json") << challenge.dump(2);
    return folder;
}

class DailyChallengeTest : public GameSceneTest {
protected:
    /// One merge of T1, then two of T2, for 3 hammers.
    bool StartShort() { return StartWith(1, {{1, 1}, {2, 2}}); }
    // Returns false when the game does not start, with the reason in error. The tutorial flag is
    // set on the started game's record, before any challenge begins.
    bool StartWith(int baseFruit, const std::vector<Stage>& stages) {
        GamePaths paths;
        paths.configDir = ChallengeConfig(dataDir / "config", baseFruit, stages);
        if (!Start(paths)) return false;
        Pool::Get<PlayerSecret>()->wasShowTutorial = true;
        return true;
    }
    /// Starts the challenge the way the home button does.
    bool StartChallenge() {
        // The frames before the event let the game come up, and those after it let the challenge
        // begin. Success also requires the field to report a running challenge, so an ignored
        // event gives false.
        if (!Play("wait 10").empty()) return false;
        EventController::RaiseEvent(EventList::GamePlay::DAILY_CHALLENGE);
        return Play("wait 10").empty() && Field().IsDailyChallenge();
    }
    // Looked up on each call and not kept, so a test never holds on to the field of a game that
    // has been torn down.
    GamePlayGroup& Field() { return *Pool::Get<GamePlayGroup>(); }
    ScreenInGame& Hud() { return *UIGroup::GetScreen<ScreenInGame>(); }
    /// The theme's icon of fruit entry `index` (from 0), as the goal panel shows it.
    Sprite IconOfEntry(int index) {
        const auto theme = Pool::Get<GameConfig>()->GetCurrentThemeConfig(
            Pool::Get<PlayerSecret>()->themeSelected);
        return GameplayTemplates::Current().SpriteOf(
            theme->themeDatas[static_cast<std::size_t>(index)].fruitIcon);
    }
    /// Two fruits of a type stacked in the middle of the plain container; runs until both have
    /// left the board (merged).
    bool MergePair(TypeFruit type) {
        auto* board = Controllers::Get<BoardSave>();
        // The fruit in hand is removed so that it takes no part in the merge.
        Field().DestroyCurrentFruit();
        const Fruit* lower = board->SpawnFruitByTypePosition(
            type, {0.0f, PlayFieldLayout::FLOOR_TOP + 2.4f, 0.0f}, {});
        // 4.9 higher than the lower fruit and just 0.05 to the side, so it falls almost straight
        // onto it.
        const Fruit* upper = board->SpawnFruitByTypePosition(
            type, {0.05f, PlayFieldLayout::FLOOR_TOP + 7.3f, 0.0f}, {});
        // Compares addresses without reading through them, because a merged fruit may no longer
        // exist.
        auto onBoard = [this](const Fruit* fruit) {
            return std::find(Field().allFruit.begin(), Field().allFruit.end(), fruit) !=
                   Field().allFruit.end();
        };
        // Gives up after 240 frames and returns false if either fruit is still on the board.
        for (int frame = 0; frame < 240; ++frame) {
            runner->RunFrames(1);
            if (!onBoard(lower) && !onBoard(upper)) return true;
        }
        return false;
    }
    /// Drops at the middle until the reward shows (merges of small fruits come quickly there).
    /// The reward may come in front while a drop waits for its fruit to fall.
    bool PlayUntilReward(int maxDrops) {
        for (int drop = 0; drop < maxDrops; ++drop) {
            if (State()["frontScreen"] == "PopupLevelWin") return true;
            // The remainder runs 0, 1, 2, which gives the positions -0.4, 0 and 0.4 in turn.
            const std::string failure = Play("drop " + std::to_string((drop % 3 - 1) * 0.4));
            if (failure.empty()) continue;
            // The popup may have interrupted this very drop, so a failed command counts as an
            // error only when the reward is not in front.
            if (State()["frontScreen"] == "PopupLevelWin") return true;
            ADD_FAILURE() << failure;
            return false;
        }
        // Gives the last drop a further second to merge before the final look.
        return Play("wait 1s").empty() && State()["frontScreen"] == "PopupLevelWin";
    }
};

TEST_F(DailyChallengeTest, AScriptPlaysTodaysChallengeToItsRewardOnce) {
    ASSERT_TRUE(StartShort()) << error;
    ASSERT_EQ(Play(TO_HOME), "");
    auto state = State();
    ASSERT_EQ(state["frontScreen"], "PopupScreenHome");
    EXPECT_EQ(state["dailyChallenge"]["offeredToday"], true);
    EXPECT_EQ(state["dailyChallenge"]["availableToday"], true);
    EXPECT_EQ(state["dailyChallenge"]["homeButton"], "available");
    const int hammers = state["currencies"]["hammer"];

    ASSERT_EQ(Play("button BtnDailyChallenge\nwait 10"), "");
    state = State();
    EXPECT_EQ(state["frontScreen"], "ScreenInGame");
    EXPECT_EQ(state["dailyChallenge"]["running"], true);
    EXPECT_EQ(state["dailyChallenge"]["stage"], 0);
    EXPECT_EQ(state["dailyChallenge"]["target"], 1);
    const auto shapes = state["dailyChallenge"]["shapes"];
    // Two stages give two containers, in ascending order and never the same one twice.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_LT(shapes[0].get<int>(), shapes[1].get<int>());
    EXPECT_EQ(state["shape"]["installed"], shapes[0]);
    EXPECT_TRUE(state["fruits"].empty());

    ASSERT_TRUE(PlayUntilReward(60));
    state = State();
    EXPECT_EQ(state["shape"]["installed"], shapes[1]) << "the second stage has its own container";
    EXPECT_EQ(state["dailyChallenge"]["running"], false);
    EXPECT_EQ(state["dailyChallenge"]["availableToday"], false);
    EXPECT_EQ(state["currencies"]["hammer"], hammers + 3) << "credited with the completion";

    // The plain claim takes nothing more; home shows the challenge done.
    ASSERT_EQ(Play("wait 1s\nbutton BtnClaim\nwait 7s"), "");
    state = State();
    EXPECT_EQ(state["frontScreen"], "PopupScreenHome");
    EXPECT_EQ(state["currencies"]["hammer"], hammers + 3);
    EXPECT_NE(Play("button BtnClaim"), "") << "the reward popup has gone";
    ASSERT_EQ(Play("button BtnDailyChallenge\nwait 10"), "");
    EXPECT_EQ(State()["frontScreen"], "PopupScreenHome") << "once a day";
    EXPECT_EQ(State()["dailyChallenge"]["availableToday"], false);
    EXPECT_EQ(State()["dailyChallenge"]["homeButton"], "done");
    // Home stays open past midnight: the button is offered again without leaving the page.
    ASSERT_EQ(Play("clock +1d\nwait 5"), "");
    EXPECT_EQ(State()["dailyChallenge"]["availableToday"], true);
    EXPECT_EQ(State()["dailyChallenge"]["homeButton"], "available");
}

TEST_F(DailyChallengeTest, AKillBehindTheRewardKeepsItAndTheSurvivalBoard) {
    ASSERT_TRUE(StartShort()) << error;
    ASSERT_EQ(Play("wait 30\ndrop -3\ndrop 3\nwait 2s"), "");
    // The challenge plays on a board of its own, so this count must come back from the saved
    // record after the restart.
    const auto survivalFruits = State()["fruits"].size();
    ASSERT_EQ(Play(TO_HOME), "");
    const int hammers = State()["currencies"]["hammer"];
    ASSERT_EQ(Play("button BtnDailyChallenge\nwait 10"), "");
    ASSERT_TRUE(PlayUntilReward(60));
    // The danger line does not end the won game behind its reward.
    ASSERT_EQ(Play("wait 5s"), "");
    EXPECT_EQ(State()["frontScreen"], "PopupLevelWin");

    // Killed before the claim: what was stored is what a new start finds.
    runner.reset();
    session.reset();
    scene.reset();
    EngineState::Reset();
    GamePaths paths;
    // The folder already holds the short challenge. Starting on it directly leaves the stored
    // record as the earlier run wrote it.
    paths.configDir = dataDir / "config";
    ASSERT_TRUE(Start(paths)) << error;
    ASSERT_EQ(Play("wait 10"), "");
    const PlayerSecret& player = *Pool::Get<PlayerSecret>();
    EXPECT_EQ(player.hammer, hammers + 3);
    EXPECT_FALSE(player.IsDailyChallengeAvailable());
    EXPECT_EQ(player.playerLevelDataSave.allFruitData.size(), survivalFruits)
        << "the challenge left the survival board as it was";
}

TEST_F(DailyChallengeTest, OnlyMergesOfTheTargetCountTheTopMergeToo) {
    // 11 + 1 - 1 makes T11, the end of the chain, the target. Two merges are asked for so that the
    // single one below leaves the challenge running.
    ASSERT_TRUE(StartWith(11, {{2, 1}})) << error;
    ASSERT_TRUE(StartChallenge());
    Controllers::Get<IContainerShape>()->SetupBottomShape(0);  // nothing in the fruits' way
    ASSERT_EQ(Field().CurrentDailyChallengeFruitTarget(), 11);
    ASSERT_TRUE(MergePair(TypeFruit::T2));
    EXPECT_EQ(Field().CurrentDailyChallengeFruitMerged(), 0) << "other fruits do not count";
    ASSERT_TRUE(MergePair(TypeFruit::T11));  // the top merge: no fruit is made
    EXPECT_EQ(Field().CurrentDailyChallengeFruitMerged(), 1);
    EXPECT_EQ(Hud().dailyChallengeCurrentMergedText->text, "1");
    // This pair turns into a T11, yet the count stays at 1: what counts is the type of the fruits
    // that merge, not the type they make.
    ASSERT_TRUE(MergePair(TypeFruit::T10));  // makes the target, which is no merge of it
    EXPECT_EQ(Field().CurrentDailyChallengeFruitMerged(), 1);
    EXPECT_TRUE(Field().IsDailyChallenge());
}

TEST_F(DailyChallengeTest, AStagesLastMergeBringsTheNextContainerAndCountsAfresh) {
    // Base 2 gives the targets 2 + 1 - 1 = 2 for the first stage and 2 + 2 - 1 = 3 for the second.
    ASSERT_TRUE(StartWith(2, {{1, 1}, {2, 2}})) << error;
    ASSERT_TRUE(StartChallenge());
    const std::vector<int> shapes = Field().listDailyChallengeBottomShapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(Hud().challengeGoalText->text, "Goal: 1");
    EXPECT_EQ(Hud().dailyChallengeCurrentMergedText->text, "0");
    // The icon is the target's own (T2 is entry 1 of the chain), not the next fruit up.
    EXPECT_EQ(Hud().dailyChallengeCurrentFruitIcon->sprite.texture, IconOfEntry(1).texture);

    // Reports a merge of the given type directly, without waiting for fruits to fall. T3 belongs
    // to the second stage, so it must not advance the first.
    Field().CheckSetNextLevelDailyChallenge(TypeFruit::T3);  // not yet the target
    EXPECT_EQ(Field().CurrentDailyChallengeLevel(), 0);
    Field().CheckSetNextLevelDailyChallenge(TypeFruit::T2);
    EXPECT_EQ(Field().CurrentDailyChallengeLevel(), 1);
    EXPECT_EQ(Field().CurrentDailyChallengeFruitMerged(), 0);
    EXPECT_EQ(Field().CurrentDailyChallengeFruitTarget(), 3);
    auto* exchange = Controllers::Get<VariousButtonShapeController>();
    // The count, the target and the panel already belong to the new stage while the containers are
    // still changing. Asserting this first also guards the read of the incoming shape on the next
    // line.
    ASSERT_TRUE(exchange->IsExchanging());
    EXPECT_EQ(static_cast<int>(*exchange->IncomingShape()), shapes[1]);
    EXPECT_EQ(Hud().challengeGoalText->text, "Goal: 2");
    EXPECT_EQ(Hud().dailyChallengeCurrentMergedText->text, "0");
    EXPECT_EQ(Hud().dailyChallengeCurrentFruitIcon->sprite.texture, IconOfEntry(2).texture);

    // Long enough for the exchange to end; the incoming shape is then the installed one.
    ASSERT_EQ(Play("wait 8s"), "");
    EXPECT_FALSE(exchange->IsExchanging());
    EXPECT_EQ(static_cast<int>(exchange->InstalledShape()), shapes[1]);
    // The first of the two T3 merges this stage needs, so the count rises and the stage stays.
    Field().CheckSetNextLevelDailyChallenge(TypeFruit::T3);
    EXPECT_EQ(Field().CurrentDailyChallengeFruitMerged(), 1);
    EXPECT_EQ(Field().CurrentDailyChallengeLevel(), 1);
}

TEST_F(DailyChallengeTest, TheLastStageCompletesOnceWithTheRewardAndTheDay) {
    // A single stage of one merge, so one reported merge completes the whole challenge.
    ASSERT_TRUE(StartWith(1, {{1, 1}})) << error;
    ASSERT_TRUE(StartChallenge());
    auto* popup = UIGroup::GetScreen<PopupLevelWin>();
    int shows = 0;
    // Counts how often the popup shows, which would reveal a second completion even if the hammers
    // stayed right.
    popup->onShow.Add([&shows] { ++shows; });
    PlayerSecret& player = *Pool::Get<PlayerSecret>();
    const int hammers = player.hammer;

    Field().CheckSetNextLevelDailyChallenge(TypeFruit::T1);
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(State()["frontScreen"], "PopupLevelWin");
    EXPECT_EQ(popup->rewardAmountText->text, "x3");
    EXPECT_EQ(player.hammer, hammers + 3);
    // The completion is stored as a date without its time of day, so it stands for the whole day.
    EXPECT_EQ(player.lastTickTimeDailyChallengeCompleted, DateTime::Now().Date().Ticks());
    EXPECT_FALSE(Field().IsDailyChallenge());
    EXPECT_TRUE(Controllers::Get<BoardSave>()->IsGameOver()) << "the game ended, won";

    // Merges after the end, or a second completion, change nothing.
    Field().CheckSetNextLevelDailyChallenge(TypeFruit::T1);
    // Calls the completion itself, past the merge check. Another payout would make the gain 6
    // hammers instead of 3.
    Controllers::Get<DailyChallengeController>()->HandleDailyChallengeCompleted();
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(player.hammer, hammers + 3);
}

TEST_F(DailyChallengeTest, TargetsOutsideTheThemeAreBroughtIntoItsChain) {
    ASSERT_TRUE(StartWith(1, {{1, 1}})) << error;
    ASSERT_TRUE(StartChallenge());
    struct Case {
        int base;
        int offset;
        int target;
    };
    // A reference into the pooled config: the edits in the loop reach the controller without a
    // restart.
    DailyChallengeConfig& rows = Pool::Get<GameConfig>()->dailyChallengeConfig;
    auto* challenge = Controllers::Get<DailyChallengeController>();
    // Worked through, 1 + 0 - 1 = 0 and 0 - 3 - 1 = -4 are both raised to 1, 11 + 1 - 1 = 11
    // stays, and 10 + 5 - 1 = 14 is lowered to 11.
    for (const Case& c : {Case{1, 0, 1}, Case{0, -3, 1}, Case{11, 1, 11}, Case{10, 5, 11}}) {
        SCOPED_TRACE(std::to_string(c.base) + " + " + std::to_string(c.offset) + " - 1");
        // All days are changed, so today's row is among them whatever the date.
        for (DailyChallengeData& day : rows.dailyChallengeData) day.baseTargetFruit = c.base;
        rows.dailyChallengeLevels[0].fruitIndexOffsetFromBase = c.offset;
        // The target is worked out again from the edited rows before the display is refreshed, so
        // the icon checked below is that of the new target.
        challenge->GetCurrentDailyChallengeFruit();
        challenge->UpdateDailyChallengeDisplay();
        EXPECT_EQ(Field().CurrentDailyChallengeFruitTarget(), c.target);
        EXPECT_EQ(Hud().dailyChallengeCurrentFruitIcon->sprite.texture,
                  IconOfEntry(c.target - 1).texture);
    }
}

}  // namespace
}  // namespace vyr
