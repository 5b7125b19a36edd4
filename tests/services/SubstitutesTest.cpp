/*
 * Drives the substitute services and the caching analytics sinks directly and checks what a caller
 * sees of them: when callbacks run, what is stored, what is logged and what is held back. The ads
 * substitute posts its answers, so its results are read after MainThreadDispatcher::Drain(), while
 * the login, leaderboard, consent and native ones answer inside the call. The cache tests overfill
 * a sink before it is ready, then make it ready, flush it and read what was sent from the record
 * file.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "platform/sdk/DesktopAnalyticsClient.h"
#include "platform/sdk/DesktopSocialClient.h"
#include "services/AdsMock.h"
#include "services/AnalyticEventMock.h"
#include "services/ConsentMock.h"
#include "services/EventCache.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/NativeMock.h"

namespace vyr::test {
namespace {

/// A set-up whose readiness the test decides.
class SwitchableSetUp final : public ISetUpSdkService {
public:
    void Init(std::function<void(bool)> callback) override {
        // Answers at once with the current value. Changing ready later calls nobody back, so a
        // test that wants held events sent must call the sink again itself.
        if (callback) callback(ready);
    }
    SdkState GetState() const override {
        return ready ? SdkState::Initialized : SdkState::Initializing;
    }
    bool IsReady() const override { return ready; }
    bool ready = false;
};

class SubstitutesTest : public ServicesTest {};

TEST_F(SubstitutesTest, TheAdsSubstituteAnswersThroughTheDispatcher) {
    // The flag decides the load answer and IsLoaded, while Show must succeed in both rounds.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        AdsMock ads(loaded);
        std::vector<AdsEventArgs> results;
        auto record = [&](const AdsEventArgs& r) { results.push_back(r); };
        ads.Load(AdsEnum::INTERSTITIAL, record);
        ads.Show(AdsEnum::REWARD, record);
        ads.Load(AdsEnum::REWARD);  // no callback: skipped when the post runs
        // An answer given inside Load or Show would already be in the list and fail here.
        EXPECT_TRUE(results.empty());
        MainThreadDispatcher::Drain();
        // Three requests give two answers, in the order of the calls: [0] belongs to Load and [1]
        // to Show.
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[0].isSuccess, loaded);
        EXPECT_TRUE(results[0].isSkip);
        EXPECT_TRUE(results[1].isSuccess);
        EXPECT_FALSE(results[1].isSkip);  // DONE_NO_SKIP
        EXPECT_EQ(ads.IsLoaded(AdsEnum::REWARD), loaded);
        EXPECT_EQ(ads.GetInfo(AdsEnum::BANNER_BOTTOM), "AdsMock");
        EXPECT_TRUE(ads.IsAcceptGDPR());
        EXPECT_EQ(ads.GetEcpm(AdsEnum::INTERSTITIAL), 0.0);
    }
    EXPECT_FLOAT_EQ(AdsMock(false, 320.0f).GetBannerHeight(), 100.0f);
}

TEST_F(SubstitutesTest, LoginAndLeaderboardSubstitutesAnswerAtOnce) {
    LoginMock login;
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    login.Login("name", record, false);
    login.IsHaveServerName(record);
    login.SubmitName("x", record);
    // No Drain() is needed. The false in the middle is the answer of IsHaveServerName.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(login.GetUserId(), "Cheater");
    EXPECT_EQ(login.GetUserName(), "Cheater");
    EXPECT_TRUE(login.IsLoggedIn());
    EXPECT_TRUE(login.IsSubmitCountry());
    EXPECT_EQ(login.GetCountry(), "");

    LeaderBoardMock board;
    answers.clear();
    // A key without a score gives back the caller's default, here 7.
    EXPECT_EQ(board.GetPlayerScore("best", 7), 7);
    board.SubmitPlayerScore("best", 120, record);
    board.SubmitPlayerScore("best", 90, record);  // replaces
    // Two scores share one callback, so five submitted scores and ConnectService make four answers
    // in all.
    board.SubmitPlayerScore("a", 1, "b", 2, record);
    board.ConnectService(record);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true}));
    // The last score wins, not the highest: 90 stands although 120 came before it.
    EXPECT_EQ(board.GetPlayerScore("best", 0), 90);
    EXPECT_EQ(board.GetPlayerScore("b", 0), 2);
    EXPECT_EQ(board.GetLastResult(), "");
}

TEST_F(SubstitutesTest, TheConsentSubstituteReadsAndSavesThePreference) {
    ConsentMock consent;
    std::vector<ConsentAnswer> states;
    consent.CheckConsent([&](ConsentAnswer s) { states.push_back(s); });
    consent.SetAcceptConsent();
    consent.CheckConsent([&](ConsentAnswer s) { states.push_back(s); });
    EXPECT_EQ(states, (std::vector<ConsentAnswer>{ConsentAnswer::Ask, ConsentAnswer::Given}));
    Restart();  // saved at once: the reopened store file has it
    // A new instance can only know the answer from the store, not from a member set by the first
    // one.
    EXPECT_TRUE(ConsentMock().IsHaveConsent());
}

TEST_F(SubstitutesTest, TheNativeSubstituteLogsEveryCall) {
    EditorNativeMock native;
    int alerts = 0, confirms = 0;
    native.ShowAlert(
        "T", "M", [&](bool ok) { alerts += ok; }, "OK");
    native.ShowConfirm(
        "T2", "M2", [&](bool ok) { confirms += ok; }, "Yes", "No");
    native.ShowPreloader();
    native.SendMail("S", "B", "a@b");
    EXPECT_EQ(alerts, 1);
    // Adding ok counts the true answers, so 2 means one ShowConfirm call ran its callback with
    // true twice.
    EXPECT_EQ(confirms, 2);
    std::vector<std::string> lines;
    for (const LogRecord& r : Log::Records()) lines.push_back(r.message);
    // The whole log is compared, so an extra line fails too. ShowPreloader logs its name alone,
    // and the mail's recipient does not appear.
    EXPECT_EQ(lines, (std::vector<std::string>{"ShowAlert", "T : M", "ShowConfirm", "T2 : M2",
                                               "ShowPreloader", "SendMail", "S : B"}));
}

TEST_F(SubstitutesTest, TheLoggingSinkLogsUnlessDisabled) {
    AnalyticEventMock sink;
    // One value of each kind: the number and the bool must print without quotes, and the literal
    // "x" must stay text instead of turning into a bool. The 1.0f does not appear in the logged
    // line.
    sink.PushEvent("e", 1.0f, {{"a", int32_t{1}}, {"b", "x"}, {"c", true}});
    sink.SetIsDisable(true);
    sink.PushEvent("f", 1.0f, {});
    sink.SetUserProperty("p", "v");
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{R"(AnalyticMockEvent e: {"a":1,"b":"x","c":true})"});
}

TEST_F(SubstitutesTest, AFullCacheDropsItsOldestEventsWithOneWarning) {
    EventCache cache("Probe", 3);
    // With room for three, e3 pushes out e0 and e4 pushes out e1, which leaves e2, e3 and e4.
    for (int i = 0; i < 5; ++i) cache.Push({"e" + std::to_string(i), 1.0f, {}});
    auto events = cache.TakeAll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events.front().eventName, "e2");
    EXPECT_EQ(events.back().eventName, "e4");
    // The drop count outlives TakeAll(), which empties the cache itself.
    EXPECT_EQ(cache.Dropped(), 2u);
    EXPECT_TRUE(cache.empty());
    EXPECT_EQ(log.Messages(LogLevel::Warning, "Probe analytics cache is full").size(), 1u);
}

TEST_F(SubstitutesTest, SinksThatNeverBecomeReadyHoldAtMostTheirBound) {
    DesktopSocialClient social(RecordFile(), SocialClientSettings{});
    FBAnalyticEvent facebook(social);
    SwitchableSetUp setUp;
    DesktopAnalyticsClient analytics(RecordFile());
    FirebaseAnalyticModule firebase(setUp, analytics);
    // Twenty more than fit, so e0 to e19 are dropped and e20 becomes the oldest event held.
    const int pushes = static_cast<int>(EventCache::CAPACITY) + 20;
    for (int i = 0; i < pushes; ++i) {
        facebook.PushEvent("e" + std::to_string(i), 1.0f, {});
        firebase.PushEvent("e" + std::to_string(i), 1.0f, {});
        firebase.SetUserProperty("p" + std::to_string(i), "v");
    }
    EXPECT_EQ(facebook.CachedCount(), EventCache::CAPACITY);
    EXPECT_EQ(firebase.CachedCount(), EventCache::CAPACITY);
    EXPECT_EQ(firebase.CachedPropertyCount(), FirebaseAnalyticModule::PROPERTY_CAPACITY);
    // One warning per full cache, not per dropped entry: Facebook events, Firebase events and
    // Firebase properties.
    EXPECT_EQ(log.Messages(LogLevel::Warning, "cache is full").size(), 3u);

    // Ready at last: the newest events go out, in order, once.
    analytics.CheckAndFixDependencies({});
    MainThreadDispatcher::Drain();
    // Set after the client's own check has been drained, so that the flush finds both the client
    // and the set-up ready.
    setUp.ready = true;
    firebase.PushCachedEvents();
    // The second flush must find nothing left. If the first did not empty the cache, the counts
    // below would double.
    firebase.PushCachedEvents();
    auto sent = Records("firebase", "event");
    ASSERT_EQ(sent.size(), EventCache::CAPACITY);
    EXPECT_EQ(sent.front()["name"], "e20");
    EXPECT_EQ(sent.back()["name"], "e" + std::to_string(pushes - 1));
    EXPECT_EQ(Records("firebase", "user_property").size(),
              FirebaseAnalyticModule::PROPERTY_CAPACITY);
    EXPECT_EQ(firebase.CachedCount(), 0u);
}

TEST_F(SubstitutesTest, ADisabledSinkNeitherSendsNorCaches) {
    SwitchableSetUp setUp;
    DesktopAnalyticsClient analytics(RecordFile());
    FirebaseAnalyticModule firebase(setUp, analytics, {"ignored"});
    firebase.SetIsDisable(true);
    firebase.PushEvent("a", 1.0f, {});
    // An event pushed while disabled is lost, not postponed: enabling the sink again does not
    // bring "a" back.
    EXPECT_EQ(firebase.CachedCount(), 0u);
    firebase.SetIsDisable(false);
    analytics.CheckAndFixDependencies({});
    MainThreadDispatcher::Drain();
    setUp.ready = true;
    firebase.PushEvent("ignored", 1.0f, {});
    firebase.PushEvent("kept", 1.0f, {});
    auto sent = Records("firebase", "event");
    // A single record covers both rules: "a" was pushed while disabled, and "ignored" is on the
    // list given to the constructor.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "kept");
}

}  // namespace
}  // namespace vyr::test
