#pragma once

#include "sim/Bot.h"

namespace vyr {

/// Drops anywhere: uniformly over the dropper's range. The baseline every other bot must beat.
class RandomBot : public Bot {
public:
    explicit RandomBot(uint64_t seed) : m_Random(seed) {}
    float ChooseDrop(const BoardView& view) override;

private:
    BotRandom m_Random;
};

}  // namespace vyr
