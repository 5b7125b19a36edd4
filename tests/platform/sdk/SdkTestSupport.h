#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/TextFiles.h"
#include "platform/storage/TempFolder.h"

namespace vyr::test {

/// Plays the frame loop: drains the dispatcher until `done` holds (a limit keeps a broken
/// build from hanging the suite).
inline bool DrainUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        MainThreadDispatcher::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A clean dispatcher, a quiet log that keeps every level, a pinned clock and a temp folder.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        m_Filter = Log::Filter();
        Log::SetFilter(LogFilter::Everything);
        Log::ClearRecords();
        MainThreadDispatcher::Clear();
        DateTime::SetNowSource([this] { return now; });
    }
    void TearDown() override {
        MainThreadDispatcher::Clear();
        DateTime::SetNowSource({});
        Log::SetFilter(m_Filter);
        Log::SetEcho(true);
    }

    /// Records of `level` whose text contains `part`.
    static std::vector<std::string> Logged(LogLevel level, const std::string& part = {}) {
        std::vector<std::string> found;
        for (const LogRecord& record : Log::Records()) {
            if (record.level == level && record.message.find(part) != std::string::npos) {
                found.push_back(record.message);
            }
        }
        return found;
    }
    /// Whether any log record holds `text`.
    static bool LogMentions(const std::string& text) {
        for (const LogRecord& record : Log::Records()) {
            if (record.message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    DateTime now = DateTime::FromParts(2024, 5, 1, 12, 30, 15, 250);
    TempFolder folder;

private:
    LogFilter m_Filter = LogFilter::Everything;
};

}  // namespace vyr::test
