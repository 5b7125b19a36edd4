/*
 * Tests a desktop ad client that imitates a mobile ad SDK: loading, showing, rewards, revenue,
 * banners and its settings. Time passes only in Advance, which steps the clock and drains the
 * main-thread dispatcher, and that is how delayed results reach the listeners. The listeners turn
 * each notice into a short text, so a test can compare a whole sequence at once. Outcomes are
 * scripted by queueing them or setting a standing one, and a probe presenter takes the place of
 * the window that would draw the ad. A client must be given its key and be initialised before it
 * loads anything.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/EngineState.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Time.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

constexpr const char* INTER = "inter-unit";
constexpr const char* REWARD = "reward-unit";
constexpr const char* BANNER = "banner-unit";

/// Every notice of the client, in order, as short texts ("loaded REWARDED", "reward", ...).
struct Notices {
    std::vector<std::string> seen;
    // Amounts in the same order as the "revenue" entries of the list above.
    std::vector<double> revenue;

    // The handlers keep the address of this object, so it may be emptied or assigned to in place
    // but must outlast their use. The tag is captured by value because the argument may be a
    // temporary.
    MaxFullscreenListener Listener(const std::string& tag) {
        MaxFullscreenListener l;
        l.onAdLoaded = [this, tag](const std::string&, const MaxAdInfo&) {
            seen.push_back("loaded " + tag);
        };
        // The error's name goes into the text, so tests can tell one kind of failure from another.
        l.onAdLoadFailed = [this, tag](const std::string&, const MaxErrorInfo& e) {
            seen.push_back("loadFailed " + tag + " " + std::string(MaxErrorCodeName(e.code)));
        };
        l.onAdDisplayed = [this, tag](const std::string&, const MaxAdInfo&) {
            seen.push_back("displayed " + tag);
        };
        l.onAdDisplayFailed = [this, tag](const std::string&, const MaxErrorInfo& e,
                                          const MaxAdInfo&) {
            seen.push_back("displayFailed " + tag + " " + std::string(MaxErrorCodeName(e.code)));
        };
        l.onAdHidden = [this, tag](const std::string&, const MaxAdInfo&) {
            seen.push_back("hidden " + tag);
        };
        l.onAdRevenuePaid = [this, tag](const std::string&, const MaxAdInfo& info) {
            seen.push_back("revenue " + tag);
            revenue.push_back(info.revenue);
        };
        l.onAdReceivedReward = [this, tag](const std::string&, const MaxReward&, const MaxAdInfo&) {
            seen.push_back("reward " + tag);
        };
        return l;
    }
};

/// A presenter that records what it is asked and lets the test end the ad.
struct ProbePresenter : IAdPresenter {
    std::vector<AdPresentation> presented;
    // Kept so that the test can decide when and how the ad ends; a later Present replaces it.
    EndCallback ended;
    std::vector<float> bannerHeights;
    int bannerHides = 0;
    bool busy = false;

    // Returning true takes the ad on, and the client then waits for the callback.
    bool Present(const AdPresentation& p, EndCallback end) override {
        if (busy) return false;
        presented.push_back(p);
        ended = std::move(end);
        return true;
    }
    void ShowBanner(const std::string&, float heightPixels, Color) override {
        bannerHeights.push_back(heightPixels);
    }
    void HideBanner() override { ++bannerHides; }
    // A density other than 1 makes a missing conversion from dp to pixels show up in the banner
    // height.
    float DisplayDensity() const override { return 2.0f; }
};

class DesktopAdNetworkTest : public ::testing::Test {
protected:
    // The engine's state is static, so it is reset on both sides of a test to keep one from
    // affecting the next.
    void SetUp() override {
        EngineState::Reset();
        // The waits in the tests are built on these values: 1.0 s covers the start-up and 1.1 s
        // covers a load.
        settings.loadLatencySeconds = 1.0;
        settings.initLatencySeconds = 0.5;
        settings.rewardedCountdownSeconds = 15.0f;
        settings.interstitialCountdownSeconds = 5.0f;
        settings.ecpmRewarded = 20.0;
        settings.ecpmInterstitial = 10.0;
        settings.ecpmBanner = 0.5;
        settings.bannerRefreshSeconds = 30.0;
    }
    void TearDown() override { EngineState::Reset(); }
    /// A started client with the probe listening.
    DesktopAdNetwork& Start(bool interactive = false) {
        network = std::make_unique<DesktopAdNetwork>(settings, interactive);
        network->SetInterstitialListener(notices.Listener("INTER"));
        network->SetRewardedListener(notices.Listener("REWARDED"));
        network->SetSdkKey("key");
        bool started = false;
        // The callback writes to a local by reference, so it has to run before this method
        // returns. The 1.0 s advance sees to that as long as the start-up latency stays below it.
        network->InitializeSdk(
            [&](const MaxSdkConfiguration& c) { started = c.isSuccessfullyInitialized; });
        Advance(1.0);
        EXPECT_TRUE(started);
        return *network;
    }
    /// Real time passes in 1/60 s frames, the dispatcher drained in each.
    static void Advance(double seconds) {
        // Adding 1/60 repeatedly can land just under the target; the small margin stops that from
        // costing an extra frame, so 1.0 s is 60 frames.
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) {
            Time::BeginFrame(1.0 / 60.0);
            MainThreadDispatcher::Drain();
        }
    }

    test::LogCapture log;
    DesktopAdNetworkSettings settings;
    std::unique_ptr<DesktopAdNetwork> network;
    Notices notices;
};

TEST_F(DesktopAdNetworkTest, LoadsCompleteAfterTheirLatencyNeverInsideTheCall) {
    DesktopAdNetwork& ads = Start();
    ads.LoadRewardedAd(REWARD);
    // Draining without moving the clock must deliver nothing, as the latency has not passed.
    MainThreadDispatcher::Drain();
    EXPECT_TRUE(notices.seen.empty());
    Advance(0.9);
    EXPECT_FALSE(ads.IsRewardedAdReady(REWARD));
    // Brings the total to about 1.1 s, just past the latency of 1.0 s.
    Advance(0.2);
    EXPECT_TRUE(ads.IsRewardedAdReady(REWARD));
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"loaded REWARDED"}));
    // A second load of a ready unit changes nothing.
    ads.LoadRewardedAd(REWARD);
    Advance(2.0);
    EXPECT_EQ(notices.seen.size(), 1u);
}

// The expected notices are compared in order as well as by content.
struct ShowCase {
    const char* name;
    AdOutcome outcome;
    double seconds;  // real time that passes after the show
    std::vector<std::string> expected;
};

TEST_F(DesktopAdNetworkTest, ScriptedShowOutcomesGiveTheNoticesOfTheRealSdk) {
    // The completed view gets 16 s to outlast the 15 s countdown, and its reward must come before
    // the hidden notice. A failed display gives no displayed notice and no revenue.
    const std::vector<ShowCase> cases = {
        {"completed view earns the reward when the countdown ends",
         AdOutcome::Complete,
         16.0,
         {"displayed REWARDED", "revenue REWARDED", "reward REWARDED", "hidden REWARDED"}},
        {"closed early earns nothing",
         AdOutcome::Close,
         1.0,
         {"displayed REWARDED", "revenue REWARDED", "hidden REWARDED"}},
        {"display failure", AdOutcome::Fail, 1.0, {"displayFailed REWARDED AdDisplayFailed"}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, so the address held by any listener stays valid.
        notices = {};
        DesktopAdNetwork& ads = Start();
        ads.LoadRewardedAd(REWARD);
        Advance(1.1);
        notices.seen.clear();
        // Queued only after the load has finished, because loads take outcomes from the queue too.
        // The format ties it to rewarded ads.
        ads.QueueOutcome(c.outcome, DesktopAdNetwork::Format::Rewarded);
        ads.ShowRewardedAd(REWARD);
        // Holds right after the call and for every outcome, the failed display included.
        EXPECT_FALSE(ads.IsRewardedAdReady(REWARD)) << "a shown ad is used up";
        Advance(c.seconds);
        EXPECT_EQ(notices.seen, c.expected);
        EXPECT_FALSE(ads.IsShowing());
    }
}

TEST_F(DesktopAdNetworkTest, RewardedCountdownRunsInRealTimeBeforeTheReward) {
    DesktopAdNetwork& ads = Start();
    ads.LoadRewardedAd(REWARD);
    Advance(1.1);
    notices.seen.clear();
    ads.ShowRewardedAd(REWARD);  // headless default: complete
    // Half a second short of the 15 s countdown; the 0.6 s further down takes it past the end.
    Advance(14.5);
    EXPECT_TRUE(ads.IsShowing());
    // Revenue is paid when the ad appears, not when it ends.
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"displayed REWARDED", "revenue REWARDED"}));
    ASSERT_EQ(notices.revenue.size(), 1u);
    EXPECT_DOUBLE_EQ(notices.revenue[0], 0.02);  // eCPM 20 per 1000 impressions
    Advance(0.6);
    EXPECT_EQ(notices.seen.back(), "hidden REWARDED");
}

TEST_F(DesktopAdNetworkTest, ShowWithoutAReadyAdOrWhileAnotherShowsFailsToDisplay) {
    DesktopAdNetwork& ads = Start();
    // Nothing has been loaded, so this fails with a notice instead of opening an ad.
    ads.ShowInterstitial(INTER);
    Advance(0.1);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"displayFailed INTER FullscreenAdNotReady"}));
    ads.LoadInterstitial(INTER);
    ads.LoadRewardedAd(REWARD);
    Advance(1.1);
    notices.seen.clear();
    // This ad has a 5 s countdown, so it is still open when the rewarded one is asked for. That
    // one is ready, which is why its error differs from the first.
    ads.ShowInterstitial(INTER);
    ads.ShowRewardedAd(REWARD);
    Advance(0.1);
    EXPECT_EQ(notices.seen,
              (std::vector<std::string>{"displayed INTER", "revenue INTER",
                                        "displayFailed REWARDED FullscreenAdAlreadyShowing"}));
}

TEST_F(DesktopAdNetworkTest, LoadOutcomesNoFillNoNetworkAndFillProbability) {
    DesktopAdNetwork& ads = Start();
    // Given without a format and used up by the next load, as the empty queue below shows.
    ads.QueueOutcome(AdOutcome::NoFill);
    ads.LoadInterstitial(INTER);
    Advance(1.1);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"loadFailed INTER NoFill"}));
    EXPECT_EQ(ads.QueuedOutcomes(), 0u);

    notices.seen.clear();
    // Unlike a queued outcome this one is not used up: three loads give three failures.
    ads.SetStandingOutcome(AdOutcome::NoFill);
    for (int i = 0; i < 3; ++i) {
        ads.LoadInterstitial(INTER);
        Advance(1.1);
    }
    EXPECT_EQ(notices.seen.size(), 3u);
    EXPECT_FALSE(ads.IsInterstitialReady(INTER));

    settings.networkReachable = false;
    notices = {};
    // A new client is started because the setting was changed after the first was built; the
    // earlier reference ends here.
    DesktopAdNetwork& offline = Start();
    offline.LoadRewardedAd(REWARD);
    Advance(1.1);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"loadFailed REWARDED NoNetwork"}));
    EXPECT_FALSE(offline.IsNetworkReachable());
}

TEST_F(DesktopAdNetworkTest, FillDecisionsFollowTheSeed) {
    // Builds its own client for the given seed and returns one digit per load: 1 for filled, 0 for
    // not.
    auto fills = [this](uint64_t seed) {
        settings.fillProbability = 0.5;
        DesktopAdNetwork ads(settings, false, nullptr, seed);
        ads.SetSdkKey("key");
        ads.InitializeSdk({});
        Advance(1.0);
        std::string pattern;
        MaxFullscreenListener l;
        l.onAdLoaded = [&](const std::string&, const MaxAdInfo&) { pattern += "1"; };
        l.onAdLoadFailed = [&](const std::string&, const MaxErrorInfo&) { pattern += "0"; };
        ads.SetInterstitialListener(l);
        for (int i = 0; i < 24; ++i) {
            ads.LoadInterstitial(INTER);
            Advance(1.1);
            // A load on a unit that is already ready changes nothing, so a filled ad is shown and
            // closed to free the unit for the next round.
            if (ads.IsInterstitialReady(INTER)) {
                ads.QueueOutcome(AdOutcome::Close);
                ads.ShowInterstitial(INTER);
                Advance(0.1);
            }
        }
        return pattern;
    };
    const std::string first = fills(7);
    // The same seed must repeat the whole pattern of 24. The next two checks make sure it holds
    // both digits, since a client that ignored the probability would repeat itself too.
    EXPECT_EQ(first, fills(7));
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(DesktopAdNetworkTest, ThePresenterShowsTheAdAndThePlayerDecidesInAWindow) {
    ProbePresenter presenter;
    DesktopAdNetwork& ads = Start(/*interactive=*/true);
    ads.AttachPresenter(&presenter);
    ads.LoadRewardedAd(REWARD);
    Advance(1.1);
    notices.seen.clear();
    ads.ShowRewardedAd(REWARD);
    ASSERT_EQ(presenter.presented.size(), 1u);
    // Refers into the presenter's vector, so it is good only until the next ad is presented.
    const AdPresentation& shown = presenter.presented[0];
    EXPECT_EQ(shown.kind, AdPresentationKind::Rewarded);
    EXPECT_EQ(shown.title, "Rewarded ad");
    EXPECT_FLOAT_EQ(shown.countdownSeconds, 15.0f);
    EXPECT_FALSE(shown.autoEnd.has_value()) << "in a window the player decides";
    // Twice the 15 s countdown, to show that its passing alone ends nothing here.
    Advance(30.0);
    EXPECT_TRUE(ads.IsShowing()) << "the client does not end a presented ad by itself";
    // Plays the part of the user. The notices follow inside this call, with no time passing, and
    // an early close brings no reward.
    presenter.ended(AdPresentationEnd::ClosedEarly);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"displayed REWARDED", "revenue REWARDED",
                                                      "hidden REWARDED"}));

    // Headless, the presenter is told how it ends; a queued outcome wins over the default.
    DesktopAdNetwork headless(settings, false);
    headless.SetSdkKey("key");
    headless.InitializeSdk({});
    Advance(1.0);
    headless.AttachPresenter(&presenter);
    headless.LoadInterstitial(INTER);
    Advance(1.1);
    headless.QueueOutcome(AdOutcome::Close, DesktopAdNetwork::Format::Interstitial);
    headless.ShowInterstitial(INTER);
    // The probe is shared with the first client, so this is its second entry.
    ASSERT_EQ(presenter.presented.size(), 2u);
    // Without a window the queued Close is handed to the presenter as the ending to carry out.
    EXPECT_EQ(presenter.presented[1].autoEnd, AdPresentationEnd::ClosedEarly);
    headless.DetachPresenter(&presenter);
}

