#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/EventController.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Scene.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "services/ConsentController.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {

/// The game as `vyr --headless` starts it, on a fresh data folder.
class GameSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        runner.reset();
        session.reset();
        scene.reset();
    }
    bool Start(GamePaths overrides = {}) {
        overrides.dataDir = dataDir;
        scene = std::make_unique<Scene>();
        session = GameSession::Start(*scene, GamePaths::Resolve(overrides), error);
        if (!session) return false;
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 11});
        // The bus starts once the consent gate is passed (a fresh install where consent does
        // not apply passes it in a frame or two): the game's data exists from then on. When the
        // panel asks, the test answers it.
        for (int frame = 0; frame < 600 && !BusStarted() && !ConsentAsking(); ++frame) {
            runner->RunFrames(1);
        }
        if (BusStarted() || ConsentAsking()) return true;
        error = "the event bus did not start";
        return false;
    }
    /// The game closed and started again on the same data folder.
    bool Restart() {
        runner.reset();
        session.reset();
        scene.reset();
        EngineState::Reset();
        return Start();
    }
    std::string Play(const std::string& text) {
        ScriptRunner player(*scene, *runner);
        GameAutomation::RegisterCommands(player);
        std::string failure;
        player.Run(Script::Parse(text), failure);
        return failure;
    }
    static bool BusStarted() {
        const EventController* bus = EventController::Instance();
        return bus && bus->IsInitialised();
    }
    bool ConsentAsking() const {
        const auto* gate = scene->FindObjectOfType<ConsentController>();
        return gate && gate->IsAsking();
    }
    nlohmann::ordered_json State() const { return GameAutomation::State(*scene); }

    test::FreshEngine engine;
    test::LogCapture log;
    test::TempFolder dataDir;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
    std::string error;
};

}  // namespace vyr
