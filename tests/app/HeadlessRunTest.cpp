#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "ProgramRun.h"
#include "persistence/PersistenceSetup.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SecurityPlayerPrefs.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0xFFFF;
}

TEST(HeadlessRunTest, ARunWhoseSavesFailedSaysSoLastAndExitsNonZero) {
    const TempFolder folder;
    // A data folder that cannot be made (its parent is a file) fails every save, even as root.
    const fs::path blocked = folder.Path() / "file" / "data";
    std::ofstream(folder.Path() / "file") << "not a folder";
    const ProgramRun failed = RunCommand(Game(blocked, "--headless --frames 30"));
    EXPECT_EQ(failed.exitCode, 3) << failed.output;
    EXPECT_NE(failed.LastLine().find("vyr: "), std::string::npos) << failed.output;
    EXPECT_NE(failed.LastLine().find("saves of the player's data failed"), std::string::npos)
        << failed.LastLine();

    const ProgramRun saved = RunCommand(Game(folder.Path() / "ok", "--headless --frames 30"));
    EXPECT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_EQ(saved.LastLine(), "headless: ran 30 frames");
}

TEST(HeadlessRunTest, TheDataFolderAndItsFilesAreThePlayersAlone) {
    const TempFolder folder;
    const fs::path data = folder.Path() / "new" / "vyr";
    const mode_t before = ::umask(022);
    const ProgramRun ran = RunCommand(Game(data, "--headless --frames 120"));
    ::umask(before);
    ASSERT_EQ(ran.exitCode, 0) << ran.output;

    EXPECT_EQ(ModeOf(data), 0700u);
    EXPECT_EQ(ModeOf(data.parent_path()), 0700u) << "missing parents are made the same way";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(ModeOf(entry.path()), entry.is_directory() ? 0700u : 0600u);
        files += entry.is_regular_file();
    }
    EXPECT_GE(files, 2) << "the store and the analytics records";
    EXPECT_EQ(ModeOf(data / "preferences.sqlite"), 0600u);

    // The advertising id is an encrypted value, not a plain row.
    ASSERT_EQ(PersistenceSetup::OpenReadOnly(data, VYR_SOURCE_DIR "/assets/settings.dev.json"), "");
    EXPECT_FALSE(PlayerPrefs::Store().HasKey("Sdk.AdvertisingId"));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("Sdk.AdvertisingId", "").size(), 36u);
    PlayerPrefs::Unbind();
}

}  // namespace
}  // namespace vyr::test
