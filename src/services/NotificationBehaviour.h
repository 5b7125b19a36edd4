#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/ModuleController.h"
#include "platform/scene/Component.h"
#include "services/BaseNotification.h"
#include "services/NotificationData.h"

namespace vyr {

/// The reminders of the game: started by `NotificationController`, it replaces the whole
/// schedule every time the player leaves (pause, quit), so delays count from the last time the
/// game was left. Lives under the module root. Main thread only.
class NotificationBehaviour : public Component, public INotificationBehaviour {
public:
    /// A uniform random index in [0, count) (count > 0).
    using PickIndex = std::function<std::size_t(std::size_t count)>;

    /// Gives the data and the client (both outlive this component); `pick` draws the random
    /// messages (a generator of its own by default, so the game's sequence stays as it was).
    void Setup(const NotificationData* data, ILocalNotifications* client, PickIndex pick = {});

    /// Asks the permission, cancels what was scheduled and registers the channel.
    void Init();
    bool IsInit() const { return m_IsInit; }
    /// Cancels everything, then schedules the developer's test notification (when set) and
    /// every authored reminder. Nothing before `Init` or without data.
    void RegisterNotification();
    /// Delivers what is due (the desktop client needs the game loop for it).
    void Update() override;

    /// Null before `Setup`.
    BaseNotification* Notification() { return m_Notification.get(); }

private:
    /// The entry's message, or a random one of the pool; none when the pool is empty.
    std::optional<std::string> MessageOf(const NotificationInfo& info);

    const NotificationData* m_Data = nullptr;
    ILocalNotifications* m_Client = nullptr;
    std::unique_ptr<BaseNotification> m_Notification;
    PickIndex m_Pick;
    bool m_IsInit = false;
};

}  // namespace vyr
