#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/ILocalNotifications.h"

namespace vyr {

/// The game's side of the device's local notifications: one channel, "notification_channel",
/// and notifications on it with the game's icons. Main thread only.
class BaseNotification {
public:
    static constexpr std::string_view NOTIFICATION_CHANNEL_ID = "notification_channel";

    /// `client` must outlive this object.
    explicit BaseNotification(ILocalNotifications& client) : m_Client(client) {}

    /// Seconds of the developer's test notification (0: none); set from the developer panel.
    int m_CheatCodeShowNotificationTime = 0;

    /// Asks the permission, cancels what an earlier run left and registers the channel.
    void Init();
    void CancelAllNotification();
    /// A notification `delaySeconds` from now (local clock).
    void ScheduleNotification(std::string_view title, std::string_view message,
                              double delaySeconds);
    void RequestAuthorization();
    static std::string GameName();

private:
    ILocalNotifications& m_Client;
};

}  // namespace vyr
