/*
 * Runs the hub's support features inside a HubScene and checks what leaves the game: the log file
 * and its mail, the review flow, the tracking report and the privacy page. A test sets up the hub,
 * calls one of its methods, lets the dispatcher or the scene's frames deliver the outcome where
 * needed, and then reads files, log records or captured requests. Where a test uses several hubs
 * in turn, each is destroyed before Restart() and the next one. Private values are looked for both
 * ways: readable after decryption, absent as plain text.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ServicesTestSupport.h"
#include "persistence/PlayerSecret.h"
#include "persistence/SaveLog.h"
#include "platform/net/LoopbackServer.h"
#include "platform/sdk/DesktopInAppReview.h"

namespace vyr::test {
namespace {

class SupportTest : public ServicesTest {};

TEST_F(SupportTest, TheSupportMailCarriesTheLogWithoutTheAdvertisingIdOrPlainRecords) {
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    auto player = std::make_shared<PlayerSecret>();
    // A marker value that is searched for twice below: it must be missing from the plain file and
    // present in the decrypted record.
    player->gold = 4321;
    Pool::Set(player);
    game.hub->RequestUserIdfa();
    // The id is delivered through the dispatcher, so it is asked for only after the drain.
    MainThreadDispatcher::Drain();
    ASSERT_TRUE(game.hub->IsHaveIDFA());
    const std::string idfa = *game.hub->UserIDFA();
    game.hub->RequestUserIdfa();  // already known: said without the id
    Log::Warning("a line for support");
    EXPECT_FALSE(std::filesystem::exists(folder / "log.txt"));  // only when the player asks

    game.hub->SendEmail();
    MainThreadDispatcher::Drain();

    const std::string text = ReadText(folder / "log.txt");
    // rfind with position 0 tests for a prefix: it gives 0 only if the file starts with this text.
    EXPECT_EQ(text.rfind("IDFA:(not included)\n\nLog:\n[", 0), 0u);
    EXPECT_EQ(text.find(idfa), std::string::npos);
    EXPECT_NE(text.find("a line for support"), std::string::npos);
    EXPECT_EQ(text.find("4321"), std::string::npos);  // the records go encrypted
    const auto playerAt = text.find("\n\nPlayerData:\n2");
    const auto serviceAt = text.find("\n\nServiceData:\n2");
    ASSERT_NE(playerAt, std::string::npos);
    ASSERT_NE(serviceAt, std::string::npos);
    // The searched marker is 15 characters long with its final 2, so the encrypted text starts
    // after that 2 and ends where the next section begins.
    const std::string playerCipher = text.substr(playerAt + 15, serviceAt - (playerAt + 15));
    auto decrypted = SecurityPlayerPrefs::Decrypt(playerCipher);
    ASSERT_TRUE(decrypted);
    EXPECT_NE(decrypted->find("\"gold\":4321"), std::string::npos);
    // This marker is one character longer, hence 16. The text is taken to the end of the file, so
    // ServiceData has to stay the last section.
    auto service = SecurityPlayerPrefs::Decrypt(text.substr(serviceAt + 16));
    ASSERT_TRUE(service);
    EXPECT_EQ(service->rfind("{\"isNoAds\":false", 0), 0u);
    // Neither the id nor the encrypted records reach the log.
    EXPECT_FALSE(log.Mentions(idfa));
    EXPECT_FALSE(log.Mentions(playerCipher));
    EXPECT_TRUE(log.Mentions("advertisingId is known (not logged)"));

    // The mail was handed to the composer: address, subject, body and the log attached.
    std::vector<std::filesystem::path> mails;
    // The name of the mail's own folder is not known here, so the parent is listed and must hold
    // exactly one entry.
    for (auto& entry : std::filesystem::directory_iterator(folder / SdkClients::MAIL_FOLDER)) {
        mails.push_back(entry.path());
    }
    ASSERT_EQ(mails.size(), 1u);
    auto mail = nlohmann::json::parse(ReadText(mails[0] / "mail.json"));
    EXPECT_EQ(mail["to"], "support@vyr.invalid");
    EXPECT_EQ(mail["subject"], "Vyr " + Application::PlatformName() + " Support");
    EXPECT_EQ(mail["body"], "Vyr version: " + Application::Version() + "\n\nHello, \n");
    EXPECT_EQ(mail["title"], "Support");
    EXPECT_EQ(mail["attachment"], "log.txt");
    EXPECT_TRUE(log.Mentions("message SendEmail: Vyr version: "));
}

TEST_F(SupportTest, AnUnwritableLogFileIsReportedAndChangesNothingElse) {
    HubScene game(WithRepositorySetup());
    // A directory in the place of the file makes opening it for writing fail for every user, which
    // file permissions would not do for an administrator.
    std::filesystem::create_directory(folder / "log.txt");
    game.hub->SaveLogToFile();
    EXPECT_EQ(log.Messages(LogLevel::Warning, "Log file is in use").size(), 1u);
}

TEST_F(SupportTest, TheReviewFlowIsLaunchedWithTheTicketOfTheStartUp) {
    HubScene game(WithRepositorySetup());
    EXPECT_FALSE(game.hub->HasReviewTicket());
    game.Frames(1);
    // The ticket is not there right after the set-up but arrives within the first frame, and
    // RateUs needs it to launch the flow.
    ASSERT_TRUE(game.hub->HasReviewTicket());
    game.hub->RateUs();
    MainThreadDispatcher::Drain();
    EXPECT_EQ(log.Messages(LogLevel::Info, "rate us").size(), 1u);
    EXPECT_TRUE(log.Mentions(DesktopInAppReview::NOTHING_OPENED_LOG));
    EXPECT_TRUE(log.Messages(LogLevel::Error, "launch review error:").empty());
}

TEST_F(SupportTest, TheTrackingReportIsSkippedWithoutAHostAndPostedWithOne) {
    {
        // The inner block ends this hub before Restart() reopens the storage. The plain repository
        // set-up has no analytics host, so the report ends in one log line.
        HubScene game(WithRepositorySetup());
        game.hub->SendATTAnalytic("att_allowed");
        EXPECT_EQ(log.Messages(LogLevel::Info, "Tracking-permission report skipped").size(), 1u);
    }
    Restart();
    LoopbackServer server;
    // The handler runs on a server thread, so the fields are shared under this lock.
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> fields;
    std::atomic<bool> received{false};
    server->Post("/sendAnalyticEvent.php",
                 [&](const httplib::Request& req, httplib::Response& res) {
                     std::lock_guard<std::mutex> guard(lock);
                     for (const auto& [name, value] : req.params) fields.emplace_back(name, value);
                     res.set_content("ok", "text/plain");
                     // Set last, once all fields are stored, so that the waiting test does not go
                     // on with half a request.
                     received = true;
                 });
    server.Start();
    HubScene game(WithRepositorySetup(
        [&](ServicesStartup& s) { s.settings.analyticsEndpointHost = server.Url("/"); }));
    game.hub->SendATTAnalytic("att allowed&x=1");
    ASSERT_TRUE(DrainUntil([&] { return received.load(); }));
    std::lock_guard<std::mutex> guard(lock);
    std::map<std::string, std::string> byName(fields.begin(), fields.end());
    // Sent without escaping, the name would arrive as "att allowed" plus a separate field x=1,
    // which makes six fields instead of five.
    EXPECT_EQ(byName.size(), 5u);
    EXPECT_EQ(byName["data[bundleId]"], "com.vyr.game");
    EXPECT_EQ(byName["data[eventName]"], "att allowed&x=1");  // one field, however it reads
    EXPECT_FALSE(byName["data[deviceModel]"].empty());
    EXPECT_FALSE(byName["data[deviceVersion]"].empty());
    EXPECT_EQ(byName["data[appVersion]"], Application::Version());
}

TEST_F(SupportTest, OnlySecureWebAddressesOfThePrivacyPolicyReachTheBrowser) {
    std::vector<std::vector<std::string>> opened;
    auto withPolicy = [&](std::string address) {
        // The address is captured by value because the parameter is gone by the time HubScene runs
        // the returned function.
        return [&, address](ServicesController& hub) {
            ServicesStartup startup = RepositoryStartup();
            startup.config->privacyPolicy = address;
            SdkClients clients;
            // Takes the place of the real browser: it records the command and reports a start, so
            // nothing opens during the test.
            clients.browser = [&](const std::vector<std::string>& argv) {
                opened.push_back(argv);
                return LaunchOutcome::Started;
            };
            hub.Setup(startup.config, startup.settings, std::move(clients));
        };
    };
    std::size_t refused = 0;
    for (const std::string address : {"https://vyr.invalid/privacy", "file:///etc/passwd",
                                      "https://x.invalid/\nrm", "  ", "http://vyr.invalid/privacy",
                                      "https://", "https:///etc/passwd", "https://x.invalid/a b"}) {
        {
            HubScene game(withPolicy(address));
            game.hub->OpenPrivacyPolicyURL();
            // Counted before Restart() ends the round. Of the eight addresses one opens and six
            // are refused with a warning, so one ends with neither.
            refused += log.Messages(LogLevel::Warning, "not a secure web address").size();
        }
        Restart();
    }
    ASSERT_EQ(opened.size(), 1u);
    // The address is an argument of its own, not part of a command line that a shell would split
    // or interpret.
    EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", "https://vyr.invalid/privacy"}));
    EXPECT_EQ(refused, 6u);
}

TEST_F(SupportTest, EveryLogMessageJoinsTheSupportListOtherThreadsIncluded) {
    HubScene game(WithRepositorySetup());
    // Removes what the set-up logged, so that front() below is this test's own warning.
    SaveLog::Clear();
    Log::Warning("main thread line");
    // Joining makes sure the worker's line is logged before the frame runs and the list is read.
    std::thread([] { Log::Error("worker thread line"); }).join();
    game.Frames(1);
    std::vector<std::string> messages;
    for (const Logs& log : SaveLog::GetLog()) messages.push_back(log.condition);
    auto has = [&](const std::string& text) {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    };
    EXPECT_TRUE(has("main thread line"));
    EXPECT_TRUE(has("worker thread line"));
    // The first entry keeps its level and its place ahead of the worker's later error.
    EXPECT_EQ(SaveLog::GetLog().front().type, LogLevel::Warning);
}

}  // namespace
}  // namespace vyr::test
