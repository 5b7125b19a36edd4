/*
 * Runs each fuzz target over its committed input files inside the ordinary test program, without
 * libFuzzer. The table pairs a target's function with the name that also picks its folders and
 * labels its test case. Each input's path is announced before it runs, so a broken property can be
 * traced to its file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "FuzzTarget.h"

namespace vyr::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    void (*run)(std::string_view);
};

// GoogleTest finds this by its name and the argument's namespace; without it, a failing case would
// show the struct as raw bytes.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// Each name must match a folder under corpus or regressions, and may hold only letters, digits and
// underscores, because it becomes part of a GoogleTest name.
const Target TARGETS[] = {
    {"player_record", PlayerRecord},
    {"secured_value", SecuredValue},
    {"script", Script},
    {"config", Config},
    {"replay", Replay},
    {"board_restore", BoardRestore},
};

/// The committed inputs of a target: its seed corpus and the inputs that once broke it.
std::vector<fs::path> Inputs(const std::string& name) {
    std::vector<fs::path> inputs;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(VYR_SOURCE_DIR) / "tests" / "fuzz" / kind / name;
        // A target may lack one of the two folders, and iterating a folder that does not exist
        // would throw.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the run order stable.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzInputsTest : public ::testing::TestWithParam<Target> {};

// A property broken by an input aborts the test with the input's name and the property.
TEST_P(FuzzInputsTest, EveryCommittedInputRunsCleanly) {
    const std::vector<fs::path> inputs = Inputs(GetParam().name);
    EXPECT_FALSE(inputs.empty()) << "a target without a seed corpus";
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        SetCurrentInput(input.string());
        GetParam().run(bytes.str());
    }
    // Clears the name so that a later failure is not blamed on the last file.
    SetCurrentInput({});
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputsTest, ::testing::ValuesIn(TARGETS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyr::fuzz
