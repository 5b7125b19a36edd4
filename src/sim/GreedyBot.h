#pragma once

#include "sim/Bot.h"

namespace vyr {

/// Drops where the held fruit comes to rest against one of its own kind, as low as possible;
/// otherwise where it rests farthest from the fruits bigger than it.
class GreedyBot : public Bot {
public:
    static constexpr int CANDIDATES = 33;
    float ChooseDrop(const BoardView& view) override;
};

}  // namespace vyr
