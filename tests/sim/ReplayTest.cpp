/*
 * Records short bot games to replay files, then plays them back, damages them or crowds their
 * folder to pin down what a replay guarantees. SimGame writes the file, Replay::Load reads it, and
 * ReplayPlayer::Play runs it against a configuration folder and fills a ReplayOutcome. Recording
 * and playback share one process, so the engine is reset between them. The closing test checks by
 * itself the function that names the first place where two states part.
 */
#include <fstream>
#include <iterator>

#include "SimFixture.h"
#include "sim/Bot.h"
#include "sim/Replay.h"
#include "sim/ReplayPlayer.h"
#include "sim/ReplayRecorder.h"
#include "sim/SimGame.h"
#include "sim/StateDifference.h"

namespace vyr::test {
namespace {

class ReplayTest : public SimFixture {
protected:
    /// A short bot game recorded into the scratch folder; returns its replay file.
    std::filesystem::path RecordGame(int drops) {
        SimGameSetup setup;
        setup.configDir = ConfigDir();
        setup.dataDir = folder / "data";
        setup.seed = 21;
        setup.maxDrops = drops;
        // The test of the keep limit fills this same folder beforehand, so old files and the new
        // recording meet here.
        setup.replayDir = folder / "replays";
        std::string error;
        auto game = SimGame::Start(setup, error);
        EXPECT_TRUE(game) << error;
        // An EXPECT does not leave the function, so a failed start returns an empty path, which
        // callers that need the file assert on.
        if (!game) return {};
        auto bot = MakeBot("greedy", 3);
        recorded = game->Play(*bot);
        return game->ReplayFile();
    }
    std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Result of the latest RecordGame, the yardstick for the replay's frames and score; it keeps
    // its default values when the game could not start.
    GameResult recorded;
};

TEST_F(ReplayTest, ARecordedGamePlaysBackToItsFinalState) {
    const auto file = RecordGame(20);
    ASSERT_FALSE(file.empty());
    // It holds the player's stored data: as private as the store.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions(),
              std::filesystem::perms(0700));
    // The recorded game ran in this process, so its leftovers in the engine must go before
    // playback begins.
    EngineState::Reset();
    Replay replay;
    std::string error;
    ASSERT_TRUE(Replay::Load(file, replay, error)) << error;
    EXPECT_EQ(replay.Frames(), recorded.frames);
    EXPECT_EQ(replay.score, recorded.score);
    EXPECT_GE(replay.events.size(), 40u);  // a press and a release per drop

    ReplayPlayOptions options;
    options.configDir = ConfigDir();
    ReplayOutcome outcome;
    ASSERT_TRUE(ReplayPlayer::Play(replay, options, outcome, error)) << error;
    EXPECT_TRUE(outcome.matches) << outcome.difference;
    EXPECT_EQ(outcome.framesRun, recorded.frames);

