#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace vyr::fakeleaderboard {

enum class FakeLeaderboardRankType : int32_t {
    Novice = 0,
    Apprentice = 1,
    Master = 2,
    GrandMaster = 3,
    Elder = 4,
    Sage = 5,
    Unrank = 6,
};

/// The enumerator's name ("Novice", ..., "Unrank"), as the player reads it.
std::string_view RankName(FakeLeaderboardRankType rank);

/// A flag drawn from parameters: equal stripes (top to bottom, or left to right) and an
/// optional emblem (a disc, a five-pointed star, a diamond or a cross) at a point of the flag.
struct FlagPicture {
    bool verticalStripes = false;
    std::vector<Color> stripes;
    std::string emblem = "none";  ///< none, circle, star, diamond or cross
    Color emblemColor = Color::White();
    float emblemX = 0.5f;     ///< 0..1 across the flag
    float emblemY = 0.5f;     ///< 0..1 down the flag
    float emblemSize = 0.5f;  ///< share of the flag's height
};

/// A rank badge drawn from parameters: a shield of `body` colour with a `rim`, and `stars`
/// stars across it.
struct BadgePicture {
    Color body = Color::White();
    Color rim = Color::White();
    int stars = 0;
};

struct NameSuffix {
    std::string name;
    float percent = 0.0f;  ///< weight
};

struct NationalData {
    int32_t index = 0;  ///< flag id
    std::string name;
    FlagPicture flag;
    float percent = 0.0f;  ///< weight
};

struct LeaderboardRankData {
    FakeLeaderboardRankType rankName = FakeLeaderboardRankType::Unrank;
    int32_t trophyToRankup = 0;  ///< trophies needed to hold the rank
    int32_t percentPlayer = 0;   ///< not used
    int32_t numberFakeUser = 0;  ///< generated players in the rank
    int32_t minFakeTrophies = 0;
    int32_t maxFakeTrophies = 0;
    BadgePicture rankView;
    bool hasBadge = true;  ///< false for the unranked record
};

/// The simulated leaderboard's authored data: name parts, countries with their flags and
/// weights, and the ranks from lowest to highest with their generated populations.
struct FakeLeaderboardDataConfig {
    std::string nameInput;  ///< comma-separated base names, as authored
    std::vector<std::string> nameList;
    std::vector<NameSuffix> nameSuffixList;
    std::vector<NationalData> nationalList;
    std::vector<LeaderboardRankData> ranksList;

    /// `nameList` from `nameInput`: split at commas, each part trimmed, empty parts left out.
    void UpdateNames();
    /// A base name and a weighted ending, spaces removed; each draw seeds its own generator
    /// with a number from 0 to 99 of the process random.
    std::string GeneratorNewName() const;
    /// A weighted country (the first when there is only one); null without countries.
    const NationalData* GeneratorNewNational() const;
    /// Per rank in order, `numberFakeUser` trophy counts in its range, sorted ascending.
    std::vector<int32_t> GeneratorTrophiesList() const;
    /// The highest rank whose threshold `trophy` reaches; the unranked record below them all.
    LeaderboardRankData TrophyToRank(int trophy) const;
    /// The first country with that id, or null.
    const NationalData* NationalByID(int id) const;
    /// Generated players in all ranks.
    int PopulationSize() const;
};

}  // namespace vyr::fakeleaderboard
