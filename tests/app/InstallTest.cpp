/*
 * Installs the build under a temporary prefix and checks the result as a user would meet it: the
 * files in place, the desktop metadata accepted by the standard validators, and the game running
 * from that tree alone. The build folder must already hold a finished build, since the fixture
 * only installs.
 */
#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace vyr::test {

namespace fs = std::filesystem;

/// The game installed under a temporary prefix, as `cmake --install` lays it out.
class InstallTest : public ::testing::Test {
protected:
    // Runs before each test, so every test has a fresh tree and may damage it. A failed ASSERT
    // here makes GoogleTest skip the test body.
    void SetUp() override {
        const SeparateRun install = RunProgram("cmake --install '" + std::string(VYR_BUILD_DIR) +
                                                   "' --prefix '" + prefix().string() + "'",
                                               scratch.Path());
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }
    fs::path prefix() const { return scratch.Path() / "prefix"; }

    // GoogleTest creates a new fixture object for each test, and with it a new folder.
    TempFolder scratch;
};

TEST_F(InstallTest, TheTreeHoldsTheProgramsTheirContentTheDesktopEntryAndTheIcons) {
    for (const char* file :
         {"bin/vyr", "bin/vyr-sim", "bin/vyr-save", "share/vyr/config/game_config.json",
          "share/vyr/settings.dev.json", "share/applications/com.vyr.game.desktop",
          "share/metainfo/com.vyr.game.metainfo.xml",
          "share/icons/hicolor/16x16/apps/com.vyr.game.png",
          "share/icons/hicolor/256x256/apps/com.vyr.game.png",
          "share/icons/hicolor/512x512/apps/com.vyr.game.png"}) {
        // EXPECT rather than ASSERT, so that one run lists every absent file.
        EXPECT_TRUE(fs::is_regular_file(prefix() / file)) << file;
    }
    const auto share = prefix() / "share";
    EXPECT_EQ(RunProgram("desktop-file-validate '" +
                             (share / "applications/com.vyr.game.desktop").string() + "'",
                         scratch.Path())
                  .exitCode,
              0);
    // Like desktop-file-validate above, appstreamcli has to be installed on the machine for this
    // test to pass. The --no-net option keeps the result independent of the network.
    const SeparateRun metainfo =
        RunProgram("appstreamcli validate --no-net '" +
                       (share / "metainfo/com.vyr.game.metainfo.xml").string() + "'",
                   scratch.Path());
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
}

TEST_F(InstallTest, TheInstalledGameRunsFromItsOwnTreeAndNotFromTheSourceTree) {
    const std::string game = (prefix() / "bin/vyr").string();
    const std::string data = (scratch.Path() / "data").string();
    const SeparateRun run =
        RunProgram(game + " --headless --frames 60 --data-dir '" + data + "'", scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Standard output is captured apart from the errors and compared whole, so any additional line
    // printed there fails the test.
    EXPECT_EQ(run.out, "headless: ran 60 frames\n");
    // The installed save tool reads the data folder the game has just written, which checks the
    // two programs against each other.
    const SeparateRun save =
        RunProgram((prefix() / "bin/vyr-save").string() + " validate --data-dir '" + data + "'",
                   scratch.Path());
    EXPECT_EQ(save.exitCode, 0) << save.err;

    // With a file of its own tree gone the installed game stops, naming that file: it never
    // falls back on the tree it was built from, where the file still is.
    fs::remove(prefix() / "share/vyr/config/combo_config.json");
    // The data folder is the one that worked above, so the removed file is the only difference
    // between the runs.
    const SeparateRun broken =
        RunProgram(game + " --headless --frames 5 --data-dir '" + data + "'", scratch.Path());
    EXPECT_NE(broken.exitCode, 0);
    // The full path under the temporary prefix is searched for, because a message about the source
    // tree's config folder would not contain it.
    EXPECT_NE(broken.err.find((prefix() / "share/vyr/config").string()), std::string::npos)
        << broken.err;
}

}  // namespace vyr::test
