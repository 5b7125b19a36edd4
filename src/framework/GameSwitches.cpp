/*
 * Ties short names to `Game` flags through one table of member pointers that look-up, setting and
 * clearing share, so a new row reaches all three. Names match exactly, case included.
 */
#include "framework/GameSwitches.h"

namespace vyr {

namespace {

constexpr GameSwitches::Entry ENTRIES[] = {
    {"freeze", &Game::isFruitFreeze},  {"rapid", &Game::isHaveRapidBooster},
    {"gift", &Game::usingLuckyGift},   {"shapes", &Game::isHaveVariousShape},
    {"controlV2", &Game::isControlV2},
};

}  // namespace

std::span<const GameSwitches::Entry> GameSwitches::All() {
    return ENTRIES;
}

const GameSwitches::Entry* GameSwitches::Find(std::string_view name) {
    for (const Entry& entry : ENTRIES) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool GameSwitches::Set(Game& game, std::string_view name, bool isOn) {
    const Entry* entry = Find(name);
    if (!entry) return false;
    game.*(entry->member) = isOn;
    return true;
}

void GameSwitches::AllOff(Game& game) {
    // Flags without a row, such as `isProgressReward`, keep their value.
    for (const Entry& entry : ENTRIES) game.*(entry.member) = false;
}

}  // namespace vyr
