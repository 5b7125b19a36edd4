#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace vyr::test {

/// Every framework test starts from empty registries, clocks at zero and a log that keeps
/// everything (quietly).
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        Pool::ClearAll();
        Controllers::ClearAll();
        BaseBehaviour::SingleClearFind();
        RoutineScheduler::Clear();
        Time::Reset();
        Log::SetEcho(false);
        Log::SetFilter(LogFilter::Everything);
        Log::ClearRecords();
    }

    /// How many kept log records read exactly `message` at `level`.
    static int LogCount(LogLevel level, const std::string& message) {
        auto records = Log::Records();
        return static_cast<int>(std::count_if(
            records.begin(), records.end(),
            [&](const LogRecord& r) { return r.level == level && r.message == message; }));
    }
};

}  // namespace vyr::test
