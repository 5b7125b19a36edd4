#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "gameplay/screens/IPopupContinue.h"
#include "gameplay/screens/IPopupLevelLose.h"
#include "gameplay/screens/IScreenLevelWin.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/Component.h"
#include "services/ServicesConfig.h"
#include "services/ServicesSettings.h"
#include "support/TempFolder.h"

namespace vyr {
class BoardSave;
class ConfettiGroup;
class DataController;
class GameController;
class ServicesController;
}  // namespace vyr

namespace vyr::test {

/// Stand-ins for the result screens of the UI layer: each only carries its marker.
class FakeContinuePopup : public Component, public IPopupContinue {};
class FakeLosePopup : public Component, public IPopupLevelLose {};
class FakeWinScreen : public Component, public IScreenLevelWin {};

/// The gameplay world of `GameWorld` with the game's controllers under a real event bus:
/// the data controller (optional), the services hub with its desktop clients writing into a
/// data folder, the game flow and the board save, an event probe, the three result screens
/// (switched off, as hidden popups are) and the confetti. The bus starts on the first frame
/// run, which raises "GamePlay.NEW_GAME".
class GameFlowWorld {
public:
    struct Options {
        /// Put the data controller on the bus (the player record then comes from the store).
        bool withData = false;
        /// Put the board save before the data controller on the bus (normally after it).
        bool boardSaveFirst = false;
        /// The development environment (substitute SDKs); off starts the attribution and
        /// social clients as a player's build does.
        bool development = true;
        /// The data folder; empty: a fresh temporary folder removed at the end.
        std::filesystem::path dataFolder;
        /// Keep the preference store in the data folder (else in memory).
        bool storeOnDisk = false;
        /// The services configuration; null: the authored one of assets/config.
        std::shared_ptr<ServicesConfig> servicesConfig;
        ServicesSettings settings;
        uint64_t seed = 7;
        /// Runs on the records before the scene wakes.
        std::function<void(Game&, PlayerSecret&, GameConfig&)> configure;
    };

    explicit GameFlowWorld(Options options);
    GameFlowWorld() : GameFlowWorld(Options{}) {}
    ~GameFlowWorld() = default;
    GameFlowWorld(const GameFlowWorld&) = delete;
    GameFlowWorld& operator=(const GameFlowWorld&) = delete;

    std::unique_ptr<TempFolder> ownFolder;
    std::filesystem::path dataFolder;
    std::unique_ptr<GameWorld> world;
    EventController* bus = nullptr;
    EventProbe* events = nullptr;
    DataController* data = nullptr;
    ServicesController* services = nullptr;
    GameController* flow = nullptr;
    BoardSave* boardSave = nullptr;
    FakeContinuePopup* continuePopup = nullptr;
    FakeLosePopup* losePopup = nullptr;
    FakeWinScreen* winScreen = nullptr;
    ConfettiGroup* confetti = nullptr;
    /// Every event name pushed through the services hub, in order.
    std::vector<std::string> pushed;

    GamePlayGroup& Field() const { return *world->field; }
    /// The live player record (the data controller's when it is on the bus).
    PlayerSecret& Player() const;
    /// The saved board of the live record.
    PlayerLevelDataSave& Saved() const { return Player().playerLevelDataSave; }
    int Pushed(std::string_view name) const;
    void RunFrames(int frames) { world->RunFrames(frames); }
    void RunSeconds(float seconds) { world->RunSeconds(seconds); }
    /// Drops the held fruit at x and runs until it has touched something (at most 4 s).
    Fruit* DropAndLand(float x);
    /// Raises an event through the bus.
    void Raise(std::string_view name);

    /// The authored services configuration of assets/config.
    static std::shared_ptr<ServicesConfig> AuthoredServicesConfig();
};

/// Base of the tests that need the flow: a world per test, built on demand.
class GameFlowTest : public ::testing::Test {
protected:
    void TearDown() override;
    GameFlowWorld& Build(GameFlowWorld::Options options = {});

    std::unique_ptr<GameFlowWorld> flowWorld;
};

}  // namespace vyr::test
