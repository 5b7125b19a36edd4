// Games recorded once and kept: every change to the engine or the game must still play them to
// the state they ended in, or say on purpose that play has changed (then record them again).
#include "SimFixture.h"
#include "sim/Replay.h"
#include "sim/ReplayPlayer.h"
#include "sim/StateDifference.h"

namespace vyr::test {
namespace {

std::filesystem::path KeptReplays() {
    return std::filesystem::path(VYR_SOURCE_DIR) / "tests" / "sim" / "replays";
}

/// The state without the members the recording has no counterpart for: what the state reports
/// was extended since (a new feature's flags) is not a change of play.
nlohmann::ordered_json AsRecorded(const nlohmann::ordered_json& state,
                                  const nlohmann::ordered_json& recorded) {
    if (!state.is_object() || !recorded.is_object()) {
        if (!state.is_array() || !recorded.is_array()) return state;
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < state.size(); ++i) {
            items.push_back(i < recorded.size() ? AsRecorded(state[i], recorded[i]) : state[i]);
        }
        return items;
    }
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (const auto& [key, value] : state.items()) {
        if (recorded.contains(key)) kept[key] = AsRecorded(value, recorded[key]);
    }
    return kept;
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
        EXPECT_EQ(outcome.framesRun, replay.Frames()) << outcome.difference;
        EXPECT_EQ(
            FirstDifference(replay.finalState, AsRecorded(outcome.finalState, replay.finalState)),
            "");
    }
}

}  // namespace
}  // namespace vyr::test
