#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/EngineState.h"
#include "support/LogCapture.h"

namespace vyr::test {

/// Every framework test starts from a fresh engine and a log that keeps everything (quietly).
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override { EngineState::Reset(); }
    void TearDown() override { EngineState::Reset(); }

    /// How many kept log records read exactly `message` at `level`.
    static int LogCount(LogLevel level, const std::string& message) {
        return LogCapture::CountExact(level, message);
    }

    LogCapture log;
};

}  // namespace vyr::test
