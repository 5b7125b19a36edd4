/*
 * Puts the game's local notifications on one channel of the device's notification client. Init
 * clears what was pending and registers the channel, and ScheduleNotification then refers to it by
 * the same id, so Init belongs before the first scheduling.
 */
#include "services/BaseNotification.h"

#include "platform/core/Log.h"
#include "services/ServicesSupport.h"

namespace vyr {

std::string BaseNotification::GameName() {
    return std::string(ServicesSupport::PRODUCT_NAME);
}

void BaseNotification::Init() {
    Log::Info("Notification: Init");
    m_Client.RequestPermission();
    // Runs at every Init, so a reminder that should survive a restart has to be scheduled again
    // afterwards.
    m_Client.CancelAll();
    NotificationChannel channel;
    channel.id = std::string(NOTIFICATION_CHANNEL_ID);
    channel.name = GameName() + " Notification Channel";
    channel.description = "Generic Notification Channel";
    channel.importance = 4;
    m_Client.RegisterChannel(channel);
}

void BaseNotification::CancelAllNotification() {
    Log::Info("Notification: CancelAllNotification");
    m_Client.CancelAll();
}

void BaseNotification::ScheduleNotification(std::string_view title, std::string_view message,
                                            double delaySeconds) {
    Log::Info("Notification: ScheduleNotification");
    LocalNotification notification;
    notification.channelId = std::string(NOTIFICATION_CHANNEL_ID);
    notification.title = std::string(title);
    notification.text = std::string(message);
    // The delay becomes a fixed clock time at the moment of the call: 3600 seconds asked for at
    // 10:00 gives 11:00.
    notification.fireTime = DateTime::Now().AddSeconds(delaySeconds);
    notification.smallIcon = "small_icon";
    notification.largeIcon = "large_icon";
    m_Client.Schedule(notification);
}

void BaseNotification::RequestAuthorization() {
    Log::Info("Notification: RequestAuthorization");
    m_Client.RequestPermission();
}

}  // namespace vyr
