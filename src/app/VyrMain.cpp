/*
 * Starts the game and picks how it runs: as a replay, headless for a number of frames, driven by a
 * script, or in a window. main parses the options, settles the data folder and the log, then
 * seeds, begins the recorder, opens the audio and starts the session on a scene that the chosen
 * runner steps. Without a display the window run falls back to the headless one. Headless and
 * script runs that get through end in Finish, which decides their exit code.
 */
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "art/AppIconArt.h"
#include "platform/app/Application.h"
#include "platform/app/FramePainter.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/app/WindowRunner.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/Random.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/FeatureSwitches.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "scene/dev/DeveloperPanel.h"
#include "sim/ReplayCommand.h"
#include "sim/ReplayRecorder.h"

namespace {

// Shared by the window, the script player and the headless screenshot, so all of them clear to the
// same background.
constexpr vyr::Color CLEAR_COLOR{0.98f, 0.86f, 0.78f, 1.0f};
// The name of the desktop entry and the AppStream component.
constexpr const char* APP_ID = "com.vyr.game";
constexpr int WINDOW_ICON_SIZE = 128;

// A negative frames or survivalLevel means the option was not given; the checks on both options
// keep the command line from setting one below zero.
struct Options {
    bool headless = false;
    bool development = false;
    int64_t frames = -1;
    uint64_t seed = 0;
    std::string dataDir;
    std::string screenshot;
    std::string script;
    std::string stateJson;
    std::string replay;
    bool window = false;
    std::string features;
    int survivalLevel = -1;
    bool verbose = false;
};

/// The developer's switches of the options; empty with `error` when they cannot be used.
std::optional<vyr::FeatureSwitches> DeveloperSwitches(const CLI::App& app, const Options& options,
                                                      std::string& error) {
    vyr::FeatureSwitches switches;
    // Counts occurrences instead of looking at values, so an explicit `--survival-level 0` also
    // needs --dev and is passed on as a real choice.
    const bool asked = app.count("--feature") > 0 || app.count("--survival-level") > 0;
    if (asked && !options.development) {
        error =
            "--feature and --survival-level are for the development environment only: add --dev";
        return std::nullopt;
    }
    if (app.count("--feature") > 0 && !switches.AddFeatures(options.features, error)) {
        error = "--feature: " + error;
        return std::nullopt;
    }
    if (app.count("--survival-level") > 0) switches.survivalLevel = options.survivalLevel;
    return switches;
}

/// Service information goes to the data folder's log; the terminal shows warnings and errors
/// only, unless asked for more. The last run's log is kept beside it.
void StartLogging(const Options& options, const std::filesystem::path& dataDir) {
    const bool everything = options.verbose || options.development;
    vyr::Log::SetEchoLevel(everything ? vyr::LogLevel::Info : vyr::LogLevel::Warning);
    // Failures collected here do not stop the run: on a first start, for example, there is no
    // vyr.log to rename.
    std::error_code ignored;
    vyr::PrivateFiles::CreateFolders(dataDir, ignored);
    const std::filesystem::path file = dataDir / "vyr.log";
    // Comes before SetFile, so the last run's log has moved away when this run's log takes the
    // name. An older vyr.previous.log is replaced.
    std::filesystem::rename(file, dataDir / "vyr.previous.log", ignored);
    std::string error;
    if (!vyr::Log::SetFile(file, error)) vyr::Log::Warning(error);
}

// Ends a headless run and gives its exit code: 1 when the state file cannot be written, 3 when the
// game reports failed saves, otherwise 0. The state file is checked first.
int Finish(vyr::Scene& scene, const vyr::HeadlessRunner& runner, const Options& options) {
    // The quit is announced before the state is written and the save failures are read, so both
    // come after whatever the game does on quitting.
    vyr::Application::NotifyQuit();
    std::string error;
    if (!options.stateJson.empty() &&
        !vyr::GameAutomation::WriteState(scene, options.stateJson, error)) {
        std::cerr << "vyr: " << error << "\n";
        return 1;
    }
    std::cout << "headless: ran " << runner.FramesRun() << " frames\n";
    // Last, so automation that reads the end of the output sees it.
    if (std::string failed = vyr::GameSession::SaveFailures(); !failed.empty()) {
        // Pushes the frame count out first, so it stands before the error when both streams go to
        // one place.
        std::cout.flush();
        std::cerr << "vyr: " << failed << "\n";
        return 3;
    }
    return 0;
}

// The script sets the course of the run: --frames and --screenshot are not looked at on this path.
// A script that cannot be loaded or played gives 2 and skips Finish, so no state file is written
// then.
int RunScript(vyr::Scene& scene, vyr::HeadlessRunner& runner, const Options& options) {
    std::string error;
    auto script = vyr::Script::Load(options.script, error);
    if (!script) {
        std::cerr << "vyr: " << error << "\n";
        return 2;
    }
    vyr::ScriptRunner player(scene, runner);
    player.SetClearColor(CLEAR_COLOR);
    // The game's commands must be known to the player before Run meets them in the script.
    vyr::GameAutomation::RegisterCommands(player);
    if (!player.Run(*script, error)) {
        std::cerr << "vyr: " << options.script << ": " << error << "\n";
        return 2;
    }
    return Finish(scene, runner, options);
}

int RunHeadless(vyr::Scene& scene, const Options& options, vyr::ReplayRecorder* recorder) {
    // The default of 600 frames at 1/60 s is ten seconds of game time.
    int64_t frames = options.frames < 0 ? 600 : options.frames;
    vyr::HeadlessRunner runner(scene, {1.0 / 60.0, options.seed});
    // The runner gets its seed when the session has already started, so the recorder is told of it
    // here; a window game's seed goes in as seedBeforeStart instead.
    if (recorder) recorder->NoteSeedAfterStart(options.seed);
    if (!options.script.empty()) return RunScript(scene, runner, options);
    if (options.screenshot.empty()) {
        runner.RunFrames(frames);
    } else {
        // Only the last frame is drawn: headless runs skip rendering otherwise.
        auto renderer = vyr::OffscreenRenderer::Create();
        if (!renderer) return 1;
        // With the default this steps 599 frames undrawn, and the call below paints the 600th.
        runner.RunFrames(frames - 1);
        runner.RunFrames(1, [&] { vyr::PaintFrame(scene, *renderer, CLEAR_COLOR); });
        if (!renderer->SavePng(options.screenshot)) return 1;
        std::cout << "screenshot: " << options.screenshot << "\n";
    }
    return Finish(scene, runner, options);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Vyr: a drop-and-merge physics puzzle game"};
    vyr::AddCommonOptions(app, "vyr");
    Options options;
    app.add_flag("--headless", options.headless, "Run without a window (fixed frame time 1/60 s)");
    app.add_option("--frames", options.frames, "Stop after N frames (headless default: 600)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataDir, "Folder for saves and logs");
    app.add_option("--screenshot", options.screenshot, "Headless: write a PNG of the last frame");
    app.add_option("--script", options.script, "Headless: play an automation script (see README)")
        ->check(CLI::ExistingFile);
    app.add_option("--state-json", options.stateJson,
                   "Headless: write the observable state at the end");
    app.add_flag("--dev", options.development,
                 "Development environment: substitute services, full log, developer buttons");
    app.add_option("--replay", options.replay,
                   "Play a recorded game (data folder's replays/) back headless and check that "
                   "it ends in the recorded state")
        ->check(CLI::ExistingFile);
    app.add_flag("--window", options.window, "With --replay: show the playback in a window");
    app.add_option("--feature", options.features,
                   "With --dev: switch game options on over the A/B outcome, comma-separated: "
                   "freeze, rapid, gift, shapes, controlV2");
    app.add_option("--survival-level", options.survivalLevel,
                   "With --dev: store this survival level in the player record (as the developer "
                   "panel would); above 0 the tutorial counts as seen")
        ->check(CLI::Range(0, 100000));
    app.add_flag("--verbose", options.verbose,
                 "Print every log message, information included (it always goes to vyr.log in "
                 "the data folder)");
    // Returns from main on a bad option, and also for --help and --version. The options are filled
    // in only from here on.
    CLI11_PARSE(app, argc, argv);
    std::string switchError;
    const std::optional<vyr::FeatureSwitches> switches =
        DeveloperSwitches(app, options, switchError);
    if (!switches) {
        std::cerr << "vyr: " << switchError << "\n";
        return 2;
    }

    // Must come before the next line, which reads the path back to place the log.
    if (!options.dataDir.empty()) vyr::Application::SetPersistentDataPath(options.dataDir);
    StartLogging(options, vyr::Application::PersistentDataPath());
    // A playback ends here with its own exit code, before main creates a recorder, scene or
    // session.
    if (!options.replay.empty()) {
        return vyr::RunReplayCommand(options.replay, options.window, std::cout, std::cerr);
    }

    if (!options.script.empty()) options.headless = true;
    vyr::Application::SetDevelopment(options.development);
    if (!options.headless) {
        // A window game is seeded from the clock unless a seed is asked for.
        auto* seeded = app.get_option("--seed");
        vyr::Random::Seed(seeded->count() > 0
                              ? options.seed
                              : static_cast<uint64_t>(vyr::DateTime::Now().Ticks()));
    }

    // Every game played is recorded in the data folder (replays/), to be played back exactly.
    // A script's run is not: its button and ad commands act beside the input a replay holds, and
    // the script itself plays the run again.
    const vyr::GamePaths paths = vyr::GamePaths::Resolve();
    std::string error;
    std::unique_ptr<vyr::ReplayRecorder> recorder;
    // Nor is a game with options switched on by hand: its replay would play without them.
    if (options.script.empty() && switches->Empty()) {
        vyr::ReplayRecorder::Options recording{paths.configDir, paths.dataDir, {}, {}, true};
        // Read after the seeding above, so a seed taken from the clock is recorded as well.
        if (!options.headless) recording.seedBeforeStart = vyr::Random::CurrentSeed();
        // A recorder that cannot begin costs only the recording: the pointer stays null, and the
        // uses below allow for that.
        recorder = vyr::ReplayRecorder::Begin(recording, error);
        if (!recorder) std::cerr << "vyr: games are not recorded: " << error << "\n";
    }

    // Headless runs mix their sound for a device that plays nothing, unless asked otherwise.
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Declared before the scene: the game's sound plays through it until the scene is gone.
    const std::unique_ptr<vyr::AudioOutput> audio = vyr::AudioOutput::Open("Vyr");
    vyr::SessionOptions sessionOptions;
    // A plain pointer; `audio` keeps ownership. When main returns, the locals go in reverse order:
    // session, scene, then audio.
    sessionOptions.audio.output = audio.get();
    vyr::Scene scene;
    sessionOptions.features = *switches;
    // Held until main returns, although the runners are handed only the scene.
    auto session = vyr::GameSession::Start(scene, paths, error, sessionOptions);
    if (!session) {
        std::cerr << "vyr: cannot start: " << error << "\n";
        return 1;
    }
    if (recorder) recorder->Attach(scene);
    if (options.headless) return RunHeadless(scene, options, recorder.get());

    vyr::WindowDef window;
    window.appId = APP_ID;
    window.icon = vyr::DrawAppIcon(WINDOW_ICON_SIZE);
    auto runner = vyr::WindowRunner::Create(scene, window);
    if (!runner) {
        std::cout << "No display is available; running headless instead.\n";
        // This fallback follows the headless rules, so it stops after 600 frames unless --frames
        // says otherwise.
        return RunHeadless(scene, options, recorder.get());
    }
    runner->SetClearColor(CLEAR_COLOR);
    // The developer panel is drawn in a development window only.
    if (options.development) {
        runner->SetDeveloperOverlay([] {
            // Looks the panel up at each draw instead of keeping a pointer, so nothing is drawn
            // while there is none.
            if (vyr::DeveloperPanel* panel = vyr::DeveloperPanel::Current()) panel->Draw();
        });
    }
    // Passes -1 on when --frames was not given; the 600-frame default belongs to RunHeadless
    // alone.
    runner->Run(options.frames);
    return 0;
}
