#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/EngineState.h"
#include "sim/SimRunner.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr::test {

/// A scratch folder per test, removed after; the log kept quiet; the engine reset at the end.
class SimFixture : public ::testing::Test {
protected:
    void TearDown() override { EngineState::Reset(); }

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

    LogCapture log;
    TempFolder folder;
};

}  // namespace vyr::test
