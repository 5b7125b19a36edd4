/*
 * Checks a fixed-step timer that turns uneven frame times into calls with one constant step. The
 * tests go from refused construction, through clamping and converting the step and the rate, to
 * how many callbacks an Update makes. The last one swaps the real clock for a variable that the
 * callback itself advances, so the time budget runs out at a known call without any sleeping.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/CustomFixedUpdate.h"
#include "platform/core/Time.h"

namespace vyr::test {
namespace {

class CustomFixedUpdateTest : public FrameworkTest {};

// Hands back the message of the std::invalid_argument that `make` throws, or "" when it throws
// nothing, so one table can hold failing and valid cases. Other exception types pass through and
// fail the test.
std::string FailureOf(const std::function<void()>& make) {
    try {
        make();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST_F(CustomFixedUpdateTest, InvalidSetUpFailsWithItsReason) {
    auto noop = [](float) {};
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string failure;
    };
    // Zero fps has a message of its own: as a step it would be 1 / 0, which is infinite rather
    // than too small.
    std::vector<Case> cases = {
        {"no callback", [] { CustomFixedUpdate(0.02f, nullptr); },
         "CustomFixedUpdate needs a valid callback"},
        {"zero step", [&] { CustomFixedUpdate(0.0f, noop); },
         "TimeStep needs to be greater than 0"},
        {"negative step", [&] { CustomFixedUpdate(-1.0f, noop); },
         "TimeStep needs to be greater than 0"},
        {"negative fps", [&] { CustomFixedUpdate(noop, -30.0f); },
         "TimeStep needs to be greater than 0"},
        {"zero fps", [&] { CustomFixedUpdate(noop, 0.0f); }, "TimeStep needs to be finite"},
        {"zero rate", [&] { CustomFixedUpdate(noop).SetUpdateRate(0.0f); },
         "TimeStep needs to be greater than 0"},
        {"valid", [&] { CustomFixedUpdate(noop, 50.0f, 0.1f); }, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureOf(c.make), c.failure) << c.what;
}

TEST_F(CustomFixedUpdateTest, StepsAndRatesAreClampedAndConverted) {
    CustomFixedUpdate fixed([](float) {});
    EXPECT_FLOAT_EQ(fixed.deltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(fixed.updateRate(), 100.0f);
    fixed.SetUpdateRate(50.0f);
    EXPECT_FLOAT_EQ(fixed.deltaTime(), 0.02f);
    // A rate of 1e7 asks for a step of 1e-7 s and gets MIN_STEP. The setter also clamps zero,
    // which the constructor refuses.
    fixed.SetUpdateRate(1e7f);
    EXPECT_FLOAT_EQ(fixed.deltaTime(), CustomFixedUpdate::MIN_STEP);
    fixed.SetDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(fixed.deltaTime(), CustomFixedUpdate::MIN_STEP);
    CustomFixedUpdate tiny(1e-9f, [](float) {});
    EXPECT_FLOAT_EQ(tiny.deltaTime(), CustomFixedUpdate::MIN_STEP);
    CustomFixedUpdate byFps([](float) {}, 25.0f, 0.5f);
    EXPECT_FLOAT_EQ(byFps.deltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(byFps.MaxAllowedTimeStep(), 0.5f);
}

TEST_F(CustomFixedUpdateTest, EachUpdatePaysForTheStepsItOwes) {
    int calls = 0;
    float lastStep = 0;
    CustomFixedUpdate fixed(0.01f, [&](float step) {
        ++calls;
        lastStep = step;
    });
    struct Frame {
        float dt;
        int calls;  // calls made by this update
    };
    // The timer runs ahead by one step: 0.035 s buys four steps, the next 0.004 s none.
    for (Frame f :
         {Frame{0.035f, 4}, Frame{0.004f, 0}, Frame{0.002f, 1}, Frame{0.0f, 0}, Frame{0.1f, 10}}) {
        int before = calls;
        // Four steps leave 0.035 - 0.04 = -0.005 s. Adding 0.004 gives -0.001, so no call; adding
        // 0.002 gives 0.001, so one.
        fixed.Update(f.dt);
        EXPECT_EQ(calls - before, f.calls) << "dt " << f.dt;
    }
    EXPECT_FLOAT_EQ(lastStep, 0.01f);

    Time::BeginFrame(0.05);
    int before = calls;
    fixed.Update();
    EXPECT_EQ(calls - before, 5);
}

TEST_F(CustomFixedUpdateTest, ABudgetCarriesTheDebtToTheNextUpdate) {
    double clock = 0.0;
    int calls = 0;
    // Each call costs a millisecond of real time; the budget allows three per update.
    CustomFixedUpdate fixed(
        0.01f,
        [&](float) {
            ++calls;
            clock += 0.001;
        },
        0.0025f);
    fixed.SetRealClock([&clock] { return clock; });
    // 0.095 s owes ten steps. The clock passes 2.5 ms at the third call, so the updates pay 3, 3,
    // 3 and 1.
    fixed.Update(0.095f);
    EXPECT_EQ(calls, 3);
    fixed.Update(0.0f);
    EXPECT_EQ(calls, 6);
    fixed.Update(0.0f);
    fixed.Update(0.0f);
    EXPECT_EQ(calls, 10);  // the whole debt of ten steps is paid
    fixed.Update(0.0f);
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace vyr::test
