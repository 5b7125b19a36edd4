#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Scene.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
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
        if (session)
            runner =
                std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 11});
        return session != nullptr;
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
