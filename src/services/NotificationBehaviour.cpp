/*
 * Turns authored reminders into scheduled local notifications. Setup must come first to bind the
 * data and the client, then Init, and RegisterNotification does nothing until both have run. Each
 * registration cancels the old schedule and builds a new one, while Update separately gives the
 * client the current time.
 */
#include "services/NotificationBehaviour.h"

#include <random>

#include "platform/core/Log.h"

namespace vyr {

void NotificationBehaviour::Setup(const NotificationData* data, ILocalNotifications* client,
                                  PickIndex pick) {
    m_Data = data;
    m_Client = client;
    m_Notification = client ? std::make_unique<BaseNotification>(*client) : nullptr;
    if (!pick) {
        // The engine sits behind a shared_ptr because std::function copies its target: copies of
        // the picker continue one sequence instead of repeating it.
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        pick = [engine](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(*engine);
        };
    }
    m_Pick = std::move(pick);
}

void NotificationBehaviour::Init() {
    if (!m_Notification) return;
    m_Notification->Init();
    m_IsInit = true;
}

std::optional<std::string> NotificationBehaviour::MessageOf(const NotificationInfo& info) {
    if (!info.message.empty()) return info.message;
    // This check must precede the pick: with a count of 0, count - 1 would wrap to the largest
    // size_t.
    if (m_Data->listMgs.empty()) return std::nullopt;
    return m_Data->listMgs[m_Pick(m_Data->listMgs.size())];
}

void NotificationBehaviour::RegisterNotification() {
    if (!m_Data || !m_IsInit || !m_Notification) return;
    m_Notification->CancelAllNotification();
    const std::string title = BaseNotification::GameName();
    if (const int seconds = m_Notification->m_CheatCodeShowNotificationTime; seconds != 0) {
        // An empty info has no text, which forces a message from the pool.
        if (auto message = MessageOf({})) {
            m_Notification->ScheduleNotification(title, *message, seconds);
        }
    }
    for (const NotificationInfo& info : m_Data->listInfo) {
        std::optional<std::string> message = MessageOf(info);
        if (!message) {
            // An entry that needs a random message while the pool is empty has nothing to say.
            Log::Warning("Notification: no message for a reminder; the message pool is empty");
            continue;
        }
        m_Notification->ScheduleNotification(title, *message, info.DelaySeconds());
    }
}

void NotificationBehaviour::Update() {
    if (m_Client) m_Client->DeliverDue(DateTime::Now());
}

}  // namespace vyr
