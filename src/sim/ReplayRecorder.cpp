/*
 * Builds one growing record of a run and saves it when a game with input ends. `Begin` captures
 * the start and hooks input and frames, `Attach` adds the application notices, and what these
 * hooks see is appended to the same `m_Replay`. `OnFrame` also spots the game-over screen, and
 * `Write` adds the end state and saves. The events and frame times are not cleared after a save,
 * so a second game's file also holds the first game, from the start of the run.
 */
#include "sim/ReplayRecorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "gameplay/GamePlayGroup.h"
#include "gameplay/screens/IPopupLevelLose.h"
#include "persistence/PersistenceSetup.h"
#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "scene/GameAutomation.h"
#include "sim/ConfigHash.h"

namespace vyr {

namespace fs = std::filesystem;

namespace {

/// The store file and the companions SQLite may keep beside it.
std::vector<fs::path> StoreFiles(const fs::path& dataDir) {
    const fs::path store = PersistenceSetup::StoreFile(dataDir);
    // With write-ahead logging, committed changes may still be in the -wal file alone, so the
    // store copied by itself could be out of date.
    return {store, fs::path(store.string() + "-wal"), fs::path(store.string() + "-journal")};
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::unique_ptr<ReplayRecorder> ReplayRecorder::Begin(const Options& options, std::string& error) {
    std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder());
    recorder->m_Options = options;
    if (recorder->m_Options.replayDir.empty()) {
        recorder->m_Options.replayDir = options.dataDir / FOLDER;
    }
    Replay& r = recorder->m_Replay;
    r.configHash = ConfigHash(options.configDir, error);
    if (r.configHash.empty()) return nullptr;
    r.gameVersion = Application::Version();
    r.seedBeforeStart = options.seedBeforeStart;
    r.development = Application::IsDevelopment();
    r.headlessAtStart = Application::IsHeadless();
    r.drawArt = options.drawArt;
    r.tutorialSeenAtStart = options.tutorialSeenAtStart;
    r.startScreen = recorder->m_Screen = ReplayScreen::Current();
    std::error_code ec;
    for (const fs::path& file : StoreFiles(options.dataDir)) {
        // Keyed by the bare file name, since the player refuses names with a path; a companion
        // that does not exist is skipped.
        if (fs::is_regular_file(file, ec)) r.startData[file.filename().string()] = ReadFile(file);
    }
    // The wall clock follows the run's real time from here, so the replay reads the same dates.
    const DateTime start = DateTime::Now();
    r.startTicks = start.Ticks();
    r.utcOffsetSeconds = DateTime::LocalOffsetSeconds(start);
    DateTime::SetNowSource([start] { return start.AddSeconds(Time::RealtimeSinceStartup()); });

    // The hooks keep this raw pointer. Handing on the `unique_ptr` does not move the object, and
    // the destructor takes the hooks out.
    ReplayRecorder* self = recorder.get();
    Input::SetFeedObserver([self](const FedInput& input) {
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Input;
        e.input = input;
        self->Push(e);
        ++self->m_InputSinceWrite;
    });
    FrameLoop::SetFrameObserver([self](double realElapsed) { self->OnFrame(realElapsed); });
    return recorder;
}

ReplayRecorder::~ReplayRecorder() {
    Input::SetFeedObserver({});
    FrameLoop::SetFrameObserver({});
    Application::RemoveListener(m_FocusListener);
    Application::RemoveListener(m_PauseListener);
    Application::RemoveListener(m_QuitListener);
    DateTime::SetNowSource({});
}

void ReplayRecorder::Attach(Scene& scene) {
    m_Scene = &scene;
    m_FocusListener = Application::AddFocusListener([this](bool focused) {
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Focus;
        e.value = focused;
        Push(e);
    });
    m_PauseListener = Application::AddPauseListener([this](bool paused) {
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Pause;
        e.value = paused;
        Push(e);
    });
    // Registered after the session's own quit work, so the state written is the one after it.
    m_QuitListener = Application::AddQuitListener([this] { FinishNow(); });
}

GamePlayGroup* ReplayRecorder::Field() {
    // Looked up once: the play field lives as long as the scene.
    if (!m_Field.Get() && m_Scene) m_Field = m_Scene->FindObjectOfType<GamePlayGroup>();
    return m_Field.Get();
}

void ReplayRecorder::Push(ReplayEvent event) {
    // Whatever reaches the game between frames is taken by the next frame.
    event.frame = Time::FrameCount() + 1;
    // Arrival order must be kept: the player goes through this list once, front to back.
    m_Replay.events.push_back(std::move(event));
}

void ReplayRecorder::OnFrame(double realElapsed) {
    // The frame before this one may have ended a game: the game-over screen came to the front.
    if (m_Scene) {
        const GamePlayGroup* field = Field();
        const bool over = field && field->IsFront<IPopupLevelLose>();
        // Writes on the first frame that finds the screen in front, not on the later ones. If it
        // appeared in frame 900, this runs before the time of frame 901 is added, so the replay
        // ends with frame 900.
        if (over && !m_AtGameOver && !field->IsDailyChallenge() && m_InputSinceWrite > 0) {
            Write("game_over");
        }
        m_AtGameOver = over;
    }
    const ReplayScreen screen = ReplayScreen::Current();
    if (!(screen == m_Screen)) {
        m_Screen = screen;
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Screen;
        e.screen = screen;
        Push(e);
    }
    m_Replay.elapsed.push_back(realElapsed);
}

void ReplayRecorder::FinishNow() {
    // Quitting with no input since the game-over file was written makes no second file.
    if (!m_Scene || m_InputSinceWrite == 0) return;
    const GamePlayGroup* field = Field();
    if (field && field->IsDailyChallenge()) return;
    Write("quit");
}

// Needs `Attach` first, as the scene is used unchecked. The input count is cleared even if saving
// fails, so the quit does not try again without new input.
void ReplayRecorder::Write(const std::string& end) {
    m_Replay.end = end;
    m_Replay.headless = Application::IsHeadless();
    m_Replay.finalState = GameAutomation::State(*m_Scene);
    m_Replay.score = m_Replay.finalState.value("score", 0);
    m_InputSinceWrite = 0;
    std::error_code ec;
    PrivateFiles::CreateFolders(m_Options.replayDir, ec);
    char name[96];
    const DateTime now = DateTime::Now();
    // Zero-padded fields make name order the order in time, which `Prune` relies on; the counter
    // tells apart two files of the same second (-001, -002).
    std::snprintf(name, sizeof name, "replay-%04d%02d%02d-%02d%02d%02d-%03d.json", now.Year(),
                  now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(), ++m_Written);
    const fs::path file = m_Options.replayDir / name;
    std::string error;
    // On failure `m_LastFile` keeps the previous file and nothing is pruned, so no old replay is
    // given up without a new one.
    if (!m_Replay.Save(file, error)) {
        m_LastError = error;
        Log::Warning("Replay: " + error);
        return;
    }
    m_LastFile = file;
    Prune();
}

void ReplayRecorder::Prune() const {
    std::error_code ec;
    std::vector<fs::path> files;
    // A missing or unreadable folder ends the loop through `ec` instead of throwing.
    for (fs::directory_iterator it(m_Options.replayDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("replay-", 0) == 0 && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    if (static_cast<int>(files.size()) <= KEEP) return;
    std::sort(files.begin(), files.end());
    // With 23 files and a `KEEP` of 20, i runs from 0 to 2 and the three oldest go.
    for (std::size_t i = 0; i + KEEP < files.size(); ++i) fs::remove(files[i], ec);
}

}  // namespace vyr
