/*
 * Runs ScoreModule on encrypted local storage and a mock leader board that stands for the server.
 * The base fixture opens the preference store in a temp folder of its own, so each test begins
 * without scores. The tests cover what counts as an improvement, how local and server values are
 * merged and when a submit goes out.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "services/LeaderBoardMock.h"
#include "services/ScoreModule.h"

namespace vyr::test {
namespace {

class ScoreModuleTest : public ServicesTest {
protected:
    // Members are built in this order, and secure takes json while scores takes secure and board,
    // so the order has to stay.
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure{json};
    LeaderBoardMock board;
    ScoreModule scores{secure, board};
};

TEST_F(ScoreModuleTest, BestLowScoresTakeOnlyPositiveImprovements) {
    EXPECT_FALSE(scores.SetNewBestLowScore(0, "low"));
    EXPECT_TRUE(scores.SetNewBestLowScore(50, "low"));
    EXPECT_TRUE(scores.SetNewBestLowScore(40, "low"));
    EXPECT_FALSE(scores.SetNewBestLowScore(60, "low"));
    EXPECT_EQ(scores.GetBestLowScore("low"), 40);
}

TEST_F(ScoreModuleTest, TheHigherOfLocalAndServerWinsAndBecomesLocal) {
    EXPECT_TRUE(scores.SetNewBestHighScore(100, "high"));
    // A tie is no improvement: 100 against a stored 100 is refused.
    EXPECT_FALSE(scores.SetNewBestHighScore(100, "high"));
    board.SubmitPlayerScore("high", 300, {});
    bool isServer = false;
    EXPECT_EQ(scores.GetBestHighScore("high", isServer), 300);
    EXPECT_TRUE(isServer);
    // Asking for the best also writes it back: local 100 and server 300 leave 300 as the local
    // score.
    EXPECT_EQ(scores.GetLocalScore("high"), 300);
    // A lower server low score (above 0) wins the same way.
    scores.SetNewBestLowScore(80, "low");
    board.SubmitPlayerScore("low", 30, {});
    EXPECT_EQ(scores.GetBestLowScore("low"), 30);
}

TEST_F(ScoreModuleTest, SubmitsGoOutOnlyWhenTheLocalBestBeatsTheServer) {
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    EXPECT_FALSE(scores.SubmitBestHighScore("high", record)) << "nothing to submit";
    scores.SetNewBestHighScore(120, "high");
    EXPECT_TRUE(scores.SubmitBestHighScore("high", record));
    EXPECT_EQ(board.GetPlayerScore("high", 0), 120);
    EXPECT_FALSE(scores.SubmitBestLowScore("low", record)) << "no low score yet";
    scores.SetNewBestLowScore(9, "low");
    EXPECT_TRUE(scores.SubmitBestLowScore("low", record));
    scores.SetNewBestHighScore(5, "other");
    EXPECT_TRUE(scores.SubmitBestHighScore2("high", "other", record));
    EXPECT_EQ(board.GetPlayerScore("other", 0), 5);
    // One answer for each submit, refused ones included, in call order and without draining the
    // dispatcher.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false, true, true}));
}

}  // namespace
}  // namespace vyr::test
