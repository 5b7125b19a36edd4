/*
 * Checks that a save folder opened read-only stays exactly as it was, whether its store is good or
 * damaged, and that a missing folder is not created. FolderState is taken before the inspection
 * and compared with one taken after, so the store has to be fully written and released first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/SaveInspector.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

/// Every file of a folder with its bytes and time of last change.
std::map<std::string, std::string> FolderState(const fs::path& folder) {
    std::map<std::string, std::string> state;
    // Reads only the top level of the folder. The map sorts by name, so the order of iteration
    // cannot upset a comparison.
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        state[entry.path().filename().string()] =
            bytes.str() + "@" +
            std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
    }
    return state;
}

class ReadOnlyInspectionTest : public ::testing::Test {
protected:
    void SetUp() override { SecurityPlayerPrefs::Configure(test::TestEncryptionSettings()); }
    int Inspect(int (SaveInspector::*command)()) {
        std::ostringstream out, err;
        SaveInspector inspector(out, err);
        return (inspector.*command)();
    }

    test::FreshEngine engine;
    test::LogCapture log;
    test::TempFolder folder;
};

TEST_F(ReadOnlyInspectionTest, ValidateAndDumpChangeNothingOnDisk) {
    {
        PlayerPrefs::OpenFolder(folder);
        JsonDotNetModule json;
        SecurePlayerPrefsModule secure(json);
        PlayerDataStorage::Write(secure, PlayerSecret{});
        ASSERT_TRUE(secure.Save());
        // Lets go of the writable store before the snapshot, so that the read-only opening below
        // starts from a folder this test no longer writes to.
        PlayerPrefs::Unbind();
    }
    const auto before = FolderState(folder);
    ASSERT_EQ(PlayerPrefs::OpenFolderReadOnly(folder), "");
    EXPECT_EQ(Inspect(&SaveInspector::Validate), 0);
    EXPECT_EQ(Inspect(&SaveInspector::Dump), 0);
    // The setter itself is accepted on a read-only store; it is Save that refuses, and the folder
    // stays unchanged.
    PlayerPrefs::Store().SetString("written", "by mistake");
    EXPECT_FALSE(PlayerPrefs::Store().Save());
    PlayerPrefs::Unbind();
    EXPECT_EQ(FolderState(folder), before);
}

TEST_F(ReadOnlyInspectionTest, ADamagedOrMissingStoreIsReportedAndLeftAsItIs) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the snapshot is taken.
    std::ofstream(folder / "preferences.sqlite") << "not a database, but a player's only copy";
    const auto before = FolderState(folder);
    const std::string error = PlayerPrefs::OpenFolderReadOnly(folder);
    EXPECT_NE(error.find("is corrupt or not a database"), std::string::npos) << error;
    EXPECT_FALSE(PlayerPrefs::IsBound());
    EXPECT_EQ(FolderState(folder), before) << "nothing moved aside, no fresh store";

    const fs::path missing = folder / "none";
    EXPECT_NE(PlayerPrefs::OpenFolderReadOnly(missing).find("does not exist"), std::string::npos);
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace vyr
