/*
 * Checks the time server client, the countdown texts and the region lookup, with a loopback HTTP
 * server whose answers each networked test scripts. Serve installs the answer and starts the
 * server, Clock points a time module at it, and Ask sends one request and runs frames until its
 * callback comes. Bodies and statuses live in locals that the handler reads when it answers, so a
 * test changes them before it sends the next request. The hub test at the end uses the same server
 * but runs the frames of its own scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ServicesTestSupport.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "platform/net/LoopbackServer.h"
#include "services/TimeModule.h"
#include "services/TimeServerModule.h"
#include "services/UserLocationIP.h"

namespace vyr::test {
namespace {

/// A loopback server and a headless scene whose frames run while the test waits for answers.
class TimeAndLocationTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The base set-up comes first, and the component exists before the runner is built on its
        // scene.
        runner = scene.CreateObject("Runner")->AddComponent<EventProbe>();
        frames = std::make_unique<HeadlessRunner>(scene, HeadlessRunner::Options{});
    }
    void Serve(const std::string& path, std::function<void(httplib::Response&)> answer) {
        // The handler is registered before the server starts. It keeps a copy of answer, whose
        // captured references still lead to the test's locals.
        server->Get(path,
                    [answer](const httplib::Request&, httplib::Response& res) { answer(res); });
        server.Start();
    }
    static void Body(httplib::Response& res, const std::string& body) {
        res.set_content(body, "text/plain");
    }
    /// Frames (and real time) until `done` holds.
    bool Until(const std::function<bool()>& done) {
        // Each check runs one frame. Merely sleeping would leave the scene standing still and the
        // answers undelivered.
        return WaitUntil(done, [this] { frames->RunFrames(1); });
    }
    std::unique_ptr<TimeServerModule> Clock(TimeCheckType type, float timeoutSeconds = 5.0f) {
        // Starts from the module's own defaults and changes only the timeout, so the other limits
        // under test are the real ones.
        HttpClientSettings http = TimeServerModule::DefaultHttp();
        http.timeoutSeconds = timeoutSeconds;
        auto clock = std::make_unique<TimeServerModule>(*runner, http);
        clock->SetCheckType(type);
        EXPECT_TRUE(clock->SetServerURL(server.Url("/helper/get_time_utc")));
        return clock;
    }
    /// One request; its answer.
    std::optional<bool> Ask(TimeServerModule& clock) {
        // Stays empty if no callback came at all, which keeps a lost answer apart from a reported
        // failure (false).
        std::optional<bool> answer;
        clock.RequestTimeNow([&](bool ok) { answer = ok; });
        Until([&] { return answer.has_value(); });
        return answer;
    }

    JsonDotNetModule json;
    LoopbackServer server;
    Scene scene;
    // Belongs to the object in the scene, so the fixture does not delete it.
    EventProbe* runner = nullptr;
    // Declared after scene and therefore destroyed before the scene it runs.
    std::unique_ptr<HeadlessRunner> frames;
};

TEST_F(TimeAndLocationTest, TheServersTimeIsHeldAndAdvancesWithTheRealTimeClock) {
    // The line break after the number must not spoil the parsing.
    Serve("/helper/get_time_utc", [](httplib::Response& res) { Body(res, "1700000000\n"); });
    auto clock = Clock(TimeCheckType::AllOnline);
    EXPECT_FALSE(clock->IsHaveTimeNow());
    ASSERT_EQ(Ask(*clock), std::optional<bool>(true));
    EXPECT_TRUE(clock->IsHaveTimeNow());
    const DateTime answered = clock->GetTimeNow();
    // 1700000000 seconds after the start of 1970 is 14 November 2023, 22:13:20 UTC.
    EXPECT_NEAR(answered.SecondsSince(DateTime::FromParts(2023, 11, 14, 22, 13, 20)), 0.0, 1.0);
    frames->RunFrames(600);  // ten seconds of real time on the headless clock
    EXPECT_NEAR(clock->GetTimeNow().SecondsSince(answered), 10.0, 0.5);
    // Local time minus UTC must equal the offset valid on that date, so the check holds in every
    // time zone.
    EXPECT_NEAR(clock->GetTimeNowToLocal().SecondsSince(clock->GetTimeNow()),
                DateTime::LocalOffsetSeconds(clock->GetTimeNowToLocal()), 1.0);
    EXPECT_FALSE(log.Mentions("1700000000")) << "answers are not logged";
}

TEST_F(TimeAndLocationTest, ABadOrMissingAnswerIsReportedAsAFailureInEveryOnlineMode) {
    // The first case has a valid number, so its status alone must make it fail. 253402300800 is
    // the first second of the year 10000, one past the end of 9999.
    const struct {
        const char* name;
        int status;
        std::string body;
    } cases[] = {
        {"server error", 500, "1700000000"},
        {"not a number", 200, "soon"},
        {"negative", 200, "-5"},
        {"a year 10000 date", 200, "253402300800"},
        {"a huge body", 200, std::string(100000, '1')},
        {"truncated", 200, ""},
    };
    std::string body;
    int status = 200;
    Serve("/helper/get_time_utc", [&](httplib::Response& res) {
        res.status = status;
        Body(res, body);
    });
    for (TimeCheckType type : {TimeCheckType::AllOnline, TimeCheckType::Mix}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            status = c.status;
            body = c.body;
            // A new clock for each case, so a time held from an earlier one cannot hide a failure.
            auto clock = Clock(type);
            EXPECT_EQ(Ask(*clock), std::optional<bool>(false));
            EXPECT_FALSE(clock->IsHaveTimeNow());
            // A failed request leaves the module usable: the local time falls back to the device
            // clock while IsHaveTimeNow stays false.
            EXPECT_NEAR(clock->GetTimeNowToLocal().SecondsSince(DateTime::Now()), 0.0, 1.0)
                << "the device clock answers";
        }
    }
    EXPECT_TRUE(log.Has(LogLevel::Info, "error to long"));
    // Zero is the lowest accepted value, as the negative case above fails, and spaces around the
    // number are ignored.
    EXPECT_EQ(TimeServerModule::ParseUnixSeconds("0"), std::optional<int64_t>(0));
    EXPECT_EQ(TimeServerModule::ParseUnixSeconds(" 60 "), std::optional<int64_t>(60));
}

TEST_F(TimeAndLocationTest, ASlowAnswerTimesOutAndARequestDuringOneIsDropped) {
    Gate gate;
    Serve("/helper/get_time_utc", [&](httplib::Response& res) {
        // Holds the answer back on the server's thread until the test opens the gate, which it
        // does only after the one-second timeout has been reported.
        gate.Wait();
        Body(res, "60");
    });
    auto clock = Clock(TimeCheckType::Mix, 1.0f);
    std::optional<bool> first;
    int dropped = 0;
    clock->RequestTimeNow([&](bool ok) { first = ok; });
    // Sent while the first request is still running, so it is dropped and its callback stays
    // silent. The count is checked at the very end, after later requests have finished.
    clock->RequestTimeNow([&](bool) { ++dropped; });
    EXPECT_TRUE(Until([&] { return first.has_value(); }));
    EXPECT_EQ(first, std::optional<bool>(false)) << "timed out";
    gate.Open();
    // The next answer comes, and a held answer stays while another request runs.
    ASSERT_EQ(Ask(*clock), std::optional<bool>(true));
    // The body is "60", a minute into 1970, so the year tells the server's time from the device's.
    EXPECT_EQ(clock->GetTimeNow().Year(), 1970);
    std::optional<bool> again;
    clock->RequestTimeNow([&](bool ok) { again = ok; });
    // No frame has run since the request, so the new answer cannot have been delivered. The held
    // time must still be there.
    EXPECT_TRUE(clock->IsHaveTimeNow());
    EXPECT_EQ(clock->GetTimeNow().Year(), 1970);
    // The callback writes to again, so its answer is awaited while that local still exists.
    Until([&] { return again.has_value(); });
    EXPECT_EQ(dropped, 0);
}

TEST_F(TimeAndLocationTest, OfflineAsksNoServerAndTheRefreshFiresOncePerInterval) {
    int requests = 0;
    Serve("/helper/get_time_utc", [&](httplib::Response& res) {
        ++requests;
        Body(res, "60");
    });
    auto clock = Clock(TimeCheckType::AllOffline);
    int answers = 0;
    // A failure adds 100, so it cannot pass for a success in the totals below.
    clock->RequestTimeAuto(60.0f, [&](bool ok) { answers += ok ? 1 : 100; });
    EXPECT_EQ(answers, 0);
    frames->RunFrames(2);
    EXPECT_EQ(answers, 1) << "one frame after the start";
    // 60 frames make a second, so this is 121 seconds. With an interval of 60 the refresh fires
    // twice more, and 1 + 2 = 3.
    frames->RunFrames(60 * 121);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(requests, 0);
}

TEST_F(TimeAndLocationTest, OnlyHttpsOrLoopbackAddressesAreTaken) {
    TimeServerModule clock(*runner);
    // Plain http is taken for the loopback address alone. Nothing is requested here, so no server
    // has to listen on these addresses.
    const struct {
        const char* url;
        bool taken;
    } cases[] = {{"https://time.example/helper/get_time_utc", true},
                 {"http://127.0.0.1:9/helper/get_time_utc", true},
                 {"http://time.example/helper/get_time_utc", false},
                 {"ftp://time.example/x", false},
                 {"time.example", false}};
    for (const auto& c : cases) EXPECT_EQ(clock.SetServerURL(c.url), c.taken) << c.url;
    EXPECT_FALSE(log.Mentions("time.example")) << "addresses are settings, never logged";
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Time server address ignored"));
}

TEST(TimeModuleTest, CountdownsShowTheLargestUnitDown) {
    // 86400 + 3600 + 60 + 1 is one day, hour, minute and second. Units above the largest one in
    // use are left out, but zeros below it stay, as in 01:00:00 for 3600. Each unit is padded to
    // two digits, and a negative total shows as 00.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{86400 + 3600 + 60 + 1, "01:01:01:01"},
                 {59, "59"},
                 {61, "01:01"},
                 {5, "05"},
                 {3600, "01:00:00"},
                 {-3, "00"}};
    TimeModule time;
    for (const auto& c : cases) {
        time.SetTotalSeconds(c.seconds);
        EXPECT_EQ(time.GetTimeString(false), c.text) << c.seconds;
    }
    time.SetTotalSeconds(61);
    EXPECT_EQ(time.GetTimeString(true), "01 : 01");
    // This form keeps the hours even when they are zero, where GetTimeString gives 01:01 for the
    // same total.
    EXPECT_EQ(time.GetTimeStringMin3(false), "00:01:01");
}

TEST(UserLocationTest, RegionsFollowTheTableOrder) {
    // DE gives "gdpr" and not "europe", so the order of the table decides where both would fit.
    // Case does not matter, but the code must match as a whole: "d" and "de " find nothing.
    const struct {
        const char* code;
        const char* region;
    } cases[] = {{"DE", "gdpr"}, {"NO", "europe"}, {"US", "north america"},
                 {"jp", "asia"}, {"zz", ""},       {"", ""},
                 {"d", ""},      {"de ", ""}};
    for (const auto& c : cases) EXPECT_EQ(UserLocationIP::RegionOf(c.code), c.region) << c.code;
}

TEST_F(TimeAndLocationTest, TheGdprAnswerIsTrueUntilALookupSucceeds) {
    std::string body;
    Serve("/json/", [&](httplib::Response& res) { res.set_content(body, "application/json"); });
    // In each row where found is false, gdpr is true: a failed lookup must leave the stricter
    // answer in place.
    const struct {
        const char* name;
        std::string body;
        bool found;
        bool gdpr;
    } cases[] = {
        {"a country outside the GDPR",
         R"({"ipAddress": "203.0.113.7", "countryCode": "US", "countryName": "United States"})",
         true, false},
        {"a GDPR country", R"({"countryCode": "FR"})", true, true},
        {"truncated JSON", R"({"countryCode": "U)", false, true},
        {"a wrong type", R"({"countryCode": 42})", false, true},
        {"no country", R"({"countryName": "Nowhere"})", false, true},
        {"a huge body", std::string(20000, '['), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body = c.body;
        // A new object for each row, so that every lookup starts from the default and not from the
        // previous country.
        UserLocationIP location(server.Url(""));
        EXPECT_TRUE(location.IsRegionGDPR()) << "before any answer";
        std::optional<bool> found;
        location.RequestInfo([&](bool ok) { found = ok; });
        ASSERT_TRUE(Until([&] { return found.has_value(); }));
        EXPECT_EQ(*found, c.found);
        EXPECT_EQ(location.IsRegionGDPR(), c.gdpr);
        // The first row does send an address, so the empty text shows that it was left out and not
        // merely missing.
        EXPECT_EQ(location.GetAddressInfo(), "") << "the address is not kept";
    }
    EXPECT_FALSE(log.Mentions("203.0.113.7"));
    EXPECT_FALSE(log.Mentions("United States"));
}

TEST_F(TimeAndLocationTest, TheHubUsesTheConfiguredTimeServerAndIgnoresAnUnsafeOverride) {
    Serve("/helper/get_time_utc", [](httplib::Response& res) { Body(res, "1700000000"); });
    // The first round has no stored override. The second stores a plain http address, which must
    // be refused in favour of the configured server.
    for (const char* stored : {"", "http://time.example/helper/get_time_utc"}) {
        SCOPED_TRACE(stored);
        Restart();
        if (*stored) {
            // Written before the hub exists, because its set-up is what reads the key.
            SecurePlayerPrefsModule secure(json);
            secure.SetString(ServicesController::SERVER_URL_KEY, stored);
        }
        HubScene game(WithRepositorySetup(
            [&](ServicesStartup& startup) { startup.settings.timeServerHost = server.Url(""); }));
        // The hub lives in the scene of game, so that scene's frames have to run here, not those
        // of the fixture.
        ASSERT_TRUE(WaitUntil([&] { return game.hub->TimeServer().IsHaveTimeNow(); },
                              [&] { game.Frames(1); }));
        // 2023 can only come from the loopback answer, which shows that the override was not used.
        EXPECT_EQ(game.hub->TimeServer().GetTimeNow().Year(), 2023);
        EXPECT_GE(game.probe->Count(EventList::Service::UPDATE_TIME_SERVER), 1);
        // Checks both directions: the warning must appear with the override and must be missing
        // without it.
        EXPECT_EQ(*stored != 0, log.Has(LogLevel::Warning, "Time server address ignored"));
    }
}

}  // namespace
}  // namespace vyr::test
