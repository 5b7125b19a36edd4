#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameFlowWorld.h"
#include "gameplay/GamePlayGroup.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;

/// What the playing child reports after each landed drop has been written to storage.
struct Report {
    int drops = 0;
    int fruitSpawned = 0;
};

constexpr int DROPS_BEFORE_KILL = 6;

/// Plays a real game on a data folder, as the game does, until it is killed: every drop lands,
/// its landing asks for a save, and the save is written at the end of that frame.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, uint64_t seed, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    GameFlowWorld::Options options;
    options.withData = true;
    options.storeOnDisk = true;
    options.dataFolder = folder;
    options.seed = seed;
    // Never destroyed: the process dies with the world running.
    auto* game = new GameFlowWorld(options);
    game->RunFrames(1);
    for (int drop = 1;; ++drop) {
        const float x = -3.0f + static_cast<float>((drop * 37) % 7);
        if (!game->DropAndLand(x)) {
            // Lost (the continue offer is in front): nothing more to drop.
            for (;;) pause();
        }
        game->RunFrames(2);
        const Report report{drop, game->Field().fruitSpawned};
        if (write(reportFd, &report, sizeof report) != sizeof report) _exit(4);
        game->RunFrames(10);
    }
}

// A game killed mid-play by the system (no pause, no quit) comes back with "GamePlay.LOAD_GAME"
// in the next run, from its last settled drop, even though that run starts a new game first.
TEST(ResumeAfterKillTest, TheBoardSurvivesAKilledProcessAndComesBackWithLoadGame) {
    const LogCapture log;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 20'000);
    SCOPED_TRACE("seed " + std::to_string(seed));

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempFolder folder;

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(folder.Path(), 100 + round, fds[1]);
        }
        close(fds[1]);
        Report last;
        Report report;
        while (last.drops < DROPS_BEFORE_KILL &&
               read(fds[0], &report, sizeof report) == sizeof report) {
            last = report;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        ASSERT_EQ(last.drops, DROPS_BEFORE_KILL) << "the child did not play its drops";

        {
            GameFlowWorld::Options options;
            options.withData = true;
            options.storeOnDisk = true;
            options.dataFolder = folder.Path();
            GameFlowWorld next(options);
            const PlayerLevelDataSave stored = next.Saved();
            ASSERT_FALSE(stored.allFruitData.empty()) << "nothing of the killed game was kept";
            EXPECT_GE(stored.fruitSpawned, last.fruitSpawned)
                << "the board is at least as new as the last landed drop reported";

            next.RunFrames(1);  // the start-up game: a new, empty one
            ASSERT_EQ(next.events->Count(EventList::GamePlay::NEW_GAME), 1);
            EXPECT_EQ(next.Saved(), stored) << "the start-up game must not overwrite it";

            next.Raise(EventList::GamePlay::LOAD_GAME);
            EXPECT_TRUE(next.Field().GameIsLoadData());
            EXPECT_EQ(next.Field().fruitSpawned, stored.fruitSpawned);
            EXPECT_EQ(next.Field().currentScore, stored.currentScore);
            ASSERT_EQ(next.Field().allFruit.size(), stored.allFruitData.size());
            for (std::size_t i = 0; i < stored.allFruitData.size(); ++i) {
                const Fruit& fruit = *next.Field().allFruit[i];
                EXPECT_EQ(fruit.typeFruit, stored.allFruitData[i].fruitType);
                EXPECT_NEAR(fruit.Position().x, stored.allFruitData[i].fruitPosx, 1e-4);
                EXPECT_NEAR(fruit.Position().y, stored.allFruitData[i].fruitPosy, 1e-4);
            }
            // The restored game goes on: its fruits settle and the player gets the next fruit.
            next.RunSeconds(2.0f);
            EXPECT_NE(next.Field().currentFruit.Get(), nullptr);
            EXPECT_TRUE(next.Field().IsScreenInGameFront());
        }
    }
}

}  // namespace
}  // namespace vyr::test
