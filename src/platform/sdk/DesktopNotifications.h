#pragma once

#include <memory>
#include <vector>

#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/JsonLineWriter.h"

namespace vyr {

/// Local notifications on a desktop. Every operation is recorded as a JSON line ("sink":
/// "notifications"). Scheduled notifications wait in the process and are delivered when
/// their time comes while the game runs (`Deliver`): through the desktop's notification
/// service (libnotify over the session bus) when one runs, otherwise as a log line and a
/// "shown" record. No program or shell is started: without a session bus the service is not
/// tried at all. Main thread only.
class DesktopNotifications final : public ILocalNotifications {
public:
    /// `useDesktopService` false (headless runs, tests) always takes the fallback. `appName`
    /// is the name the desktop shows.
    DesktopNotifications(std::shared_ptr<JsonLineWriter> writer, std::string appName,
                         bool useDesktopService);
    ~DesktopNotifications() override;

    void RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    /// Delivers the notifications due at `nowLocal`; how many.
    int DeliverDue(DateTime nowLocal) override;
    const std::vector<LocalNotification>& Pending() const { return m_Pending; }
    /// The desktop's notification service is in use (else the fallback).
    bool UsesDesktopService() const { return m_ServiceReady; }

private:
    void Show(const LocalNotification& notification);

    std::shared_ptr<JsonLineWriter> m_Writer;
    std::string m_AppName;
    bool m_ServiceReady = false;
    std::vector<LocalNotification> m_Pending;
    std::vector<void*> m_Shown;  ///< NotifyNotification handles still on screen
};

}  // namespace vyr
