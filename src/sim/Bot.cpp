/*
 * Lists the available bots, creates them by name and provides their random numbers. The catalogue
 * supplies both the names and the descriptions, while `MakeBot` compares names on its own, so a
 * new bot has to be entered in both places. Only the random bot receives the seed; the other two
 * are built without one.
 */
#include "sim/Bot.h"

#include <utility>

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
    // The state moves by a fixed odd step with unsigned wraparound, so it passes through all
    // 64-bit values before repeating; the lines below only scramble a copy.
    uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double BotRandom::Value() {
    // Keeps the top 53 bits, as many as a `double` holds exactly, and divides by 2^53. The largest
    // result is therefore just below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

const std::vector<std::string>& BotNames() {
    // Built once at the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Catalogue()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

std::string_view BotDescription(std::string_view name) {
    for (const auto& entry : Catalogue()) {
        if (entry.first == name) return entry.second;
    }
    // An unknown name gives an empty text.
    return {};
}

std::unique_ptr<Bot> MakeBot(std::string_view name, uint64_t seed) {
    if (name == "random") return std::make_unique<RandomBot>(seed);
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "planner") return std::make_unique<PlannerBot>();
    return nullptr;
}

}  // namespace vyr
