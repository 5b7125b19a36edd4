/*
 * Keeps scheduled notifications in memory and shows them when a caller polls DeliverDue; there is
 * no timer here. Schedule adds to the pending list, DeliverDue takes the due entries out and hands
 * each to Show, which tries libnotify and falls back to the log. Whether the service is used is
 * settled once, in the constructor. Handles of shown notifications belong to this object until
 * CancelAll or the destructor releases them. A null writer turns off the records, not the
 * delivery.
 */
#include "platform/sdk/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/sdk/SdkRecord.h"

namespace vyr {

namespace {

constexpr std::string_view SINK = "notifications";

bool HasSessionBus() {
    // Without a session bus the library would try to start one: never from here.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An address that is set but empty counts as no bus.
    return address && *address;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::shared_ptr<JsonLineWriter> writer,
                                           std::string appName, bool useDesktopService)
    : m_Writer(std::move(writer)), m_AppName(std::move(appName)) {
    if (useDesktopService && HasSessionBus()) {
        // libnotify's state is process-wide: if it is already initialised it is reused, and
        // m_AppName is then not applied.
        m_ServiceReady = notify_is_initted() || notify_init(m_AppName.c_str());
    }
}

DesktopNotifications::~DesktopNotifications() {
    // Gives back the references but closes nothing, unlike CancelAll, so a notification may stay
    // on screen after this object is gone.
    for (void* shown : m_Shown) g_object_unref(G_OBJECT(shown));
}

void DesktopNotifications::RequestPermission() {
    // A desktop asks nobody: the notification service decides what it shows.
    if (m_Writer) m_Writer->Write(SdkRecord::Make(SINK, "request_permission"));
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (!m_Writer) return;
    auto record = SdkRecord::Make(SINK, "channel");
    record["id"] = channel.id;
    record["name"] = channel.name;
    record["description"] = channel.description;
    record["importance"] = channel.importance;
    m_Writer->Write(record);
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    // Queued before the writer check, so delivery works without a writer.
    m_Pending.push_back(notification);
    if (!m_Writer) return;
    auto record = SdkRecord::Make(SINK, "schedule");
    record["channel"] = notification.channelId;
    record["title"] = notification.title;
    record["text"] = notification.text;
    record["fireTime"] = notification.fireTime.ToString();
    record["smallIcon"] = notification.smallIcon;
    record["largeIcon"] = notification.largeIcon;
    m_Writer->Write(record);
}

void DesktopNotifications::CancelAll() {
    m_Pending.clear();
    for (void* shown : m_Shown) {
        // Close needs a live handle, so it comes before the unref. The null error argument ignores
        // a failed close and lets the loop go on.
        notify_notification_close(NOTIFY_NOTIFICATION(shown), nullptr);
        g_object_unref(G_OBJECT(shown));
    }
    m_Shown.clear();
    if (m_Writer) m_Writer->Write(SdkRecord::Make(SINK, "cancel_all"));
}

int DesktopNotifications::DeliverDue(DateTime nowLocal) {
    if (m_Pending.empty()) return 0;
    std::vector<LocalNotification> due;
    // The stable partition keeps both groups in the order they were scheduled, not by time: with
    // 10:00, 12:00 and 09:00 pending at 10:30, 10:00 is shown before 09:00, and 12:00 stays. An
    // entry due exactly now is included.
    auto firstLater = std::stable_partition(
        m_Pending.begin(), m_Pending.end(),
        [nowLocal](const LocalNotification& n) { return n.fireTime <= nowLocal; });
    due.assign(m_Pending.begin(), firstLater);
    // Taken off the pending list before being shown, so an entry is delivered once even if the
    // service refuses it.
    m_Pending.erase(m_Pending.begin(), firstLater);
    for (const LocalNotification& notification : due) Show(notification);
    return static_cast<int>(due.size());
}

void DesktopNotifications::Show(const LocalNotification& notification) {
    bool shown = false;
    if (m_ServiceReady) {
        NotifyNotification* note = notify_notification_new(
            notification.title.c_str(), notification.text.c_str(), "dialog-information");
        // GLib requires the error pointer to start as null; a failed call may set it, and the
        // caller must then free it.
        GError* error = nullptr;
        shown = notify_notification_show(note, &error);
        if (error) g_error_free(error);
        if (shown) {
            // On success the reference from notify_notification_new moves into m_Shown; otherwise
            // it is released at once.
            m_Shown.push_back(note);
        } else {
            g_object_unref(G_OBJECT(note));
        }
    }
    if (!shown)
        Log::Warning("Notification shown: " + notification.title + ": " + notification.text);
    if (!m_Writer) return;
    auto record = SdkRecord::Make(SINK, "shown");
    record["title"] = notification.title;
    record["text"] = notification.text;
    record["through"] = shown ? "desktop" : "log";
    m_Writer->Write(record);
}

}  // namespace vyr
