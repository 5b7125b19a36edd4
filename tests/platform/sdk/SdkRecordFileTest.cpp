/*
 * Verifies the line-by-line JSON that the analytics, social and attribution clients write: field
 * names, value types, time format and order. Analytics tests begin with a client whose dependency
 * check is already answered, because events logged earlier would be dropped. Most results are read
 * back by parsing the file and comparing JSON values. Further tests cover odd text and numbers,
 * secrets that must stay out of the file, a path that cannot be written and a line left incomplete
 * by an earlier run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/sdk/DesktopAnalyticsClient.h"
#include "platform/sdk/DesktopAttributionClient.h"
#include "platform/sdk/DesktopSocialClient.h"
#include "platform/sdk/SdkRecord.h"
#include "platform/sdk/SdkTestSupport.h"

namespace vyr {
namespace {

// 'd' stands for a digit; every other pattern character must match itself.
bool MatchesPattern(const std::string& text, std::string_view pattern) {
    // Equal lengths are required first, which keeps pattern[i] in range in the loop.
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // For a 'd' in the pattern the text must hold a digit; otherwise the two characters must
        // be equal. So "2024-" matches "dddd-", while "2024T" fails at the last character.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

using nlohmann::json;

class SdkRecordFileTest : public test::SdkTest {
protected:
    // The data folder is not created by the fixture, so the writer has to make it before its first
    // line.
    std::filesystem::path File() const { return folder / "data" / "analytics.jsonl"; }

    // A client whose dependency check has already answered Available.
    std::unique_ptr<DesktopAnalyticsClient> ReadyAnalytics(std::filesystem::path file) {
        auto client = std::make_unique<DesktopAnalyticsClient>(std::move(file),
                                                               AnalyticsClientSettings{"1:app"});
        // The empty callback is enough here, since readiness is checked on the client itself. The
        // drain that follows delivers the answer; without it the client would not be ready.
        client->CheckAndFixDependencies({});
        MainThreadDispatcher::Drain();
        EXPECT_TRUE(client->IsReady());
        return client;
    }
};

// Builds the object expected for one parameter in a record, with the type written out next to the
// value.
json Param(const std::string& name, const std::string& type, json value) {
    return json{{"name", name}, {"type", type}, {"value", std::move(value)}};
}

TEST_F(SdkRecordFileTest, AnalyticsEventsAndUserPropertiesComeBackWithTheirTypesInOrder) {
    auto client = ReadyAnalytics(File());
    // The largest 64-bit integer has no exact double, so a detour through floating point would
    // change it.
    const int64_t big = std::numeric_limits<int64_t>::max();
    client->LogEvent("play_level", {{"value", 7.0},
                                    {"currency", std::string("USD")},
                                    {"level", int64_t{3}},
                                    {"big", big},
                                    {"ratio", 0.1},
                                    {"btn_name", std::string("say \"hi\"\nnow")}});
    client->SetUserProperty("AB_Version", "AB_20220414");

    auto records = test::ReadJsonLines(File());
    ASSERT_EQ(records.size(), 2u);
    const json& event = records[0];
    EXPECT_EQ(event["sink"], "firebase");
    EXPECT_EQ(event["kind"], "event");
    EXPECT_EQ(event["name"], "play_level");
    // Comparing with the current time works only because the fixture pins the clock, so both sides
    // see the same instant.
    EXPECT_EQ(event["time"], SdkRecord::IsoUtc(DateTime::UtcNow()));
    const json expected = json::array(
        {Param("value", "double", 7.0), Param("currency", "string", "USD"),
         Param("level", "long", 3), Param("big", "long", big), Param("ratio", "double", 0.1),
         Param("btn_name", "string", "say \"hi\"\nnow")});
    EXPECT_EQ(event["parameters"], expected);
    // JSON equality treats the integer 7 and the float 7.0 as equal, so the comparison above
    // cannot tell them apart. These two checks look at the stored number type.
    EXPECT_TRUE(event["parameters"][3]["value"].is_number_integer());
    EXPECT_TRUE(event["parameters"][0]["value"].is_number_float());
    // Comparing the whole object also rejects extra fields. The time can be taken from the first
    // record because the clock does not move.
    EXPECT_EQ(records[1], (json{{"time", event["time"]},
                                {"sink", "firebase"},
                                {"kind", "user_property"},
                                {"name", "AB_Version"},
                                {"value", "AB_20220414"}}));
}

TEST_F(SdkRecordFileTest, TimesAreIso8601UtcWithMilliseconds) {
    // Uses a leap day and 7 milliseconds, which must be padded to 007.
    EXPECT_EQ(SdkRecord::IsoUtc(DateTime::FromParts(2024, 2, 29, 23, 59, 58, 7)),
              "2024-02-29T23:59:58.007Z");
    auto client = ReadyAnalytics(File());
    client->LogEvent("e", {});
    const std::string time = test::ReadJsonLines(File()).at(0)["time"];
    EXPECT_TRUE(MatchesPattern(time, "dddd-dd-ddTdd:dd:dd.dddZ")) << time;
}

TEST_F(SdkRecordFileTest, HostileTextsAndNumbersStayOneParsableLineEach) {
    auto client = ReadyAnalytics(File());
    const double inf = std::numeric_limits<double>::infinity();
    // The literal is split before the b because a hex escape takes in every hex digit that follows
    // it. The explicit length of 3 keeps the text after the embedded null character.
    client->LogEvent("line\nbreak", {{"bad_utf8", std::string("a\xff\xfe"
                                                              "b")},
                                     {"nul", std::string("x\0y", 3)},
                                     {"nan", std::nan("")},
                                     {"inf", inf},
                                     {"minus_inf", -inf}});
    client->LogEvent("second", {});

    auto records = test::ReadJsonLines(File());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["name"], "line\nbreak");
    const json& parameters = records[0]["parameters"];
    // Each of the two invalid bytes is replaced on its own, so two replacement characters stand
    // between a and b.
    EXPECT_EQ(parameters[0]["value"],
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");  // replacement characters
    EXPECT_EQ(parameters[1]["value"], std::string("x\0y", 3));
    // JSON has no literal for NaN or the infinities, so they are written as text while the type
    // still says double.
    EXPECT_EQ(parameters[2], Param("nan", "double", "NaN"));
    EXPECT_EQ(parameters[3], Param("inf", "double", "Infinity"));
    EXPECT_EQ(parameters[4], Param("minus_inf", "double", "-Infinity"));
    EXPECT_EQ(records[1]["name"], "second");
}

TEST_F(SdkRecordFileTest, SocialAndAttributionRecordsShareOneFileWithoutTheirSecrets) {
    // Both clients write through the same writer, so the lines follow the order of the calls
    // across the two of them and can be checked by index.
    auto writer = std::make_shared<JsonLineWriter>(File());
    DesktopSocialClient social(writer, SocialClientSettings{"fb-app-id-123", "fb-client-token"});
    DesktopAttributionClient attribution(writer);
    social.Init({});
    MainThreadDispatcher::Drain();
    ASSERT_TRUE(social.IsInitialized());
    social.ActivateApp();
    social.SetAdvertiserTrackingEnabled(false);
    social.SetAdvertiserIdCollectionEnabled(true);
    social.LogAppEvent("click_btn", 1.0,
                       {{"btn_name", std::string("home")}, {"count", int64_t{3}}});
    social.LogAppEvent("no_value", std::nullopt, {});
    social.LogPurchase(0.25, "USD");
    // No drain follows this start, yet the events after it are recorded: the client is started at
    // once and only its answer would wait.
    attribution.Start(
        AdjustConfig{.appToken = "adjust-app-token", .environment = AdjustEnvironment::Sandbox});
    attribution.TrackEvent(AdjustEvent{"tok123", std::nullopt});
    attribution.TrackEvent(AdjustEvent{"rev456", 0.013, "EUR"});
    attribution.TrackAdRevenue(
        AdjustAdRevenue{"applovin_max_sdk", 0.002, "USD", "AppLovin", "unit-1", "home"});
    attribution.TrackThirdPartySharing(false);

    // Searches the raw text rather than the parsed fields, so a secret would be found wherever it
    // stood in the file.
    const std::string text = test::ReadText(File());
    for (const char* secret : {"fb-app-id-123", "fb-client-token", "adjust-app-token"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    auto records = test::ReadJsonLines(File());
    // Seven lines come from the social client, from init to the purchase, and five from
    // attribution, from the start to the sharing choice.
    ASSERT_EQ(records.size(), 12u);
    // Works on a copy without the time, so the remaining fields can be compared as a whole and an
    // unexpected one is noticed.
    auto without_time = [&](std::size_t i) {
        json r = records[i];
        r.erase("time");
        return r;
    };
    EXPECT_EQ(without_time(0), (json{{"sink", "facebook"}, {"kind", "init"}, {"success", true}}));
    EXPECT_EQ(records[1]["kind"], "activate_app");
    EXPECT_EQ(without_time(2),
              (json{{"sink", "facebook"}, {"kind", "advertiser_tracking"}, {"enabled", false}}));
    EXPECT_EQ(records[3]["kind"], "advertiser_id_collection");
    EXPECT_EQ(records[3]["enabled"], true);
    EXPECT_EQ(without_time(4),
              (json{{"sink", "facebook"},
                    {"kind", "app_event"},
                    {"name", "click_btn"},
                    {"value", 1.0},
                    {"parameters", json::array({Param("btn_name", "string", "home"),
                                                Param("count", "long", 3)})}}));
    // A social event without a value keeps the key and stores null. The attribution event without
    // revenue, compared whole below, leaves the key out.
    EXPECT_TRUE(records[5]["value"].is_null());
    EXPECT_EQ(without_time(6), (json{{"sink", "facebook"},
                                     {"kind", "purchase"},
                                     {"amount", 0.25},
                                     {"currency", "USD"},
                                     {"parameters", json::array()}}));
    EXPECT_EQ(records[7]["sink"], "adjust");
    EXPECT_EQ(records[7]["kind"], "start");
    EXPECT_EQ(records[7]["success"], true);
    EXPECT_EQ(records[7]["environment"], "sandbox");
    EXPECT_EQ(without_time(8), (json{{"sink", "adjust"}, {"kind", "event"}, {"token", "tok123"}}));
    EXPECT_EQ(records[9]["revenue"], (json{{"amount", 0.013}, {"currency", "EUR"}}));
    EXPECT_EQ(without_time(10), (json{{"sink", "adjust"},
                                      {"kind", "ad_revenue"},
                                      {"source", "applovin_max_sdk"},
                                      {"revenue", 0.002},
                                      {"currency", "USD"},
                                      {"network", "AppLovin"},
                                      {"unit", "unit-1"},
                                      {"placement", "home"}}));
    EXPECT_EQ(without_time(11),
              (json{{"sink", "adjust"}, {"kind", "third_party_sharing"}, {"enabled", false}}));
    EXPECT_EQ(social.AdvertiserTrackingEnabled(), false);
    EXPECT_EQ(social.AdvertiserIdCollectionEnabled(), true);
    EXPECT_EQ(attribution.ThirdPartySharingEnabled(), false);
    EXPECT_EQ(attribution.Environment(), AdjustEnvironment::Sandbox);
}

TEST_F(SdkRecordFileTest, AnUnwritableFileCostsOneWarningAndRecordingResumesWhenItClears) {
    // A plain file where the folder should be: no one, not even root, can create the file.
    const std::filesystem::path blocker = folder / "blocked";
    test::WriteText(blocker, "not a folder");
    const std::filesystem::path file = blocker / "analytics.jsonl";
    // The client still becomes ready with an unwritable path, because the dependency check does
    // not depend on the file.
    auto client = ReadyAnalytics(file);
    client->LogEvent("a", {});
    client->LogEvent("b", {{"x", int64_t{1}}});
    client->SetUserProperty("Level", "2");

    EXPECT_EQ(log.Messages(LogLevel::Warning, "Cannot write the SDK record file").size(), 1u);
    // The two events and the user property are each counted as dropped, although only the first
    // failure is reported.
    EXPECT_EQ(client->Writer().DroppedRecords(), 3u);

    // With the blocker gone, the next write can create the folder and the file. The three dropped
    // records are not written later, so only c is found.
    std::filesystem::remove(blocker);
    client->LogEvent("c", {});
    auto records = test::ReadJsonLines(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["name"], "c");
    EXPECT_EQ(log.Messages(LogLevel::Warning, "Cannot write the SDK record file").size(), 1u);
}

TEST_F(SdkRecordFileTest, ALineCutShortByAnEarlierRunDoesNotSwallowTheNextRecord) {
    std::filesystem::create_directories(File().parent_path());
    // The second line ends without a line feed, as if writing had stopped halfway. The writer must
    // end that line before appending, or the new record would be joined to the fragment and
    // neither could be parsed.
    test::WriteText(File(), "{\"time\":\"2024-01-01T00:00:00.000Z\"}\n{\"cut");
    auto client = ReadyAnalytics(File());
    client->LogEvent("after", {});

    // Read as plain lines because the fragment in the middle is not valid JSON.
    std::ifstream in(File());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"cut");
    EXPECT_EQ(json::parse(lines[2])["name"], "after");
}

}  // namespace
}  // namespace vyr
