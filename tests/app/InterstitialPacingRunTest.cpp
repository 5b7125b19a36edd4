#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;

/// A new player replays from the in-game menu every few seconds for two minutes; every
/// replay asks for an interstitial with the game's usual interval.
TEST(InterstitialPacingRunTest, AFreshInstallSeesInterstitialsAtLeast30SecondsApart) {
    const TempFolder folder;
    std::string script = "wait 1s\n";
    for (int i = 0; i < 20; ++i)
        script += "button BtnMenu\nwait 30\nbutton MenuBtnReplay\nwait 6s\n";
    std::ofstream(folder.Path() / "replays.txt") << script;
    const fs::path state = folder.Path() / "state.json";
    const ProgramRun ran = RunCommand(
        Game(folder.Path() / "data", "--script '" + (folder.Path() / "replays.txt").string() +
                                         "' --state-json '" + state.string() + "'"));
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    const nlohmann::json services = nlohmann::json::parse(std::ifstream(state))["services"];
    EXPECT_EQ(services["options"]["timeDelayFullAds"], 30.0);
    EXPECT_EQ(services["options"]["timeDelayFullAdsLong"], 120.0);
    const std::vector<double> shown = services["interstitialsShownAt"];
    ASSERT_GE(shown.size(), 3u) << "about one interstitial per 30 s of replays";
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i] - shown[i - 1], 30.0 - 1e-3)
            << "interstitials " << i - 1 << " and " << i;
    }
}

}  // namespace
}  // namespace vyr::test
