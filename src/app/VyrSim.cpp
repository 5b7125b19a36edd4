/*
 * Plays a batch of games with a bot and reports the scores, or compares the results of two earlier
 * runs. main puts defaults into SimOptions, lets the command line override them, settles the
 * features and survival level, and then either calls Compare or hands the options to SimRunner.
 * Run fills a SimRun, whose texts go to the terminal before WriteOutputs stores the files. Exit
 * code 2 marks arguments refused after parsing, 1 marks work that failed.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "scene/GameSession.h"
#include "sim/Bot.h"
#include "sim/ScoreComparison.h"
#include "sim/SimRunner.h"

namespace {

// Built from the bots' own names and descriptions, so a bot added to that list shows up in the
// help without a change here.
std::string BotHelp() {
    std::string text = "Bot that plays:";
    for (const std::string& name : vyr::BotNames()) {
        text += "\n  " + name + ": " + std::string(vyr::BotDescription(name));
    }
    return text;
}

// Reads two entries without checking the size; expected(2) on --compare guarantees them.
int Compare(const std::vector<std::string>& files) {
    std::string report, error;
    if (!vyr::ScoreComparison::Compare(files[0], files[1], report, error)) {
        std::cerr << "vyr-sim: " << error << "\n";
        return 1;
    }
    std::cout << report;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vyr-sim: bots play many games of Vyr headless and report the score statistics"};
    vyr::AddCommonOptions(app, "vyr-sim");
    vyr::SimOptions options;
    // These defaults go in before the options are registered, because capture_default_str copies
    // the value of that moment into the help text.
    options.configDir = vyr::GamePaths::Resolve().configDir;
    options.outDir = "sim-out";
    // hardware_concurrency may return 0 when the count is unknown; the run then uses one worker.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The options write into these strings, which are copied back into the paths after parsing.
    std::string configDir = options.configDir.string();
    std::string outDir = options.outDir.string();
    std::string settings;
    std::vector<std::string> compare;
    bool quiet = false;
    app.add_option("--games,-n", options.games, "Number of games to play");
    app.add_option("--bot", options.bot, BotHelp())->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the run (each game's seed follows from it)")
        ->capture_default_str();
    app.add_option("--jobs,-j", options.jobs, "Worker processes playing at once")
        ->capture_default_str();
    app.add_option("--config", configDir, "Configuration folder")->capture_default_str();
    app.add_option("--out", outDir, "Folder for results.csv, scores.png and summary.txt")
        ->capture_default_str();
    app.add_option("--settings", settings, "Settings file (default: the game's)");
    app.add_option("--max-drops", options.maxDrops, "Stop a game after this many drops")
        ->capture_default_str();
    app.add_flag("--new-player", options.newPlayer,
                 "Play each game as a new player's first (with the tutorial's opening)");
    app.add_flag("--draw-art", options.drawArt, "Draw the art as the game does (slower)");
    app.add_flag("--one-process", options.oneProcess,
                 "Play every game in this process, one after another (a soak); writes the "
                 "resident memory after each game to memory.csv");
    app.add_flag("--quiet,-q", quiet, "No progress on stderr");
    app.add_option("--compare", compare,
                   "Compare two results.csv files: A.csv B.csv (plays nothing)")
        ->expected(2);
    std::string features;
    // -1 marks a level that was not given, since 0 is a level that can be asked for.
    int survivalLevel = -1;
    app.add_option("--feature", features,
                   "Switch game options on, comma-separated: freeze, rapid, gift, shapes, "
                   "controlV2");
    app.add_option("--survival-level", survivalLevel,
                   "The players' survival level (default: the lowest that opens the features "
                   "asked for: 1 for freeze, 2 for rapid)")
        ->check(CLI::Range(0, 100000));
    CLI11_PARSE(app, argc, argv);
    std::string featureError;
    if (!features.empty() && !options.features.AddFeatures(features, featureError)) {
        std::cerr << "vyr-sim: --feature: " << featureError << "\n";
        return 2;
    }
    // Needs the features added above, because the fallback level depends on them: `--feature
    // rapid` alone gives 2, while an explicit `--survival-level 0` stays 0.
    options.features.survivalLevel = survivalLevel >= 0
                                         ? std::optional<int>(survivalLevel)
                                         : vyr::LowestSurvivalLevel(options.features);

    if (!compare.empty()) return Compare(compare);
    // Checked after the comparison, which plays nothing and needs no count.
    if (app.get_option("--games")->count() == 0) {
        std::cerr << "vyr-sim: --games N is needed (or --compare A.csv B.csv)\n";
        return 2;
    }
    options.configDir = configDir;
    options.outDir = outDir;
    options.settingsFile = settings;
    options.progress = !quiet;

    vyr::SimRun run;
    std::string error;
    if (!vyr::SimRunner::Run(options, run, error)) {
        std::cerr << "vyr-sim: " << error << "\n";
        return 1;
    }
    // Printed before the files are written, so the statistics are still seen when writing fails.
    std::cout << run.summaryText << run.performanceText << run.memoryText;
    if (!vyr::SimRunner::WriteOutputs(options, run, error)) {
        std::cerr << "vyr-sim: " << error << "\n";
        return 1;
    }
    std::cout << "wrote " << (options.outDir / "results.csv").string() << ", "
              << (options.outDir / "scores.png").string() << " and "
              << (options.outDir / "summary.txt").string();
    // Names memory.csv only when the run holds memory samples.
    if (!run.residentKiB.empty()) std::cout << ", " << (options.outDir / "memory.csv").string();
    std::cout << "\n";
    return 0;
}
