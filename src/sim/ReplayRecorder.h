#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Object.h"
#include "sim/Replay.h"

namespace vyr {

class GamePlayGroup;
class Scene;

/// Records the normal games a run of the game plays, each into a replay file of the data
/// folder's "replays" folder (the newest `KEEP` are kept). A replay covers the run from its
/// start to the end of its game (the game-over screen, or the quit), so it plays back on its own.
///
/// Use: `Begin` before the session starts (it copies the stored data, pins the wall clock to
/// the run's real time and installs the input and frame hooks), `Attach` once the scene is
/// built (it watches the game and the quit). One recorder per process. Main thread only.
class ReplayRecorder {
public:
    static constexpr int KEEP = 20;
    static constexpr const char* FOLDER = "replays";

    struct Options {
        std::filesystem::path configDir;
        std::filesystem::path dataDir;
        /// Where the replays go; empty: `dataDir`/replays.
        std::filesystem::path replayDir;
        /// The seed given to the random source before the session starts, if one is.
        std::optional<uint64_t> seedBeforeStart;
        /// The session draws its art (`SessionOptions::drawArt`).
        bool drawArt = true;
        /// The player record is marked as having seen the tutorial right after the start.
        bool tutorialSeenAtStart = false;
    };

    /// Null with `error` when the configuration cannot be fingerprinted.
    static std::unique_ptr<ReplayRecorder> Begin(const Options& options, std::string& error);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// The runner seeded the random source and reset the clocks after the start (the headless
    /// runner does).
    void NoteSeedAfterStart(uint64_t seed) { m_Replay.seedAfterStart = seed; }
    /// Starts watching the scene for the ends of games and the application's quit.
    void Attach(Scene& scene);
    /// Records the game in progress now (as `quit`), if it has any input; the quit does it.
    void FinishNow();
    /// Records the run so far now, ending with `end` ("game_over": the game-over screen is in
    /// front; "stopped": the runner stopped; the quit notice is not replayed for either).
    void WriteNow(const std::string& end) { Write(end); }

    /// The last file written (empty before the first).
    const std::filesystem::path& LastFile() const { return m_LastFile; }
    /// Problems writing replays are logged, never fatal; the last one is kept here.
    const std::string& LastError() const { return m_LastError; }

private:
    ReplayRecorder() = default;
    void OnFrame(double realElapsed);
    void Push(ReplayEvent event);
    void Write(const std::string& end);
    void Prune() const;
    GamePlayGroup* Field();

    Options m_Options;
    Replay m_Replay;
    Scene* m_Scene = nullptr;
    WeakRef<GamePlayGroup> m_Field;
    ReplayScreen m_Screen;
    bool m_AtGameOver = false;
    /// Input events since the last replay written: a game without any is not worth a file.
    int m_InputSinceWrite = 0;
    int m_FocusListener = 0;
    int m_PauseListener = 0;
    int m_QuitListener = 0;
    int m_Written = 0;
    std::filesystem::path m_LastFile;
    std::string m_LastError;
};

}  // namespace vyr
