#include <cstdlib>
#include <nlohmann/json.hpp>

#include "SimFixture.h"
#include "sim/Bot.h"
#include "sim/SimGame.h"

namespace vyr::test {
namespace {

class SimDeterminismTest : public SimFixture {
protected:
    GameResult PlayOnce(uint64_t seed) {
        SimGameSetup setup;
        setup.configDir = ConfigDir();
        // Each game gets a new data folder, so the second game with a seed cannot find data saved
        // by the first.
        setup.dataDir = folder / ("game-" + std::to_string(++m_Games));
        setup.seed = seed;
        setup.maxDrops = 30;
        std::string error;
        auto game = SimGame::Start(setup, error);
        EXPECT_TRUE(game) << error;
        if (!game) return {};
        auto bot = MakeBot("planner", seed);
        return game->Play(*bot);
    }

private:
    int m_Games = 0;
};

TEST_F(SimDeterminismTest, OneSeedGivesTheSameGameTwiceAndAnotherSeedAnotherGame) {
    const GameResult first = PlayOnce(5);
    const GameResult again = PlayOnce(5);
    EXPECT_EQ(first.ToJson(), again.ToJson());
    EXPECT_EQ(first.drops, 30);
    // The game must be stopped by the limit of 30 drops, not by losing.
    EXPECT_EQ(first.end, GameEnd::Capped);
    EXPECT_GT(first.merges, 0);
    EXPECT_GT(first.score, 0);
    EXPECT_GT(first.gameSeconds, 0.0);

    const GameResult other = PlayOnce(6);
    EXPECT_NE(first.ToJson().dump(), other.ToJson().dump());
}

TEST_F(SimDeterminismTest, OneAndFourWorkersAndOneProcessGiveTheSameNumbers) {
    // The games' data folders go under TMPDIR: all must be gone once the run is over.
    const auto temporary = folder / "tmp";
    std::filesystem::create_directories(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    SimOptions options = Options("greedy", 4, 20);
    SimRun one, four;
    std::string error;
    ASSERT_TRUE(SimRunner::Run(options, one, error)) << error;
    options.jobs = 4;
    ASSERT_TRUE(SimRunner::Run(options, four, error)) << error;
    EXPECT_EQ(one.summaryText, four.summaryText);
    ASSERT_EQ(one.results.size(), 4u);
    for (std::size_t i = 0; i < one.results.size(); ++i) {
        EXPECT_EQ(one.results[i].index, static_cast<int>(i));
        EXPECT_EQ(one.results[i].ToJson(), four.results[i].ToJson()) << "game " << i;
    }
    // Last: a process that has played games itself should not fork workers any more.
    options.oneProcess = true;
    SimRun inProcess;
    ASSERT_TRUE(SimRunner::Run(options, inProcess, error)) << error;
    EXPECT_EQ(inProcess.summaryText, one.summaryText);
    for (std::size_t i = 0; i < one.results.size(); ++i) {
        EXPECT_EQ(inProcess.results[i].ToJson(), one.results[i].ToJson()) << "game " << i;
    }
    ASSERT_EQ(inProcess.residentKiB.size(), 4u);
    EXPECT_GT(inProcess.residentKiB.back(), 0);
    EXPECT_EQ(inProcess.memoryText.rfind("memory: resident ", 0), 0u) << inProcess.memoryText;
    EXPECT_TRUE(one.residentKiB.empty() && one.memoryText.empty());
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

TEST_F(SimDeterminismTest, ThePlannerOutlastsAndOutscoresRandomOverFixedSeeds) {
    // Long enough for random play to lose its games: skill shows in how long a game lasts. A
    // dozen games, so a few lucky ones of either bot do not decide it.
    SimRun random, planner;
    std::string error;
    SimOptions options = Options("random", 12, 160);
    options.jobs = 2;
    ASSERT_TRUE(SimRunner::Run(options, random, error)) << error;
    options.bot = "planner";
    ASSERT_TRUE(SimRunner::Run(options, planner, error)) << error;
    EXPECT_GT(planner.summary.drops.mean, random.summary.drops.mean * 1.15)
        << random.summaryText << planner.summaryText;
    EXPECT_GT(planner.summary.score.mean, random.summary.score.mean * 1.4)
        << random.summaryText << planner.summaryText;
}

}  // namespace
}  // namespace vyr::test
