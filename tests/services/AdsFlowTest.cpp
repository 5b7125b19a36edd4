/*
 * Plays whole interstitial and rewarded ad flows through the services hub and checks pacing,
 * continuations, event counts, revenue and log output. Build assembles the scene with the desktop
 * ad client, and the RunUntil helpers then step frames, because loads, countdowns and callbacks
 * arrive over time. Results are read from the hub's own state, from the records the simulated SDKs
 * write and from the log. Build has to come before the other helpers, which work through the scene
 * and hub pointer it sets.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "framework/Game.h"
#include "persistence/PlayerSecret.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "services/ABTestController.h"
#include "services/ApplovinModule.h"
#include "services/IToastNotify.h"

namespace vyr::test {
namespace {

/// Counts the notices the hub asks of the toast.
struct ProbeToast : IToastNotify {
    // Build does not reset this, so a test that builds several hubs checks the total over them.
    int shown = 0;
    void ShowAdsNotReady() override { ++shown; }
};

/// A real hub over the desktop ad client with quick loads, run in frames of a quarter second
/// so minutes of real time pass in a few hundred frames.
class AdsFlowTest : public ServicesTest {
protected:
    /// `withAbTests`: the A/B test controller sets the game options, as in the game scene.
    void Build(std::function<void(DesktopAdNetworkSettings&)> change = {},
               bool withAbTests = false) {
        // A test's own change is applied after these defaults, so it overrides them one setting at
        // a time.
        auto setup = WithRepositorySetup([change](ServicesStartup& s) {
            DesktopAdNetworkSettings& ads = s.settings.adNetwork;
            ads.fillProbability = 1.0;
            ads.initLatencySeconds = 0.1;
            ads.loadLatencySeconds = 0.5;
            ads.interstitialCountdownSeconds = 0.0f;
            ads.rewardedCountdownSeconds = 2.0f;
            ads.bannerRefreshSeconds = 0.0;
            if (change) change(ads);
        });
        // The callback captures locals of Build by reference, so it is valid only while Build is
        // running.
        game = std::make_unique<HubScene>([&](ServicesController& built) {
            setup(built);
            if (withAbTests) {
                // The controller becomes a sibling of the hub's object, under the same parent.
                built.GetScene()
                    .CreateObject("ABTestController", built.Owner().Parent())
                    ->AddComponent<ABTestController>();
            }
        });
        game->runner =
            std::make_unique<HeadlessRunner>(game->scene, HeadlessRunner::Options{FRAME, 1});
        // Without the A/B controller the interval is fixed here. With it the field is left alone,
        // so a test sees the value that start-up produced.
        if (!withAbTests) Pool::Get<Game>()->timeDelayFullAds = 30.0f;
        Pool::Set<IToastNotify>(&toast);
        // The scene owns the hub: this pointer is stale after game.reset() until the next Build
        // sets it again.
        hub = game->hub;
    }
    DesktopAdNetwork& Network() {
        // Holds only while the hub's ad client is the desktop network, since the cast yields null
        // for another type.
        return *dynamic_cast<DesktopAdNetwork*>(hub->Clients().ads.get());
    }
    /// Frames until the real clock reads `seconds`.
    void RunUntil(double seconds) {
        while (Time::RealtimeSinceStartup() < seconds - 1e-6) game->Frames(1);
    }
    /// Frames until `done` holds (at most `seconds`); whether it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The qualification is needed because the member overloads of the same name hide the
        // namespace function.
        return test::RunUntil(*game->runner, done, static_cast<float>(seconds));
    }
    /// A paced interstitial request; returns whether it passed the rule. The close callback
    /// must run exactly once, at once when it did not pass, after the ad when it did.
    bool RequestInterstitial(float interval = 30.0f) {
        int closed = 0;
        const bool passed = hub->ShowFullAdsWithTime(interval, [&] { ++closed; });
        if (!passed) {
            EXPECT_EQ(closed, 1) << "a refused request continues at once";
            return false;
        }
        // The ad has to end before the helper returns, because its close callback writes to a
        // local of this call.
        EXPECT_TRUE(RunUntil([&] { return closed == 1; }, 5.0));
        // Four frames make one more second, in which a repeated close callback would raise the
        // count to 2.
        game->Frames(4);
        EXPECT_EQ(closed, 1);
        return true;
    }
    /// A completed rewarded view (the cooldown reset asked for).
    void WatchRewarded() {
        int granted = 0;
        // The skip continuation counts as a failure here. A failed ASSERT leaves only this helper,
        // so the calling test carries on with the failure recorded.
        ASSERT_TRUE(hub->ShowRewardAds([&] { ++granted; }, [] { ADD_FAILURE(); }, true));
        ASSERT_TRUE(RunUntil([&] { return granted == 1; }, 5.0));
    }

    // A wait can end up to one such step past its target, which the one-second tolerance on
    // recorded ad times absorbs.
    static constexpr double FRAME = 0.25;
    std::unique_ptr<HubScene> game;
    ServicesController* hub = nullptr;
    ProbeToast toast;
};

TEST_F(AdsFlowTest, InterstitialPacingRunsOnRealTimeAndARewardedAdMovesTheCooldown) {
    Build();
    RunUntil(5.0);
    ASSERT_TRUE(hub->IsCanShowFullAds());
    // The game's clock stands still: the pacing does not care.
    Time::SetTimeScale(0.0f);

    RunUntil(100.0);
    EXPECT_TRUE(RequestInterstitial()) << "the first interstitial of a run is always due";
    const float shownAt = hub->lastFullAdsTime;
    EXPECT_NEAR(shownAt, 100.0f, 1.0f);
    RunUntil(shownAt + 29.0);
    EXPECT_FALSE(hub->IsCanShowFullAdsWithTime(30.0f));
    EXPECT_FALSE(RequestInterstitial());
    RunUntil(shownAt + 30.0);
    // This only asks. A real request would show an ad and move lastFullAdsTime, and the counts at
    // the end would no longer be 2 and 1.
    EXPECT_TRUE(hub->IsCanShowFullAdsWithTime(30.0f));

    // A rewarded ad at 140 s that resets the cooldown: nothing before 170 s.
    RunUntil(140.0);
    WatchRewarded();
    // The cooldown runs from the end of the view, not from the request. With an end at 142 s, the
    // request at 171 s is refused and the one at 172 s passes.
    const float rewardedAt = hub->lastFullAdsTime;
    EXPECT_NEAR(rewardedAt, 142.0f, 1.0f);  // its 2 s countdown
    RunUntil(rewardedAt + 29.0);
    EXPECT_FALSE(RequestInterstitial());
    RunUntil(rewardedAt + 30.0);
    EXPECT_TRUE(RequestInterstitial());
    // The two refused requests leave no trace in the count.
    EXPECT_EQ(hub->GetEventCount("show_full_ad"), 2);
    EXPECT_EQ(hub->GetEventCount("show_reward_ad"), 1);
}

TEST_F(AdsFlowTest, AfterStartTheGameOptionsRefuseASecondInterstitialWithin30Seconds) {
    Build({}, true);
    RunUntil(5.0);
    // Read only after start-up has run, since Build does not write this field when the A/B
    // controller is present.
    const float interval = Pool::Get<Game>()->timeDelayFullAds;
    EXPECT_EQ(interval, 30.0f);
    EXPECT_TRUE(RequestInterstitial(interval));
    const float shownAt = hub->lastFullAdsTime;
    // Half a second, or two frames, before the next ad is due.
    RunUntil(shownAt + 29.5);
    EXPECT_FALSE(RequestInterstitial(Pool::Get<Game>()->timeDelayFullAds));
    RunUntil(shownAt + 30.0);
    EXPECT_TRUE(RequestInterstitial(Pool::Get<Game>()->timeDelayFullAds));
}

TEST_F(AdsFlowTest, BlockedRequestsContinueAtOnceAndNoAdsKeepsRewardedAds) {
    Build();
    RunUntil(5.0);
    Pool::Get<Game>()->blockAdsFirstLevel = true;
    // The block needs both the flag and level 0. The flag stays set below, and raising the level
    // to 1 is enough to let the request pass.
    Pool::Get<PlayerSecret>()->currentLevelSurvival = 0;
    EXPECT_FALSE(RequestInterstitial()) << "first level blocked";
    Pool::Get<PlayerSecret>()->currentLevelSurvival = 1;
    EXPECT_TRUE(RequestInterstitial());

    hub->ActiveNoAds(true);
    // Sixty seconds is twice the interval, so pacing can't be the reason for the refusals that
    // follow.
    RunUntil(Time::RealtimeSinceStartup() + 60.0);
    int closed = 0;
    // With no-ads active only the first callback may run, and it must do so within the call, as no
    // frame is stepped before the check.
    hub->ShowFullAds([&] { ++closed; }, [] { ADD_FAILURE() << "no interstitial with no-ads"; },
                     [] { ADD_FAILURE(); });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(RequestInterstitial());
    EXPECT_FALSE(Network().IsBannerVisible());
    WatchRewarded();
    // The one counted show is the interstitial from before no-ads was switched on.
    EXPECT_EQ(hub->GetEventCount("show_full_ad"), 1);
}

// One way for a rewarded view to end and what must follow. Exactly one of granted and skipped is
// true in each row.
struct RewardCase {
    const char* name;
    AdOutcome outcome;
    bool granted;
    bool skipped;
    bool resetsCooldown;
};

TEST_F(AdsFlowTest, TheRewardedFlowGrantsOnlyACompletedView) {
    const RewardCase cases[] = {
        {"completed view", AdOutcome::Complete, true, false, true},
        {"closed early: the skip continuation", AdOutcome::Close, false, true, false},
        {"display failure: the skip continuation", AdOutcome::Fail, false, true, false},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old scene goes before Restart, and a new hub is built after it. The cooldown check
        // below needs lastFullAdsTime to start below zero again in each case.
        game.reset();
        Restart();
        Build();
        RunUntil(5.0);
        ASSERT_TRUE(hub->IsRewardLoaded());
        // Queued before the show and for the rewarded format, so that the view requested next ends
        // this way.
        Network().QueueOutcome(c.outcome, DesktopAdNetwork::Format::Rewarded);
        int granted = 0, skipped = 0;
        EXPECT_TRUE(hub->ShowRewardAds([&] { ++granted; }, [&] { ++skipped; }, true));
        EXPECT_TRUE(hub->IsRewardInFlight());
        EXPECT_EQ(granted + skipped, 0) << "nothing before the ad ends";
        ASSERT_TRUE(RunUntil([&] { return granted + skipped > 0; }, 5.0));
        // Twenty frames are five seconds, enough for a late second continuation to show up in the
        // counts.
        game->Frames(20);
        EXPECT_EQ(granted, c.granted ? 1 : 0);
        EXPECT_EQ(skipped, c.skipped ? 1 : 0);
        EXPECT_FALSE(hub->IsRewardInFlight());
        // A negative time means that no ad has started the cooldown yet, so the sign alone tells
        // whether this view reset it.
        EXPECT_EQ(hub->lastFullAdsTime >= 0.0f, c.resetsCooldown);
        // Only a completed view is reported as shown; an early close as skipped.
        EXPECT_EQ(hub->GetEventCount("show_reward_ad"), c.granted ? 1 : 0);
        // A display failure is counted under neither name, although it runs the same skip
        // continuation as an early close.
        EXPECT_EQ(hub->GetEventCount("skip_reward_ad"), c.outcome == AdOutcome::Close ? 1 : 0);
        EXPECT_EQ(toast.shown, 0);
        // The next ad is loaded again after the view.
        EXPECT_TRUE(RunUntil([&] { return hub->IsRewardLoaded(); }, 2.0));
        game.reset();
    }
}

TEST_F(AdsFlowTest, NoRewardedAdReadyShowsTheToastAndRunsNeitherContinuation) {
    Build([](DesktopAdNetworkSettings& ads) { ads.fillProbability = 0.0; });
    RunUntil(10.0);
    ASSERT_FALSE(hub->IsRewardLoaded());
    int calls = 0;
    // Both continuations raise the same counter, so a call of either one is noticed, also in the
    // ten seconds waited below.
    EXPECT_FALSE(hub->ShowRewardAds([&] { ++calls; }, [&] { ++calls; }, true));
    EXPECT_EQ(toast.shown, 1);
    EXPECT_FALSE(hub->IsRewardInFlight());
    RunUntil(20.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Mentions("The ads is not ready"));
}

TEST_F(AdsFlowTest, FailedLoadsRetryThreeTimesThenThePreloadLoopPolls) {
    Build([](DesktopAdNetworkSettings& ads) { ads.fillProbability = 0.0; });
    // Stops short of the preload loop's three seconds, so the counts come from the retries.
    RunUntil(2.9);
    auto* module = dynamic_cast<ApplovinModule*>(hub->Ads());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->LoadRewardCount(), 3);
    EXPECT_EQ(module->LoadFullAdCount(), 3);
    // Once filling comes back, the 3-second loop refills both kinds.
    Network().SetStandingOutcome(AdOutcome::Fill);
    // Leaves 4.1 seconds, which covers a full turn of the 3-second loop plus the half-second load.
    RunUntil(7.0);
    EXPECT_TRUE(hub->IsRewardLoaded());
    EXPECT_TRUE(hub->IsCanShowFullAds());
}

struct CountCase {
    const char* name;
    bool rewarded;
    int before;            // pushes already counted
    const char* expected;  // count event of this show, or "" for none
};

TEST_F(AdsFlowTest, TheTenthInterstitialAndTheFifthRewardedAdPushTheirCountEvents) {
    // The rows mark the edges of the reported range: interstitials 10 and 90 push an event but 9
    // and 100 do not, and rewarded ads 5 and 95 do but 7 does not.
    const CountCase cases[] = {
        {"9th interstitial", false, 8, ""},
        {"10th interstitial", false, 9, "inter_10"},
        {"90th interstitial", false, 89, "inter_90"},
        {"100th interstitial", false, 99, ""},
        {"5th rewarded", true, 4, "reward_5"},
        {"95th rewarded", true, 94, "reward_95"},
        {"7th rewarded", true, 6, ""},
    };
    Build([](DesktopAdNetworkSettings& ads) { ads.rewardedCountdownSeconds = 0.0f; });
    RunUntil(5.0);
    std::vector<std::string> pushed;
    hub->onPushEvent = [&](std::string_view name) { pushed.emplace_back(name); };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char* shown = c.rewarded ? "show_reward_ad" : "show_full_ad";
        // Presets the stored count, so that one show reaches the wanted number: 9 becomes 10 and
        // pushes inter_10.
        hub->DataNormal().SetInt(std::string("EventCount.") + shown, c.before);
        pushed.clear();
        if (c.rewarded) {
            WatchRewarded();
        } else {
            // Clears the cooldown left by the previous case, which would otherwise refuse an
            // interstitial within 30 seconds.
            hub->lastFullAdsTime = -1.0f;
            EXPECT_TRUE(RequestInterstitial());
        }
        std::vector<std::string> counted;
        for (const std::string& name : pushed) {
            // Only names that begin with a count prefix are kept, so show_full_ad and
            // show_reward_ad drop out.
            if (name.rfind("inter_", 0) == 0 || name.rfind("reward_", 0) == 0) {
                counted.push_back(name);
            }
        }
        // Comparing the whole list also catches a count event pushed twice.
        EXPECT_EQ(counted,
                  *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
        // The next case may need either kind, so both must be loaded again first.
        RunUntil([&] { return hub->IsRewardLoaded() && hub->IsCanShowFullAds(); }, 3.0);
    }
}

TEST_F(AdsFlowTest, AdCountMilestonesReportTheBucketRevenueSinceTheyLastFired) {
    // The event configuration lists interstitial milestones 1 and 5.
    Build();
    RunUntil(3.0);
    ASSERT_EQ(hub->DictListMilestoneAd().at(RevAdType::INTER), (std::vector<int>{1, 5}));
    ServiceData& data = hub->GetServiceData();
    for (int i = 1; i <= 5; ++i) {
        // The revenue is booked before the push, because the milestone event takes its value from
        // the total at that moment.
        data.revInterAd += 0.01f;
        hub->PushEvent("show_full_ad");
    }
    auto valueOf = [&](const std::string& name, std::size_t index) {
        return Events("facebook", name).at(index)["value"].get<double>();
    };
    // Milestone 1 fires on every push and reports 0.01 each time. Milestone 5 fires once, on the
    // fifth push, and reports 5 x 0.01 = 0.05.
    EXPECT_EQ(Events("facebook", "rev_inter_1").size(), 5u);
    EXPECT_NEAR(valueOf("rev_inter_1", 4), 0.01, 1e-6) << "since the 4th";
    ASSERT_EQ(Events("facebook", "rev_inter_5").size(), 1u);
    EXPECT_NEAR(valueOf("rev_inter_5", 0), 0.05, 1e-6) << "since the start";
    // The total at the last firing is kept per milestone, as the base that the next report is
    // measured from.
    EXPECT_FLOAT_EQ(data.dictMilestoneInter.at(5), data.revInterAd);
}

TEST_F(AdsFlowTest, RevenueOfShownAdsReachesTheBooksTheCentMilestonesAndAdjust) {
    Build([](DesktopAdNetworkSettings& ads) {
        ads.ecpmInterstitial = 12.0;  // 0.012 dollars an impression
    });
    RunUntil(5.0);
    // Copied before the interstitial, so that the total can be checked as this amount plus 0.012.
    const float banner = hub->GetServiceData().revBannerAd;
    EXPECT_GT(banner, 0.0f) << "the banner's first impression";
    EXPECT_TRUE(RequestInterstitial());
    game->Frames(4);
    const ServiceData& data = hub->GetServiceData();
    EXPECT_NEAR(data.revInterAd, 0.012f, 1e-6);
    EXPECT_NEAR(data.revTotalAd, banner + 0.012f, 1e-6);
    // The interstitial's 0.012 dollars alone exceed one cent, so the milestone is due, and it must
    // come once although two impressions were booked.
    ASSERT_EQ(Events("facebook", "rev_all_ad_1_cent").size(), 1u);
    EXPECT_EQ(Events("facebook", "rev_full_ad").size(), 1u);
    EXPECT_EQ(Records("adjust", "ad_revenue").size(), 2u);  // banner and interstitial
    // The banner's impression came earlier, so the last record belongs to the interstitial.
    const auto impression = ParamsOf(Events("facebook", "ad_impression").back());
    EXPECT_EQ(impression["ad_platform"], "AppLovin");
    EXPECT_EQ(impression["ad_format"], "INTER");
    EXPECT_EQ(impression["currency"], "USD");
}

TEST_F(AdsFlowTest, TheAdClientGetsTheStoredConsentAndTheIdsStayOutOfTheLog) {
    Build();
    RunUntil(2.0);
    EXPECT_FALSE(Network().HasUserConsent()) << "no stored consent yet";
    PlayerPrefs::Store().SetInt("IS_ACCEPT_CONSENT", 1);
    // Changing the stored value is followed by this call, which passes it on to the ad client.
    hub->ApplyConsentSwitches();
    EXPECT_TRUE(Network().HasUserConsent());
    // What a player's device logs: warnings and errors.
    for (const char* id : {"dev-applovin-sdk-key-ios", "devinterios", "devrewardios",
                           "devbannerios", "dev-applovin-sdk-key-android"}) {
        EXPECT_TRUE(log.Messages(LogLevel::Warning, id).empty()) << id;
        EXPECT_TRUE(log.Messages(LogLevel::Error, id).empty()) << id;
    }
    // The log confirms that an id is present without printing it.
    EXPECT_FALSE(log.Messages(LogLevel::Info, "Applovin App ID:(set)").empty());
}

}  // namespace
}  // namespace vyr::test
