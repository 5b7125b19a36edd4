/*
 * Plays a recorded run again in this process and compares where it ends with the recorded end
 * state. `Play` first refuses another configuration, then rebuilds the recorded start (stored
 * files, zone, clock, screen, first seed) before a session exists, so that the start itself runs
 * under the same conditions. The frame loop then gives each frame the events due by it and its
 * recorded elapsed time. The viewer only shows the frames and sets the pace. Clock, random source
 * and application state are process-wide, so the order of these steps is part of the replay.
 */
#include "sim/ReplayPlayer.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/FramePainter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/WindowRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "sim/ConfigHash.h"
#include "sim/StateDifference.h"

namespace vyr {

namespace fs = std::filesystem;

namespace {

constexpr Color CLEAR_COLOR{0.98f, 0.86f, 0.78f, 1.0f};

/// Only plain file names are restored, so a crafted replay cannot write outside the folder.
bool SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

// Stops at the first bad name or failed write and may leave earlier files behind; `Play` removes
// the whole folder then. With no stored data it succeeds and the game starts from an empty folder.
bool RestoreData(const Replay& replay, const fs::path& folder, std::string& error) {
    for (const auto& [name, bytes] : replay.startData) {
        if (!SafeName(name)) {
            error = "the replay's stored data has a bad file name '" + name + "'";
            return false;
        }
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) {
            error = "cannot restore the replay's stored data into '" + folder.string() + "'";
            return false;
        }
    }
    return true;
}

/// The recording's time zone (as a fixed offset), so local and UTC clocks read the same.
void UseOffset(int64_t offsetSeconds, DateTime start) {
    if (DateTime::LocalOffsetSeconds(start) == offsetSeconds) return;
    const int64_t west = -offsetSeconds;  // POSIX counts hours west of Greenwich
    char zone[64];
    // For an offset of 19800 seconds (5:30 east) `west` is -19800 and the zone becomes
    // REP-5:30:00. The sign is written once, apart, and the parts use the absolute value so that
    // none carries a sign of its own.
    std::snprintf(zone, sizeof zone, "REP%s%lld:%02lld:%02lld", west < 0 ? "-" : "+",
                  static_cast<long long>(std::llabs(west) / 3600),
                  static_cast<long long>(std::llabs(west) / 60 % 60),
                  static_cast<long long>(std::llabs(west) % 60));
    ::setenv("TZ", zone, 1);
    ::tzset();
}

void Apply(const ReplayEvent& e) {
    switch (e.kind) {
        case ReplayEvent::Kind::Focus:
            Application::NotifyFocus(e.value);
            return;
        case ReplayEvent::Kind::Pause:
            Application::NotifyPause(e.value);
            return;
        case ReplayEvent::Kind::Screen:
            e.screen.Apply();
            return;
        case ReplayEvent::Kind::Input:
            break;
    }
    const FedInput& in = e.input;
    switch (in.kind) {
        case FedInput::Kind::PointerDown:
            Input::FeedPointerDown(in.pointerId, in.position, in.isTouch);
            break;
        case FedInput::Kind::PointerMove:
            Input::FeedPointerMove(in.pointerId, in.position, in.isTouch);
            break;
        case FedInput::Kind::PointerUp:
            Input::FeedPointerUp(in.pointerId, in.position, in.isTouch);
            break;
        case FedInput::Kind::KeyDown:
            Input::FeedKeyDown(in.key);
            break;
        case FedInput::Kind::KeyUp:
            Input::FeedKeyUp(in.key);
            break;
        case FedInput::Kind::ReleaseAll:
            Input::FeedReleaseAll();
            break;
    }
}

/// A focus loss releases everything by itself; the release it fed was recorded just before it.
bool MadeByFocusLoss(const Replay& replay, std::size_t i) {
    const ReplayEvent& e = replay.events[i];
    if (e.kind != ReplayEvent::Kind::Input || e.input.kind != FedInput::Kind::ReleaseAll) {
        return false;
    }
    if (i + 1 >= replay.events.size()) return false;
    const ReplayEvent& next = replay.events[i + 1];
    // A ReleaseAll of frame 40 directly followed by a focus loss of frame 40 is skipped, since the
    // replayed focus loss makes that release again. Followed by a focus gain, or by an event of
    // frame 41, it is a release of its own and is fed.
    return next.frame == e.frame && next.kind == ReplayEvent::Kind::Focus && !next.value;
}

/// A window that shows the playback; its own input is dropped, its close stops the playback.
class Viewer {
public:
    bool Open(const ReplayScreen& screen) {
        WindowDef def;
        def.title = "Vyr replay";
        // The recorded size is divided by `pixelScale`: 1080 at a scale of 2 opens a window 540
        // wide. A recording without a size gets 540 x 960.
        def.width = screen.width > 0 ? static_cast<int>(screen.width / screen.pixelScale) : 540;
        def.height = screen.height > 0 ? static_cast<int>(screen.height / screen.pixelScale) : 960;
        def.resizable = false;
        m_Renderer = WindowRenderer::Create(def);
        return m_Renderer != nullptr;
    }
    /// False once the window was closed.
    bool Pump() { return m_Renderer->DrainEvents(); }
    void Paint(const Scene& scene) { PaintFrame(scene, *m_Renderer, CLEAR_COLOR); }

private:
    std::unique_ptr<WindowRenderer> m_Renderer;
};

}  // namespace

