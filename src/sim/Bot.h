#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/BoardView.h"

namespace vyr {

/// A simulated player. It sees what a player sees (`BoardView`) and says where to drop the held
/// fruit; the simulator carries that out through the touch control, as a finger would. Its own
/// random source is kept apart from the game's, so a bot's choices never shift the game's
/// random sequence.
class Bot {
public:
    virtual ~Bot() = default;
    /// The world x at which to drop the held fruit (inside the dropper's range).
    virtual float ChooseDrop(const BoardView& view) = 0;
};

/// The bots `MakeBot` knows, in the order `--help` lists them.
const std::vector<std::string>& BotNames();
/// One line on how a bot plays.
std::string_view BotDescription(std::string_view name);
/// The bot of that name with its random source seeded; null for an unknown name.
std::unique_ptr<Bot> MakeBot(std::string_view name, uint64_t seed);

/// A small seeded random source for bots (SplitMix64): the same seed gives the same choices on
/// every platform.
class BotRandom {
public:
    explicit BotRandom(uint64_t seed) : m_State(seed) {}
    uint64_t Next();
    /// Uniform in [0, 1).
    double Value();

private:
    uint64_t m_State;
};

}  // namespace vyr
