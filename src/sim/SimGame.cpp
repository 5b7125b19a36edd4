#include "sim/SimGame.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <typeinfo>

#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/UserControl.h"
#include "gameplay/screens/IPopupContinue.h"
#include "gameplay/screens/IPopupLevelLose.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "scene/GameSession.h"
#include "sim/BoardView.h"
#include "sim/Bot.h"
#include "sim/ReplayRecorder.h"
#include "ui/ScreenTypeName.h"

namespace vyr {

namespace {

constexpr double FRAME_TIME = 1.0 / 60.0;
// The bot drops once the board has settled, or after this long with a fruit in hand.
constexpr int MAX_THINK_FRAMES = 90;
// A fruit moving less than this per frame (world units) looks still; the board is calm when
// nothing has moved for a few frames in a row (physics steps at 50 Hz, so some 60 Hz frames
// show no movement at all even while fruits fall).
constexpr float STILL_PER_FRAME = 0.02f;
constexpr int CALM_FRAMES = 4;
// A fruit that has not left the hand this long after the release is aimed again.
constexpr int MAX_FALL_WAIT_FRAMES = 300;
// A screen other than the game in front this long (a popup the bot cannot handle) ends the game.
constexpr int MAX_OFF_FRONT_FRAMES = 60 * 60;
// Press this far below the danger line: inside the container, away from the HUD.
constexpr float PRESS_BELOW_LINE = 3.0f;
// The physics world is copied this often (frames) when its figure is measured. Each copy steps
// alone until the next one, without the drops and merges of that span: over five seconds it
// settled and slept while the game's pile was still being hit, and Box2D alone looked some 60 %
// faster than the game's own steps. From 30 to 120 frames the figure no longer changes.
constexpr int SNAPSHOT_FRAMES = 60;
// World units of dropper movement per screen width of drag in the second touch scheme.
constexpr float DRAG_UNITS_PER_SCREEN = 15.0f;
// A popup still in front this long after a tap on its way out is tapped again (taps during its
// entrance are ignored).
constexpr int RETAP_FRAMES = 12;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A popup's way out that costs nothing (no ad), found by the words players see on such
/// buttons; null when it has none (an offer that ends by its countdown).
Button* DeclineButton(const Component& popup) {
    static const char* const WORDS[] = {"nothank", "no_thank", "decline", "skip",
                                        "close",   "later",    "giveup"};
    const auto buttons = popup.Owner().GetComponentsInChildren<Button>();
    for (const char* word : WORDS) {
        for (Button* button : buttons) {
            if (button->IsInteractable() &&
                Lower(button->Owner().Name()).find(word) != std::string::npos) {
                return button;
            }
        }
    }
    return nullptr;
}

std::string FrontName(const GamePlayGroup& field) {
    const Component* front = field.GameState.Get();
    return front ? ScreenTypeName(typeid(*front)) : std::string();
}

}  // namespace

std::unique_ptr<SimGame> SimGame::Start(const SimGameSetup& setup, std::string& error) {
    EngineState::Reset();
    std::error_code ec;
    std::filesystem::create_directories(setup.dataDir, ec);
    if (ec) {
        error = "cannot make the data folder '" + setup.dataDir.string() + "': " + ec.message();
        return nullptr;
    }
    Application::SetPersistentDataPath(setup.dataDir);
    Application::SetHeadless(true);
    // Nothing is shown: the art keeps its sizes (layouts) but is not drawn.
    CairoCanvas::SetDrawingEnabled(setup.drawArt);

    std::unique_ptr<SimGame> game(new SimGame());
    game->m_Setup = setup;
    if (!setup.replayDir.empty()) {
        game->m_Recorder = ReplayRecorder::Begin(
            {setup.configDir, setup.dataDir, setup.replayDir, {}, setup.drawArt, !setup.newPlayer},
            error);
        if (!game->m_Recorder) return nullptr;
    }
    game->m_Scene = std::make_unique<Scene>();
    GamePaths paths;
    paths.configDir = setup.configDir;
    paths.settingsFile = setup.settingsFile;
    paths.dataDir = setup.dataDir;
    SessionOptions options;
    options.drawArt = setup.drawArt;
    // A game's data folder is fresh and thrown away: its saves need not reach the disk.
    options.storeOnDisk = false;
    options.features = setup.features;
    game->m_Session = GameSession::Start(*game->m_Scene, GamePaths::Resolve(paths), error, options);
    if (!game->m_Session) return nullptr;
    if (game->m_Recorder) game->m_Recorder->Attach(*game->m_Scene);
    game->m_Runner = std::make_unique<HeadlessRunner>(
        *game->m_Scene, HeadlessRunner::Options{FRAME_TIME, setup.seed});
    if (game->m_Recorder) game->m_Recorder->NoteSeedAfterStart(setup.seed);
    game->m_Field = game->m_Scene->FindObjectOfType<GamePlayGroup>();
    game->m_Control = game->m_Scene->FindObjectOfType<UserControl>();
    if (!game->m_Field || !game->m_Control) {
        error = "the game scene has no play field or touch control";
        return nullptr;
    }
    if (PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr) {
        // A returning player: the first game's tutorial opening is not part of the balance.
        if (!setup.newPlayer) player->wasShowTutorial = true;
        game->m_HammersAtStart = player->hammer;
    }
    game->m_Result.seed = setup.seed;
    return game;
}

SimGame::~SimGame() {
    m_Recorder.reset();
    m_Runner.reset();
    m_Session.reset();
    m_Scene.reset();
    EngineState::Reset();
}

GameResult SimGame::Play(Bot& bot) {
    while (Step(bot)) {
    }
    return m_Result;
}

bool SimGame::Step(Bot& bot) {
    if (m_Ended || CheckEnd()) return false;
    if (m_Field->IsScreenInGameFront()) {
        m_OffFrontFrames = 0;
        m_InContinue = false;
        Aim(bot);
    } else if (++m_OffFrontFrames <= MAX_OFF_FRONT_FRAMES) {
        OnPopup();
    } else {
        Log::Warning("vyr-sim: '" + FrontName(*m_Field) + "' stayed in front; the game ends here");
        CheckEnd();
        m_Result.end = GameEnd::Stuck;
        return false;
    }
    RunFrame();
    return true;
}

bool SimGame::CheckEnd() {
    const bool over = m_Field->IsFront<IPopupLevelLose>();
    const bool capped =
        m_Result.drops >= m_Setup.maxDrops || Time::GameTime() >= m_Setup.maxGameSeconds;
    if (!over && !capped && m_OffFrontFrames <= MAX_OFF_FRONT_FRAMES) return false;
    m_Result.end = over ? GameEnd::GameOver : GameEnd::Capped;
    m_Result.score = m_Field->currentScore;
    m_Result.merges = m_Field->numberMerger;
    m_Result.highestFruit = m_Field->maxLevelFruit;
    m_Result.frames = Time::FrameCount();
    m_Result.gameSeconds = Time::GameTime();
    if (PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr) {
        m_Result.hammers = player->hammer - m_HammersAtStart;
    }
    m_Ended = true;
    if (m_Recorder) m_Recorder->WriteNow(over ? "game_over" : "stopped");
    return true;
}

std::filesystem::path SimGame::ReplayFile() const {
    return m_Recorder ? m_Recorder->LastFile() : std::filesystem::path();
}

void SimGame::Aim(Bot& bot) {
    const Fruit* held = m_Field->currentFruit.Get();
    switch (m_Phase) {
        case Phase::Aim: {
            if (!m_Control->CanDropFruit()) return;
            if (!BoardIsCalm() && ++m_WaitFrames < MAX_THINK_FRAMES) return;
            const BoardView view = BoardView::Observe(*m_Field, *m_Control);
            const float x = std::clamp(bot.ChooseDrop(view), view.minDropX, view.maxDropX);
            const Vec2 press = TouchPlayer::ScreenOf({x, view.dangerLine - PRESS_BELOW_LINE});
            if (Pool::Get<vyr::Game>()->isControlV2) {
                // Drags move the dropper; the release drops wherever the finger is.
                const Vec2 from = TouchPlayer::ScreenOf(
                    {m_Field->spawnObj.Get()->transform.Position().x, press.y});
                const float dx = (x - m_Field->spawnObj.Get()->transform.Position().x) *
                                 static_cast<float>(Screen::Width()) / DRAG_UNITS_PER_SCREEN;
                m_Finger.Press(from);
                m_AimScreen = {from.x + dx, from.y};
                m_Finger.Move(m_AimScreen);
            } else {
                m_Finger.Press(press);
                m_AimScreen = press;
            }
            m_HeldAtAim = held;
            m_Phase = Phase::Release;
            return;
        }
        case Phase::Release:
            m_Finger.Release(m_AimScreen);
            m_Phase = Phase::Falling;
            m_WaitFrames = 0;
            return;
        case Phase::Falling:
            if (held != m_HeldAtAim) {
                ++m_Result.drops;
                m_Phase = Phase::Aim;
                m_WaitFrames = 0;
            } else if (++m_WaitFrames > MAX_FALL_WAIT_FRAMES) {
                m_Phase = Phase::Aim;
                m_WaitFrames = 0;
            }
            return;
    }
}

void SimGame::OnPopup() {
    if (m_Finger.IsDown()) {
        m_Finger.Release(m_Finger.Position());
        return;
    }
    // Whatever was being aimed starts again once the game is back in front.
    m_Phase = Phase::Aim;
    m_WaitFrames = 0;
    if (m_Field->IsFront<IPopupContinue>() && !m_InContinue) {
        m_InContinue = true;
        ++m_Result.continuesDeclined;
    }
    if (m_OffFrontFrames % RETAP_FRAMES != 1) return;
    const Component* popup = m_Field->GameState.Get();
    if (Button* way = popup ? DeclineButton(*popup) : nullptr) {
        m_Finger.Press(TouchPlayer::ScreenOf(*way));
    }
}

void SimGame::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    m_Runner->RunFrames(1);
    m_WallSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (m_Setup.measurePhysics && Time::FrameCount() - m_LastSnapshotFrame >= SNAPSHOT_FRAMES) {
        TakeSnapshot();
    }
}

