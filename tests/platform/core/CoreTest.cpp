/*
 * Checks the small core services: color parsing, the log, the dispatcher, game time, random
 * numbers and dates. Apart from colors, these are reached mostly through static calls whose state
 * outlives a single test. Tests therefore set a known state first, by a reset, a seed or a helper
 * object held for the test's length, and the time and date tests put back what they replaced.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Color.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Xoshiro.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

TEST(ColorTest, ParsesHexAndNamesAndRefusesGarbage) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // The leading # is optional, and eight digits carry alpha last: 80 in hex is 128. Five digits,
    // non-hex letters and empty text are refused.
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}}, {"00ff0080", true, Color::Rgba8(0, 255, 0, 128)},
        {"white", true, Color::White()}, {"#12345", false, {}},
        {"#GG0000", false, {}},          {"", false, {}},
    };
    for (const auto& c : cases) {
        auto parsed = Color::Parse(c.text);
        // ASSERT, not EXPECT: a wrong result must stop the test here, before the optional is
        // dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*parsed, c.expected) << c.text;
        }
    }
}

TEST(LogTest, FilterDropsInfoAndRecordsAreBounded) {
    const test::LogCapture log;
    Log::SetFilter(LogFilter::WarningsAndErrors);
    Log::Info("hidden");
    Log::Warning("shown");
    // Opening the filter before reading shows that the info line was dropped when written, not
    // just hidden when read.
    Log::SetFilter(LogFilter::Everything);
    auto records = Log::Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "shown");
    EXPECT_EQ(records[0].level, LogLevel::Warning);
    // 23 characters is the length of a date and time with milliseconds, such as 2026-12-23
    // 10:49:22.500.
    EXPECT_EQ(records[0].dateTime.size(), 23u);

    Log::Error("bad");
    EXPECT_FALSE(Log::Records().back().stackTrace.empty());

    // Writes ten lines more than the log can hold. The oldest records give way, and as i starts at
    // 0 the newest line is number Capacity + 9.
    for (std::size_t i = 0; i < Log::Capacity() + 10; ++i) Log::Info("line " + std::to_string(i));
    records = Log::Records();
    EXPECT_EQ(records.size(), Log::Capacity());
    EXPECT_EQ(records.back().message, "line " + std::to_string(Log::Capacity() + 9));
}

TEST(DispatcherTest, RunsPostedActionsOnDrainInOrder) {
    const test::FreshEngine engine;
    std::vector<int> seen;
    std::thread worker([&seen] {
        for (int i = 0; i < 3; ++i) MainThreadDispatcher::Post([&seen, i] { seen.push_back(i); });
    });
    // Joining first makes it valid to read `seen` here without a lock, and the empty vector then
    // shows that posting alone runs nothing.
    worker.join();
    EXPECT_TRUE(seen.empty());
    // Posted while draining: waits for the next drain.
    MainThreadDispatcher::Post(
        [&seen] { MainThreadDispatcher::Post([&seen] { seen.push_back(9); }); });
    // Three actions from the worker plus the outer one make 4. The action posted by the outer one
    // isn't counted until the next drain.
    EXPECT_EQ(MainThreadDispatcher::Drain(), 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MainThreadDispatcher::Drain(), 1);
    EXPECT_EQ(seen.back(), 9);
}

TEST(TimeTest, ScaleAffectsGameTimeNotRealTime) {
    Time::Reset();
    // This long frame runs at scale 1. The scale of 0.5 set afterwards applies to the second frame
    // only, which adds 0.5 / 60 of game time.
    Time::BeginFrame(0.5);
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
    // The first frame was cut to the longest accepted frame for game time, not for real time.
    EXPECT_NEAR(Time::GameTime(), Time::MAX_DELTA + 0.5 / 60, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.5 + 1.0 / 60, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 2);
    // Inside a fixed step the delta is the step itself, although the scale is still 0.5.
    Time::SetInFixedStep(true);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FIXED_STEP);
    Time::Reset();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random::Seed(42);
    std::vector<uint64_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Next());
    Random::Seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Next(), first[i]);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, so 7 never comes up, while the float range
        // may reach its own.
        int v = Random::Range(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7);
        float f = Random::Range(-1.0f, 2.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

// Replays and the simulator's figures depend on these exact numbers.
TEST(RandomTest, TheGeneratorsGiveTheirPinnedSequences) {
    // The static generator and a separate Xoshiro with the same seed must give the same numbers.
    Random::Seed(1);
    Xoshiro same(1);
    const uint64_t expected[] = {12966619160104079557ull, 9600361134598540522ull,
                                 10590380919521690900ull};
    for (uint64_t value : expected) {
        EXPECT_EQ(Random::Next(), value);
        EXPECT_EQ(same.Next(), value);
    }
    // These values continue the sequence after the three draws above, so an added, removed or
    // reordered draw changes all that follow.
    EXPECT_FLOAT_EQ(Random::Value(), 0.391328573f);
    EXPECT_FLOAT_EQ(Random::Range(-2.0f, 3.0f), 1.48589206f);
    EXPECT_EQ(Random::Range(10, 20), 12);
    EXPECT_EQ(EffectRandom::Next(), 10862878136562303185ull);
    uint64_t state = 1;
    // The state is passed by reference and advanced, so the second call gives a different number.
    EXPECT_EQ(SplitMix64(state), 10451216379200822465ull);
    EXPECT_EQ(SplitMix64(state), 13757245211066428519ull);
}

TEST(DateTimeTest, CalendarFieldsAndTicks) {
    DateTime d = DateTime::FromParts(2026, 12, 23, 10, 49, 22, 500);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 23);
    EXPECT_EQ(d.Hour(), 10);
    EXPECT_EQ(d.Minute(), 49);
    EXPECT_EQ(d.Second(), 22);
    EXPECT_EQ(d.Millisecond(), 500);
    EXPECT_EQ(d.WeekDay(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
    // Month 13 rolls over into January of the next year.
    EXPECT_EQ(DateTime::FromParts(2024, 13, 1), DateTime::FromParts(2025, 1, 1));
    // 23 December plus 9 days is 1 January.
    EXPECT_EQ(d.AddDays(9).Month(), 1);
    EXPECT_EQ(d.Date().ToString(), "2026-12-23 00:00:00");
    EXPECT_DOUBLE_EQ(d.AddSeconds(90).SecondsSince(d), 90.0);

    DateTime::SetNowSource([d] { return d; });
    EXPECT_EQ(DateTime::Now(), d);
    // Null brings back the real clock; without this, later tests in the process would keep reading
    // the pinned date.
    DateTime::SetNowSource(nullptr);
    EXPECT_GT(DateTime::Now().Year(), 2000);
}

}  // namespace
}  // namespace vyr
