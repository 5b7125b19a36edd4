/*
 * Starts the built programs through the shell and checks their exit codes, what they print on each
 * stream and the log files they leave behind. Each test makes its own scratch folder, which holds
 * the captured streams and, where one is needed, the data folder. Runs within a test can therefore
 * build on the state of an earlier run, while separate tests share nothing but the program paths.
 */
#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace vyr::test {

namespace {

const std::string GAME = VYR_GAME_PROGRAM;
const std::string SAVE = VYR_SAVE_PROGRAM;
const std::string SIM = VYR_SIM_PROGRAM;

}  // namespace

TEST(ProgramsTest, AHealthyStartPrintsNoWarningAndLogsTheServiceInformationToItsFile) {
    TempFolder scratch;
    const auto data = scratch.Path() / "data";
    const SeparateRun run = RunProgram(
        GAME + " --headless --frames 30 --data-dir '" + data.string() + "'", scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "headless: ran 30 frames\n");
    const std::string log = ReadText(data / "vyr.log");
    EXPECT_NE(log.find("[info] Applovin App ID:(set)"), std::string::npos) << log;
    EXPECT_NE(log.find("[info] Audio: playing through 'dummy'"), std::string::npos);
    // Masking with others_read leaves just that bit, so the check ignores what the owner and group
    // may do with the log.
    EXPECT_EQ(std::filesystem::status(data / "vyr.log").permissions() &
                  std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    // Asked for it, the terminal shows the information too; the last run's log is kept.
    const SeparateRun verbose =
        RunProgram(GAME + " --headless --frames 1 --verbose --data-dir '" + data.string() + "'",
                   scratch.Path());
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.err.find("[info] Applovin App ID:(set)"), std::string::npos);
    // Both runs use one data folder, so the second start has to move the first log aside before
    // writing its own.
    EXPECT_NE(ReadText(data / "vyr.previous.log").find("Applovin App ID"), std::string::npos);
}

TEST(ProgramsTest, EveryProgramTellsItsVersion) {
    TempFolder scratch;
    // The names differ in length but decay to const char*, so the three pairs have one type, as
    // the braced list requires.
    for (const auto& [program, name] :
         {std::pair{GAME, "vyr"}, std::pair{SAVE, "vyr-save"}, std::pair{SIM, "vyr-sim"}}) {
        const SeparateRun run = RunProgram(program + " --version", scratch.Path());
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_EQ(run.out, std::string(name) + " " + VYR_VERSION + "\n");
    }
}

TEST(ProgramsTest, OptionsWorkBeforeAndAfterASubcommand) {
    TempFolder scratch;
    const std::string data = (scratch.Path() / "data").string();
    ASSERT_EQ(RunProgram(GAME + " --headless --frames 5 --data-dir '" + data + "'", scratch.Path())
                  .exitCode,
              0);
    const SeparateRun before =
        RunProgram(SAVE + " --data-dir '" + data + "' validate", scratch.Path());
    const SeparateRun after =
        RunProgram(SAVE + " validate --data-dir '" + data + "'", scratch.Path());
    EXPECT_EQ(before.exitCode, 0) << before.err;
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(before.out, after.out);
    // Two empty outputs would also compare equal above, so this demands that something was
    // printed.
    EXPECT_FALSE(after.out.empty());
    // A flag that belongs to no level is still refused.
    EXPECT_NE(RunProgram(SAVE + " validate --no-such-flag", scratch.Path()).exitCode, 0);
}

}  // namespace vyr::test
