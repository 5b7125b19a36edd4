/*
 * Plays a batch of games and turns their records into summary texts and output files. Run checks
 * the options, makes a temporary root folder and hands the batch to PlayInWorkers or
 * PlayInProcess; both reach PlayGame, the first through forked children. A child sends its outcome
 * as one JSON message down a pipe; the parent gathers the bytes until the pipe closes, reaps the
 * child and stores the result under the game's index, so the finishing order does not show. The
 * first error ends the batch, and SIGINT is turned into such an error.
 */
#include "sim/SimRunner.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "config/GameConfigLoader.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "scene/GameSession.h"
#include "sim/AtomicFile.h"
#include "sim/Bot.h"
#include "sim/ConfigHash.h"
#include "sim/ProgressReport.h"
#include "sim/ResidentMemory.h"
#include "sim/ResultsCsv.h"
#include "sim/ScoreHistogram.h"
#include "sim/SimGame.h"

namespace vyr {

namespace fs = std::filesystem;

namespace {

// Longest wait of one poll, so the worker loop gets back to its interrupt check even while no
// worker writes anything.
constexpr int POLL_MILLISECONDS = 200;

// Written by the signal handler and read by both play loops, hence the type that the standard lets
// a handler set.
volatile sig_atomic_t g_Interrupted = 0;

// Just sets the flag: deleting folders and building error texts allocate memory, which a signal
// handler must not do, so the loops clean up in normal code.
void OnInterrupt(int) {
    g_Interrupted = 1;
}

/// One game being played in a child process.
struct Worker {
    pid_t pid = -1;
    // Read end of the worker's pipe, owned by the parent, which closes it after reaping the child.
    int fd = -1;
    int index = 0;
    // The message so far; it may arrive in several pieces and is parsed once the pipe has closed.
    std::string output;
    fs::path dataDir;
};

// Sums over the games that succeeded. Rates are taken from the sums, so a long game weighs more
// than a short one. The wall time adds up each game's own time, and with several jobs it can
// exceed the time that really passed.
struct Totals {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double box2dSimSeconds = 0.0;
    double box2dWallSeconds = 0.0;
};

void Add(Totals& totals, const GameResult& result, const GameTiming& timing) {
    totals.gameSeconds += result.gameSeconds;
    totals.wallSeconds += timing.wallSeconds;
    totals.box2dSimSeconds += timing.box2dSimSeconds;
    totals.box2dWallSeconds += timing.box2dWallSeconds;
}

// A pipe may take just part of the text, so the loop goes on from the first unwritten byte. An
// interrupted call is retried; a return of 0 counts as failure, so the loop cannot spin.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Leaves through _exit, which skips the exit handlers and stdio buffers inherited from the parent.
[[noreturn]] void RunChild(const SimOptions& options, int index, const fs::path& dataDir, int fd) {
    Log::SetEcho(false);
    GameResult result;
    GameTiming timing;
    std::string error;
    nlohmann::json message;
    // The worker is a copy of its parent: an exception must never unwind into the parent's
    // code (a test body, the runner's loop), which would then run twice.
    try {
        if (SimRunner::PlayGame(options, index, dataDir, result, timing, error)) {
            message = {{"result", result.ToJson()},
                       {"timing",
                        {{"wall", timing.wallSeconds},
                         {"box2dSim", timing.box2dSimSeconds},
                         {"box2dWall", timing.box2dWallSeconds}}}};
        } else {
            message = {{"error", error}};
        }
    } catch (const std::exception& e) {
        message = {{"error", std::string("the game stopped: ") + e.what()}};
    } catch (...) {
        message = {{"error", "the game stopped on an unknown exception"}};
    }
    // Failures are sent too, because the parent takes the error text from the message. Exit code 3
    // reaches the user only if the message itself did not arrive whole.
    const bool sent = WriteAll(fd, message.dump() + "\n");
    ::close(fd);
    ::_exit(sent && !message.contains("error") ? 0 : 3);
}

// On success the caller owns the child and the pipe's read end, and must wait for the one and
// close the other. On failure both pipe ends are closed and worker.pid stays -1, so such a worker
// must not join the list.
bool Spawn(const SimOptions& options, int index, const fs::path& root, Worker& worker,
           std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = std::string("cannot make a pipe for a worker: ") + std::strerror(errno);
        return false;
    }
    worker.index = index;
    worker.dataDir = root / ("game-" + std::to_string(index));
    // Text still waiting in stdio buffers would be copied by the fork and could be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        error = std::string("cannot start a worker process: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    // The child goes back to the default SIGINT action: with the inherited handler, Ctrl-C would
    // merely set the child's own copy of the flag.
    if (pid == 0) {
        ::close(fds[0]);
        ::signal(SIGINT, SIG_DFL);
        // Does not return, so the close below runs in the parent alone. That close is needed: the
        // pipe reports its end once every write end is gone, and later forks would inherit an open
        // one.
        RunChild(options, index, worker.dataDir, fds[1]);
    }
    ::close(fds[1]);
    worker.pid = pid;
    worker.fd = fds[0];
    return true;
}

// Decodes a waitpid status: a child ended by SIGKILL gives "killed by signal 9", one that called
// _exit(3) gives "exit code 3".
std::string ExitText(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

/// Reads the finished worker's message; false with `error` for a failed game.
bool Collect(Worker& worker, int status, GameResult& result, Totals& totals, std::string& error) {
    const std::string prefix = "game " + std::to_string(worker.index) + ": ";
    // Text that does not parse, such as that of a worker that died halfway, becomes a null value
    // and fails the object test below.
    nlohmann::json message = JsonText::Parse(worker.output).value_or(nlohmann::json());
    if (!message.is_object()) {
        error = prefix + "the worker ended without a result (" + ExitText(status) + ")";
        return false;
    }
    if (message.contains("error")) {
        error = prefix + message["error"].get<std::string>();
        return false;
    }
    std::string problem;
    if (!GameResult::FromJson(message["result"], result, problem)) {
        error = prefix + "unreadable result: " + problem;
        return false;
    }
    const auto& timing = message["timing"];
    // Reached after the result has been read, so a failed game adds nothing to the totals.
    Add(totals, result,
        {timing.value("wall", 0.0), timing.value("box2dSim", 0.0), timing.value("box2dWall", 0.0)});
    return true;
}

// Kills every worker before waiting for the first, so no wait lasts until a game ends by itself.
// Each entry must hold a real pid: kill with -1 would signal every process it may reach. After a
// complete run the list is empty and nothing happens.
void StopAll(std::vector<Worker>& workers) {
    for (Worker& w : workers) ::kill(w.pid, SIGKILL);
    for (Worker& w : workers) {
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        ::close(w.fd);
        std::error_code ec;
        fs::remove_all(w.dataDir, ec);
    }
    workers.clear();
}

/// Reads what is ready; returns the workers whose pipe has closed.
std::vector<std::size_t> ReadReady(std::vector<Worker>& workers) {
    std::vector<pollfd> polls;
    // Same order as the workers, so an index into polls is also an index into workers; the
    // returned indices hold until that list changes.
    for (const Worker& w : workers) polls.push_back({w.fd, POLLIN, 0});
    std::vector<std::size_t> finished;
    // Both a timeout (0) and a failure such as a signal arriving (-1) report nothing finished; the
    // caller loops and checks the interrupt flag.
    if (::poll(polls.data(), polls.size(), POLL_MILLISECONDS) <= 0) return finished;
    char buffer[4096];
    for (std::size_t i = 0; i < polls.size(); ++i) {
        // A hang-up can come with bytes still unread, so it leads to a read and does not by itself
        // mark the worker as finished.
        if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        // One read per worker and call, so none holds up the others. A message of 10000 bytes
        // needs at least three reads, and one more that returns 0 for the end.
        const ssize_t n = ::read(workers[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            workers[i].output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            finished.push_back(i);
        }
    }
    return finished;
}

// For example, 7200 game seconds in 3.6 wall seconds give 2000, and 600 Box2D seconds in 0.1 give
// 6000, so the game costs 3.0x its physics. Games per second use the run's elapsed time instead:
// 100 games in 20 s are 5.00, whatever the number of jobs.
std::string PerformanceText(const Totals& totals, int games, int jobs, double wall) {
    char text[512];
    const double game = totals.wallSeconds > 0.0 ? totals.gameSeconds / totals.wallSeconds : 0.0;
    const double box2d =
        totals.box2dWallSeconds > 0.0 ? totals.box2dSimSeconds / totals.box2dWallSeconds : 0.0;
    // Without a measured game the Box2D rate is 0 and the shorter line is used.
    if (box2d > 0.0 && game > 0.0) {
        std::snprintf(text, sizeof text,
                      "performance: %.0f simulated game seconds per wall second in one process; "
                      "Box2D alone on the same bodies %.0f; the game costs %.1fx its physics; "
                      "%.2f games/s with %d jobs\n",
                      game, box2d, box2d / game, wall > 0.0 ? games / wall : 0.0, jobs);
    } else {
        std::snprintf(text, sizeof text,
                      "performance: %.0f simulated game seconds per wall second in one process; "
                      "%.2f games/s with %d jobs\n",
                      game, wall > 0.0 ? games / wall : 0.0, jobs);
    }
    return text;
}

/// "memory: resident 80.1 MiB after game 1, ..." at games 1, 100 and the last, with the change
/// from game 100 (past the start-up's one-time growth) to the last; empty without samples.
std::string MemoryText(const std::vector<long>& residentKiB) {
    if (residentKiB.empty()) return {};
    std::string text = "memory: resident";
    char part[96];
    std::vector<std::size_t> games{1};
    // Strictly more than 100, so that game 100 is not listed twice: 100 samples show games 1 and
    // 100, 250 samples show 1, 100 and 250.
    if (residentKiB.size() > 100) games.push_back(100);
    if (residentKiB.size() > 1) games.push_back(residentKiB.size());
    for (std::size_t game : games) {
        std::snprintf(part, sizeof part, "%s %.1f MiB after game %zu", game == 1 ? "" : ",",
                      static_cast<double>(residentKiB[game - 1]) / 1024.0, game);
        text += part;
    }
    if (residentKiB.size() > 100) {
        // Entry 99 is game 100. From 80000 KiB there to 82000 KiB at the end prints +2.5 %.
        const double base = static_cast<double>(residentKiB[99]);
        std::snprintf(part, sizeof part, " (%+.1f %% from game 100)",
                      base > 0.0 ? 100.0 * (residentKiB.back() - base) / base : 0.0);
        text += part;
    }
    return text + "\n";
}

// Rows count games from 1, unlike the game indices in error texts, which start at 0.
std::string MemoryCsv(const std::vector<long>& residentKiB) {
    std::string csv = "game,resident_kib\n";
    for (std::size_t i = 0; i < residentKiB.size(); ++i) {
        csv += std::to_string(i + 1) + "," + std::to_string(residentKiB[i]) + "\n";
    }
    return csv;
}

std::string AtLeastOne(const char* option, int value) {
    std::string text = option;
    text += " must be at least 1 (got ";
    text += std::to_string(value);
    text += ')';
    return text;
}

// Returns how many games succeeded. Each fills the slot of its index; if error is set, some slots
// may stay empty.
int PlayInWorkers(const SimOptions& options, const fs::path& root,
                  std::vector<std::optional<GameResult>>& results, Totals& totals,
                  ProgressReport& progress, std::string& error) {
    std::vector<Worker> workers;
    std::error_code ec;
    int next = 0;
    int done = 0;
    while (done < options.games && error.empty()) {
        if (g_Interrupted) {
            error = "interrupted";
            break;
        }
        // Tops the workers up to the job limit, so a new game starts as soon as a finished one has
        // made room.
        while (static_cast<int>(workers.size()) < options.jobs && next < options.games) {
            Worker worker;
            if (!Spawn(options, next, root, worker, error)) break;
            workers.push_back(std::move(worker));
            ++next;
        }
        if (!error.empty()) break;
        std::vector<std::size_t> finished = ReadReady(workers);
        // Highest index first: erasing an entry shifts those behind it. With 1 and 3 finished,
        // erasing 1 first would move worker 3 to place 2.
        std::sort(finished.rbegin(), finished.rend());
        for (std::size_t i : finished) {
            // Taken off the list before it is reaped, so StopAll cannot later signal a pid that
            // the system may have given to another process.
            Worker worker = std::move(workers[i]);
            workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
            int status = 0;
            ::waitpid(worker.pid, &status, 0);
            ::close(worker.fd);
            // Done after the wait, when the child can no longer write into the folder.
            fs::remove_all(worker.dataDir, ec);
            GameResult result;
            // Once a game has failed, the other finished workers are still reaped and cleaned up,
            // but their messages are skipped, which keeps the first error.
            if (error.empty() && Collect(worker, status, result, totals, error)) {
                results[static_cast<std::size_t>(worker.index)] = result;
                ++done;
                if (options.progress) progress.Update(done);
            }
        }
    }
    StopAll(workers);
    return done;
}

// Same contract as PlayInWorkers, but an interrupt is noticed only between games, since nothing
// checks the flag during one.
int PlayInProcess(const SimOptions& options, const fs::path& root,
                  std::vector<std::optional<GameResult>>& results, Totals& totals,
                  ProgressReport& progress, SimRun& run, std::string& error) {
    run.residentKiB.clear();
    std::error_code ec;
    int done = 0;
    for (int index = 0; index < options.games && error.empty(); ++index) {
        if (g_Interrupted) {
            error = "interrupted";
            break;
        }
        const fs::path dataDir = root / ("game-" + std::to_string(index));
        GameResult result;
        GameTiming timing;
        const bool played = SimRunner::PlayGame(options, index, dataDir, result, timing, error);
        fs::remove_all(dataDir, ec);
        if (!played) {
            // PlayGame does not know how to name the game in its error, so the index is added
            // here, as Collect does for workers.
            error = "game " + std::to_string(index) + ": " + error;
            break;
        }
        Add(totals, result, timing);
        results[static_cast<std::size_t>(index)] = result;
        // Sampled once PlayGame has returned and its scene is torn down, so it shows what the
        // process keeps between games.
        run.residentKiB.push_back(ResidentKiB());
        ++done;
        if (options.progress) progress.Update(done);
    }
    return done;
}

}  // namespace

uint64_t SimRunner::GameSeed(uint64_t seed, int index) {
    // Unsigned arithmetic, so a large seed simply wraps modulo 2^64.
    BotRandom mix(seed * 0x100000001B3ull + static_cast<uint64_t>(index));
    return mix.Next();
}

std::string SimRunner::Check(const SimOptions& options) {
    // The bot is made just to test its name and dropped at once; the seed 0 plays no part.
    if (!MakeBot(options.bot, 0)) {
        std::string known;
        for (const std::string& name : BotNames()) known += (known.empty() ? "" : ", ") + name;
        return "unknown bot '" + options.bot + "' (known: " + known + ")";
    }
    if (options.games <= 0) return AtLeastOne("--games", options.games);
    if (options.jobs <= 0) return AtLeastOne("--jobs", options.jobs);
    if (options.maxDrops <= 0) return AtLeastOne("--max-drops", options.maxDrops);
    std::error_code ec;
    if (!fs::is_directory(options.configDir, ec)) {
        return "cannot read the configuration folder '" + options.configDir.string() + "'";
    }
    GameConfigLoadResult loaded = LoadGameConfig(options.configDir);
    if (!loaded) return "configuration: " + loaded.error;
    // Creates the folder already during the check, so a bad path shows up before hours of play.
    fs::create_directories(options.outDir, ec);
    if (ec || !fs::is_directory(options.outDir)) {
        return "cannot make the output folder '" + options.outDir.string() + "'";
    }
    return {};
}

bool SimRunner::PlayGame(const SimOptions& options, int index, const fs::path& dataDir,
                         GameResult& result, GameTiming& timing, std::string& error) {
    // The time limit and the replay folder keep their defaults: a game is also capped at 14400
    // game seconds, and no replay is recorded.
    SimGameSetup setup;
    setup.configDir = options.configDir;
    setup.settingsFile = options.settingsFile;
    setup.dataDir = dataDir;
    setup.seed = GameSeed(options.seed, index);
    setup.newPlayer = options.newPlayer;
    setup.drawArt = options.drawArt;
    setup.features = options.features;
    // With measuredGames at 2, games 0 and 1 are measured.
    setup.measurePhysics = index < options.measuredGames;
    setup.maxDrops = options.maxDrops;
    // XOR with a nonzero constant gives the bot a seed that differs from the game's, yet is the
    // same on every run.
    auto bot = MakeBot(options.bot, setup.seed ^ 0x5DEECE66Dull);
    if (!bot) {
        error = "unknown bot '" + options.bot + "'";
        return false;
    }
    auto game = SimGame::Start(setup, error);
    if (!game) return false;
    result = game->Play(*bot);
    result.index = index;
    timing = game->Timing();
    return true;
}

bool SimRunner::Run(const SimOptions& options, SimRun& run, std::string& error) {
    error = Check(options);
    if (!error.empty()) return false;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "vyr-sim-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder for the games' data";
        return false;
    }
    // mkdtemp has replaced the X's in the string with the real name, so the path must be taken
    // after that call.
    const fs::path root = pattern;
    // Cleared before the handler goes in, or an interrupt of an earlier run in this process would
    // stop this one at once.
    g_Interrupted = 0;
    struct sigaction action {
    }, previous{};
    action.sa_handler = OnInterrupt;
    ::sigaction(SIGINT, &action, &previous);

    std::vector<std::optional<GameResult>> results(static_cast<std::size_t>(options.games));
    Totals totals;
    ProgressReport progress(options.games, ProgressReport::StderrIsTerminal());
    const auto start = std::chrono::steady_clock::now();
    int done = options.oneProcess
                   ? PlayInProcess(options, root, results, totals, progress, run, error)
                   : PlayInWorkers(options, root, results, totals, progress, error);
    // Folder and signal handler are put back before the error test, so a failed run restores them
    // too.
    fs::remove_all(root, ec);
    ::sigaction(SIGINT, &previous, nullptr);
    if (options.progress) progress.Finish(done);
    if (!error.empty()) return false;

    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.results.clear();
    // Every slot is filled here: without an error, both play loops end only after all games have
    // succeeded.
    for (auto& r : results) run.results.push_back(*r);
    run.summary = SimSummary::Of(run.results);
    std::string hashError;
    const std::string hash = ConfigHash(options.configDir, hashError);
    run.summaryText = run.summary.Format(
        "vyr-sim: bot " + options.bot + ", seed " + std::to_string(options.seed) + ", " +
        (options.newPlayer ? "new players" : "returning players") + ", configuration " +
        options.configDir.string() + " (" + hash.substr(0, 12) + "), features " +
        options.features.FeatureText() +
        (options.features.survivalLevel
             ? ", survival level " + std::to_string(*options.features.survivalLevel)
             : std::string()));
    run.performanceText = PerformanceText(totals, options.games,
                                          options.oneProcess ? 1 : options.jobs, run.wallSeconds);
    run.memoryText = MemoryText(run.residentKiB);
    return true;
}

// The chain stops at the first file that fails and leaves its error; files written before it stay.
// A run without memory samples skips memory.csv and still succeeds.
bool SimRunner::WriteOutputs(const SimOptions& options, const SimRun& run, std::string& error) {
    std::vector<double> scores;
    for (const GameResult& r : run.results) scores.push_back(r.score);
    const std::string title = "Scores of " + std::to_string(run.results.size()) + " games, bot " +
                              options.bot + ", seed " + std::to_string(options.seed);
    return ResultsCsv::Write(options.outDir / "results.csv", run.results, error) &&
           ScoreHistogram::Write(options.outDir / "scores.png", scores, title, error) &&
           AtomicFile::Write(options.outDir / "summary.txt",
                             run.summaryText + run.performanceText + run.memoryText, error) &&
           (run.residentKiB.empty() ||
            AtomicFile::Write(options.outDir / "memory.csv", MemoryCsv(run.residentKiB), error));
}

}  // namespace vyr
