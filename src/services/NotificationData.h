#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr {

enum class NotificationTimeType : int32_t { Second = 0, Hour = 1, Day = 2 };

/// One reminder: its text (empty: a random one of the pool) and its delay after the player
/// leaves.
struct NotificationInfo {
    std::string message;
    float time = 0.0f;
    NotificationTimeType timeType = NotificationTimeType::Second;

    /// The delay in seconds.
    double DelaySeconds() const;
};

/// The reminders as authored: the pool of messages and the list scheduled at every pause.
struct NotificationData {
    std::vector<std::string> listMgs;
    std::vector<NotificationInfo> listInfo;
};

}  // namespace vyr
