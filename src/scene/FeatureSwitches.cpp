/*
 * Parses developer feature names, switches them on in the `Game` options and stores a survival
 * level in the player record. `AddFeatures` checks names against the `GameSwitches` table, and
 * `ApplyTo` later hands the accepted ones back to that table. The controller does both jobs on
 * awake, but repeats only the options after an A/B application, because that event does not make
 * it touch the player record again.
 */
#include "scene/FeatureSwitches.h"

#include <algorithm>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameSwitches.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// Returns a view into the caller's text, so it must not outlive that text. The cast is needed
// because `std::isspace` is undefined for negative `char` values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

const std::vector<std::string_view>& FeatureSwitches::Names() {
    // Built on the first call and kept for the process. The views point at the entries' names and
    // do not copy them.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const GameSwitches::Entry& entry : GameSwitches::All()) all.push_back(entry.name);
        return all;
    }();
    return names;
}

bool FeatureSwitches::AddFeatures(std::string_view list, std::string& error) {
    // Names are gathered here first and reach `features` only after the whole list has passed, so
    // an error leaves `features` as it was.
    std::vector<std::string> added;
    std::size_t start = 0;
    // The `<=` lets an empty last piece be seen. "freeze," has size 7 and its comma at 6, so the
    // next start is 7 and the empty name is refused; an empty list is refused likewise. In
    // "freeze,rapid" the last piece ends at 12, the next start is 13 and the loop ends.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view name = Trim(list.substr(start, comma - start));
        const auto& known = Names();
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string names;
            for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
            error = name.empty() ? "an empty feature name in '" + std::string(list) + "'"
                                 : "unknown feature '" + std::string(name) + "'";
            error += " (known: " + names + ")";
            return false;
        }
        added.emplace_back(name);
        start = comma + 1;
    }
    for (std::string& name : added) {
        // Drops repeats, both within the list and from earlier calls; the first mention keeps its
        // place.
        if (std::find(features.begin(), features.end(), name) == features.end()) {
            features.push_back(std::move(name));
        }
    }
    return true;
}

void FeatureSwitches::ApplyTo(Game& game) const {
    for (const std::string& name : features) GameSwitches::Set(game, name, true);
}

std::string FeatureSwitches::FeatureText() const {
    std::string text;
    for (const std::string& name : features) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

std::optional<int> LowestSurvivalLevel(const FeatureSwitches& switches) {
    auto has = [&](std::string_view name) {
        return std::find(switches.features.begin(), switches.features.end(), name) !=
               switches.features.end();
    };
    // The higher level is tested first: with both features listed the answer must be 2, which also
    // covers the 1 that "freeze" needs.
    if (has("rapid")) return 2;
    if (has("freeze")) return 1;
    return std::nullopt;
}

void FeatureSwitchController::LocateController() {
    Controllers::Add(this);
}

bool FeatureSwitchController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void FeatureSwitchController::BehaviourAwake() {
    ApplyOptions();
    ApplySurvivalLevel();
}

void FeatureSwitchController::OnEventRaise(std::string_view gameEvent, EventParam) {
    // The A/B application rebuilds the options: the developer's switches go on top again.
    if (gameEvent == EventList::GamePlay::APPLY_AB_TEST) ApplyOptions();
}

void FeatureSwitchController::ApplyOptions() {
    // With no features listed, the options stay untouched and nothing is logged.
    if (switches.features.empty()) return;
    switches.ApplyTo(*Game());
    Log::Info("Developer features on: " + switches.FeatureText());
}

void FeatureSwitchController::ApplySurvivalLevel() {
    // Tests whether a level was given, not its value: a level of 0 is still stored, but leaves the
    // tutorial flag alone.
    if (!switches.survivalLevel || !Pool::Has<PlayerSecret>()) return;
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    player->currentLevelSurvival = *switches.survivalLevel;
    if (*switches.survivalLevel > 0) player->wasShowTutorial = true;
    // Raised after both fields are set, so that a save made on this event includes them.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    Log::Info("Developer survival level: " + std::to_string(*switches.survivalLevel));
}

}  // namespace vyr
