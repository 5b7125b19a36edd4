#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/Scene.h"
#include "scene/GameSession.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
class DesktopAdNetwork;
class GamePlayGroup;
class PopupContinue;
class PopupLevelLose;
class PopupNewFruitPop;
class ScreenInGame;
class ServicesController;
class UIGroup;
}  // namespace vyr

namespace vyr::test {

/// The whole game as `vyr --headless` starts it, on a fresh data folder: real configuration,
/// art, services, physics and screens. Frames are 1/60 s.
class ResultWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    struct Options {
        /// The development environment (substitute services, rewarded ads granted at once).
        bool development = false;
        /// Members laid over the repository's settings of the desktop ad client
        /// ("services.adNetwork"), e.g. {"networkReachable": false}.
        nlohmann::json adNetwork = nlohmann::json::object();
    };

    explicit ResultWorld(Options options);
    ResultWorld() : ResultWorld(Options{}) {}
    ~ResultWorld();
    ResultWorld(const ResultWorld&) = delete;
    ResultWorld& operator=(const ResultWorld&) = delete;

    /// The session started (else `error` says why).
    bool Started() const { return session != nullptr; }

    void RunFrames(int frames);
    void RunSeconds(float seconds);
    /// Frames until `done` holds, at most `maxSeconds`; whether it holds.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    /// Plays an automation script; the error text, empty on success.
    std::string Play(const std::string& script);
    /// Drops fruits at the middle until the pile overflows and the continue offer is in front
    /// (declining announcements on the way); whether it came within `maxDrops` drops.
    bool PlayToLoss(int maxDrops = 80);
    /// "No thanks" on the new-fruit announcement when it is open (a merge of the opening
    /// board makes a fruit worth announcing), and the frames until the game is in front.
    void DeclineAnnouncement();
    /// A PNG of the frame as it is now under the build folder; false when it could not be
    /// written.
    bool Picture(const std::string& fileName, int width = 540, int height = 960);

    /// The class name of the front screen ("ScreenInGame", "PopupContinue", ...).
    std::string Front() const;

    GamePlayGroup* Field() const;
    UIGroup* Ui() const;
    ScreenInGame* InGame() const;
    PopupContinue* Offer() const;
    PopupLevelLose* GameOver() const;
    PopupNewFruitPop* NewFruit() const;
    ServicesController* Hub() const;
    /// The desktop ad client (outside the development environment).
    DesktopAdNetwork* AdNetwork() const;

    FreshEngine engine;
    LogCapture log;
    TempFolder dataDir;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
    std::string error;
};

}  // namespace vyr::test
