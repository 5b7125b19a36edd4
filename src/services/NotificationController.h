#pragma once

#include "framework/EventInterfaces.h"
#include "platform/scene/Component.h"

namespace vyr {

class NotificationBehaviour;

/// Starts the reminders once the player has made some progress: at the bus's start from level
/// `m_LevelNoti`, or at a win that reaches `m_LevelNoti` + 1 (asking the permission then), and
/// reschedules them whenever the player leaves (pause, quit). Put it under the bus. Main thread
/// only.
class NotificationController : public Component,
                               public IController,
                               public IEventListener,
                               public IEventStart,
                               public IEventPauseApp,
                               public IEventQuitApp {
public:
    /// Player level from which reminders run; scene data.
    int m_LevelNoti = 4;

    void LocateController() override;
    bool IsActive() override { return IsActiveAndEnabled(); }
    void BehaviourStart() override;
    /// "GamePlay.LEVEL_WIN".
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;
    /// Asks the device for the permission to notify.
    void RequestNotification();

    bool IsInitNoti() const { return m_IsInitNoti; }

private:
    static NotificationBehaviour* Behaviour();
    static int PlayerLevel();

    bool m_IsInitNoti = false;
};

}  // namespace vyr
