/*
 * Adds the consent and services members to a JSON state report. AddServicesState writes consent
 * first, because that needs only the scene and the consent record, then looks up the services hub
 * and stops with a null member if there is none. With a hub it gathers the ad times, game options,
 * A/B group and server clock into one object and moves that into the state at the end.
 */
#include "scene/ServicesState.h"

#include <nlohmann/json.hpp>

#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/GameSwitches.h"
#include "framework/Pool.h"
#include "platform/scene/Scene.h"
#include "services/ABTestController.h"
#include "services/ConsentController.h"
#include "services/ConsentRecord.h"
#include "services/ServicesController.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

Json OptionsJson(const Game& game) {
    Json switches = Json::object();
    for (const GameSwitches::Entry& entry : GameSwitches::All()) {
        // Each table entry carries a pointer to a Game member, so a switch added to the
        // GameSwitches table is reported without a change here.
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
    // Group 0 is the default when no value is stored for the test. A group index without a name is
    // written as an empty string.
    const int group = hub.ABTest().GetValue(test->KeyName, 0);
    return Json{{"test", test->KeyName}, {"group", test->GroupName(group).value_or("")}};
}

const char* AnswerName(ConsentAnswer answer) {
    switch (answer) {
        case ConsentAnswer::Given:
            return "given";
        case ConsentAnswer::Declined:
            return "declined";
        case ConsentAnswer::NotRequired:
            return "notRequired";
        // Ask leaves the switch and shares the final "none", which also keeps a return value for a
        // number outside the enum.
        case ConsentAnswer::Ask:
            break;
    }
    return "none";
}

Json ConsentJson(const Scene& scene) {
    const auto* gate = scene.FindObjectOfType<ConsentController>();
    ConsentAnswer answer = ConsentRecord::PlayerAnswer();
    // An open question with tracking already allowed is reported as "notRequired". Ask with
    // tracking off stays Ask and becomes "none".
    if (answer == ConsentAnswer::Ask && ConsentRecord::AllowsTracking()) {
        answer = ConsentAnswer::NotRequired;
    }
    return Json{{"asking", gate && gate->IsAsking()},
                {"answer", AnswerName(answer)},
                {"tracking", ConsentRecord::AllowsTracking()}};
}

}  // namespace

void AddServicesState(const Scene& scene, Json& state) {
    state["consent"] = ConsentJson(scene);
    auto* hub = Controllers::Get<ServicesController>();
    if (!hub) {
        state["services"] = nullptr;
        return;
    }
    Json services;
    services["interstitialsShownAt"] = hub->FullAdsShownAt();
    // The Game object is dereferenced directly, so it has to be in the pool by the time a hub
    // exists.
    services["options"] = OptionsJson(*Pool::Get<Game>());
    services["abTest"] = AbTestJson(*hub);
    const ITimeServer& clock = hub->TimeServer();
    // Without an answer the time is the device clock's, which no replay can repeat.
    services["serverTime"] = {
        {"hasServerTime", clock.IsHaveTimeNow()},
        {"utc", clock.IsHaveTimeNow() ? Json(clock.GetTimeNow().ToString()) : Json(nullptr)}};
    state["services"] = std::move(services);
}

}  // namespace vyr
