#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace vyr::test {

/// Keeps the log of a test complete and quiet: every level is kept, nothing is echoed to stderr,
/// earlier records are dropped; the echo comes back when it ends. The look-ups read the kept
/// records of the whole process, so they also work without an instance.
class LogCapture {
public:
    LogCapture() {
        Log::SetEcho(false);
        Log::SetFilter(LogFilter::Everything);
        Log::ClearRecords();
    }
    ~LogCapture() { Log::SetEcho(true); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The kept messages at `level` that contain `part`, oldest first.
    static std::vector<std::string> Messages(LogLevel level, std::string_view part = {}) {
        std::vector<std::string> found;
        for (const LogRecord& record : Log::Records()) {
            if (record.level == level && record.message.find(part) != std::string::npos) {
                found.push_back(record.message);
            }
        }
        return found;
    }
    /// How many kept messages at `level` contain `part`.
    static int Count(LogLevel level, std::string_view part) {
        return static_cast<int>(Messages(level, part).size());
    }
    /// Whether a kept message at `level` contains `part`.
    static bool Has(LogLevel level, std::string_view part) { return Count(level, part) > 0; }
    /// How many kept messages at `level` read exactly `message`.
    static int CountExact(LogLevel level, std::string_view message) {
        const auto found = Messages(level, message);
        return static_cast<int>(std::count(found.begin(), found.end(), message));
    }
    /// How many kept messages, at any level, contain `part`.
    static int Count(std::string_view part) {
        const auto records = Log::Records();
        return static_cast<int>(
            std::count_if(records.begin(), records.end(), [part](const LogRecord& record) {
                return record.message.find(part) != std::string::npos;
            }));
    }
    /// Whether a kept message at any level contains `part`.
    static bool Mentions(std::string_view part) { return Count(part) > 0; }
};

}  // namespace vyr::test
