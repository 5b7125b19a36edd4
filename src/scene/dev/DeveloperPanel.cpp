/*
 * Carries out the developer panel's actions on the live game: A/B tests, switches, levels, resets,
 * notifications and grants. Each method looks up the controller or pooled object it needs at the
 * time of the call and keeps no pointer to it. Queries answer with an empty value when a
 * controller is absent, and most actions then do nothing. Level changes write the player record
 * directly and then raise the save event.
 */
#include "scene/dev/DeveloperPanel.h"

#include <imgui.h>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameSwitches.h"
#include "framework/Pool.h"
#include "persistence/DataController.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "progression/Currencies.h"
#include "services/ABTestController.h"
#include "services/NotificationBehaviour.h"
#include "services/ServicesController.h"

namespace vyr {

namespace {

PlayerSecret* Player() {
    return Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
}

void SaveSoon() {
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace

DeveloperPanel* DeveloperPanel::Current() {
    // The module slot holds the panel through its interface. An empty slot, or one filled by
    // another class, gives null.
    return dynamic_cast<DeveloperPanel*>(ModuleController::cheatCode.Get());
}

void DeveloperPanel::Awake() {
    // Seeds the two level fields with the stored values, so pressing Set without editing writes
    // back what was read here. Without a player record the defaults from the class stay.
    if (const PlayerSecret* player = Player()) {
        m_SurvivalLevel = player->currentLevelSurvival;
        m_PlayerLevel = player->level;
    }
}

std::vector<std::string> DeveloperPanel::Tests() const {
    std::vector<std::string> names;
    if (auto* controller = Controllers::Get<ABTestController>()) {
        for (const ABTestConfig* test : controller->Tests()) names.push_back(test->KeyName);
    }
    return names;
}

std::string DeveloperPanel::AppliedTest() const {
    auto* controller = Controllers::Get<ABTestController>();
    const ABTestConfig* test = controller ? controller->AppliedTest() : nullptr;
    return test ? test->KeyName : std::string();
}

std::vector<std::string> DeveloperPanel::Groups() const {
    auto* controller = Controllers::Get<ABTestController>();
    const ABTestConfig* test = controller ? controller->AppliedTest() : nullptr;
    return test ? test->ListEventsAB : std::vector<std::string>{};
}

int DeveloperPanel::AppliedGroup() const {
    auto* hub = Controllers::Get<ServicesController>();
    const std::string test = AppliedTest();
    // Returns -1 without a hub or an applied test, which matches no group index; 0 is a real group
    // and the default for a test with no stored value.
    return hub && !test.empty() ? hub->ABTest().GetValue(test, 0) : -1;
}

void DeveloperPanel::ForceTest(std::string_view keyName) {
    if (auto* controller = Controllers::Get<ABTestController>()) controller->ForceTest(keyName);
}

void DeveloperPanel::ForceGroup(int index) {
    if (auto* controller = Controllers::Get<ABTestController>()) controller->ForceGroup(index);
}

bool DeveloperPanel::Switch(std::string_view name) const {
    const GameSwitches::Entry* entry = GameSwitches::Find(name);
    // An unknown name reads as off, and Game is then not touched.
    return entry && Pool::Get<Game>()->*(entry->member);
}

void DeveloperPanel::SetSwitch(std::string_view name, bool isOn) {
    GameSwitches::Set(*Pool::Get<Game>(), name, isOn);
}

void DeveloperPanel::SetSurvivalLevel(int level) {
    PlayerSecret* player = Player();
    // Survival levels start at 0 and player levels at 1, so the two setters reject different
    // minimums. A rejected value raises no save.
    if (!player || level < 0) return;
    player->currentLevelSurvival = level;
    SaveSoon();
}

void DeveloperPanel::SetPlayerLevel(int level) {
    PlayerSecret* player = Player();
    if (!player || level < 1) return;
    player->level = level;
    SaveSoon();
}

void DeveloperPanel::ResetPlayerData(bool keepAbTest) {
    auto* data = Controllers::Get<DataController>();
    if (!data) return;
    if (keepAbTest) {
        data->ResetPlayerDataKeepingAbTest();
    } else {
        data->ResetPlayerData();
    }
}

void DeveloperPanel::SendTestNotification(int seconds) {
    auto* behaviour =
        dynamic_cast<NotificationBehaviour*>(ModuleController::notificationBehaviour.Get());
    auto* hub = Controllers::Get<ServicesController>();
    if (!behaviour || !hub) return;
    // Setup and Init each run only if they have not been done, so the action can be repeated.
    // Setup must come first, because the delay below is written into the notification object it
    // provides, and the delay must be set before RegisterNotification reads it.
    if (!behaviour->Notification()) {
        behaviour->Setup(&hub->config->notificationData, &hub->LocalNotifications());
    }
    if (!behaviour->IsInit()) behaviour->Init();
    behaviour->Notification()->m_CheatCodeShowNotificationTime = seconds;
    behaviour->RegisterNotification();
}

void DeveloperPanel::Grant(CurrencyType type, int amount) {
    // Zero and negative amounts are ignored, so a grant can only add.
    if (amount > 0) Currencies::Add(type, amount);
}

void DeveloperPanel::GrantGold(int amount) {
    if (amount > 0) Currencies::AddGold(amount);
}

}  // namespace vyr