// False means the replay could not be played. Closing the window early still returns true, with
// `matches` left as the caller passed it.
bool ReplayPlayer::Play(const Replay& replay, const ReplayPlayOptions& options,
                        ReplayOutcome& outcome, std::string& error) {
    const std::string hash = ConfigHash(options.configDir, error);
    if (hash.empty()) return false;
    if (hash != replay.configHash) {
        error = "the replay was recorded with another configuration (fingerprint " +
                replay.configHash.substr(0, 12) + ", this game's '" + options.configDir.string() +
                "' has " + hash.substr(0, 12) + "); use the configuration it was recorded with";
        return false;
    }
    std::error_code ec;
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` holds the name of the new
    // folder.
    std::string pattern = (fs::temp_directory_path(ec) / "vyr-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a temporary data folder for the replay";
        return false;
    }
    const fs::path data = pattern;
    // Declared before the viewer, scene and session, so it is destroyed after them and the folder
    // goes only once the game using it is gone. It also covers the early returns below.
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup{data};
    if (!RestoreData(replay, data, error)) return false;

    Application::SetPersistentDataPath(data);
    Application::SetDevelopment(replay.development);
    Application::SetHeadless(replay.headlessAtStart);
    const DateTime start(replay.startTicks);
    UseOffset(replay.utcOffsetSeconds, start);
    // The same formula as the recorder's, so equal real time since startup gives equal dates.
    // `start` is captured by value because the source stays installed after this call.
    DateTime::SetNowSource([start] { return start.AddSeconds(Time::RealtimeSinceStartup()); });
    replay.startScreen.Apply();
    if (replay.seedBeforeStart) Random::Seed(*replay.seedBeforeStart);

    Viewer viewer;
    if (options.window && !viewer.Open(replay.startScreen)) {
        error = "no display for the replay's window (play it without --window)";
        return false;
    }
    Scene scene;
    GamePaths paths;
    paths.configDir = options.configDir;
    paths.settingsFile = options.settingsFile;
    paths.dataDir = data;
    // A replay of a game without art draws none either, unless it is to be watched.
    CairoCanvas::SetDrawingEnabled(replay.drawArt || options.window);
    SessionOptions sessionOptions;
    sessionOptions.drawArt = replay.drawArt;
    auto session = GameSession::Start(scene, GamePaths::Resolve(paths), error, sessionOptions);
    if (!session) {
        error = "the replay's game cannot start: " + error;
        return false;
    }
    if (replay.tutorialSeenAtStart && Pool::Has<PlayerSecret>()) {
        if (PlayerSecret* player = Pool::Get<PlayerSecret>()) player->wasShowTutorial = true;
    }
    // The recording's runner reset the clocks and seeded after the start. Doing the same here
    // discards the time and random draws the start used up, so frame 1 begins from the recorded
    // random state.
    if (replay.seedAfterStart) {
        Time::Reset();
        Random::Seed(*replay.seedAfterStart);
    }
    // The recorder samples this flag twice, at `Begin` and when it writes; the second value holds
    // for the frames.
    Application::SetHeadless(replay.headless);

    FrameLoop loop(scene);
    std::size_t next = 0;
    ReplayScreen screen = replay.startScreen;
    const auto paceStart = std::chrono::steady_clock::now();
    double paceSeconds = 0.0;
    // Frames count from 1 while `elapsed` counts from 0: frame 42 takes the events stamped up to
    // 42, then `elapsed[41]`.
    for (int64_t frame = 1; frame <= replay.Frames(); ++frame) {
        if (options.window && !viewer.Pump()) {
            outcome.framesRun = frame - 1;
            outcome.difference = "the window was closed at frame " + std::to_string(frame - 1) +
                                 " of " + std::to_string(replay.Frames());
            return true;
        }
        for (; next < replay.events.size() && replay.events[next].frame <= frame; ++next) {
            if (replay.events[next].kind == ReplayEvent::Kind::Screen) {
                screen = replay.events[next].screen;
            }
            if (!MadeByFocusLoss(replay, next)) Apply(replay.events[next]);
        }
        const double elapsed = replay.elapsed[static_cast<std::size_t>(frame - 1)];
        if (options.window) {
            screen.Apply();  // the window's renderer would size the screen to itself
            loop.RunFrame(elapsed, [&] { viewer.Paint(scene); });
            paceSeconds += elapsed;
            // The target is counted from the start of the playback, not from the last frame, so
            // delays do not add up: after three frames of 0.02 s it is 0.06 s, and a late frame
            // shortens the next sleep.
            std::this_thread::sleep_until(paceStart + std::chrono::duration<double>(paceSeconds));
        } else {
            loop.RunFrame(elapsed);
        }
        outcome.framesRun = frame;
    }
    // A `quit` recording took its state during the quit notice, after the session's own quit work,
    // so the notice must run before the state is read here.
    if (replay.end == "quit") Application::NotifyQuit();
    outcome.finalState = GameAutomation::State(scene);
    outcome.difference = FirstDifference(replay.finalState, outcome.finalState);
    outcome.matches = outcome.difference.empty();
    return true;
}

}  // namespace vyr
