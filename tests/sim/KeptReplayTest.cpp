// Games recorded once and kept: every change to the engine or the game must still play them to
// the state they ended in, or say on purpose that play has changed (then record them again).
#include "SimFixture.h"
#include "sim/Replay.h"
#include "sim/ReplayPlayer.h"

namespace vyr::test {
namespace {

std::filesystem::path KeptReplays() {
    return std::filesystem::path(VYR_SOURCE_DIR) / "tests" / "sim" / "replays";
}

TEST_F(SimFixture, KeptReplaysEndInTheirRecordedStates) {
    // The configuration they were recorded with travels with them, so tuning the game's own
    // configuration does not retire them.
    const char* const names[] = {"greedy-to-game-over", "planner-45-drops", "new-player-drawn-art"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Replay replay;
        std::string error;
        ASSERT_TRUE(Replay::Load(KeptReplays() / (std::string(name) + ".json"), replay, error))
            << error;
        ReplayPlayOptions options;
        options.configDir = KeptReplays() / "config";
        ReplayOutcome outcome;
        EngineState::Reset();
        ASSERT_TRUE(ReplayPlayer::Play(replay, options, outcome, error)) << error;
        EXPECT_TRUE(outcome.matches) << outcome.difference;
        EXPECT_EQ(outcome.framesRun, replay.Frames());
    }
}

}  // namespace
}  // namespace vyr::test
