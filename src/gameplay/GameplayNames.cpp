/*
 * Gives the gameplay's physics layers their names and turns a layer name into its index. Set-up
 * names both layers first; later look-ups log a missing name once and fall back to layer 0.
 */
#include "gameplay/GameplayNames.h"

#include <set>
#include <string>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsLayers.h"

namespace vyr {

namespace {

void NameIfMissing(std::string_view name, int index) {
    // A name the scene already placed wins: with "FruitObj" at 12, index 8 is left alone, and a
    // repeated call changes nothing.
    if (PhysicsLayers::NameToLayer(name) >= 0) return;
    PhysicsLayers::SetLayerName(index, std::string(name));
}

// Each unnamed layer is reported once per run.
std::set<std::string, std::less<>>& ReportedLayers() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

const EngineState::Facility kReported{[] { ReportedLayers().clear(); }};

}  // namespace

void EnsureGameplayLayers() {
    NameIfMissing(GameplayNames::LAYER_FRUIT_OBJ, GameplayNames::DEFAULT_FRUIT_OBJ_LAYER);
    NameIfMissing(GameplayNames::LAYER_LUCKY_GIFT, GameplayNames::DEFAULT_LUCKY_GIFT_LAYER);
}

int GameplayLayer(std::string_view name) {
    int layer = PhysicsLayers::NameToLayer(name);
    if (layer >= 0) return layer;
    auto& reported = ReportedLayers();
    // The set's std::less<> lets the view be looked up without building a string.
    if (reported.find(name) == reported.end()) {
        reported.emplace(name);
        Log::Error("Gameplay: the physics layer \"" + std::string(name) +
                   "\" is not named; fruits use \"Default\" instead");
    }
    return 0;
}

}  // namespace vyr