    // A replay that lost its last frames ends elsewhere, and says where.
    EngineState::Reset();
    // Just the frame times are cut; the events and the recorded final state stay. Playback
    // therefore runs to its end and returns true, and the mismatch shows in the outcome instead of
    // in the error.
    replay.elapsed.resize(replay.elapsed.size() - 30);
    ASSERT_TRUE(ReplayPlayer::Play(replay, options, outcome, error)) << error;
    EXPECT_FALSE(outcome.matches);
    EXPECT_NE(outcome.difference.find("expected"), std::string::npos) << outcome.difference;
}

// Refusal has two stages: Load turns away a file that is cut, altered or of another kind, and Play
// turns away a sound file when the configuration is not the one it was recorded with.
TEST_F(ReplayTest, DamagedCutForeignAndOtherConfigurationReplaysAreRefused) {
    const auto file = RecordGame(5);
    ASSERT_FALSE(file.empty());
    const std::string text = Read(file);
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    };
    std::string tampered = text;
    // The offset 8 is the length of the searched text, so the digit lands in front of the score:
    // 250 would become 1250. The result is still well-formed JSON, so parsing alone cannot catch
    // it.
    tampered.insert(tampered.find("\"score\":") + 8, 1, '1');
    const Case cases[] = {
        {"cut", text.substr(0, text.size() / 2), "truncated"},
        {"tampered", tampered, "damaged"},
        {"foreign", "{\"format\":\"other\"}", "not a Vyr replay"},
        {"format not a text", "{\"format\":1118}", "not a Vyr replay"},
        {"version not a number", "{\"format\":\"vyr-replay\",\"version\":\"1\"}", "format version"},
        {"empty", "", "truncated"},
    };
    for (const Case& c : cases) {
        const auto bad = folder / (std::string(c.name) + ".json");
        std::ofstream(bad, std::ios::binary) << c.content;
        Replay replay;
        std::string error;
        EXPECT_FALSE(Replay::Load(bad, replay, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }

    Replay replay;
    std::string error;
    ASSERT_TRUE(Replay::Load(file, replay, error)) << error;
    const auto changed = CopyConfig();
    // A newline at the end leaves the JSON's meaning alone, so this passes only if the
    // configuration is compared by its bytes and not by its parsed values.
    std::ofstream(changed / "combo_config.json", std::ios::app) << "\n";
    ReplayPlayOptions options;
    options.configDir = changed;
    ReplayOutcome outcome;
    EngineState::Reset();
    EXPECT_FALSE(ReplayPlayer::Play(replay, options, outcome, error));
    EXPECT_NE(error.find("another configuration"), std::string::npos) << error;
    // The refusal comes before the first frame is run.
    EXPECT_EQ(outcome.framesRun, 0);
}

// KEEP + 3 old files and one new recording make KEEP + 4, so four must go, the lowest-numbered
// among them.
TEST_F(ReplayTest, TheRecorderKeepsTheNewestReplaysOnly) {
    const auto replays = folder / "replays";
    std::filesystem::create_directories(replays);
    for (int i = 0; i < ReplayRecorder::KEEP + 3; ++i) {
        char name[64];
        // Two digits keep the order of names equal to the order of numbers: 02 sorts before 10,
        // while a bare 2 would sort after it.
        std::snprintf(name, sizeof name, "replay-20200101-0000%02d-001.json", i);
        std::ofstream(replays / name) << "{}";
    }
    std::ofstream(replays / "notes.txt") << "kept";
    RecordGame(3);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(replays)) {
        if (entry.path().extension() == ".json") ++count;
    }
    EXPECT_EQ(count, ReplayRecorder::KEEP);
    EXPECT_FALSE(std::filesystem::exists(replays / "replay-20200101-000000-001.json"));
    EXPECT_TRUE(std::filesystem::exists(replays / "notes.txt"));
}

TEST(StateDifferenceTest, NamesTheFirstPlaceWhereTheStatesDiffer) {
    using Json = nlohmann::ordered_json;
    const Json a = Json::parse(R"({"score":5,"fruits":[{"type":1,"x":0.5},{"type":2,"x":1}]})");
    struct Case {
        const char* actual;
        const char* difference;
    };
    // Members are walked in the expected state's order, which ordered_json preserves. In the last
    // case the fruits differ too, but score comes first and is the one named. A path joins members
    // with dots and puts array positions, counted from 0, in brackets.
    const Case cases[] = {
        {R"({"score":5,"fruits":[{"type":1,"x":0.5},{"type":2,"x":1}]})", ""},
        {R"({"score":6,"fruits":[{"type":1,"x":0.5},{"type":2,"x":1}]})",
         "score: expected 5, got 6"},
        {R"({"score":5,"fruits":[{"type":1,"x":0.5},{"type":2,"x":1.5}]})",
         "fruits[1].x: expected 1, got 1.5"},
        {R"({"score":5,"fruits":[{"type":1,"x":0.5}]})", "fruits: expected 2 items, got 1"},
        {R"({"fruits":[]})", "score: expected 5, missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstDifference(a, Json::parse(c.actual)), c.difference) << c.actual;
    }
}

}  // namespace
}  // namespace vyr::test
