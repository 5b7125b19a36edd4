#pragma once

#include <span>
#include <string_view>

#include "framework/Game.h"

namespace vyr {

/// The feature switches of the `Game` record by their short names ("freeze", "rapid", "gift",
/// "shapes", "controlV2"): the names A/B test groups, the command line (`--feature`) and the
/// developer panel use to turn a feature on without a new build.
class GameSwitches {
public:
    struct Entry {
        std::string_view name;
        bool Game::*member;
    };

    /// Every switch, in a fixed order.
    static std::span<const Entry> All();
    /// The entry named `name`; null when there is none.
    static const Entry* Find(std::string_view name);
    /// Sets the named switch; false (and nothing changed) for an unknown name.
    static bool Set(Game& game, std::string_view name, bool isOn);
    /// Turns every switch off.
    static void AllOff(Game& game);
};

}  // namespace vyr