TEST_F(DesktopAdNetworkTest, BannerStripUsesTheDensityAndEarnsPerImpression) {
    ProbePresenter presenter;
    DesktopAdNetwork& ads = Start();
    std::vector<double> revenue;
    MaxBannerListener banner;
    // The banner has a listener of its own, apart from the fullscreen ones set in Start.
    banner.onAdRevenuePaid = [&](const std::string&, const MaxAdInfo& info) {
        revenue.push_back(info.revenue);
    };
    ads.SetBannerListener(banner);
    ads.AttachPresenter(&presenter);
    ads.CreateBanner(BANNER, MaxBannerPosition::BottomCenter);
    ads.ShowBanner(BANNER);
    Advance(1.1);
    ASSERT_EQ(presenter.bannerHeights.size(), 1u);
    EXPECT_FLOAT_EQ(presenter.bannerHeights[0], 100.0f);  // 50 dp at density 2
    EXPECT_FLOAT_EQ(ads.GetScreenDensity(), 2.0f);
    // One payment on showing plus refreshes after 30 s and 60 s makes three; 61 s leaves a second
    // to spare.
    Advance(61.0);
    EXPECT_EQ(revenue.size(), 3u) << "one when shown, one per 30 s refresh";
    // An eCPM of 0.5 per 1000 impressions is 0.0005 for one.
    EXPECT_DOUBLE_EQ(revenue[0], 0.0005);
    ads.HideBanner(BANNER);
    // Long enough for two more refreshes, had the banner stayed visible.
    Advance(61.0);
    EXPECT_EQ(revenue.size(), 3u) << "a hidden banner earns nothing";
    EXPECT_EQ(presenter.bannerHides, 1);
    EXPECT_FALSE(ads.IsBannerVisible());
}

