#pragma once

#include <string>
#include <vector>

#include "persistence/PlayerSecret.h"

namespace vyr {

/// The values a player record can hold after real play: amounts, stocks, counts, scores and
/// times never go below zero, levels never below one. Records from outside (an import) are
/// held to them; the game itself reads stored records as they are.
class PlayerSecretLimits {
public:
    /// One text per member out of its range, naming the member, its value and the bound; empty
    /// when every member is within range.
    static std::vector<std::string> ImpossibleValues(const PlayerSecret& record);
};

}  // namespace vyr
