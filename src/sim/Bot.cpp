/*
 * Turns bot names into bots and supplies their seeded random source. One catalogue feeds both the
 * name list and the descriptions, while the factory compares names itself, so a new bot needs an
 * entry in both places.
 */
#include "sim/Bot.h"

#include <utility>

#include "platform/core/Xoshiro.h"
#include "sim/GreedyBot.h"
#include "sim/PlannerBot.h"
#include "sim/RandomBot.h"

namespace vyr {

namespace {

const std::vector<std::pair<std::string, std::string>>& Catalogue() {
    static const std::vector<std::pair<std::string, std::string>> bots = {
        {"random", "drops anywhere, uniformly over the dropper's range"},
        {"greedy", "drops next to a fruit of the same kind, otherwise away from big fruits"},
        {"planner",
         "foresees each drop with the physics, then the next fruit: merges, a low pile, same "
         "kinds together, no small fruit buried, the biggest fruit in a corner"},
    };
    return bots;
}

}  // namespace

uint64_t BotRandom::Next() {
    return SplitMix64(m_State);
}

double BotRandom::Value() {
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53; the largest result
    // is (2^53 - 1) / 2^53, so 1 is never reached.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

const std::vector<std::string>& BotNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Catalogue()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

// The view points into the static catalogue, so it stays valid; an unknown name gives an empty
// view.
std::string_view BotDescription(std::string_view name) {
    for (const auto& entry : Catalogue()) {
        if (entry.first == name) return entry.second;
    }
    return {};
}

std::unique_ptr<Bot> MakeBot(std::string_view name, uint64_t seed) {
    if (name == "random") return std::make_unique<RandomBot>(seed);
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "planner") return std::make_unique<PlannerBot>();
    return nullptr;
}

}  // namespace vyr
