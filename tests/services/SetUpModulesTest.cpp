/*
 * Takes the Firebase and Facebook set-up modules and their substitute through their states on
 * desktop clients. The clients answer through MainThreadDispatcher, so a start moves on only when
 * a test drains it: once for Firebase, twice for a full Facebook start. The tests then compare the
 * callback values gathered in Results, the state and the log lines.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "platform/sdk/DesktopAnalyticsClient.h"
#include "platform/sdk/DesktopSocialClient.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"

namespace vyr::test {
namespace {

/// Every result a set-up callback received.
struct Results {
    std::vector<bool> values;
    // The callback captures this, so the Results object must stay in place for as long as a set-up
    // may still call it. One object can record several Init calls.
    std::function<void(bool)> Record() {
        return [this](bool value) { values.push_back(value); };
    }
};

// With a status given, the dependency check fails with it; without one, the check passes and
// failureStatus keeps its default.
AnalyticsClientSettings AnalyticsSettings(std::string appId,
                                          std::optional<DependencyStatus> failure = {}) {
    AnalyticsClientSettings settings;
    settings.appId = std::move(appId);
    settings.failDependencyCheck = failure.has_value();
    if (failure) settings.failureStatus = *failure;
    return settings;
}

SocialClientSettings SocialSettings(std::string appId) {
    SocialClientSettings settings;
    settings.appId = std::move(appId);
    return settings;
}

class SetUpModulesTest : public ServicesTest {
protected:
    /// Log lines since the last call, as "E:text" / "W:text" / "I:text".
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines;
        for (const LogRecord& record : Log::Records()) {
            // A level other than error or warning is written as I.
            const char* level = record.level == LogLevel::Error     ? "E:"
                                : record.level == LogLevel::Warning ? "W:"
                                                                    : "I:";
            lines.push_back(level + record.message);
        }
        // Clearing here lets the next call return new lines only, so tests can compare whole lists
        // step by step.
        Log::ClearRecords();
        return lines;
    }
};

TEST_F(SetUpModulesTest, FirebaseStartsOnceAndTheLatestCallbackHearsTheResult) {
    DesktopAnalyticsClient sdk(folder / "a.jsonl", AnalyticsSettings("app-1"));
    SetUpFirebaseModule setUp(sdk);
    Results first, second;
    EXPECT_EQ(setUp.GetState(), SdkState::NotInit);
    setUp.Init(first.Record());
    // Init only asks for the check; its result waits in the dispatcher until the drain below.
    EXPECT_EQ(setUp.GetState(), SdkState::Initializing);
    EXPECT_FALSE(setUp.IsReady());
    setUp.Init(second.Record());  // while the check is pending: replaces the callback
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"E:Call Init Firebase while initializing"});
    MainThreadDispatcher::Drain();
    // The replaced callback is dropped for good and does not even hear a failure.
    EXPECT_TRUE(first.values.empty());
    EXPECT_EQ(second.values, std::vector<bool>{true});
    EXPECT_EQ(setUp.GetState(), SdkState::Initialized);
    EXPECT_TRUE(setUp.IsReady());
    // The id itself stays out of the log; only the fact that it is set is shown.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"I:Firebase App ID:(set)"});

    Results third;
    setUp.Init(third.Record());  // already initialised: answers at once
    EXPECT_EQ(third.values, std::vector<bool>{true});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"E:Call Init Firebase but initialized",
                                                   "I:Firebase App ID:(set)"}));
}

TEST_F(SetUpModulesTest, AFailedFirebaseCheckIsFinalForTheRun) {
    DesktopAnalyticsClient sdk(folder / "a.jsonl",
                               AnalyticsSettings("", DependencyStatus::UnavailableMissing));
    SetUpFirebaseModule setUp(sdk);
    Results results;
    setUp.Init(results.Record());
    MainThreadDispatcher::Drain();
    EXPECT_EQ(results.values, std::vector<bool>{false});
    EXPECT_EQ(setUp.GetState(), SdkState::FailInit);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{
                             "E:Could not resolve all Firebase dependencies: UnavailableMissing"});
    setUp.Init(results.Record());
    // The second false arrives inside Init, with no drain in between, and the state is not tried
    // again.
    EXPECT_EQ(results.values, (std::vector<bool>{false, false}));
    EXPECT_EQ(TakeLog(),
              std::vector<std::string>{"E:Call Init Firebase but already fail initialized"});
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);  // no second check was asked for
}

TEST_F(SetUpModulesTest, FacebookStartsAndPostsItsResultAfterTheSdkAnswered) {
    DesktopSocialClient sdk(folder / "s.jsonl", SocialSettings("fb-app"));
    SetUpFacebookModule setUp(sdk, "fb-app");
    Results results;
    setUp.Init(results.Record());
    EXPECT_EQ(setUp.GetState(), SdkState::Initializing);
    MainThreadDispatcher::Drain();  // the SDK answers; the result is posted once more
    // Drain leaves work posted while it runs for the next call. So IsReady is already true here
    // while the caller has not been told yet.
    EXPECT_TRUE(results.values.empty());
    EXPECT_EQ(setUp.GetState(), SdkState::Initialized);
    EXPECT_TRUE(setUp.IsReady());
    MainThreadDispatcher::Drain();
    EXPECT_EQ(results.values, std::vector<bool>{true});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"I:Facebook init done",
                                                   "I:Facebook SDK Version: desktop-1.0",
                                                   "I:Facebook AppID: (set)"}));
    EXPECT_EQ(sdk.Writer().DroppedRecords(), 0u);

    setUp.Init(results.Record());  // already initialised: no callback at all
    MainThreadDispatcher::Drain();
    // The list still holds a single true. Firebase answers a repeated Init, but Facebook does not,
    // so a caller must not wait for a second callback.
    EXPECT_EQ(results.values, std::vector<bool>{true});
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"E:Call Init Facebook but initialized"});
}

TEST_F(SetUpModulesTest, FacebookAlreadyStartedElsewhereIsTakenAtOnce) {
    DesktopSocialClient sdk(folder / "s.jsonl", SocialSettings("fb-app"));
    // Starts the SDK directly, before the module exists, so the module meets a client that is
    // already running.
    sdk.Init([](const SocialInitResult&) {});
    MainThreadDispatcher::Drain();
    SetUpFacebookModule setUp(sdk, "fb-app");
    Results results;
    // Drops the lines of that earlier start, so the log check below sees only what the module
    // writes.
    Log::ClearRecords();
    setUp.Init(results.Record());
    EXPECT_EQ(setUp.GetState(), SdkState::Initialized);
    EXPECT_TRUE(results.values.empty());  // posted, not called inside Init
    MainThreadDispatcher::Drain();
    EXPECT_EQ(results.values, std::vector<bool>{true});
    // The version and app id lines appear only when the module starts the SDK itself.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"I:Facebook init done"});
}

TEST_F(SetUpModulesTest, AFailedFacebookStartFallsBackSoALaterInitTriesAgain) {
    DesktopSocialClient sdk(folder / "s.jsonl", SocialSettings(""));
    SetUpFacebookModule setUp(sdk, "");
    Results results;
    setUp.Init(results.Record());
    setUp.Init(results.Record());  // while starting: logged, ignored
    MainThreadDispatcher::Drain();
    MainThreadDispatcher::Drain();
    // Both Init calls passed the same recorder, so a single false shows that the ignored call left
    // no callback behind.
    EXPECT_EQ(results.values, std::vector<bool>{false});
    // Unlike Firebase, which stays in FailInit, a failed Facebook start returns to NotInit, and
    // that is what lets the Init below begin again.
    EXPECT_EQ(setUp.GetState(), SdkState::NotInit);
    auto log = TakeLog();
    // Counting single lines leaves their order, and other lines in between, open.
    EXPECT_EQ(std::count(log.begin(), log.end(), "E:Call Init Facebook while initializing"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "E:Facebook init fail"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "I:Facebook AppID: null"), 1);
    setUp.Init(results.Record());
    EXPECT_EQ(setUp.GetState(), SdkState::Initializing);
}

TEST_F(SetUpModulesTest, TheSubstituteSetUpIsNeverReady) {
    SetUpSdkMock setUp;
    Results results;
    setUp.Init(results.Record());
    // The substitute answers false inside Init, so no drain is needed.
    EXPECT_EQ(results.values, std::vector<bool>{false});
    EXPECT_EQ(setUp.GetState(), SdkState::FailInit);
    EXPECT_FALSE(setUp.IsReady());
}

TEST_F(SetUpModulesTest, IdsAreLoggedInFullOnlyInTheDevelopmentEnvironment) {
    Application::SetDevelopment(true);
    DesktopAnalyticsClient sdk(folder / "a.jsonl", AnalyticsSettings("app-1"));
    SetUpFirebaseModule setUp(sdk);
    setUp.Init({});  // a missing callback is skipped
    MainThreadDispatcher::Drain();
    // The same id is logged as (set) in the first test, which does not turn development on.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"I:Firebase App ID:app-1"});
}

}  // namespace
}  // namespace vyr::test
