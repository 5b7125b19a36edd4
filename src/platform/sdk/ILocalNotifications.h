#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace vyr {

/// A notification channel (its id, shown name and description, importance 0..5).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

/// One notification to deliver at a local time.
struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;  ///< local clock
    std::string smallIcon;
    std::string largeIcon;
};

/// The device's local notifications: permission, channel, schedule, cancel all. Main thread
/// only.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Cancels every scheduled notification and withdraws the shown ones.
    virtual void CancelAll() = 0;
    /// Delivers what is due at `nowLocal` (a desktop has no service that does it while the game
    /// runs; a device's does it itself and returns 0). Call every frame.
    virtual int DeliverDue(DateTime nowLocal) = 0;
};

}  // namespace vyr
