/*
 * Runs the hub, or single modules over the plain store, several times on the same stored data and
 * checks what carries over: once-only marks for each SDK, counts for each event name, and the
 * dates and days since install. A run ends when its scene leaves scope; after Restart the next one
 * sees just what was saved, so a test chooses with care whether the first run pauses. The record
 * file keeps growing across runs, which is why the second run's event is found at index 1.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerPrefsModule.h"
#include "services/EventCountModule.h"
#include "services/RetentionModule.h"
#include "services/TimeServerModule.h"

namespace vyr::test {
namespace {

class PersistedCountersTest : public ServicesTest {
protected:
    // The returned hook edits the start-up configuration, so the once-only event is known to the
    // hub from its first push on.
    static std::function<void(ServicesStartup&)> WithUniqueEvent() {
        return [](ServicesStartup& s) {
            s.config->adjustEventConfig->listData.push_back(
                {"first_win_unique", {"tokunique", true, false, true}});
        };
    }
    // Counts over the whole record file, earlier runs included, so a repeated send after a restart
    // would raise the result to 2.
    int AdjustTracked(const std::string& token) const {
        int count = 0;
        for (auto& record : Records("adjust", "event")) count += record["token"] == token ? 1 : 0;
        return count;
    }
};

TEST_F(PersistedCountersTest, AOnceOnlyEventGoesOncePerInstallToEachSdkAndIsSavedAtOnce) {
    {
        HubScene game(WithRepositorySetup(WithUniqueEvent()));
        game.Frames(3);
        game.hub->PushEvent("first_win_unique");
        game.hub->PushEvent("first_win_unique");
        EXPECT_EQ(AdjustTracked("tokunique"), 1);
        EXPECT_EQ(Events("firebase", "first_win_unique").size(), 1u);
        EXPECT_EQ(Events("facebook", "first_win_unique").size(), 2u);  // not once-only there
        // One entry per event name, holding the SDKs it has gone to: here Adjust and Firebase,
        // hence a size of 2.
        ASSERT_EQ(game.hub->GetAnalyticSaveData().listParam.size(), 1u);
        EXPECT_EQ(game.hub->GetAnalyticSaveData().listParam[0].listType.size(), 2u);
        // The run ends without a pause or quit save: the record was written at once.
    }
    Restart();
    HubScene game(WithRepositorySetup(WithUniqueEvent()));
    EXPECT_TRUE(game.hub->GetAnalyticSaveData().IsPushed("first_win_unique",
                                                         AnalyticDataParamType::Adjust));
    EXPECT_TRUE(game.hub->GetAnalyticSaveData().IsPushed("first_win_unique",
                                                         AnalyticDataParamType::Firebase));
    game.Frames(3);
    game.hub->PushEvent("first_win_unique");
    EXPECT_EQ(AdjustTracked("tokunique"), 1);
    EXPECT_EQ(Events("firebase", "first_win_unique").size(), 1u);
}

TEST_F(PersistedCountersTest, TheSdksRecordOnceOnlyEventsIndependently) {
    // Firebase is not ready at the first push: Adjust takes the event, Firebase caches it, and
    // its first send (on readiness) is still its first.
    HubScene game(WithRepositorySetup(WithUniqueEvent()));
    game.hub->PushEvent("first_win_unique");
    // An event that is only cached is not marked yet; marking it here would make its own later
    // send look like a repeat.
    EXPECT_FALSE(game.hub->GetAnalyticSaveData().IsPushed("first_win_unique",
                                                          AnalyticDataParamType::Firebase));
    game.Frames(3);
    game.hub->PushEvent("first_win_unique");
    // One record for two pushes: the cached event went out when Firebase became ready, and the
    // second push was dropped as already sent.
    EXPECT_EQ(Events("firebase", "first_win_unique").size(), 1u);
    EXPECT_TRUE(game.hub->GetAnalyticSaveData().IsPushed("first_win_unique",
                                                         AnalyticDataParamType::Firebase));
}

TEST_F(PersistedCountersTest, EventAndRetentionCountersSurviveARestart) {
    now = DateTime::FromParts(2024, 5, 1, 10, 0, 0);
    {
        HubScene game(WithRepositorySetup());
        game.Frames(3);
        game.hub->PushEvent("session_probe");
        game.hub->BehaviourPauseApp(true);
    }
    auto first = ParamsOf(Events("firebase", "session_probe").at(0));
    EXPECT_EQ(first["count"], 1);
    EXPECT_EQ(first["Dx"], 1);
    EXPECT_EQ(first["Dy"], 1);

    Restart();
    now = DateTime::FromParts(2024, 5, 3, 11, 0, 0);  // two days later
    HubScene game(WithRepositorySetup());
    game.Frames(3);
    game.hub->PushEvent("session_probe");
    auto second = ParamsOf(Events("firebase", "session_probe").at(1));
    EXPECT_EQ(second["count"], 2);
    // From 1 May 10:00 to 3 May 11:00 are 49 hours, which is two whole days, and counting starts
    // at 1, so Dy is 3. Dx counts the dates on which the game ran, 1 and 3 May, so it is 2.
    EXPECT_EQ(second["Dx"], 2);
    EXPECT_EQ(second["Dy"], 3);
}

TEST_F(PersistedCountersTest, PausingWithFalseWritesNothing) {
    {
        HubScene game(WithRepositorySetup());
        game.Frames(3);
        // Changed in memory only. With no save before the scene ends, the next run must read 0
        // again.
        game.hub->GetServiceData().revTotalAd = 2.0f;
        game.hub->BehaviourPauseApp(false);
    }
    Restart();
    HubScene again(WithRepositorySetup());
    EXPECT_EQ(again.hub->GetServiceData().revTotalAd, 0.0f);
}

TEST_F(PersistedCountersTest, RetentionCountsDatesReachedAndWholeDaysSinceInstall) {
    struct Step {
        DateTime at;
        int dx;
        int dy;
    };
    // Dx grows by one for each run on another date, however large the gap: 2 May to 6 May adds 1.
    // Dy is the whole days since the first run plus 1: 6 May 9:59 is a minute short of five days,
    // so 4 + 1 = 5.
    const std::vector<Step> steps = {
        {DateTime::FromParts(2024, 5, 1, 10, 0, 0), 1, 1},
        {DateTime::FromParts(2024, 5, 1, 23, 0, 0), 1, 1},  // same date
        {DateTime::FromParts(2024, 5, 2, 1, 0, 0), 2, 1},   // a new date, 15 hours later
        {DateTime::FromParts(2024, 5, 2, 10, 0, 0), 2, 2},  // one whole day
        {DateTime::FromParts(2024, 5, 6, 9, 59, 0), 3, 5},  // 4.99 days
        {DateTime::FromParts(2024, 4, 30, 9, 0, 0), 4, 5},  // clock set back: days stay
    };
    Scene scene;
    auto* runner = scene.CreateObject("Runner")->AddComponent<EventProbe>();
    TimeServerModule clock(*runner);  // no answer held: the device clock
    JsonDotNetModule json;
    PlayerPrefsModule plain(json);
    for (const Step& step : steps) {
        now = step.at;
        RetentionModule retention(plain, clock);  // a new run reads what the last one wrote
        // A new module answers 1 whatever the store holds; the stored count shows only after
        // UpdateTimeNow, as in the last step, which goes from 1 to 4.
        EXPECT_EQ(retention.GetCountDate(), 1);
        retention.UpdateTimeNow();
        EXPECT_EQ(retention.GetCountDate(), step.dx) << step.at.ToString();
        EXPECT_EQ(retention.GetCountDay(), step.dy) << step.at.ToString();
    }
    // A damaged stored date reads as now rather than as the year 1.
    plain.SetString(RetentionModule::FIRST_TIME_KEY, "garbage");
    RetentionModule retention(plain, clock);
    retention.UpdateTimeNow();
    // Counted from the year 1, this would be more than 700,000 days.
    EXPECT_EQ(retention.GetCountDay(), 1);
}

TEST_F(PersistedCountersTest, EventCountsReadStoredValuesAndReset) {
    JsonDotNetModule json;
    PlayerPrefsModule plain(json);
    EventCountModule counts(plain);
    EXPECT_EQ(counts.GetCount("a"), 0);
    EXPECT_EQ(counts.IncreaseCount("a"), 1);
    EXPECT_EQ(counts.IncreaseCount("a"), 2);
    // The default of -1 tells a missing key from a stored 0 and fixes the key under which the
    // count is kept.
    EXPECT_EQ(PlayerPrefs::Store().GetInt("EventCount.a", -1), 2);
    counts.ResetCount("a");
    EXPECT_EQ(counts.GetCount("a"), 0);
    plain.SetInt("EventCount.top", std::numeric_limits<int>::max());
    // The count stays at the largest int, since adding 1 to it would be signed overflow, which C++
    // leaves undefined.
    EXPECT_EQ(counts.IncreaseCount("top"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vyr::test
