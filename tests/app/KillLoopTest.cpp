#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "ProgramRun.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PersistenceSetup.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SaveInspector.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "platform/core/Log.h"

extern char** environ;

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* SETTINGS = VYR_SOURCE_DIR "/assets/settings.dev.json";

/// Counters that only ever grow while a player drops fruits and claims daily rewards.
struct Counters {
    int session = 0, bestScore = 0, totalScore = 0, gold = 0, ticket = 0, hammer = 0, shard = 0;

    static Counters Of(const PlayerSecret& r) {
        return {r.session, r.bestScore, r.totalScore, r.gold, r.ticket, r.hammer, r.shard};
    }
    /// The first counter that is lower than in `before`, or empty.
    std::string WentDownFrom(const Counters& before) const {
        const std::pair<const char*, std::pair<int, int>> pairs[] = {
            {"session", {session, before.session}},
            {"bestScore", {bestScore, before.bestScore}},
            {"totalScore", {totalScore, before.totalScore}},
            {"gold", {gold, before.gold}},
            {"ticket", {ticket, before.ticket}},
            {"hammer", {hammer, before.hammer}},
            {"shard", {shard, before.shard}}};
        for (const auto& [name, values] : pairs) {
            if (values.first < values.second) {
                return std::string(name) + " went from " + std::to_string(values.second) + " to " +
                       std::to_string(values.first);
            }
        }
        return {};
    }
};

/// A returning player's day: the daily reward claimed from the home page, then a new game of
/// drops across the container. Each run is a later day, so there is a reward to claim.
std::string DayScript(int day) {
    std::ostringstream s;
    s << "clock 2025-03-01 12:00\n";
    if (day > 0) s << "clock +" << day * 24 << "h\n";
    s << "wait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 60\n";
    if (day < 7) {
        s << "button BtnDailyReward\nwait 30\nbutton BtnClaim\nwait 10\nbutton BtnClose\n"
             "wait 2s\nbutton TapToClaimButton\nwait 3s\n";
    }
    // A full progress basket may open between drops; this player leaves it for later.
    s << "when PopupProgressRewardBasket button BtnCloseBasket\n";
    s << "button BtnNewGame\nwait 60\n";
    const float xs[] = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f, -2.2f, 2.2f, -0.7f, 0.7f};
    for (int i = 0; i < 80; ++i) s << "drop " << xs[(i + day) % 9] << "\nwait 30\n";
    return s.str();
}

/// A player who has seen every fruit and the tutorial, so no announcement stops the drops.
constexpr const char* RETURNING_PLAYER =
    R"({"wasShowTutorial": true, "listTypeFruitWasShowUnlocked": [1,2,3,4,5,6,7,8,9,10,11]})";

pid_t Spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// Opens the store as the next start of the game does (rolling back a save cut short), checks
/// that the record reads and validates, and returns its counters.
testing::AssertionResult ReadBack(const fs::path& data, Counters& counters) {
    Log::SetEcho(false);
    std::string error = PersistenceSetup::Open(data, SETTINGS);
    if (!error.empty()) return testing::AssertionFailure() << error;
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    auto loaded = PlayerDataStorage::Load(secure, PlayerSecret{});
    std::ostringstream out, err;
    const int valid = SaveInspector(out, err).Validate();
    PlayerPrefs::Unbind();
    if (loaded.source != PlayerDataStorage::Source::Stored || valid != 0) {
        return testing::AssertionFailure()
               << "the record does not read after a kill: " << out.str();
    }
    counters = Counters::Of(loaded.record);
    return testing::AssertionSuccess();
}

/// Kills `game` at `instant` after its start unless it ends first. Returns whether it was killed;
/// a game that ended by itself leaves in `lasted` how long it ran.
bool KillAt(pid_t game, Clock::time_point started, double instantMs, double& lastedMs) {
    const auto deadline = started + std::chrono::duration<double, std::milli>(instantMs);
    int status = 0;
    while (Clock::now() < deadline) {
        if (::waitpid(game, &status, WNOHANG) == game) {
            lastedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(game, SIGKILL);
    ::waitpid(game, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int EnvCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// The game killed at random instants while it drops fruits and claims rewards loses nothing:
// every start finds a record that reads and validates, and no counter ever goes down.
// VYR_KILLS sets the number of kills (default 25); VYR_KILL_SEED repeats a run.
TEST(KillLoopTest, KillsAtRandomInstantsNeverLoseProgress) {
    const int kills = EnvCount("VYR_KILLS", 25);
    const unsigned seed = static_cast<unsigned>(EnvCount("VYR_KILL_SEED", std::random_device{}()));
    SCOPED_TRACE("VYR_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path start = folder.Path() / "player.json";
    fs::create_directories(folder.Path());
    std::ofstream(start) << RETURNING_PLAYER;
    ASSERT_EQ(RunCommand(Game(data, "--headless --frames 1")).exitCode, 0);
    ASSERT_EQ(RunCommand(SaveTool(data, "import '" + start.string() + "'")).exitCode, 0);

    Counters before;
    ASSERT_TRUE(ReadBack(data, before));
    // How long an uninterrupted day takes on this machine: the kills fall inside it.
    const fs::path script = folder.Path() / "day.txt";
    std::ofstream(script) << DayScript(0);
    const auto began = Clock::now();
    RunCommand(Game(data, "--script '" + script.string() + "' --seed 1"));
    double dayMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    ASSERT_TRUE(ReadBack(data, before));
    EXPECT_GT(before.ticket, 0) << "the day's reward was claimed";

    int killed = 0;
    for (int day = 1; killed < kills && day <= 4 * kills; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        std::ofstream(script) << DayScript(day);
        const auto started = Clock::now();
        const pid_t game = Spawn({VYR_GAME_PROGRAM, "--data-dir", data.string(), "--script",
                                  script.string(), "--seed", std::to_string(day)});
        ASSERT_GT(game, 0);
        std::uniform_real_distribution<double> instant(0.05 * dayMs, dayMs);
        // A day that ended before its instant (the game lost early, or the machine got faster
        // than when the first day was timed) was not killed: later instants fall inside the
        // shorter day, so the loop keeps killing whatever the machine's load does.
        double lastedMs = dayMs;
        if (KillAt(game, started, instant(random), lastedMs)) {
            ++killed;
        } else {
            dayMs = std::min(dayMs, lastedMs);
        }

        Counters after;
        ASSERT_TRUE(ReadBack(data, after));
        const std::string down = after.WentDownFrom(before);
        ASSERT_TRUE(down.empty()) << down;
        before = after;
    }
    EXPECT_EQ(killed, kills);
    std::cout << "kills: " << killed << ", last session " << before.session << ", best score "
              << before.bestScore << ", tickets " << before.ticket << "\n";
}

}  // namespace
}  // namespace vyr::test
