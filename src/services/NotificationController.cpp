/*
 * Decides when reminders start and when they are rescheduled, leaving the scheduling to a
 * behaviour that it looks up on each call. BehaviourStart sets that behaviour up and initializes
 * it if the level allows; otherwise a later LEVEL_WIN event can do so. Pause and quit then both
 * lead to RegisterNotification, which has no effect before that initialization.
 */
#include "services/NotificationController.h"

#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "services/NotificationBehaviour.h"
#include "services/ServicesController.h"

namespace vyr {

void NotificationController::LocateController() {
    Controllers::Add(this);
}

NotificationBehaviour* NotificationController::Behaviour() {
    return dynamic_cast<NotificationBehaviour*>(ModuleController::notificationBehaviour.Get());
}

int NotificationController::PlayerLevel() {
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    // A missing player record counts as level 0, below the default threshold of 4.
    return player ? player->level : 0;
}

void NotificationController::BehaviourStart() {
    NotificationBehaviour* behaviour = Behaviour();
    ServicesController* hub = Controllers::Get<ServicesController>();
    if (behaviour && hub && !behaviour->Notification()) {
        behaviour->Setup(&hub->config->notificationData, &hub->LocalNotifications());
    }
    // Setup above does not depend on the level, so a later win finds a prepared behaviour and
    // needs just Init.
    if (!behaviour || PlayerLevel() < m_LevelNoti) return;
    behaviour->Init();
    m_IsInitNoti = true;
}

void NotificationController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent != EventList::GamePlay::LEVEL_WIN) return;
    NotificationBehaviour* behaviour = Behaviour();
    // With m_LevelNoti at 4, a win needs level 5 here, while a start needs 4.
    if (!behaviour || PlayerLevel() < m_LevelNoti + 1) return;
    if (!behaviour->IsInit()) behaviour->Init();
    RequestNotification();
    m_IsInitNoti = true;
}

void NotificationController::RequestNotification() {
    NotificationBehaviour* behaviour = Behaviour();
    if (behaviour && behaviour->Notification()) behaviour->Notification()->RequestAuthorization();
}

void NotificationController::BehaviourPauseApp(bool isPause) {
    if (!isPause) return;
    if (NotificationBehaviour* behaviour = Behaviour()) behaviour->RegisterNotification();
}

void NotificationController::BehaviourQuitApp() {
    if (NotificationBehaviour* behaviour = Behaviour()) behaviour->RegisterNotification();
}

}  // namespace vyr
