/*
 * Checks how the event tables are downloaded over HTTP and merged into the analytics
 * configuration, with a loopback server supplying the tables. RunImport starts an import and
 * drains until its callback reports success or failure. An import runs only in the development
 * environment, and a failed one leaves the existing list as it was.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "platform/net/LoopbackServer.h"
#include "services/EventTableImport.h"

namespace vyr::test {
namespace {

class EventTableImportTest : public ServicesTest {
protected:
    /// Drains until the import answered (a limit keeps a broken build from hanging).
    std::optional<bool> RunImport(std::shared_ptr<AdjustAnalyticEventConfig> config) {
        HttpClient http;
        // Stays empty if the import never answers, which the tests can tell apart from an answer
        // of false.
        std::optional<bool> result;
        EventTableImport::Run(std::move(config), http, [&](bool ok) { result = ok; });
        // The client and the result are locals the request still uses, so the wait has to happen
        // before returning.
        DrainUntil([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(EventTableImportTest, TheAuthoringToolImportsBothTablesDefaultFirst) {
    Application::SetDevelopment(true);
    LoopbackServer server;
    server->Get("/default", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([["Event","Adjust","Firebase"],["a","t1","FALSE"],["b","t2",""]])",
                        "application/json");
    });
    server->Get("/marketing", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([["Event","Adjust","Firebase"],["b","t3","FALSE"]])",
                        "application/json");
    });
    server->Get("/broken",
                [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Start();

    auto config = std::make_shared<AdjustAnalyticEventConfig>();
    config->configUrl = {server.Url("/default"), "1.0.0", server.Url("/marketing")};
    // This row must be gone after a successful import, which replaces the list and doesn't add to
    // it.
    config->listData = {{"stale", {}}};
    EXPECT_EQ(RunImport(config), true);
    ASSERT_EQ(config->listData.size(), 2u);
    EXPECT_EQ(config->listData[0].param.adjustEventId, "t1");
    // The default table's FALSE does not switch Firebase off for "a", while the same cell in the
    // marketing table does so for "b".
    EXPECT_TRUE(config->listData[0].param.isPushEventFirebase);
    // Row "b" is in both tables. The marketing table is applied second, so t3 replaces t2 and the
    // list keeps two rows.
    EXPECT_EQ(config->listData[1].param.adjustEventId, "t3");
    EXPECT_FALSE(config->listData[1].param.isPushEventFirebase);
    EXPECT_TRUE(log.Mentions("Data downloaded:\n[[\"Event\""));

    config->configUrl.marketingEventUrl = server.Url("/broken");
    // The default table still downloads, but one failed table fails the whole import.
    EXPECT_EQ(RunImport(config), false);
    EXPECT_EQ(config->listData.size(), 2u);  // unchanged
    EXPECT_EQ(log.Messages(LogLevel::Error, "Download Error").size(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Error, "Downloading: "),
              std::vector<std::string>{"Downloading: " + server.Url("/broken")});
}

TEST_F(EventTableImportTest, OutsideTheDevelopmentEnvironmentNothingIsDownloaded) {
    auto config = std::make_shared<AdjustAnalyticEventConfig>();
    config->configUrl.defaultEventUrl = "http://127.0.0.1:1/never";
    EXPECT_EQ(RunImport(config), false);
    EXPECT_EQ(log.Messages(LogLevel::Error, "development environment only").size(), 1u);
}

}  // namespace
}  // namespace vyr::test
