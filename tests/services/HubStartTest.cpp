/*
 * Builds headless scenes around the services hub and checks how it starts: which notices wait for
 * the bus to start its controllers, in what order the SDK clients write their records, how stored
 * consent and the development environment change that, and when the timed events come. A set-up
 * callback configures the hub while the scene is being built; frames then carry the start phase
 * and the clocks forward. Results are read from the probe's seen events, the JSON record file and
 * the captured log. Stored data and the record file outlive a scene, so a second run means closing
 * the first scene, calling Restart and building another.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "framework/EventList.h"
#include "gameplay/tracking/TrackingEvent.h"
#include "services/AdjustAnalyticModule.h"
#include "services/SetUpSdkMock.h"
#include "services/TimeServerModule.h"

namespace vyr::test {
namespace {

using Service = EventList::Service;

class HubStartTest : public ServicesTest {};

TEST_F(HubStartTest, SdkNoticesBeforeTheStartPhaseAreQueuedAndRaisedOnceInArrivalOrder) {
    // The ad SDK takes a while to start, so its notice comes later than these two.
    HubScene game(WithRepositorySetup(
        [](ServicesStartup& s) { s.settings.adNetwork.initLatencySeconds = 0.5; }));
    ServicesController& hub = *game.hub;
    // No frame has run yet, so binding and waking belong to building the scene; what is still to
    // come is the start phase.
    EXPECT_TRUE(hub.isInit);
    EXPECT_TRUE(hub.isInitAllServices);
    EXPECT_TRUE(hub.isInitAwake);
    ASSERT_NE(hub.SetUpFirebase(), nullptr);
    // Both clients stay in Initializing because their completion goes through the main-thread
    // dispatcher, which nothing has drained so far.
    EXPECT_EQ(hub.SetUpFirebase()->GetState(), SdkState::Initializing);
    EXPECT_EQ(hub.SetUpFacebook()->GetState(), SdkState::Initializing);

    // The SDKs answer before the bus has started its controllers: two drains complete the
    // dependency check and the social start (whose set-up posts its result once more).
    MainThreadDispatcher::Drain();
    MainThreadDispatcher::Drain();
    EXPECT_EQ(hub.QueuedInitEvents(),
              (std::vector<std::string>{std::string(Service::FIREBASE_LOADED),
                                        std::string(Service::FACEBOOK_LOADED)}));
    // The probe has seen nothing, which shows that the two notices are held back and not raised
    // and queued at once.
    EXPECT_TRUE(game.probe->Names().empty());

    // The first frame runs the start phase, which empties the queue onto the bus in the order of
    // arrival.
    game.Frames(1);
    EXPECT_TRUE(hub.QueuedInitEvents().empty());
    EXPECT_EQ(game.probe->Names(),
              (std::vector<std::string>{std::string(Service::FIREBASE_LOADED),
                                        std::string(Service::FACEBOOK_LOADED)}));
    for (const SeenEvent& event : game.probe->seen) EXPECT_TRUE(event.fromHub) << event.name;

    // Outside the development environment the ad client starts on its own clock: its notice
    // comes once, after the start phase, raised at once.
    game.Frames(120);
    // At 60 frames a second the 120 frames are two seconds, well past the ad latency of 0.5 s. The
    // counts still at 1 show that the emptied queue is not raised again on later frames.
    EXPECT_EQ(game.probe->Count(Service::FIREBASE_LOADED), 1);
    EXPECT_EQ(game.probe->Count(Service::FACEBOOK_LOADED), 1);
    EXPECT_EQ(game.probe->Count(Service::INIT_AD_DONE), 1);
}

/// A controller placed ahead of the hub on the bus: notes, when it wakes, whether the services
/// are bound already.
class EarlyController : public Component, public IController, public IEventAwake {
public:
    void LocateController() override { Controllers::Add(this); }
    bool IsActive() override { return IsActiveAndEnabled(); }
    // Looks the hub up in the registry and asks for both its init flag and the pooled ServiceData,
    // so a hub that is registered but not yet bound gives false.
    void BehaviourAwake() override {
        const ServicesController* hub = Controllers::Get<ServicesController>();
        boundAtAwake = hub && hub->isInit && Pool::Has<ServiceData>();
    }
    // Starts as false, so the test also fails when this controller is never woken.
    bool boundAtAwake = false;
};

TEST_F(HubStartTest, TheBusBindsTheHubBeforeAnyControllerWakesWhateverTheirOrder) {
    Scene scene;
    EarlyController* early = nullptr;
    scene.Instantiate(
        {"EventController", [&](SceneObject& bus) {
             bus.AddComponent<EventController>();
             // Created before the hub under the same parent. If each controller were bound just
             // before its own wake, this one would wake with the hub still unbound.
             early = scene.CreateObject("Early", &bus)->AddComponent<EarlyController>();
             auto* hub =
                 scene.CreateObject("ServicesController", &bus)->AddComponent<ServicesController>();
             // The hub is configured while the objects are still being built: the check below
             // reads the flag straight after Instantiate, with no frame in between.
             WithRepositorySetup()(*hub);
         }});
    EXPECT_TRUE(early->boundAtAwake);
}

TEST_F(HubStartTest, ANoticeAfterTheStartPhaseIsRaisedAtOnce) {
    HubScene game(WithRepositorySetup());
    // One frame is enough to finish the start phase, yet too early for the hub's own remote config
    // notice, so the count of 1 below belongs to the explicit call.
    game.Frames(1);
    game.hub->RaiseInitEvent(Service::REMOTE_CONFIG_LOADED);
    EXPECT_EQ(game.probe->Count(Service::REMOTE_CONFIG_LOADED), 1);
    EXPECT_TRUE(game.hub->QueuedInitEvents().empty());
}

TEST_F(HubStartTest, TheSdksStartInOrderAndTheirRecordsLandInTheDataFolder) {
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    std::vector<std::string> kinds;
    for (auto& record : ReadJsonLines(RecordFile())) {
        kinds.push_back(record["sink"].get<std::string>() + ":" +
                        record["kind"].get<std::string>());
    }
    // Attribution starts first (with data sharing off: no consent is stored), then the social
    // SDK starts and is activated, the install's A/B group is reported, then the advertiser
    // switches are set.
    const std::vector<std::string> expected = {"adjust:start",
                                               "adjust:third_party_sharing",
                                               "facebook:init",
                                               "facebook:activate_app",
                                               "facebook:app_event",
                                               "firebase:event",
                                               "firebase:user_property",
                                               "facebook:advertiser_tracking",
                                               "facebook:advertiser_id_collection"};
    // Comparing the whole list fails on a missing, extra or misplaced record alike; the event
    // names are left out, so only sink and kind matter here.
    EXPECT_EQ(kinds, expected);
    // at(0) throws when no start was recorded, so the test fails there without reading past an
    // empty list.
    auto start = Records("adjust", "start").at(0);
    EXPECT_TRUE(start["success"]);
    EXPECT_EQ(start["environment"], "production");
    EXPECT_TRUE(start["preinstallTracking"]);
    EXPECT_TRUE(start["suppressSdkLog"]);
    EXPECT_FALSE(start["sendInBackground"]);
    EXPECT_FALSE(start["eventBuffering"]);
    EXPECT_FALSE(start["launchDeferredDeeplink"]);
    EXPECT_EQ(game.hub->SetUpFirebase()->GetState(), SdkState::Initialized);
    EXPECT_EQ(game.hub->SetUpFacebook()->GetState(), SdkState::Initialized);
    // The ad client exists by now but has no reward ad after three frames, unlike the development
    // substitute, which reports one as loaded straight after RequestATT.
    EXPECT_FALSE(game.hub->Ads()->IsLoaded(AdsEnum::REWARD));
}

TEST_F(HubStartTest, TrackingAndDataSharingSwitchesFollowTheStoredConsent) {
    struct Case {
        bool consent;
        bool expected;
    };
    // The case without consent has to come first, because nothing in the loop removes the stored
    // key again. It also covers a key that was never written, not a stored 0.
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.consent);
        // Runs append to the same record file, so without this the at(0) reads below would find
        // the first case's records during the second case.
        std::filesystem::remove(RecordFile());
        if (c.consent) PlayerPrefs::Store().SetInt("IS_ACCEPT_CONSENT", 1);
        {
            HubScene game(WithRepositorySetup());
            game.Frames(3);
        }
        EXPECT_EQ(Records("adjust", "third_party_sharing").at(0)["enabled"], c.expected);
        EXPECT_EQ(Records("facebook", "advertiser_tracking").at(0)["enabled"], c.expected);
        EXPECT_EQ(Records("facebook", "advertiser_id_collection").at(0)["enabled"], c.expected);
        Restart();
    }
}

TEST_F(HubStartTest, ConsentGivenLaterSwitchesTheStartedSdksOn) {
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    PlayerPrefs::Store().SetInt("IS_ACCEPT_CONSENT", 1);
    game.hub->ApplyConsentSwitches();
    // back() takes the newest record: start-up without consent has already written one with the
    // switch off, which at(0) would return.
    EXPECT_EQ(Records("adjust", "third_party_sharing").back()["enabled"], true);
    EXPECT_EQ(Records("facebook", "advertiser_tracking").back()["enabled"], true);
}

TEST_F(HubStartTest, TheDevelopmentEnvironmentKeepsTheSubstitutesAndLogsIdsInFull) {
    // Set before the scene is built, because the hub chooses between real clients and substitutes
    // during start-up.
    Application::SetDevelopment(true);
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    EXPECT_NE(dynamic_cast<SetUpSdkMock*>(game.hub->SetUpFacebook()), nullptr);
    EXPECT_TRUE(Records("adjust", "start").empty());
    // Firebase still starts by itself in development, while the social start waits for RequestATT,
    // hence one notice and none.
    EXPECT_EQ(game.probe->Count(Service::FIREBASE_LOADED), 1);
    EXPECT_EQ(game.probe->Count(Service::FACEBOOK_LOADED), 0);
    EXPECT_EQ(log.Messages(LogLevel::Info, "Firebase App ID:"),
              std::vector<std::string>{"Firebase App ID:1:000000000000:android:dev0000000000000"});

    // RequestATT starts the rest; the development ads substitute answers at once.
    game.hub->RequestATT();
    EXPECT_EQ(game.probe->Count(Service::INIT_AD_DONE), 1);
    EXPECT_TRUE(game.hub->Ads()->IsLoaded(AdsEnum::REWARD));  // IsEditorAdsLoaded
    game.Frames(3);
    EXPECT_EQ(game.probe->Count(Service::FACEBOOK_LOADED), 1);
    EXPECT_EQ(log.Messages(LogLevel::Info, "Adjust AppID:"),
              std::vector<std::string>{"Adjust AppID: devios000000"});
}

TEST_F(HubStartTest, OutsideTheDevelopmentEnvironmentIdsAreNeverLogged) {
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    // This event has an Adjust token in the settings, so pushing it exercises the log line that
    // could show the token.
    game.hub->PushEvent(tracking::GameOver(true));
    const ServicesSettings settings = game.hub->Settings();
    for (const std::string& secret :
         {settings.firebaseAppId, settings.facebookAppId, settings.facebookClientToken,
          settings.adjustAppTokenAndroid, settings.adjustAppTokenIos,
          settings.adjustEventTokens.at("game_over")}) {
        EXPECT_FALSE(log.Mentions(secret)) << secret;
    }
    // The placeholder tells a maintainer that an id is configured without showing it; in
    // development the same line carries the full id.
    EXPECT_EQ(log.Messages(LogLevel::Info, "Firebase App ID:"),
              std::vector<std::string>{"Firebase App ID:(set)"});
    EXPECT_EQ(log.Messages(LogLevel::Info, "Facebook AppID: "),
              std::vector<std::string>{"Facebook AppID: (set)"});
    // The event's name may be logged, its token may not.
    EXPECT_EQ(log.Messages(LogLevel::Info, "Push Adjust Event:"),
              std::vector<std::string>{"Push Adjust Event:game_over"});
}

TEST_F(HubStartTest, TheTickComesEverySecondOfRealTimeWhateverTheTimeScale) {
    HubScene game(WithRepositorySetup());
    // A scale of zero stops scaled time, so a tick counted in scaled time would never come.
    Time::SetTimeScale(0.0f);
    // 59 frames at 60 a second stay just under one second and two more pass it. Another 240 make
    // 301 frames, about 5.02 s, hence five ticks. Checking on either side of the limit keeps
    // rounding at exactly 60 frames out of the result.
    game.Frames(59);
    EXPECT_EQ(game.probe->Count(Service::COUNT_ONE_SEC), 0);
    game.Frames(2);
    EXPECT_EQ(game.probe->Count(Service::COUNT_ONE_SEC), 1);
    game.Frames(60 * 4);
    EXPECT_EQ(game.probe->Count(Service::COUNT_ONE_SEC), 5);
    for (const SeenEvent& event : game.probe->seen) {
        if (event.name == Service::COUNT_ONE_SEC) {
            EXPECT_TRUE(event.fromHub);
        }
    }
}

TEST_F(HubStartTest, TheServerClockReportsOneFrameAfterStartAndThenEveryMinute) {
    HubScene game(WithRepositorySetup());
    game.Frames(1);
    EXPECT_EQ(game.probe->Count(Service::UPDATE_TIME_SERVER), 1);
    // Together with the first frame this makes 3599, just short of a minute after the first
    // report; the three that follow reach 3602 and pass it.
    game.Frames(60 * 60 - 2);
    EXPECT_EQ(game.probe->Count(Service::UPDATE_TIME_SERVER), 1);
    game.Frames(3);
    EXPECT_EQ(game.probe->Count(Service::UPDATE_TIME_SERVER), 2);
}

TEST_F(HubStartTest, AStoredServerUrlReplacesTheBuiltInEndpoint) {
    {
        HubScene game(WithRepositorySetup(
            [](ServicesStartup& s) { s.settings.timeServerHost = "https://time.example/"; }));
        EXPECT_EQ(dynamic_cast<TimeServerModule&>(game.hub->TimeServer()).ServerURL(),
                  "https://time.example/helper/get_time_utc");
        EXPECT_FALSE(log.Mentions("time.example")) << "endpoints are settings, never logged";
        game.hub->DataSecure().SetString(ServicesController::SERVER_URL_KEY,
                                         "https://other.example/t");
        // The scene ends without a pause or quit call, so the new URL is saved explicitly for the
        // next run.
        game.hub->SaveData();
    }
    Restart();
    Log::ClearRecords();
    // This run leaves the host setting alone, so the address read below comes from the stored key.
    HubScene game(WithRepositorySetup());
    EXPECT_EQ(dynamic_cast<TimeServerModule&>(game.hub->TimeServer()).ServerURL(),
              "https://other.example/t");
}

TEST_F(HubStartTest, RepeatedStartCallsDoNothing) {
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    const std::size_t lines = ReadJsonLines(RecordFile()).size();
    // const auto makes a copy even if the getter returns a reference, so the later comparison is
    // with the list as it was before the repeated calls.
    const auto sinks = game.hub->AnalyticSinks();
    game.hub->BehaviourAwake();
    game.hub->Init();
    EXPECT_EQ(game.hub->AnalyticSinks(), sinks);
    // Gives any work the repeated calls might have posted time to show up as extra records or a
    // second notice.
    game.Frames(3);
    EXPECT_EQ(ReadJsonLines(RecordFile()).size(), lines);
    EXPECT_EQ(game.probe->Count(Service::FIREBASE_LOADED), 1);
}

TEST_F(HubStartTest, FirstRunIsANewInstallAndLaterRunsAreNot) {
    {
        HubScene game(WithRepositorySetup());
        EXPECT_TRUE(game.hub->IsNewInstall());
        // The default passed in is true, so the answer false proves that start-up has already
        // written the flag. IsNewInstall keeps answering true for the rest of this run all the
        // same.
        EXPECT_FALSE(game.hub->DataNormal().GetBool(ServicesController::SERVICE_FIRST_TIME, true));
        game.hub->BehaviourQuitApp();
    }
    Restart();
    HubScene game(WithRepositorySetup());
    EXPECT_FALSE(game.hub->IsNewInstall());
}

TEST_F(HubStartTest, AdsAreNoneBeforeStartUpWhileTheStoresWork) {
    Scene scene;
    // Added without a bus or a set-up, so no services have been bound: ads and leader board are
    // null, while both data calls below already work.
    auto* hub = scene.CreateObject("Services")->AddComponent<ServicesController>();
    EXPECT_EQ(hub->Ads(), nullptr);
    EXPECT_EQ(hub->LeaderBoard(), nullptr);
    hub->DataSecure().SetInt("k", 3);
    EXPECT_EQ(hub->DataSecure().GetInt("k", 0), 3);
}

}  // namespace
}  // namespace vyr::test
