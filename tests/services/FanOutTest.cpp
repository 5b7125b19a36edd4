/*
 * Follows events and user properties from the hub to Firebase, Facebook, Adjust and the log, and
 * checks the name, value and parameters each of them gets. Ready steps a few frames so that the
 * SDKs have started before a test pushes. The tests about caching build the scene themselves,
 * because they must push before the first frame. What was sent is read back from the SDK records
 * through Events and Records.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "framework/Game.h"
#include "gameplay/tracking/TrackingEvent.h"
#include "persistence/PlayerSecret.h"

namespace vyr::test {
namespace {

class FanOutTest : public ServicesTest {
protected:
    /// A started hub whose SDKs are all ready.
    std::unique_ptr<HubScene> Ready(std::function<void(ServicesStartup&)> change = {}) {
        auto game = std::make_unique<HubScene>(WithRepositorySetup(std::move(change)));
        // Events pushed before these frames would go into the caches and not straight to the SDKs.
        game->Frames(3);
        return game;
    }
};

TEST_F(FanOutTest, ARecordReachesEverySinkWithItsOwnAndTheCommonParameters) {
    auto game = Ready();
    auto player = std::make_shared<PlayerSecret>();
    player->levelTracking = 4;
    player->session = 5;
    player->sessionStartLevel = 3;
    // The event is built from the objects in the pool, so both replacements must be in place
    // before GameOver is called.
    Pool::Set(player);
    auto flags = std::make_shared<vyr::Game>();
    // The level lasts 90.5 seconds and the event reports 90: the fraction is dropped.
    flags->timeStartLevel = now.AddSeconds(-90.5);
    flags->timeEndLevel = now;
    Pool::Set(flags);

    game->hub->PushEvent(tracking::GameOver(true));

    auto firebase = Events("firebase", "game_over");
    ASSERT_EQ(firebase.size(), 1u);
    const auto& parameters = firebase[0]["parameters"];
    std::vector<std::string> names;
    for (const auto& p : parameters) names.push_back(p["name"]);
    // The order is checked as well as the names, and the type checks below rely on it: index 2 is
    // the level and index 9 the cumulative revenue.
    EXPECT_EQ(names,
              (std::vector<std::string>{"value", "currency", "level", "time", "session_count",
                                        "result", "count", "Dx", "Dy", "cumulative_revenue"}));
    auto params = ParamsOf(firebase[0]);
    EXPECT_EQ(params["value"], 4.0);  // the level is the analytics value
    EXPECT_EQ(params["currency"], "USD");
    EXPECT_EQ(params["level"], 4);
    EXPECT_EQ(params["time"], 90);
    EXPECT_EQ(params["session_count"], 3);
    EXPECT_EQ(params["result"], 1);
    EXPECT_EQ(params["count"], 1);
    EXPECT_EQ(params["Dx"], 1);
    EXPECT_EQ(params["Dy"], 1);
    EXPECT_EQ(params["cumulative_revenue"], 0.0);
    EXPECT_EQ(parameters[2]["type"], "long");
    EXPECT_EQ(parameters[9]["type"], "double");

    auto facebook = Events("facebook", "game_over");
    ASSERT_EQ(facebook.size(), 1u);
    // Facebook keeps the value of the push, 1, where Firebase gets the level, 4.
    EXPECT_EQ(facebook[0]["value"], 1.0);
    EXPECT_EQ(ParamsOf(facebook[0])["level"], 4);
    EXPECT_EQ(ParamsOf(facebook[0])["count"], 1);

    const std::string token = game->hub->Settings().adjustEventTokens.at("game_over");
    int tracked = 0;
    // Records are picked by token, so other attribution events in the file do not disturb the
    // count.
    for (auto& record : Records("adjust", "event")) tracked += record["token"] == token ? 1 : 0;
    EXPECT_EQ(tracked, 1);
    EXPECT_EQ(log.Messages(LogLevel::Info, "AnalyticMockEvent game_over: ").size(), 1u);
}

TEST_F(FanOutTest, TheCountIsPerEventNameWhateverItsParameters) {
    auto game = Ready();
    game->hub->PushEvent(tracking::ClickBtn(tracking::ButtonName::Home));
    game->hub->PushEvent(tracking::ClickBtn(tracking::ButtonName::Retry));
    // The day is passed counting from zero: 2 is reported as day_count 3.
    game->hub->PushEvent(tracking::ClickBtnDailyReward(2));
    auto events = Events("firebase", "click_btn");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(ParamsOf(events[0])["btn_name"], "home");
    EXPECT_EQ(ParamsOf(events[1])["btn_name"], "retry");
    auto third = ParamsOf(events[2]);
    EXPECT_EQ(third["count"], 3);
    EXPECT_EQ(third["btn_name"], "daily_reward");
    EXPECT_EQ(third["day_count"], 3);
    EXPECT_EQ(game->hub->GetEventCount("click_btn"), 3);
}

TEST_F(FanOutTest, ThePushPositionWinsAndRegisteredExtraParametersJoin) {
    auto game = Ready();
    // The provider returns a count of its own, to show that its values are merged after the hub
    // has added the common ones.
    game->hub->GetServiceData().SetDictEventParam("sfa_position", [] {
        return AnalyticParams{{"extra", int32_t{5}}, {"count", int32_t{-1}}};
    });
    // A null provider must not remove the one registered above.
    game->hub->GetServiceData().SetDictEventParam("sfa_position", nullptr);  // ignored
    // The position is given twice, as an argument and in the map, and the argument wins.
    game->hub->PushEvent("sfa_position", "hub_place", 1.0f, {{"position", "own"}});
    auto params = ParamsOf(Events("firebase", "sfa_position").at(0));
    EXPECT_EQ(params["position"], "hub_place");
    EXPECT_EQ(params["extra"], 5);
    EXPECT_EQ(params["count"], -1);  // the provider's map replaces equal keys
}

TEST_F(FanOutTest, NamesWithSpacesAndHyphensReachFirebaseWithUnderscoresOnly) {
    auto game = Ready([](ServicesStartup& s) {
        s.config->adjustEventConfig->listData.push_back(
            {"big win-now", {"tokspace", true, false, false}});
        // Applied after the new row is added, so the settings are worked out with that row in the
        // list.
        s.settings.ApplyTo(*s.config);
    });
    game->hub->PushEvent("big win-now");
    EXPECT_EQ(Events("firebase", "big_win_now").size(), 1u);
    EXPECT_TRUE(Events("firebase", "big win-now").empty());
    // Only Firebase gets the rewritten name. Facebook keeps the space and the hyphen.
    EXPECT_EQ(Events("facebook", "big win-now").size(), 1u);
    ASSERT_FALSE(Records("adjust", "event").empty());
    EXPECT_EQ(Records("adjust", "event").back()["token"], "tokspace");
}

TEST_F(FanOutTest, ALevelParameterBecomesTheFirebaseValueOnly) {
    auto game = Ready();
    game->hub->PushEvent("level_probe", 2.5f, {{"level", int32_t{7}}});
    // The pushed value is 2.5, but Firebase takes 7 from the level parameter.
    EXPECT_EQ(ParamsOf(Events("firebase", "level_probe").at(0))["value"], 7.0);
    EXPECT_EQ(Events("facebook", "level_probe").at(0)["value"], 2.5);
}

TEST_F(FanOutTest, RevenueEventsCarryTheirValueToAttributionInTheirCurrency) {
    auto game = Ready();
    game->hub->PushEvent("rev_all_ad_1_cent", 0.25f);
    // The currencyCode parameter replaces the default of USD for this event.
    game->hub->PushEvent("rev_all_ad_5_cent", 0.5f, {{"currencyCode", "EUR"}});
    game->hub->PushEvent("play_level_15", 3.0f);  // a plain attribution event
    auto events = Records("adjust", "event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["revenue"]["amount"], 0.25);
    EXPECT_EQ(events[0]["revenue"]["currency"], "USD");
    EXPECT_EQ(events[1]["revenue"]["currency"], "EUR");
    // The pushed value of 3 is not sent as revenue, because this event is not a revenue event.
    EXPECT_FALSE(events[2].contains("revenue"));
    EXPECT_EQ(log.Messages(LogLevel::Info, "Push Adjust Event:rev_all_ad_1_cent").at(0),
              "Push Adjust Event:rev_all_ad_1_cent__Rev:0.25 | Currency:USD");
    // Marketing-only events stay away from Firebase; Facebook gets everything.
    EXPECT_TRUE(Events("firebase", "play_level_15").empty());
    EXPECT_EQ(Events("facebook", "play_level_15").size(), 1u);
}

TEST_F(FanOutTest, UserPropertiesReachFirebaseAndTheLog) {
    auto game = Ready();
    game->hub->SetUserProperty("Level", "12");
    auto properties = Records("firebase", "user_property");
    // Other properties may be recorded during start-up, so only the one set here is kept.
    std::erase_if(properties, [](const nlohmann::json& p) { return p["name"] != "Level"; });
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["name"], "Level");
    EXPECT_EQ(properties[0]["value"], "12");
    EXPECT_TRUE(log.Mentions("AnalyticMock SetUserProperty: Level; 12"));
}

TEST_F(FanOutTest, EventsPushedBeforeTheSdksAreReadyGoOutOnceWhenTheyAre) {
    // Without A/B tests, whose assignment pushes at start-up too.
    HubScene game(WithRepositorySetup([](ServicesStartup& s) { s.config->abTestConfigs.clear(); }));
    game.hub->PushEvent("early", 1.0f, {{"mark", "first"}});
    game.hub->SetUserProperty("AB_Version", "1");
    // The cache holds one value per property name, so the second call replaces the first and only
    // "2" is sent.
    game.hub->SetUserProperty("AB_Version", "2");
    EXPECT_TRUE(Events("firebase", "early").empty());
    game.Frames(3);
    // The readiness notices themselves flush the caches, before any further push.
    EXPECT_EQ(Events("firebase", "early").size(), 1u);
    EXPECT_EQ(Events("facebook", "early").size(), 1u);
    // Two more pushes would resend the cached event if the flush had left it in the cache.
    game.hub->PushEvent("later");
    game.hub->PushEvent("later");
    auto firebase = Events("firebase", "early");
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(ParamsOf(firebase[0])["mark"], "first");
    // The count is fixed when the event is pushed, not when it is sent.
    EXPECT_EQ(ParamsOf(firebase[0])["count"], 1);  // not counted again when flushed
    EXPECT_EQ(Events("facebook", "early").size(), 1u);
    EXPECT_EQ(game.hub->GetEventCount("early"), 1);
    auto properties = Records("firebase", "user_property");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["value"], "2");
    EXPECT_TRUE(log.Mentions("Push Firebase Cached Events: 1"));
    EXPECT_TRUE(log.Mentions("Push Facebook CachedEvents: 1"));
}

TEST_F(FanOutTest, SdksThatFailToStartKeepTheirEventsCachedAndRaiseWhatTheyMust) {
    HubScene game(WithRepositorySetup([](ServicesStartup& s) {
        s.settings.firebaseFailDependencyCheck = true;
        s.settings.facebookFailInit = true;
    }));
    game.hub->PushEvent("lost");
    game.Frames(5);
    // One push comes before the failed start and one after it, and neither may reach an SDK.
    game.hub->PushEvent("lost");
    EXPECT_EQ(game.hub->SetUpFirebase()->GetState(), SdkState::FailInit);
    // The two failures end in different states: Firebase stays in FailInit, while Facebook returns
    // to NotInit.
    EXPECT_EQ(game.hub->SetUpFacebook()->GetState(), SdkState::NotInit);
    EXPECT_EQ(game.probe->Count(EventList::Service::FIREBASE_LOADED), 0);
    // A failed social start still releases the waiting code.
    EXPECT_EQ(game.probe->Count(EventList::Service::FACEBOOK_LOADED), 1);
    EXPECT_TRUE(Events("firebase", "lost").empty());
    EXPECT_TRUE(Events("facebook", "lost").empty());
    EXPECT_EQ(
        log.Messages(LogLevel::Error, "Could not resolve all Firebase dependencies: "),
        std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableOther"});
    EXPECT_EQ(log.Messages(LogLevel::Error, "Facebook init fail").size(), 1u);
}

TEST_F(FanOutTest, AnUnwritableRecordFileCostsOneWarningAndTheGameGoesOn) {
    // Has to exist before the hub starts, so that the record file can't be opened from the first
    // write on.
    std::filesystem::create_directory(RecordFile());  // a folder where the file should be
    auto game = Ready();
    for (int i = 0; i < 5; ++i) game->hub->PushEvent("blocked");
    // Counting does not depend on the record file, so all five pushes are counted.
    EXPECT_EQ(game->hub->GetEventCount("blocked"), 5);
    int warnings = 0;
    for (const LogRecord& record : Log::Records()) {
        // Only warnings that name the record file count, so an unrelated warning does not change
        // the result.
        if (record.level == LogLevel::Warning &&
            record.message.find(SdkClients::RECORD_FILE) != std::string::npos) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace vyr::test
