/*
 * Plays a short daily challenge by script, from the home page to its reward, and checks that the
 * reward is paid once and is still there after the game is torn down and started again. The
 * fixture copies the shipped configuration into the test's data folder, replaces the challenge
 * file with one that is the same on each weekday, and starts the game on it. PlayUntilReward then
 * drops fruits until the win popup is in front, and the tests read the outcome from the JSON state
 * or the player record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/EngineState.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

constexpr const char* TO_HOME = "wait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 7s\n";

/// The shipped configuration with a short challenge every day: one merge of T1, then two of T2,
/// paying 3 hammers.
fs::path ShortChallengeConfig(const fs::path& folder) {
    const fs::path shipped = fs::path(VYR_SOURCE_DIR) / "assets" / "config";
    fs::create_directories(folder);
    // The other config files keep their shipped content. The iterator does not descend into
    // subfolders, and overwriting lets the same folder be filled again.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        fs::copy_file(entry.path(), folder / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    // A stage's target is base + offset - 1: with base 1, offset 1 asks for T1 and offset 2 for
    // T2.
    nlohmann::json challenge = {{"rewardType", 1},
                                {"dailyChallengeData", nlohmann::json::array()},
                                {"dailyChallengeLevels",
                                 {{{"mergeAmount", 1}, {"fruitIndexOffsetFromBase", 1}},
                                  {{"mergeAmount", 2}, {"fruitIndexOffsetFromBase", 2}}}}};
    // A row for each weekday keeps the test independent of the day it runs on.
    for (int day = 0; day < 7; ++day) {
        challenge["dailyChallengeData"].push_back(
            {{"dayOfWeek", day}, {"baseTargetFruit", 1}, {"reward", 3}});
    }
    // Written after the copy, so that no shipped file replaces it. The temporary stream closes at
    // the end of the statement, which puts the content on disk before the game reads it.
    std::ofstream(folder / "daily_challenge_config.json") << challenge.dump(2);
    return folder;
}

class DailyChallengeScriptTest : public GameSceneTest {
protected:
    // On false the game did not start, and the tests print error. The tutorial flag is set after
    // Start, on the record of the running game.
    bool StartShort() {
        GamePaths paths;
        paths.configDir = ShortChallengeConfig(dataDir / "config");
        if (!Start(paths)) return false;
        Pool::Get<PlayerSecret>()->wasShowTutorial = true;
        return true;
    }
    /// Drops at the middle until the reward shows (merges of small fruits come quickly there).
    bool PlayUntilReward(int maxDrops) {
        for (int drop = 0; drop < maxDrops; ++drop) {
            if (State()["frontScreen"] == "PopupLevelWin") return true;
            // The positions cycle through -0.4, 0 and 0.4, close enough together for equal fruits
            // to meet.
            const std::string failure = Play("drop " + std::to_string((drop % 3 - 1) * 0.4));
            if (!failure.empty()) {
                ADD_FAILURE() << failure;
                return State()["frontScreen"] == "PopupLevelWin";
            }
        }
        // The last drop gets one more second to bring its merge and the popup.
        return Play("wait 1s").empty() && State()["frontScreen"] == "PopupLevelWin";
    }
};

TEST_F(DailyChallengeScriptTest, AScriptPlaysTodaysChallengeToItsRewardOnce) {
    ASSERT_TRUE(StartShort()) << error;
    ASSERT_EQ(Play(TO_HOME), "");
    auto state = State();
    ASSERT_EQ(state["frontScreen"], "PopupScreenHome");
    EXPECT_EQ(state["dailyChallenge"]["offeredToday"], true);
    EXPECT_EQ(state["dailyChallenge"]["availableToday"], true);
    const int hammers = state["currencies"]["hammer"];

    ASSERT_EQ(Play("button BtnDailyChallenge\nwait 10"), "");
    state = State();
    EXPECT_EQ(state["frontScreen"], "ScreenInGame");
    EXPECT_EQ(state["dailyChallenge"]["running"], true);
    EXPECT_EQ(state["dailyChallenge"]["stage"], 0);
    EXPECT_EQ(state["dailyChallenge"]["target"], 1);
    const auto shapes = state["dailyChallenge"]["shapes"];
    // One container per stage; the strict comparison below also proves that the two differ.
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
    // Moving the clock on by a day is enough, since the next weekday has a challenge as well.
    ASSERT_EQ(Play("clock +1d\nwait 5"), "");
    EXPECT_EQ(State()["dailyChallenge"]["availableToday"], true);
}

TEST_F(DailyChallengeScriptTest, AKillBehindTheRewardKeepsItAndTheSurvivalBoard) {
    ASSERT_TRUE(StartShort()) << error;
    ASSERT_EQ(Play("wait 30\ndrop -3\ndrop 3\nwait 2s"), "");
    // Noted before the challenge empties the board, to compare with the saved survival board after
    // the restart.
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
    // Reuses the folder written by StartShort. Calling StartShort again would also change the
    // record, which should be seen here just as it was stored.
    paths.configDir = dataDir / "config";
    ASSERT_TRUE(Start(paths)) << error;
    ASSERT_EQ(Play("wait 10"), "");
    const PlayerSecret& player = *Pool::Get<PlayerSecret>();
    EXPECT_EQ(player.hammer, hammers + 3);
    EXPECT_FALSE(player.IsDailyChallengeAvailable());
    EXPECT_EQ(player.playerLevelDataSave.allFruitData.size(), survivalFruits)
        << "the challenge left the survival board as it was";
}

}  // namespace
}  // namespace vyr
