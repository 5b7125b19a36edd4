#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scene/FeatureSwitches.h"
#include "sim/GameResult.h"
#include "sim/SimSummary.h"

namespace vyr {

/// A simulation run as the command line asks for it.
struct SimOptions {
    int games = 0;
    std::string bot = "greedy";
    uint64_t seed = 1;
    /// Worker processes playing at once (at least 1).
    int jobs = 1;
    std::filesystem::path configDir;
    /// Empty: the game's default settings file.
    std::filesystem::path settingsFile;
    /// Where results.csv, scores.png and summary.txt go (made if missing).
    std::filesystem::path outDir;
    bool newPlayer = false;
    bool drawArt = false;
    /// Progress on stderr: bar on a terminal, plain lines otherwise, nothing when false.
    bool progress = true;
    /// Games (by index, from 0) that also time bare Box2D on their bodies.
    int measuredGames = 2;
    /// A game stops (as capped) after this many drops.
    int maxDrops = 4000;
    /// Plays every game in this process, one after another, instead of in workers (`jobs` is
    /// then ignored): a soak of one long-lived game process, whose resident memory is sampled
    /// after each game. The numbers are the same either way.
    bool oneProcess = false;
    /// Game options switched on over the A/B outcome, and the players' survival level.
    FeatureSwitches features;
};

/// What a run produced.
struct SimRun {
    std::vector<GameResult> results;
    SimSummary summary;
    std::string summaryText;
    /// The performance line: simulated game seconds per wall second of one process, the same
    /// for bare Box2D on the game's bodies, and their ratio.
    std::string performanceText;
    double wallSeconds = 0.0;
    /// One-process runs: the resident memory after each game, KiB, and a line on it.
    std::vector<long> residentKiB;
    std::string memoryText;
};

/// Plays a simulation: N games in J worker processes, each game in a process of its own (a fork
/// of this one) with its own data folder (removed after), seeded from the run's seed and the
/// game's index, so the numbers do not depend on J. Then writes the table, the histogram and
/// the summary, each whole or not at all.
class SimRunner {
public:
    /// The seed of game `index` of a run seeded `seed`.
    static uint64_t GameSeed(uint64_t seed, int index);
    /// Checks the options before anything is played: a known bot, games > 0, jobs > 0, a
    /// configuration that loads (its error names the file and member), an output folder that
    /// can be made. Empty when fine.
    static std::string Check(const SimOptions& options);
    /// Plays one game in this process (what a worker does); false with `error`.
    static bool PlayGame(const SimOptions& options, int index, const std::filesystem::path& dataDir,
                         GameResult& result, GameTiming& timing, std::string& error);
    /// The whole run; false with `error` (one line) when it cannot be done. Call from a process
    /// that runs no game of its own and has started no threads (the workers are forks).
    static bool Run(const SimOptions& options, SimRun& run, std::string& error);
    /// Writes results.csv, scores.png and summary.txt into the output folder (and memory.csv,
    /// the resident memory after each game, for a one-process run).
    static bool WriteOutputs(const SimOptions& options, const SimRun& run, std::string& error);
};

}  // namespace vyr
