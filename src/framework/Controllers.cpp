/*
 * Keeps the registry's map in a function-local static, built on first use, so static initialisers
 * elsewhere can already reach it.
 */
#include "framework/Controllers.h"

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

const EngineState::Facility kControllers{[] { Controllers::ClearAll(); },
                                         EngineState::Order::Holders};

}  // namespace

std::unordered_map<std::type_index, detail::RegistryEntry>& Controllers::Dict() {
    static std::unordered_map<std::type_index, detail::RegistryEntry> dict;
    return dict;
}

void Controllers::LogNull() {
    Log::Error("add null controller");
}

void Controllers::ClearAll() {
    // The new count tells Get that its remembered entry is out of date.
    ++s_Clears;
    Dict().clear();
}

}  // namespace vyr
