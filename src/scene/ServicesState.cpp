#include "scene/ServicesState.h"

#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/GameSwitches.h"
#include "framework/Pool.h"
#include "services/ABTestController.h"
#include "services/ServicesController.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

Json OptionsJson(const Game& game) {
    Json switches = Json::object();
    for (const GameSwitches::Entry& entry : GameSwitches::All()) {
        switches[std::string(entry.name)] = game.*(entry.member);
    }
    return Json{{"timeDelayFullAds", game.timeDelayFullAds},
                {"timeDelayFullAdsLong", game.timeDelayFullAdsLong},
                {"blockAdsFirstLevel", game.blockAdsFirstLevel},
                {"abVersion", game.abVersion},
                {"switches", std::move(switches)}};
}

Json AbTestJson(ServicesController& hub) {
    auto* controller = Controllers::Get<ABTestController>();
    const ABTestConfig* test = controller ? controller->AppliedTest() : nullptr;
    if (!test) return nullptr;
    const int group = hub.ABTest().GetValue(test->KeyName, 0);
    return Json{{"test", test->KeyName}, {"group", test->GroupName(group).value_or("")}};
}

}  // namespace

void AddServicesState(Json& state) {
    auto* hub = Controllers::Get<ServicesController>();
    if (!hub) {
        state["services"] = nullptr;
        return;
    }
    Json services;
    services["interstitialsShownAt"] = hub->FullAdsShownAt();
    services["options"] = OptionsJson(*Pool::Get<Game>());
    services["abTest"] = AbTestJson(*hub);
    const ITimeServer& clock = hub->TimeServer();
    services["serverTime"] = {{"hasServerTime", clock.IsHaveTimeNow()},
                              {"utc", clock.GetTimeNow().ToString()}};
    state["services"] = std::move(services);
}

}  // namespace vyr
