#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "scene/EngineReset.h"
#include "sim/SimRunner.h"

namespace vyr::test {

/// A scratch folder per test, removed after; the log kept quiet.
class SimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart the runs of several checkouts on one machine.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("vyr-simtest-") + info->test_suite_name() + "-" + info->name() + "-" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        ResetEngine();
        std::filesystem::remove_all(folder);
        Log::SetEcho(true);
    }

    static std::filesystem::path ConfigDir() {
        return std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config";
    }
    /// A copy of the game's configuration that a test may change.
    std::filesystem::path CopyConfig(const std::string& name = "config") const {
        const auto copy = folder / name;
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(ConfigDir())) {
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        }
        return copy;
    }
    /// Short games keep the suite fast: a game stops after `drops` drops.
    SimOptions Options(const std::string& bot, int games, int drops) const {
        SimOptions options;
        options.games = games;
        options.bot = bot;
        options.seed = 11;
        options.jobs = 1;
        options.configDir = ConfigDir();
        options.outDir = folder / "out";
        options.progress = false;
        options.measuredGames = 0;
        options.maxDrops = drops;
        return options;
    }

    std::filesystem::path folder;
};

}  // namespace vyr::test
