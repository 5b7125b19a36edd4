#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "gameplay/tracking/TrackingEvent.h"
#include "persistence/PlayerSecret.h"

namespace vyr::test {
namespace {

using Service = EventList::Service;

class HeadlessRunTest : public ServicesTest {
protected:
    /// The repository's set-up without the ad-mediation key: the ad client's loads, banner and
    /// revenue (tested on their own) stay out of this run's records.
    static std::function<void(ServicesController&)> WithoutAds() {
        return WithRepositorySetup([](ServicesStartup& startup) {
            startup.settings.applovin = {};
            startup.config->ApplovinConfig = {};
        });
    }
};

/// A whole run as the game makes it: the bus binds and starts the hub, the SDK clients start
/// in order and their notices come, the game pushes records, the application quits; the next
/// run finds the service data and the counters where the first left them.
TEST_F(HeadlessRunTest, AHeadlessRunStartsTheSdksRaisesTheirEventsAndKeepsItsDataAcrossARestart) {
    {
        HubScene game(WithoutAds());
        auto player = std::make_shared<PlayerSecret>();
        player->levelTracking = 3;
        Pool::Set(player);
        game.runner->At(30, [&] { game.hub->PushEvent(tracking::PlayLevel{}); });
        game.runner->At(90, [&] {
            game.hub->PushEvent(tracking::UseHelper("Upgrade"));
            game.hub->GetServiceData().revTotalAd = 0.5f;
        });
        game.Frames(150);
        EXPECT_EQ(game.probe->Names(),
                  (std::vector<std::string>{std::string(Service::FIREBASE_LOADED),
                                            std::string(Service::FACEBOOK_LOADED),
                                            std::string(Service::REMOTE_CONFIG_LOADED)}));
        EXPECT_EQ(game.probe->Count(Service::COUNT_ONE_SEC), 2);
        EXPECT_EQ(game.probe->Count(Service::UPDATE_TIME_SERVER), 1);  // every 60 s
        EventController::Instance()->OnApplicationQuit();
    }

    std::vector<std::string> sequence;
    for (auto& record : ReadJsonLines(RecordFile())) {
        std::string line =
            record["sink"].get<std::string>() + ":" + record["kind"].get<std::string>();
        if (record.contains("name")) line += ":" + record["name"].get<std::string>();
        sequence.push_back(line);
    }
    const std::vector<std::string> expected = {
        "adjust:start",
        "adjust:third_party_sharing",
        "facebook:init",
        "facebook:activate_app",
        // The install's A/B group, pushed when it is assigned at start-up.
        "facebook:app_event:AB_20220414",
        "firebase:event:AB_20220414",
        "firebase:user_property:AB_Version",
        "facebook:advertiser_tracking",
        "facebook:advertiser_id_collection",
        "facebook:app_event:play_level",
        "firebase:event:play_level",
        "adjust:event",  // play_level has a token
        "facebook:app_event:use_item",
        "firebase:event:use_item",
    };
    EXPECT_EQ(sequence, expected);
    auto useItem = ParamsOf(Events("firebase", "use_item").at(0));
    EXPECT_EQ(useItem["level"], 3);
    EXPECT_EQ(useItem["item_type"], "upgrade");
    EXPECT_EQ(useItem["count"], 1);
    EXPECT_EQ(useItem["Dx"], 1);
    EXPECT_EQ(useItem["Dy"], 1);
    EXPECT_EQ(useItem["cumulative_revenue"], 0.0);

    Restart();
    now = now.AddDays(1);
    HubScene game(WithoutAds());
    game.Frames(3);
    EXPECT_EQ(game.hub->GetServiceData().revTotalAd, 0.5f);
    EXPECT_FALSE(game.hub->IsNewInstall());
    game.hub->PushEvent(tracking::UseHelper("Upgrade"));
    auto again = ParamsOf(Events("firebase", "use_item").at(1));
    EXPECT_EQ(again["count"], 2);
    EXPECT_EQ(again["Dx"], 2);
    EXPECT_EQ(again["Dy"], 2);
    EXPECT_EQ(again["cumulative_revenue"], 0.5);
}

}  // namespace
}  // namespace vyr::test
