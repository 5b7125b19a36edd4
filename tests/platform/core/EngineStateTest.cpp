/*
 * Checks that a single reset brings the static state of the core services back to what the process
 * started with. Facilities register themselves through static objects, each with a reset function
 * and an optional order, and a journal records which ran when. The start values are captured
 * during static initialization, before any test can change them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace vyr {
namespace {

// What a fresh process has, read before any test runs.
const uint64_t START_SEED = Random::CurrentSeed();
// Draws one number, then seeds again so that the capture leaves the sequence at its start. It
// needs START_SEED, which is initialized first because it is defined first in the same file.
const uint64_t START_DRAW = [] {
    const uint64_t draw = Random::Next();
    Random::Seed(START_SEED);
    return draw;
}();

// A facility of the kind a later layer adds: its own state, its own reset, registered at start.
std::vector<std::string> g_Journal;
int g_Counter = 0;
const EngineState::Facility kCounter{[] {
    g_Counter = 0;
    g_Journal.push_back("value");
}};
// Registered after kCounter but run before it, so the journal shows that the order value decides
// and not the order of registration.
const EngineState::Facility kHolder{[] { g_Journal.push_back("holder"); },
                                    EngineState::Order::Holders};

TEST(EngineStateTest, OneResetPutsBackEveryRegisteredFacilityHoldersFirst) {
    Log::SetEcho(false);
    g_Counter = 41;
    Random::Seed(99);
    Random::Next();
    Time::BeginFrame(0.5);
    Log::SetFilter(LogFilter::WarningsAndErrors);
    Log::Warning("kept until the reset");
    int posted = 0;
    // The reset must discard this action without running it: both the next drain and `posted` have
    // to read 0.
    MainThreadDispatcher::Post([&posted] { ++posted; });
    const DateTime pinned = DateTime::FromParts(2001, 2, 3, 4, 5, 6, 0);
    DateTime::SetNowSource([pinned] { return pinned; });
    // Earlier resets in the same process may have written to the journal.
    g_Journal.clear();

    EngineState::Reset();

    EXPECT_EQ(g_Counter, 0);
    EXPECT_EQ(g_Journal, (std::vector<std::string>{"holder", "value"}));
    EXPECT_EQ(Random::CurrentSeed(), START_SEED);
    EXPECT_EQ(Random::Next(), START_DRAW);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0);
    EXPECT_EQ(Log::Filter(), LogFilter::Everything);
    EXPECT_TRUE(Log::Records().empty());
    EXPECT_EQ(MainThreadDispatcher::Drain(), 0);
    EXPECT_EQ(posted, 0);
    EXPECT_NE(DateTime::Now().Year(), 2001);
    Log::SetEcho(true);
}

// A facility first used while another's reset releases an object registers during the reset.
int g_Late = 0;
// Keeps the facility below inert during the resets of other tests.
bool g_RegisterLate = false;
const EngineState::Facility kRegistersLate{[] {
                                               if (!g_RegisterLate) return;
                                               // Cleared before registering, so one request adds
                                               // just one facility however many resets follow.
                                               g_RegisterLate = false;
                                               EngineState::Register([] { g_Late = 0; });
                                           },
                                           EngineState::Order::Holders};

TEST(EngineStateTest, AFacilityRegisteredWhileAResetRunsIsResetByTheNextOne) {
    g_RegisterLate = true;
    EngineState::Reset();
    EXPECT_FALSE(g_RegisterLate);
    // Set after the first reset, so only the second one can bring it back to 0.
    g_Late = 5;
    EngineState::Reset();
    EXPECT_EQ(g_Late, 0);
}

}  // namespace
}  // namespace vyr
