/*
 * Drives the daily reward and the clock command through scripts alone, as a player or tester
 * would. Play returns an empty string when a whole script succeeds and an error text otherwise, so
 * the tests compare its result with the empty string.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

namespace vyr {
namespace {

// From the start of a game to the home page, as a player gets there.
constexpr const char* TO_HOME = "wait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 60\n";

TEST_F(GameSceneTest, AScriptClaimsTodaysRewardAndTomorrowsDoubledByAnAd) {
    ASSERT_TRUE(Start()) << error;
    // Starting at 23:58 lets the later step of three minutes cross midnight into 11 March.
    ASSERT_EQ(Play(std::string("clock 2025-03-10 23:58\n") + TO_HOME +
                   "button BtnDailyReward\nwait 30\nbutton BtnClaim\nwait 10\n"
                   "button BtnClose\nwait 2s\nbutton TapToClaimButton\nwait 3s"),
              "");
    auto state = State();
    EXPECT_EQ(state["frontScreen"], "PopupScreenHome");
    EXPECT_EQ(state["currencies"]["ticket"], 2);
    // The day is the one to be claimed next, so it reads 2 after the first claim.
    EXPECT_EQ(state["dailyReward"]["day"], 2);
    EXPECT_EQ(state["dailyReward"]["availableToday"], false);
    EXPECT_EQ(state["dailyReward"]["lastClaimDay"], "2025-03-10");
    EXPECT_NE(Play("button BtnClaim"), "") << "no claim button while today's reward is taken";

    // After midnight the second day waits; a completed rewarded ad doubles it.
    ASSERT_EQ(Play("clock +3m\nbutton BtnDailyReward\nwait 30\nad reward complete\n"
                   "button BtnClaimX2\nwait 17s"),
              "");
    state = State();
    // The first day gave 2 tickets; the second gives 3, doubled by the ad, for 8 in all.
    EXPECT_EQ(state["currencies"]["ticket"], 2 + 2 * 3);
    EXPECT_EQ(state["dailyReward"]["day"], 3);
    EXPECT_EQ(state["dailyReward"]["lastClaimDay"], "2025-03-11");
}

TEST_F(GameSceneTest, TheClockCommandRefusesWhatItCannotRead) {
    ASSERT_TRUE(Start()) << error;
    // Each line is played alone, so one refusal cannot hide that another line was accepted.
    for (const char* line : {"clock", "clock soon", "clock +", "clock +3x", "clock 2025-13-01",
                             "clock 2025-01-01 25:00", "clock 2025-01-01 10:00 extra"}) {
        EXPECT_NE(Play(line), "") << line;
    }
    // A full date, a negative step with a unit and a step without a unit are all accepted.
    EXPECT_EQ(Play("clock 2025-01-01 10:00\nclock -2h\nclock +90"), "");
}

}  // namespace
}  // namespace vyr
