/*
 * Checks the AppLovin module directly over the desktop ad client, without a hub, along with the
 * revenue books it feeds. Start wires the module's revenue action to the ServiceData member and
 * then initialises it, after which Load and Show requests go in and their results come back
 * through callbacks. Those callbacks run while Drain empties the main thread dispatcher, so a test
 * has to drain before it reads a result. The milestone test uses the books alone and pushes
 * revenue into them by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "ServicesTestSupport.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "services/ApplovinModule.h"
#include "services/ServiceData.h"

namespace vyr::test {
namespace {

/// The module over the desktop client, started; notices are driven by draining.
class ApplovinModuleTest : public ServicesTest {
protected:
    // The latencies and the countdown are zero, so a few drained frames are enough for a load or a
    // view. The revenue action is set before Init, so no report can come ahead of it.
    void Start(AdsConfig ids = Ids()) {
        DesktopAdNetworkSettings settings;
        settings.initLatencySeconds = 0.0;
        settings.loadLatencySeconds = 0.0;
        settings.rewardedCountdownSeconds = 0.0f;
        network = std::make_unique<DesktopAdNetwork>(settings, false);
        module = std::make_unique<ApplovinModule>(*network, nullptr);
        module->onAdRevenueAction = [this](AdsEnum kind, float rev) {
            data.OnAdRevenue(kind, rev);
        };
        data.Init(nullptr, [this](std::string_view name, float value, AnalyticParams) {
            pushed.emplace_back(std::string(name), value);
        });
        module->Init(ids, true, true, [this](bool ok) { started = ok; }, {});
        Drain(3);
    }
    static AdsConfig Ids() {
        AdsConfig ids;
        // The blanks around the key and the reward id are deliberate; they give the trimming
        // something to remove.
        ids.ios = {" key ", "inter", "banner", " reward "};
        // Both platforms get the same ids, so the results do not depend on which set the module
        // picks.
        ids.android = ids.ios;
        return ids;
    }
    static void Drain(int frames) {
        // The clock moves before the queue is emptied, so notices run with the time of their own
        // frame.
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(1.0 / 60.0);
            MainThreadDispatcher::Drain();
        }
    }

    // Declared ahead of the module built over it, so that the module is destroyed first.
    std::unique_ptr<DesktopAdNetwork> network;
    std::unique_ptr<ApplovinModule> module;
    ServiceData data;
    std::vector<std::pair<std::string, float>> pushed;
    bool started = false;
};

TEST_F(ApplovinModuleTest, StartsWithTrimmedIdsAndTheGivenConsent) {
    Start();
    EXPECT_TRUE(started);
    EXPECT_TRUE(module->IsInit());
    EXPECT_EQ(module->GetInfo(AdsEnum::REWARD), "reward");
    EXPECT_EQ(module->GetInfo(AdsEnum::BANNER_TOP), "banner");
    // A value outside the handled kinds falls back to a general name instead of failing.
    EXPECT_EQ(module->GetInfo(static_cast<AdsEnum>(9)), "ApplovinAds");
    EXPECT_TRUE(network->HasUserConsent());
    module->SetAcceptConsent(false);
    EXPECT_FALSE(network->HasUserConsent());
}

TEST_F(ApplovinModuleTest, WithoutAKeyNothingStartsAndEveryRequestFails) {
    AdsConfig ids = Ids();
    // Blanks alone count as no key, because nothing is left after trimming.
    ids.ios.appID = ids.android.appID = "  ";
    Start(ids);
    EXPECT_FALSE(started);
    std::vector<bool> results;
    for (AdsEnum kind : {AdsEnum::BANNER_BOTTOM, AdsEnum::INTERSTITIAL, AdsEnum::REWARD}) {
        module->Load(kind, [&](const AdsEventArgs& r) { results.push_back(r.isSuccess); });
        module->Show(kind, [&](const AdsEventArgs& r) { results.push_back(r.isSuccess); });
        EXPECT_FALSE(module->IsLoaded(kind));
    }
    EXPECT_TRUE(results.empty()) << "results come through the dispatcher";
    Drain(1);
    // Three kinds with one load and one show each make six answers, and all of them are failures.
    // A request is answered even though the module never started.
    EXPECT_EQ(results, std::vector<bool>(6, false));
}

TEST_F(ApplovinModuleTest, EmptyUnitIdsLoadAsFailNoId) {
    AdsConfig ids = Ids();
    // The key stays valid, so the module itself starts and the missing reward id is what makes the
    // load fail.
    ids.ios.rewardID = ids.android.rewardID = "";
    Start(ids);
    std::string message;
    module->Load(AdsEnum::REWARD, [&](const AdsEventArgs& r) { message = r.message; });
    Drain(1);
    EXPECT_EQ(message, "Empty ads ID");
}

/// The desktop client, keeping the revenue listener the module subscribes so a test can call
/// it from another thread, as a device SDK may.
struct CapturingNetwork : DesktopAdNetwork {
    using DesktopAdNetwork::DesktopAdNetwork;
    std::function<void(const std::string&, const MaxAdInfo&)> revenue;
    void SetInterstitialListener(MaxFullscreenListener listener) override {
        // Copied before the listener is moved on to the base class; after the move the callback
        // could be empty.
        revenue = listener.onAdRevenuePaid;
        DesktopAdNetwork::SetInterstitialListener(std::move(listener));
    }
};

TEST_F(ApplovinModuleTest, RevenueReportedOffTheMainThreadReachesTheBooksOnlyThere) {
    DesktopAdNetworkSettings settings;
    settings.initLatencySeconds = 0.0;
    // The test builds its own client and module, because Start would make a plain desktop client
    // with no access to the listener.
    CapturingNetwork sdk(settings, false);
    ApplovinModule worker(sdk, nullptr);
    worker.onAdRevenueAction = [this](AdsEnum kind, float rev) { data.OnAdRevenue(kind, rev); };
    worker.Init(Ids(), true, false, {}, {});
    Drain(2);
    // Stops the test here if nothing was subscribed; calling an empty std::function on the other
    // thread would throw there and end the process.
    ASSERT_TRUE(sdk.revenue);
    MaxAdInfo info;
    info.adUnitIdentifier = "inter";
    info.networkName = "Worker";
    info.revenue = 0.012;
    std::thread sdkThread([&] { sdk.revenue("inter", info); });
    // The join makes sure that the report has been delivered in full, and it orders the thread's
    // work before the reads below, so they do not race with it.
    sdkThread.join();
    EXPECT_EQ(data.revTotalAd, 0.0f) << "nothing touched the books off the main thread";
    Drain(1);
    EXPECT_NEAR(data.revInterAd, 0.012f, 1e-6);
    EXPECT_NEAR(data.revTotalAd, 0.012f, 1e-6);
}

TEST_F(ApplovinModuleTest, ARewardedAdClosedEarlyReportsASkipInsteadOfNothing) {
    Start();
    module->Load(AdsEnum::REWARD);
    Drain(2);
    ASSERT_TRUE(module->IsLoaded(AdsEnum::REWARD));
    // The outcome is used up by the next show, so the second show further down ends as a normal
    // completed view.
    network->QueueOutcome(AdOutcome::Close);
    std::vector<AdsEventArgs> results;
    module->Show(AdsEnum::REWARD, [&](const AdsEventArgs& r) { results.push_back(r); });
    Drain(4);
    ASSERT_EQ(results.size(), 1u);
    // An early close still counts as success, so a caller must look at isSkip before granting
    // anything.
    EXPECT_TRUE(results[0].isSuccess);
    EXPECT_TRUE(results[0].isSkip);
    // Automatic reload after the close.
    Drain(2);
    EXPECT_TRUE(module->IsLoaded(AdsEnum::REWARD));

    results.clear();
    module->Show(AdsEnum::REWARD, [&](const AdsEventArgs& r) { results.push_back(r); });
    Drain(4);
    ASSERT_EQ(results.size(), 1u) << "a completed view reports once";
    EXPECT_FALSE(results[0].isSkip);
}

TEST_F(ApplovinModuleTest, CentMilestonesFireOnceWithAllRevenueSinceTheyLastFired) {
    data.Init(nullptr, [this](std::string_view name, float value, AnalyticParams) {
        pushed.emplace_back(std::string(name), value);
    });
    // 0.009 stays below the first threshold of 0.01. The 0.003 that follows makes 0.012, which
    // passes it and is reported whole.
    data.OnAdRevenue(AdsEnum::REWARD, 0.009f);
    EXPECT_TRUE(pushed.empty());
    data.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.003f);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].first, "rev_all_ad_1_cent");
    EXPECT_NEAR(pushed[0].second, 0.012f, 1e-6);
    // After firing at 0.012 the threshold moves up to 0.02, so the same cent cannot fire twice.
    EXPECT_NEAR(data.ListRevMilestones[0].value, 0.02f, 1e-6);
    EXPECT_NEAR(data.revInterNReward, 0.012f, 1e-6);
    // A huge jump fires each milestone once.
    pushed.clear();
    data.OnAdRevenue(AdsEnum::BANNER_BOTTOM, 2.0f);
    // The jump passes the one-cent step many times over, yet each of the five milestones fires
    // once. The first reports 2.0 and not 2.012, since 0.012 went out with its earlier firing.
    EXPECT_EQ(pushed.size(), 5u);
    EXPECT_NEAR(pushed[0].second, 2.0f, 1e-5);
    EXPECT_NEAR(data.revBannerAd, 2.0f, 1e-6);
    // Broken reports change nothing.
    const float total = data.revTotalAd;
    data.OnAdRevenue(AdsEnum::REWARD, std::numeric_limits<float>::quiet_NaN());
    data.OnAdRevenue(AdsEnum::REWARD, -1.0f);
    // An exact comparison also catches a NaN that got into the total, because NaN equals nothing.
    EXPECT_EQ(data.revTotalAd, total);
}

}  // namespace
}  // namespace vyr::test
