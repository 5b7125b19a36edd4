/*
 * Pins down the start sequence of the analytics, social and attribution clients: what is refused
 * before the start, when the answer arrives and what is recorded afterwards. Each client is called
 * too early on purpose, then started, and the main thread dispatcher is drained to deliver the
 * callbacks. The tests then compare three views of the same run: the callback results, the lines
 * in the record file and the captured warnings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdk/DesktopAnalyticsClient.h"
#include "platform/sdk/DesktopAttributionClient.h"
#include "platform/sdk/DesktopSocialClient.h"
#include "platform/sdk/SdkTestSupport.h"

namespace vyr {
namespace {

class SdkClientStartTest : public test::SdkTest {
protected:
    std::filesystem::path File() const { return folder / "records.jsonl"; }
};

AnalyticsClientSettings Failing(DependencyStatus status) {
    AnalyticsClientSettings settings;
    settings.failDependencyCheck = true;
    settings.failureStatus = status;
    return settings;
}

SocialClientSettings Social(const char* appId, bool failInit) {
    SocialClientSettings settings;
    settings.appId = appId;
    settings.failInit = failInit;
    return settings;
}

AdjustEvent Event(const char* token) {
    AdjustEvent event;
    event.token = token;
    return event;
}

// The expected status is kept apart from the settings because the client may report another status
// than the one it was configured with.
struct DependencyCase {
    const char* label;
    AnalyticsClientSettings settings;
    DependencyStatus expected;
};

TEST_F(SdkClientStartTest, TheDependencyCheckAnswersOnlyInADrainAndDecidesWhetherEventsGoOut) {
    const DependencyCase cases[] = {
        {"available", {}, DependencyStatus::Available},
        {"forced failure", Failing(DependencyStatus::UnavailableOther),
         DependencyStatus::UnavailableOther},
        {"forced status", Failing(DependencyStatus::UnavailableUpdating),
         DependencyStatus::UnavailableUpdating},
        // A forced failure must not come out as success even if it names Available.
        {"forced Available", Failing(DependencyStatus::Available),
         DependencyStatus::UnavailableOther},
    };
    for (const DependencyCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The log and the file belong to the fixture and are shared by all cases, so both are
        // reset here. Otherwise the counts below would include the previous case.
        Log::ClearRecords();
        std::filesystem::remove(File());
        DesktopAnalyticsClient client(File(), c.settings);
        std::vector<DependencyResult> answers;
        client.CheckAndFixDependencies([&](const DependencyResult& r) { answers.push_back(r); });
        client.LogEvent("too_early", {});
        EXPECT_TRUE(answers.empty()) << "answered inside the call";

        MainThreadDispatcher::Drain();
        ASSERT_EQ(answers.size(), 1u);
        const bool ok = c.expected == DependencyStatus::Available;
        EXPECT_EQ(answers[0].success, ok);
        EXPECT_EQ(answers[0].status, c.expected);
        EXPECT_EQ(client.IsReady(), ok);

        client.LogEvent("after_check", {});
        client.LogEvent("after_check_again", {});
        auto records = test::ReadJsonLines(File());
        if (ok) {
            // Two records, not three: the event logged before the check is dropped rather than
            // held back until the client is ready.
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(records[0]["name"], "after_check");
        } else {
            EXPECT_TRUE(records.empty());
        }
        // A failed case makes three refused calls, one before the check and two after it, yet the
        // warning appears once. In the successful case the early event alone causes it.
        EXPECT_EQ(log.Messages(LogLevel::Warning, "before its dependency check").size(), 1u);
        MainThreadDispatcher::Drain();
        EXPECT_EQ(answers.size(), 1u) << "answered twice";
    }
    EXPECT_EQ(DependencyStatusName(DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST_F(SdkClientStartTest, ACheckPendingWhenTheClientDiesNeverAnswers) {
    // Declared outside the inner scope so that the callback's reference would still be valid if it
    // did run after the client is gone.
    bool answered = false;
    {
        DesktopAnalyticsClient client(File());
        client.CheckAndFixDependencies([&](const DependencyResult&) { answered = true; });
    }
    MainThreadDispatcher::Drain();
    EXPECT_FALSE(answered);
}

struct SocialCase {
    const char* label;
    SocialClientSettings settings;
    bool starts;
};

TEST_F(SdkClientStartTest, TheSocialStartCompletesEveryWaiterOnceAndMayBeRetriedAfterFailure) {
    const SocialCase cases[] = {
        {"with app id", Social("123", false), true},
        {"without app id", Social("", false), false},
        {"forced failure", Social("123", true), false},
    };
    for (const SocialCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(File());
        Log::ClearRecords();
        DesktopSocialClient client(File(), c.settings);
        std::vector<bool> first;
        std::vector<bool> second;
        // Both waiters register before the first start has finished. Each has its own vector, so a
        // callback that ran twice would show up as two entries.
        client.Init([&](const SocialInitResult& r) { first.push_back(r.success); });
        client.Init([&](const SocialInitResult& r) { second.push_back(r.success); });
        client.LogAppEvent("too_early", 1.0, {});
        EXPECT_FALSE(client.IsInitialized());
        EXPECT_TRUE(first.empty());

        MainThreadDispatcher::Drain();
        EXPECT_EQ(first, std::vector<bool>{c.starts});
        EXPECT_EQ(second, std::vector<bool>{c.starts});
        EXPECT_EQ(client.IsInitialized(), c.starts);
        client.LogAppEvent("after", 2.0, {});
        client.LogPurchase(1.0, "USD");
        client.ActivateApp();
        // When the start fails, the early event and the three calls above are all refused, which
        // makes four calls for one warning. When it succeeds, only the early event counts.
        EXPECT_EQ(log.Messages(LogLevel::Warning, "Social SDK used before it started").size(), 1u);

        // A later start tries again (and a started SDK answers success at once).
        std::vector<bool> retry;
        client.Init([&](const SocialInitResult& r) { retry.push_back(r.success); });
        MainThreadDispatcher::Drain();
        EXPECT_EQ(retry, std::vector<bool>{c.starts});

        auto records = test::ReadJsonLines(File());
        std::size_t events = 0;
        // Adds the boolean as 0 or 1. Purchases and activations have other kinds, so a started
        // client yields exactly one, the event named "after".
        for (const auto& r : records) events += r["kind"] == "app_event";
        EXPECT_EQ(events, c.starts ? 1u : 0u);
        // The init line comes first even when the start failed, which also shows that the early
        // event left no line before it.
        EXPECT_EQ(records.at(0)["kind"], "init");
        EXPECT_EQ(records.at(0)["success"], c.starts);
    }
}

TEST_F(SdkClientStartTest, AttributionStartsOnceWithATokenAndTracksOnlyAfterwards) {
    DesktopAttributionClient client(File());
    std::vector<bool> outcomes;
    auto record = [&](const AttributionStartResult& r) { outcomes.push_back(r.success); };
    client.TrackEvent(Event("early"));
    // Answers false in the drain and leaves the client stopped, so the next start with a token can
    // still succeed.
    client.Start(AdjustConfig{}, record);  // no token
    EXPECT_FALSE(client.IsStarted());
    client.TrackAdRevenue(AdjustAdRevenue{});
    client.Start(
        AdjustConfig{.appToken = "adjtok-A1", .environment = AdjustEnvironment::Production},
        record);
    // The client is already started, so this is answered with success but its settings are
    // ignored: the environment stays Production below, and no further start line is written.
    client.Start(AdjustConfig{.appToken = "adjtok-B2", .environment = AdjustEnvironment::Sandbox},
                 record);
    EXPECT_TRUE(outcomes.empty()) << "answered inside the call";
    MainThreadDispatcher::Drain();
    // The answers come in the order of the calls: no token, first token, second token.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(client.Environment(), AdjustEnvironment::Production);
    client.TrackEvent(Event(""));
    client.TrackEvent(Event("late"));

    auto records = test::ReadJsonLines(File());
    ASSERT_EQ(records.size(), 3u);  // the failed start, the start, the event
    EXPECT_EQ(records[0]["success"], false);
    EXPECT_EQ(records[1]["environment"], "production");
    EXPECT_EQ(records[2]["token"], "late");
    // The early event and the early ad revenue share a single warning.
    EXPECT_EQ(log.Messages(LogLevel::Warning, "used before it started").size(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Warning, "without a token").size(), 1u);
    // Both app tokens begin with this text, so one search covers the two of them.
    EXPECT_FALSE(log.Mentions("adjtok")) << "app token in the log";
}

}  // namespace
}  // namespace vyr
