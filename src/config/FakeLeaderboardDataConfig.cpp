/*
 * Makes up the players of a simulated leaderboard and places trophy counts in ranks. UpdateNames
 * has to run after nameInput changes, because name draws use the split list. Name and country
 * draws each start a freshly seeded generator and pick by weight, while the trophy list uses one
 * generator for all ranks. The rank look-up relies on ranksList running from the lowest threshold
 * to the highest.
 */
#include "config/FakeLeaderboardDataConfig.h"

#include <algorithm>

#include "framework/RandomPro.h"
#include "platform/core/Random.h"

namespace vyr::fakeleaderboard {

namespace {

constexpr int SEEDS = 100;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made only of blanks has no first character to keep and gives an empty string.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

RandomPro DrawGenerator() {
    return RandomPro(Random::Range(0, SEEDS));
}

}  // namespace

std::string_view RankName(FakeLeaderboardRankType rank) {
    switch (rank) {
        case FakeLeaderboardRankType::Novice:
            return "Novice";
        case FakeLeaderboardRankType::Apprentice:
            return "Apprentice";
        case FakeLeaderboardRankType::Master:
            return "Master";
        case FakeLeaderboardRankType::GrandMaster:
            return "GrandMaster";
        case FakeLeaderboardRankType::Elder:
            return "Elder";
        case FakeLeaderboardRankType::Sage:
            return "Sage";
        case FakeLeaderboardRankType::Unrank:
            return "Unrank";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return "Unrank";
}

void FakeLeaderboardDataConfig::UpdateNames() {
    nameList.clear();
    std::string_view rest = nameInput;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string part = Trimmed(rest.substr(0, comma));
        if (!part.empty()) nameList.push_back(std::move(part));
        // At the last part comma is npos, and npos + 1 would wrap to 0, so without this break the
        // loop would never end. "Ann, ,Bo" gives "Ann" and "Bo".
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

std::string FakeLeaderboardDataConfig::GeneratorNewName() const {
    RandomPro random = DrawGenerator();
    const std::string* base = random.Sample(nameList);
    std::vector<float> weights;
    for (const NameSuffix& suffix : nameSuffixList) weights.push_back(suffix.percent);
    std::string name = base ? Trimmed(*base) : std::string();
    if (!nameSuffixList.empty())
        name += nameSuffixList[std::size_t(random.WeightRandom(weights))].name;
    // Spaces inside the base or the ending go too: "Red Fox" with " 7" becomes "RedFox7".
    std::erase(name, ' ');
    return name;
}

const NationalData* FakeLeaderboardDataConfig::GeneratorNewNational() const {
    if (nationalList.empty()) return nullptr;
    RandomPro random = DrawGenerator();
    std::vector<float> weights;
    for (const NationalData& nation : nationalList) weights.push_back(nation.percent);
    // The weights stand in list order, so the drawn position is the country's index. The pointer
    // goes into nationalList and dangles if that vector reallocates or is destroyed.
    return &nationalList[std::size_t(random.WeightRandom(weights))];
}

std::vector<int32_t> FakeLeaderboardDataConfig::GeneratorTrophiesList() const {
    std::vector<int32_t> all;
    RandomPro random;
    for (const LeaderboardRankData& rank : ranksList) {
        std::vector<int32_t> counts;
        // A negative count cast to size_t would become a huge size and make reserve throw.
        counts.reserve(std::size_t(std::max(0, rank.numberFakeUser)));
        for (int i = 0; i < rank.numberFakeUser; ++i) {
            counts.push_back(random.RangeFromTo(rank.minFakeTrophies, rank.maxFakeTrophies));
        }
        // Sorting within the rank keeps the ranks' blocks in list order even where their trophy
        // ranges overlap.
        std::sort(counts.begin(), counts.end());
        all.insert(all.end(), counts.begin(), counts.end());
    }
    return all;
}

LeaderboardRankData FakeLeaderboardDataConfig::TrophyToRank(int trophy) const {
    // Searching from the highest rank makes the first threshold reached the right one. With
    // thresholds 0, 100 and 300, 150 trophies fail 300 and stop at 100.
    for (auto it = ranksList.rbegin(); it != ranksList.rend(); ++it) {
        if (trophy >= it->trophyToRankup) return *it;
    }
    LeaderboardRankData unranked;
    unranked.rankName = FakeLeaderboardRankType::Unrank;
    unranked.hasBadge = false;
    return unranked;
}

const NationalData* FakeLeaderboardDataConfig::NationalByID(int id) const {
    for (const NationalData& nation : nationalList) {
        if (nation.index == id) return &nation;
    }
    return nullptr;
}

int FakeLeaderboardDataConfig::PopulationSize() const {
    int total = 0;
    for (const LeaderboardRankData& rank : ranksList) total += rank.numberFakeUser;
    return total;
}

}  // namespace vyr::fakeleaderboard