TEST_F(DesktopAdNetworkTest, WithoutAnSdkKeyTheSdkNeverStarts) {
    DesktopAdNetwork ads(settings, false);
    bool called = false;
    ads.InitializeSdk([&](const MaxSdkConfiguration&) { called = true; });
    // Ten times the start-up latency, so a late start would be noticed. The callback is not even
    // called to report a failure.
    Advance(5.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(ads.IsInitialized());
}

TEST(DesktopAdNetworkSettingsTest, ReadsTheSectionAndNamesTheBadMember) {
    DesktopAdNetworkSettings s;
    // The returned value is an error, so an empty one means success. A countdown of 0 is accepted.
    auto ok = DesktopAdNetworkSettings::Read(
        nlohmann::json::parse(R"({"fillProbability": 0.25, "ecpm": {"rewarded": 30},
            "countdownSeconds": {"rewarded": 0}, "headlessShowOutcome": "close", "seed": 9})"),
        "services.adNetwork", s);
    EXPECT_FALSE(ok.has_value());
    EXPECT_DOUBLE_EQ(s.fillProbability, 0.25);
    EXPECT_DOUBLE_EQ(s.ecpmRewarded, 30.0);
    EXPECT_FLOAT_EQ(s.rewardedCountdownSeconds, 0.0f);
    EXPECT_EQ(s.headlessShowOutcome, AdOutcome::Close);
    EXPECT_EQ(s.seed, 9u);

    // The error names the full path, with the prefix passed in. "nofill" is a known outcome but
    // describes a load, so it is refused as the ending of a show.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {R"({"fillProbability": 1.5})", "services.adNetwork.fillProbability"},
        {R"({"ecpm": {"banner": "lots"}})", "services.adNetwork.ecpm.banner"},
        {R"({"headlessShowOutcome": "nofill"})", "services.adNetwork.headlessShowOutcome"},
        {R"({"loadLatencySeconds": -1})", "services.adNetwork.loadLatencySeconds"},
        {R"({"seed": -3})", "services.adNetwork.seed"},
    };
    for (const auto& [text, member] : bad) {
        // Starts from defaults each time, so no case depends on the one before it.
        DesktopAdNetworkSettings unchanged;
        auto error = DesktopAdNetworkSettings::Read(nlohmann::json::parse(text),
                                                    "services.adNetwork", unchanged);
        ASSERT_TRUE(error.has_value()) << text;
        EXPECT_EQ(error->member, member);
    }
    // Each word must survive the way to an outcome and back; an unknown word gives an empty
    // result.
    for (const char* word : {"fill", "nofill", "complete", "close", "fail"}) {
        auto outcome = ParseAdOutcome(word);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(AdOutcomeName(*outcome), word);
    }
    EXPECT_FALSE(ParseAdOutcome("skip").has_value());
}

}  // namespace
}  // namespace vyr