bool SimGame::BoardIsCalm() {
    bool calm = true;
    std::vector<std::pair<const void*, Vec2>> now;
    now.reserve(m_Field->allFruit.size());
    // The board only appends and removes, so the fruits come in last frame's order: each is
    // looked for from where the previous one was found (before it only if it is not there).
    auto from = m_LastPositions.begin();
    for (const Fruit* fruit : m_Field->allFruit) {
        const Vec2 p = fruit->Position().XY();
        now.emplace_back(fruit, p);
        auto same = [fruit](const auto& entry) { return entry.first == fruit; };
        auto it = std::find_if(from, m_LastPositions.end(), same);
        if (it == m_LastPositions.end()) {
            const auto before = std::find_if(m_LastPositions.begin(), from, same);
            if (before != from) it = before;
        }
        if (it == m_LastPositions.end()) {
            calm = false;
            continue;
        }
        from = it + 1;
        if (Vec2::Distance(it->second, p) > STILL_PER_FRAME) calm = false;
    }
    m_LastPositions = std::move(now);
    m_CalmFrames = calm ? m_CalmFrames + 1 : 0;
    return m_CalmFrames >= CALM_FRAMES;
}

void SimGame::TakeSnapshot() {
    if (!m_Snapshots.empty()) {
        m_Snapshots.back().second = static_cast<int>(
            (Time::FrameCount() - m_LastSnapshotFrame) * FRAME_TIME / Time::FIXED_STEP + 0.5);
    }
    m_LastSnapshotFrame = Time::FrameCount();
    if (const PhysicsWorld* world = PhysicsWorld::Find(*m_Scene)) {
        m_Snapshots.emplace_back(PhysicsSnapshot::Take(world->Box2D()), 0);
    }
}

GameTiming SimGame::Timing() const {
    GameTiming timing;
    timing.wallSeconds = m_WallSeconds;
    for (const auto& [snapshot, steps] : m_Snapshots) {
        if (steps <= 0) continue;
        timing.box2dWallSeconds += snapshot.StepBare(steps);
        timing.box2dSimSeconds += steps * static_cast<double>(Time::FIXED_STEP);
    }
    return timing;
}

}  // namespace vyr
