#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scene/FeatureSwitches.h"
#include "sim/GameResult.h"
#include "sim/PhysicsSnapshot.h"
#include "sim/TouchPlayer.h"

namespace vyr {

class Bot;
class ReplayRecorder;
class GamePlayGroup;
class GameSession;
class HeadlessRunner;
class Scene;
class UserControl;

/// What one simulated game needs.
struct SimGameSetup {
    std::filesystem::path configDir;
    /// Empty: the game's default settings file.
    std::filesystem::path settingsFile;
    /// A fresh folder for this game's stored data; made if missing, never removed here.
    std::filesystem::path dataDir;
    uint64_t seed = 0;
    /// The first game of a new player (with the tutorial's opening); otherwise a returning
    /// player who has seen the tutorial.
    bool newPlayer = false;
    /// Draw the art as the game does (slower; pictures are not needed to play). Off: the themes'
    /// pictures are left empty and every other canvas draws nothing (sizes are kept).
    bool drawArt = false;
    /// Safety limits: a game reaching either ends as `GameEnd::Capped`.
    int maxDrops = 4000;
    double maxGameSeconds = 4.0 * 3600.0;
    /// Copy the physics world every few seconds of play, to time bare Box2D on the same bodies.
    bool measurePhysics = false;
    /// Record the game as a replay into this folder (nothing when empty).
    std::filesystem::path replayDir;
    /// Game options and survival level set by hand.
    FeatureSwitches features;
};

/// One game played by a bot in the real game scene, headless, at the fixed frame time: the
/// session starts on its own data folder, the bot drops through the touch control whenever a
/// fruit is in hand and the board has settled, declines every continue, and the game ends at
/// the game-over screen. Owns the scene; ending the game (its destructor) tears the scene down
/// and resets the process-wide engine state, so the next game starts as in a fresh process.
/// One game per process at a time (the registries are process-wide). Main thread only.
class SimGame {
public:
    /// Null with `error` (naming the file and member at fault) when the game cannot start.
    static std::unique_ptr<SimGame> Start(const SimGameSetup& setup, std::string& error);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    /// Plays to the end and returns the record (its `index` is left 0).
    GameResult Play(Bot& bot);
    /// The replay written at the end of the game (empty without `replayDir`).
    std::filesystem::path ReplayFile() const;
    /// Runs one frame with the bot deciding; false once the game has ended.
    bool Step(Bot& bot);
    const GameResult& Result() const { return m_Result; }
    /// Wall time of the frames played, and the bare Box2D figures when measured.
    GameTiming Timing() const;

    Scene& GetScene() { return *m_Scene; }

private:
    enum class Phase { Aim, Release, Falling };

    SimGame() = default;
    bool CheckEnd();
    void Aim(Bot& bot);
    void OnPopup();
    void RunFrame();
    bool BoardIsCalm();
    void TakeSnapshot();

    SimGameSetup m_Setup;
    std::unique_ptr<Scene> m_Scene;
    std::unique_ptr<GameSession> m_Session;
    std::unique_ptr<HeadlessRunner> m_Runner;
    std::unique_ptr<ReplayRecorder> m_Recorder;
    GamePlayGroup* m_Field = nullptr;
    UserControl* m_Control = nullptr;
    TouchPlayer m_Finger;
    GameResult m_Result;
    bool m_Ended = false;
    Phase m_Phase = Phase::Aim;
    const void* m_HeldAtAim = nullptr;
    Vec2 m_AimScreen{};
    int m_WaitFrames = 0;
    int m_CalmFrames = 0;
    int m_OffFrontFrames = 0;
    bool m_InContinue = false;
    int m_HammersAtStart = 0;
    std::vector<std::pair<const void*, Vec2>> m_LastPositions;
    double m_WallSeconds = 0.0;
    std::vector<std::pair<PhysicsSnapshot, int>> m_Snapshots;
    int64_t m_LastSnapshotFrame = 0;
};

}  // namespace vyr
