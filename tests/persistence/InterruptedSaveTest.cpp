#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

/// Saves ever newer records as the game does (write, then commit) until it is killed.
[[noreturn]] void SaveForever(const fs::path& folder) {
    test::UseFreshStore();
    PlayerPrefs::OpenFolder(folder);
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    PlayerSecret record;
    for (int i = 1;; ++i) {
        record.gold = i;
        record.playerLevelDataSave.allFruitData.assign(
            40, DataFruitSave{TypeFruit::T3, false, 0.5f * (i % 7), 1.0f});
        PlayerDataStorage::Write(secure, record);
        secure.Save();
    }
}

// A process killed at any instant of a save leaves a record that reads whole: the old one or
// the new one, never a mix.
TEST(InterruptedSave, AKilledSaveLeavesAReadableRecord) {
    const test::LogCapture log;
    const test::TempFolder folder;
    int lastGold = 0;
    for (int round = 0; round < 6; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder.Path());
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 17 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        test::UseFreshStore();
        PlayerPrefs::OpenFolder(folder);
        JsonDotNetModule json;
        SecurePlayerPrefsModule secure(json);
        auto loaded = PlayerDataStorage::Load(secure, PlayerSecret{});
        PlayerPrefs::Unbind();
        // A loaded machine may kill the child before its first commit, in any round.
        if (lastGold == 0 && loaded.source == PlayerDataStorage::Source::Absent) continue;
        ASSERT_EQ(loaded.source, PlayerDataStorage::Source::Stored) << "round " << round;
        EXPECT_GT(loaded.record.gold, 0);
        EXPECT_EQ(loaded.record.playerLevelDataSave.allFruitData.size(), 40u);
        lastGold = loaded.record.gold;
    }
    EXPECT_GT(lastGold, 0) << "no save was ever committed";
}

}  // namespace
}  // namespace vyr
