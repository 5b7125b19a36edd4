/*
 * Runs the simulator program as a child process and checks what a person at a shell would get:
 * exit code, printed text and files. RunSim builds the command, gathers the output and returns
 * both in a Ran; the tests then search the text for fragments and look into the output folder. The
 * games are played in the child, so the two sides meet through arguments, output and the scratch
 * folder.
 */
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "SimFixture.h"
#include "platform/render/Texture.h"
#include "sim/ResultsCsv.h"

namespace vyr::test {
namespace {

struct Ran {
    // Stays -1 when the pipe cannot be opened, and is set to -1 when the command ends by a signal,
    // so neither passes for success.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

Ran RunSim(const std::string& arguments) {
    Ran ran;
    // The shell splits this line, so an argument with spaces needs its own quotes. The redirection
    // is needed because popen captures standard output alone, and error messages would be lost.
    const std::string command = std::string(VYR_SIM_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) ran.output += buffer;
    // Called after the output was read to its end, so the child is not cut off while writing. The
    // value is a wait status, not an exit code, and has to be unpacked.
    const int status = ::pclose(pipe);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

class SimCommandTest : public SimFixture {};

TEST_F(SimCommandTest, BadArgumentsStopWithOneClearLineAndWriteNothing) {
    const auto broken = CopyConfig("broken");
    // Well-formed JSON with a number under this key: the file parses, yet the run must stop and
    // name it.
    std::ofstream(broken / "combo_config.json") << "{\"listDataCombo\": 3}";
    const std::string out = " --out " + (folder / "out").string();
    struct Case {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--games 3 --bot clever", "unknown bot 'clever' (known: random, greedy, planner)"},
        {"--games 0", "--games must be at least 1 (got 0)"},
        {"--games -4", "--games must be at least 1 (got -4)"},
        {"--games 2 --jobs 0", "--jobs must be at least 1"},
        {"--games 2 --config " + (folder / "missing").string(),
         "cannot read the configuration folder"},
        {"--games 2 --config " + broken.string(), "combo_config.json"},
        {"--compare " + (folder / "a.csv").string() + " " + (folder / "b.csv").string(),
         "cannot read"},
        {"", "--games N is needed"},
    };
    for (const Case& c : cases) {
        // The comparison cases start with --compare and get no output folder; the others do, so
        // the check after the loop covers them.
        const Ran ran = RunSim(c.arguments + (c.arguments.find("--compare") == 0 ? "" : out));
        EXPECT_NE(ran.exitCode, 0) << c.arguments;
        EXPECT_NE(ran.output.find(c.message), std::string::npos) << c.arguments << "\n"
                                                                 << ran.output;
        // Exactly one newline means one line of explanation, with no usage text or second message
        // after it.
        EXPECT_EQ(std::count(ran.output.begin(), ran.output.end(), '\n'), 1) << ran.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / "results.csv"));
}

TEST_F(SimCommandTest, ARunPrintsItsSummaryAndWritesTableChartAndSummaryWhole) {
    const auto out = folder / "out";
    const Ran ran =
        RunSim("--games 3 --bot random --seed 4 --jobs 2 --max-drops 15 --out " + out.string());
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    // Scores depend on play, so mostly labels are looked for; the number of games is fixed by the
    // arguments.
    for (const char* line : {"games                 3", "score ", "merges ", "drops (game length)",
                             "game seconds", "hammers earned", "highest fruit", "games reaching",
                             "performance: ", "simulated game seconds per wall second",
                             "Box2D alone on the same bodies", "vyr-sim: 3/3 games"}) {
        EXPECT_NE(ran.output.find(line), std::string::npos) << line << "\n" << ran.output;
    }
    std::vector<double> scores;
    std::string error;
    ASSERT_TRUE(ResultsCsv::ReadScores(out / "results.csv", scores, error)) << error;
    EXPECT_EQ(scores.size(), 3u);
    auto chart = Texture::Load((out / "scores.png").string());
    ASSERT_TRUE(chart);
    EXPECT_GT(chart->Width(), 0);
    EXPECT_TRUE(std::filesystem::exists(out / "summary.txt"));
    // The search covers the full path, so the scratch folder's own name must not contain .part
    // either.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }

    // A table compared with itself has a difference of exactly zero, whatever the random bot
    // scored, so the verdict is fixed too.
    const Ran compared = RunSim("--compare " + (out / "results.csv").string() + " " +
                                (out / "results.csv").string());
    ASSERT_EQ(compared.exitCode, 0) << compared.output;
    EXPECT_NE(compared.output.find("difference of means (B - A): 0.0"), std::string::npos)
        << compared.output;
    EXPECT_NE(compared.output.find("no clear difference"), std::string::npos) << compared.output;
}

// The refused run reuses the folder the first one filled, so it is judged by exit code and
// message, not by missing files.
TEST_F(SimCommandTest, ASummaryNamesTheFeaturesThatWereOnAndAnUnknownOneIsRefused) {
    const auto out = folder / "out";
    const Ran ran = RunSim(
        "--games 2 --bot random --seed 4 --jobs 2 --max-drops 15 --feature "
        "freeze --out " +
        out.string());
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    EXPECT_NE(ran.output.find("features freeze, survival level 1"), std::string::npos)
        << ran.output;
    const Ran refused = RunSim("--games 2 --feature frost --out " + out.string());
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.output.find("unknown feature 'frost'"), std::string::npos) << refused.output;
}

}  // namespace
}  // namespace vyr::test
