#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "scene/EngineReset.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"

namespace vyr {

/// The game as `vyr --headless` starts it, on a fresh data folder.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ResetEngine();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir =
            std::filesystem::temp_directory_path() /
            ("vyr-scene-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        runner.reset();
        session.reset();
        scene.reset();
        ResetEngine();
        std::filesystem::remove_all(dataDir);
        Log::SetEcho(true);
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
    std::string Play(const std::string& text) {
        ScriptRunner player(*scene, *runner);
        GameAutomation::RegisterCommands(player);
        std::string failure;
        player.Run(Script::Parse(text), failure);
        return failure;
    }
    nlohmann::ordered_json State() const { return GameAutomation::State(*scene); }

    std::filesystem::path dataDir;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
    std::string error;
};

}  // namespace vyr
