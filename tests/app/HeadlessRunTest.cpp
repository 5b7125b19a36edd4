/*
 * Starts the real game program without a window and judges it from outside: by its exit code, the
 * last line it prints and the files it leaves. Each test works in a temporary folder of its own.
 * Between them they cover failed saves, the permissions and encryption of stored data, and the
 * refusal of developer switches.
 */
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

// The mask 07777 keeps the setuid, setgid and sticky bits besides the permissions, so a stray one
// fails the comparison too. A failed stat gives 0xFFFF, which is above the mask's largest value
// 0xFFF and so never equals a real mode.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0xFFFF;
}

TEST(HeadlessRunTest, ARunWhoseSavesFailedSaysSoLastAndExitsNonZero) {
    const TempFolder folder;
    // A data folder that cannot be made (its parent is a file) fails every save, even as root.
    const fs::path blocked = folder.Path() / "file" / "data";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // game starts.
    std::ofstream(folder.Path() / "file") << "not a folder";
    const ProgramRun failed = RunCommand(Game(blocked, "--headless --frames 30"));
    EXPECT_EQ(failed.exitCode, 3) << failed.output;
    EXPECT_NE(failed.LastLine().find("vyr: "), std::string::npos) << failed.output;
    EXPECT_NE(failed.LastLine().find("saves of the player's data failed"), std::string::npos)
        << failed.LastLine();

    // The same run with a usable folder is the control: only the failed saves can account for the
    // other exit code and last line.
    const ProgramRun saved = RunCommand(Game(folder.Path() / "ok", "--headless --frames 30"));
    EXPECT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_EQ(saved.LastLine(), "headless: ran 30 frames");
}

TEST(HeadlessRunTest, TheDataFolderAndItsFilesAreThePlayersAlone) {
    const TempFolder folder;
    const fs::path data = folder.Path() / "new" / "vyr";
    // The game inherits this umask. Under 022 files and folders made with the usual defaults would
    // be 0644 and 0755, so the modes below must come from the game itself. The old mask is put
    // back before the first ASSERT can leave the test, because it applies to the whole process.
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
    // Keeps the loop above from passing on an empty folder.
    EXPECT_GE(files, 2) << "the store and the analytics records";
    EXPECT_EQ(ModeOf(data / "preferences.sqlite"), 0600u);

    // The advertising id is an encrypted value, not a plain row.
    ASSERT_EQ(PersistenceSetup::OpenReadOnly(data, VYR_SOURCE_DIR "/assets/settings.dev.json"), "");
    // The plain store must not know the key under its readable name, while the secure reader below
    // finds a value with that same name.
    EXPECT_FALSE(PlayerPrefs::Store().HasKey("Sdk.AdvertisingId"));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("Sdk.AdvertisingId", "").size(), 36u);
    PlayerPrefs::Unbind();
}

TEST(HeadlessRunTest, DeveloperSwitchesNeedTheDevelopmentEnvironmentAndKnownNames) {
    const TempFolder folder;
    struct Case {
        const char* arguments;
        int exitCode;
        const char* lastLine;
    };
    // Exit code 2 marks refused arguments. The first case uses a valid feature name, so the
    // absence of --dev is the only reason left to refuse it. The last case combines both switches
    // with --dev and must run, which shows that the switches themselves work.
    const Case cases[] = {
        {"--headless --frames 5 --feature freeze", 2,
         "vyr: --feature and --survival-level are for the development environment only: add --dev"},
        {"--headless --frames 5 --survival-level 3", 2, "add --dev"},
        {"--dev --headless --frames 5 --feature freeze,ice", 2,
         "vyr: --feature: unknown feature 'ice' (known: freeze, rapid, gift, shapes, controlV2)"},
        {"--dev --headless --frames 5 --feature freeze,,gift", 2, "an empty feature name"},
        {"--dev --headless --frames 5 --feature freeze,rapid,gift --survival-level 3", 0,
         "headless: ran 5 frames"},
    };
    for (const Case& c : cases) {
        const ProgramRun ran = RunCommand(Game(folder.Path() / "data", c.arguments));
        EXPECT_EQ(ran.exitCode, c.exitCode) << c.arguments << "\n" << ran.output;
        // The expected text may stand anywhere in the last line, so some cases give only the part
        // that matters.
        EXPECT_NE(ran.LastLine().find(c.lastLine), std::string::npos) << ran.LastLine();
    }
}

}  // namespace
}  // namespace vyr::test
