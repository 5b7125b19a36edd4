#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/EngineState.h"
#include "platform/core/TextFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace vyr::test {

/// A fresh engine, a captured log, a pinned clock and a temp folder.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineState::Reset();
        DateTime::SetNowSource([this] { return now; });
    }
    void TearDown() override { EngineState::Reset(); }

    LogCapture log;
    DateTime now = DateTime::FromParts(2024, 5, 1, 12, 30, 15, 250);
    TempFolder folder;
};

}  // namespace vyr::test
