/*
 * Settles which A/B test governs the run and turns it into a fresh Game record. At the bus start
 * ChooseTest picks a test and ApplyAbTest builds the record, notes the player's version and raises
 * the event; the two developer choices store their setting first and then go through the same
 * ApplyAbTest. The services hub must be registered with Controllers before the start, otherwise
 * only the defaults apply.
 */
#include "services/ABTestController.h"

#include <memory>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameSwitches.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "services/ServicesController.h"

namespace vyr {

void ABTestController::LocateController() {
    Controllers::Add(this);
}

ServicesController* ABTestController::Hub() const {
    ServicesController* hub = Controllers::Get<ServicesController>();
    if (!hub) Log::Error("ABTestController found no services hub");
    return hub;
}

void ABTestController::BehaviourStart() {
    ApplyAbTest(ChooseTest());
}

std::vector<const ABTestConfig*> ABTestController::Tests() const {
    std::vector<const ABTestConfig*> tests;
    ServicesController* hub = Hub();
    if (!hub) return tests;
    for (const ABTestConfig* test : hub->config->GetListAbTestConfig()) {
        // Keeps a test only when the service hands back this very object for its key, so an entry
        // whose key resolves to another config or to none is left out.
        if (hub->ABTest().GetConfig(test->KeyName) == test) tests.push_back(test);
    }
    return tests;
}

const ABTestConfig* ABTestController::ChooseTest() {
    ServicesController* hub = Hub();
    if (!hub) return nullptr;
    const std::vector<const ABTestConfig*> tests = Tests();
    const std::string forcedName = hub->DataSecure().GetString(FORCE_SET_AB_KEY, NO_FORCE_SET);
    const ABTestConfig* assigned = nullptr;
    const ABTestConfig* forced = nullptr;
    const ABTestConfig* lastActive = nullptr;
    // The loop has no break, so the last match in the list wins each role. If the first and second
    // tests hold a value and the third is active, assigned ends as the second and lastActive as
    // the third; the second is returned unless a forced name matches.
    for (const ABTestConfig* test : tests) {
        if (hub->ABTest().HasValue(test->KeyName)) assigned = test;
        if (test->KeyName == forcedName) forced = test;
        if (test->IsActive) lastActive = test;
    }
    if (forced) return forced;
    if (assigned) return assigned;
    if (!lastActive) return nullptr;
    Log::Error("No AB Test, Use Latest AB Test");
    // Reached only when no test is forced or already holds a value; the assignment is made here so
    // that ApplyAbTest can read the group afterwards.
    hub->SetUpAbTest(*lastActive, true);
    return lastActive;
}

void ABTestController::RecordUserVersion(const ABTestConfig& abConfig, int abValue) {
    const std::vector<const ABTestConfig*> tests = Tests();
    // Starting at the applied test means that, with no active test, the comparison below finds
    // them equal and the player's own group is recorded.
    const ABTestConfig* active = &abConfig;
    for (const ABTestConfig* test : tests) {
        if (test->IsActive) active = test;
    }
    const std::string groupName = abConfig.GroupName(abValue).value_or("");
    const ABTestDate current = abConfig.GetAbTestDate(groupName);
    const ABTestDate newest = active->GetAbTestDate(active->GroupName(0).value_or(""));
    // When another test is the last active one, its first group is recorded instead of the
    // player's: with "AB_7_v2" applied and "AB_9" active, whose first group is "AB_9_v1", the
    // record says "AB_9_v1".
    const std::string version = active != &abConfig ? newest.FullVersion() : current.FullVersion();
    if (PlayerSecret* player = Pool::Get<PlayerSecret>()) {
        player->AddUserVersion(Application::Version(), version, false);
    }
}

void ABTestController::ApplyAbTest(const ABTestConfig* abConfig) {
    // A new record each time keeps switches turned on by a previously applied group from carrying
    // over.
    auto game = std::make_shared<Game>();
    game->isSaveProgress = true;
    game->fruitRotateSelf = true;
    game->timeDelayFullAds = TIME_DELAY_FULL_ADS;
    game->timeDelayFullAdsLong = TIME_DELAY_FULL_ADS_LONG;
    // The reference outlasts the move below, which hands over the pointer and leaves the Game
    // object where it is.
    Game& record = *game;
    Pool::Set(std::move(game));
    m_Applied = abConfig;
    ServicesController* hub = Hub();
    if (!abConfig || !hub) {
        // Nothing to apply: the defaults above hold, and readers still hear of the new record.
        Log::Warning("ApplyAbTest found no AB test: the default game options apply");
        EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST, EventParam{});
        return;
    }
    // A test without a stored value, such as a forced one the install was never in, falls back to
    // group 0.
    const int abValue = hub->ABTest().GetValue(abConfig->KeyName, 0);
    RecordUserVersion(*abConfig, abValue);
    const std::string groupName = abConfig->GroupName(abValue).value_or("");
    // The group's outcome is data: the feature switches it names go on.
    if (auto it = abConfig->groupSwitches.find(groupName); it != abConfig->groupSwitches.end()) {
        for (const std::string& name : it->second) GameSwitches::Set(record, name, true);
    }
    record.abVersion = ABTestConfig::GetVersion(groupName);
    Log::Info("ApplyAbTest " + abConfig->KeyName + " group " + groupName);
    // Raised last, so listeners find the switches and abVersion already set.
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST, EventParam{});
}

void ABTestController::ForceTest(std::string_view keyName) {
    ServicesController* hub = Hub();
    if (!hub) return;
    for (const ABTestConfig* test : Tests()) {
        if (test->KeyName != keyName) continue;
        // Stored only after a usable test matched, so an unknown name leaves the earlier choice in
        // place.
        hub->DataSecure().SetString(FORCE_SET_AB_KEY, keyName);
        hub->DataSecure().Save();
        ApplyAbTest(test);
        return;
    }
    Log::Warning("No usable AB test named " + std::string(keyName));
}

void ABTestController::ForceGroup(int index) {
    ServicesController* hub = Hub();
    // An index outside the group list is dropped here, before it can be stored.
    if (!hub || !m_Applied || !m_Applied->GroupName(index)) return;
    // ApplyAbTest reads the index back through GetValue, so it has to be set before that call.
    hub->ABTest().SetValue(m_Applied->KeyName, index);
    hub->DataNormal().Save();
    ApplyAbTest(m_Applied);
}

}  // namespace vyr
