/*
 * Turns the parsed JSON of the daily rewards, the progress basket and the generated leaderboard
 * into records. Ranges are checked member by member, and rules that span rows, such as unique ids
 * and rising rank thresholds, while the lists are walked. Code after a Fail call relies on it not
 * returning, so the first broken rule ends the read.
 */
#include "config/ProgressionConfigReader.h"

#include <set>
#include <string>

namespace vyr {

namespace {

constexpr int MAX_CURRENCY_TYPE = 2;
constexpr int MAX_REWARD = 1'000'000;
constexpr int MAX_BASKET_LEVEL = 100'000;
constexpr int MAX_BASKET_AMOUNT = 1'000;
// Must match the highest value of TypeProgressReward, now CLEAR_HELPER; a kind added after it is
// refused until this is raised.
constexpr int LAST_PROGRESS_REWARD = 5;

TypeProgressReward ReadProgressKind(const ConfigReader& reader) {
    return static_cast<TypeProgressReward>(reader.Int(0, LAST_PROGRESS_REWARD));
}

constexpr int MAX_TROPHIES = 100'000'000;
constexpr int MAX_POPULATION = 100'000;
// Ranks must count up from 0, so this also limits the list to six rows: a seventh would have to be
// 6, which is out of range.
constexpr int LAST_RANK = 5;
constexpr float MAX_WEIGHT = 1'000'000.0f;

// Works by exclusion, so a new reward kind counts as a helper unless it is added here.
bool IsHelperReward(TypeProgressReward kind) {
    return kind != TypeProgressReward::NONE && kind != TypeProgressReward::TOP_FRUIT;
}

}  // namespace

DailyRewardConfig ReadDailyRewardConfig(const ConfigReader& root) {
    DailyRewardConfig config;
    for (const ConfigReader& row : root.Member("dailyRewardDatas").Array(1)) {
        DailyRewardData day;
        day.rewardType = row.Member("rewardType").Int(0, MAX_CURRENCY_TYPE);
        day.rewardAmount = row.Member("rewardAmount").Int(1, MAX_REWARD);
        config.dailyRewardDatas.push_back(day);
    }
    return config;
}

ProgressRewardConfig ReadProgressRewardConfig(const ConfigReader& root) {
    ProgressRewardConfig config;
    std::set<int> ids;
    for (const ConfigReader& row : root.Member("listProgressRewardData").Array(1)) {
        ProgressRewardConfigData entry;
        ConfigReader id = row.Member("levelId");
        entry.levelId = id.Int(1, MAX_BASKET_LEVEL);
        // The look-up returns the first entry with an id, so a repeated one could never be given.
        if (!ids.insert(entry.levelId).second) id.Fail("repeats a level id");
        entry.rewardProgress = ReadProgressKind(row.Member("rewardProgress"));
        entry.numberReward = row.Member("numberReward").Int(0, MAX_BASKET_AMOUNT);
        config.listProgressRewardData.push_back(entry);
    }
    ConfigReader fallback = root.Member("topFruitFallback");
    ConfigReader kind = fallback.Member("rewardProgress");
    config.topFruitFallback.rewardProgress = ReadProgressKind(kind);
    // The fallback replaces the top fruit when the board has none, so it cannot be the top fruit
    // itself, nor nothing. Its levelId is not read and stays 0, below the ids of the table.
    if (!IsHelperReward(config.topFruitFallback.rewardProgress)) {
        kind.Fail("must be a helper reward (2 to 5)");
    }
    config.topFruitFallback.numberReward =
        fallback.Member("numberReward").Int(1, MAX_BASKET_AMOUNT);
    return config;
}

namespace {

using namespace fakeleaderboard;

/// The weights of a list: none negative, at least one positive.
template <class T>
void CheckWeights(const ConfigReader& list, const std::vector<T>& entries) {
    // Percentages act as relative weights and need not add up to 100: 1 and 3 total 4 and pass.
    // The callers' range checks have already refused negative ones, so a total of 0 means that
    // every entry is 0.
    float total = 0.0f;
    for (const T& entry : entries) total += entry.percent;
    if (total <= 0.0f) list.Fail("must give at least one entry a percent above 0");
}

FlagPicture ReadFlag(const ConfigReader& reader) {
    FlagPicture flag;
    for (const ConfigReader& stripe : reader.Member("stripes").Array(1)) {
        flag.stripes.push_back(stripe.ColorValue());
    }
    flag.verticalStripes = reader.Member("vertical").Bool();
    ConfigReader emblem = reader.Member("emblem");
    flag.emblem = emblem.String();
    static const std::set<std::string> EMBLEMS{"none", "circle", "star", "diamond", "cross"};
    if (!EMBLEMS.contains(flag.emblem)) emblem.Fail("must be none, circle, star, diamond or cross");
    // Without an emblem its colour, position and size are not read, so the file may omit them and
    // the record keeps its defaults.
    if (flag.emblem != "none") {
        flag.emblemColor = reader.Member("emblemColor").ColorValue();
        flag.emblemX = reader.Member("emblemX").Float(0.0f, 1.0f);
        flag.emblemY = reader.Member("emblemY").Float(0.0f, 1.0f);
        flag.emblemSize = reader.Member("emblemSize").Float(0.05f, 1.0f);
    }
    return flag;
}

std::vector<NationalData> ReadCountries(const ConfigReader& list) {
    std::vector<NationalData> countries;
    std::set<int> ids;
    for (const ConfigReader& row : list.Array(1)) {
        NationalData nation;
        ConfigReader id = row.Member("index");
        nation.index = id.Int(0, 1000);
        if (!ids.insert(nation.index).second) id.Fail("repeats a country id");
        nation.name = row.Member("name").String();
        nation.percent = row.Member("percent").Float(0.0f, MAX_WEIGHT);
        nation.flag = ReadFlag(row.Member("flag"));
        countries.push_back(std::move(nation));
    }
    CheckWeights(list, countries);
    return countries;
}

std::vector<NameSuffix> ReadSuffixes(const ConfigReader& list) {
    std::vector<NameSuffix> suffixes;
    std::set<std::string> names;
    for (const ConfigReader& row : list.Array(1)) {
        NameSuffix suffix;
        ConfigReader name = row.Member("name");
        suffix.name = name.String(true);
        if (!names.insert(suffix.name).second) name.Fail("repeats an ending");
        suffix.percent = row.Member("percent").Float(0.0f, MAX_WEIGHT);
        suffixes.push_back(std::move(suffix));
    }
    CheckWeights(list, suffixes);
    return suffixes;
}

LeaderboardRankData ReadRank(const ConfigReader& row, int expectedRank) {
    LeaderboardRankData rank;
    ConfigReader name = row.Member("rankName");
    // The file states the rank although its position already gives it, so a missing or swapped row
    // is caught here.
    if (name.Int(0, LAST_RANK) != expectedRank) {
        name.Fail("must be " + std::to_string(expectedRank) + ": ranks run from Novice (0) up");
    }
    rank.rankName = static_cast<FakeLeaderboardRankType>(expectedRank);
    rank.trophyToRankup = row.Member("trophyToRankup").Int(0, MAX_TROPHIES);
    rank.percentPlayer = row.Member("percentPlayer").Int(0, 100);
    rank.numberFakeUser = row.Member("numberFakeUser").Int(0, MAX_POPULATION);
    rank.minFakeTrophies = row.Member("minFakeTrophies").Int(0, MAX_TROPHIES);
    ConfigReader max = row.Member("maxFakeTrophies");
    rank.maxFakeTrophies = max.Int(0, MAX_TROPHIES);
    // Equal bounds are accepted and leave a single possible value.
    if (rank.maxFakeTrophies < rank.minFakeTrophies) max.Fail("must not be below minFakeTrophies");
    ConfigReader badge = row.Member("badge");
    rank.rankView.body = badge.Member("body").ColorValue();
    rank.rankView.rim = badge.Member("rim").ColorValue();
    rank.rankView.stars = badge.Member("stars").Int(0, 5);
    return rank;
}

}  // namespace

FakeLeaderboardDataConfig ReadFakeLeaderboardConfig(const ConfigReader& root) {
    FakeLeaderboardDataConfig config;
    ConfigReader names = root.Member("nameInput");
    config.nameInput = names.String();
    // Has to run after nameInput is set and before nameList is tested.
    config.UpdateNames();
    if (config.nameList.empty()) names.Fail("must hold at least one name");
    config.nameSuffixList = ReadSuffixes(root.Member("nameSuffixList"));
    config.nationalList = ReadCountries(root.Member("nationalList"));
    ConfigReader ranks = root.Member("ranksList");
    int population = 0;
    for (const ConfigReader& row : ranks.Array(1)) {
        // Each accepted row is appended at the end of the loop, so the size of the list is the
        // number the next rank must have.
        LeaderboardRankData rank = ReadRank(row, int(config.ranksList.size()));
        // The threshold must rise strictly: 100 followed by 100 fails. The first rank has nothing
        // below it and may start at 0.
        if (!config.ranksList.empty() &&
            rank.trophyToRankup <= config.ranksList.back().trophyToRankup) {
            row.Member("trophyToRankup").Fail("must be above the rank below");
        }
        population += rank.numberFakeUser;
        config.ranksList.push_back(rank);
    }
    // The limit applies to the sum as well as to each rank: 60,000 and 50,000 pass row by row but
    // fail here at 110,000. Six ranks at the cap reach 600,000, so the sum cannot overflow.
    if (population > MAX_POPULATION) {
        ranks.Fail("must generate at most " + std::to_string(MAX_POPULATION) + " players");
    }
    return config;
}

}  // namespace vyr
