#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Log.h"

namespace vyr {

/// One kept log message, in the form the support mail attaches.
struct Logs {
    std::string condition;  ///< the message
    std::string stackTrace;
    LogLevel type = LogLevel::Info;
    std::string dateTime;  ///< local time of the message
};

void to_json(nlohmann::ordered_json& json, const Logs& log);

/// The process-wide list of the application's log messages for support. It keeps at most
/// `CAPACITY` of the newest messages, so a long session cannot grow it without bound. Main thread
/// only.
class SaveLog {
public:
    static constexpr std::size_t CAPACITY = 4000;

    static void AddLog(Logs log);
    /// The kept messages, oldest first.
    static const std::vector<Logs>& GetLog();
    static void Clear();
};

}  // namespace vyr
