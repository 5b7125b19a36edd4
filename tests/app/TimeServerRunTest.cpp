/*
 * Runs the whole game headless against a time server that is either unreachable or answers from
 * this process, then reads the JSON state it leaves. PlayWith writes the play script, points the
 * outside addresses at one host through environment variables and hands back both the run and the
 * parsed state.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "platform/net/LoopbackServer.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;

/// The game run headless with its outside addresses pointing at `host`, playing a few drops;
/// the state at the end.
nlohmann::json PlayWith(const TempFolder& folder, const std::string& host, ProgramRun& ran) {
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it.
    std::ofstream(folder.Path() / "play.txt") << "drop 0\ndrop -1\ndrop 1\nwait 3s\n";
    const fs::path state = folder.Path() / "state.json";
    ran = RunCommand("VYR_TIME_SERVER_HOST='" + host + "' VYR_LOCATION_HOST='" + host +
                     "' VYR_REMOTE_CONFIG_SOURCE='" + host + "/remote' " +
                     Game(folder.Path() / "data", "--script '" +
                                                      (folder.Path() / "play.txt").string() +
                                                      "' --state-json '" + state.string() + "'"));
    std::ifstream in(state);
    // Parsing with exceptions off gives a discarded value for malformed text, and a missing file
    // gives null.
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

TEST(TimeServerRunTest, WithNoNetworkTheGameStartsPlaysAndSaves) {
    const TempFolder folder;
    ProgramRun ran;
    // Nothing listens on the discard port of this machine: every request fails at once.
    const nlohmann::json state = PlayWith(folder, "http://127.0.0.1:9", ran);
    // This comes before the lookups because indexing a const JSON object requires the key to
    // exist.
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    EXPECT_GE(state["fruitsSpawned"].get<int>(), 3) << "it played";
    EXPECT_FALSE(state["services"]["serverTime"]["hasServerTime"]);
    EXPECT_TRUE(fs::exists(folder.Path() / "data" / "preferences.sqlite"));
}

TEST(TimeServerRunTest, WithALoopbackTimeServerTheGameUsesItsTime) {
    LoopbackServer server;
    server->Get("/helper/get_time_utc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1700000000", "text/plain");  // 2023-11-14 22:13:20 UTC
    });
    server.Start();
    const TempFolder folder;
    ProgramRun ran;
    const nlohmann::json state = PlayWith(folder, server.Url(""), ran);
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    EXPECT_TRUE(state["services"]["serverTime"]["hasServerTime"]);
    // Thirteen characters cover the date and the hour. The served time is 22:13:20, so the game's
    // clock can run on for over 46 minutes before the text changes.
    EXPECT_EQ(state["services"]["serverTime"]["utc"].get<std::string>().substr(0, 13),
              "2023-11-14 22");
}

}  // namespace
}  // namespace vyr::test
