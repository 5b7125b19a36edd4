/*
 * Checks the data side of the leaderboard: how the player is placed among the generated rivals,
 * how trophies map to ranks, and which names are accepted. Lists run from fewest trophies to most,
 * while positions count from the top starting at 1, so the last list entry has position 1. The
 * tests build their data by hand and need neither scene nor engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FakeLeaderboardDataConfig.h"
#include "progression/leaderboard/FakeLeaderboardDataSave.h"
#include "progression/leaderboard/NameInputValidator.h"

namespace vyr::fakeleaderboard {
namespace {

// Builds a board of the three leaders with 100, 200 and 300 trophies, the given others and the
// player. Others must be passed in ascending order, as the leaders are. The optional list has to
// be created before entries can be pushed into it.
FakeLeaderboardDataSave Board(std::vector<int> others, int player) {
    FakeLeaderboardDataSave save;
    save.userData = FakeLeaderboardUserData{0, "Me", 0, player};
    save.top3 =
        std::vector<FakeLeaderboardUserData>{{0, "A", 0, 100}, {0, "B", 0, 200}, {0, "C", 0, 300}};
    save.otherPlayers.emplace();
    for (int t : others) save.otherPlayers->push_back({0, "p" + std::to_string(t), 0, t});
    return save;
}

TEST(FakeLeaderboardDataSave, ThePlayerRanksBelowEqualsAndTheViewsAgreeOnPositions) {
    const FakeLeaderboardDataSave save = Board({1, 3, 3, 5}, 3);
    const auto all = save.allPlayers();
    // Four others, three leaders and the player. In ascending order that is 1, Me, 3, 3, 5, 100,
    // 200, 300, so counted from the top the player comes seventh.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[1].name, "Me") << "before the first entry with as many trophies";
    EXPECT_EQ(all.back().index, 1);
    EXPECT_EQ(save.IndexOfPlayer(), 7) << "a tie ranks the player below";
    EXPECT_EQ(save.playerByIndex(7)->name, "Me");
    EXPECT_EQ(save.playerByIndex(1)->name, "C");
    // Positions run from 1 to 8 here; anything outside gives an empty result.
    EXPECT_FALSE(save.playerByIndex(0));
    EXPECT_FALSE(save.playerByIndex(9));

    EXPECT_EQ(Board({1, 2}, 0).IndexOfPlayer(), 6) << "no trophies: the very bottom";
    EXPECT_EQ(Board({1, 2}, 999).IndexOfPlayer(), 1) << "above every seed: the top";
    // With 250 the player falls between 200 and 300, which pushes the leader with 100 off the
    // podium. The result stays ascending, so first place is the last entry.
    const auto podium = Board({1}, 250).top3ContainPlayer();
    ASSERT_EQ(podium.size(), 3u);
    EXPECT_EQ(podium[0].name, "B");
    EXPECT_EQ(podium[1].name, "Me");
    EXPECT_EQ(podium[2].name, "C");

    FakeLeaderboardDataSave incomplete = save;
    // Without the leaders there is no ranking at all: the list is empty and the position is -1,
    // not a partial answer.
    incomplete.top3.reset();
    EXPECT_TRUE(incomplete.allPlayers().empty());
    EXPECT_EQ(incomplete.IndexOfPlayer(), -1);
}

TEST(FakeLeaderboardDataConfig, RanksByThresholdGenerateInRangeAndNamesHaveNoSpaces) {
    FakeLeaderboardDataConfig config;
    config.nameInput = " Berry , Mango Tree,,Kiwi ";
    // Splits at commas, trims both ends and drops empty pieces. Spaces inside a name survive here
    // and are removed only when a name is generated.
    config.UpdateNames();
    EXPECT_EQ(config.nameList, (std::vector<std::string>{"Berry", "Mango Tree", "Kiwi"}));
    config.nameSuffixList = {{"", 1.0f}, {"99", 1.0f}};
    config.ranksList = {{FakeLeaderboardRankType::Novice, 1, 0, 40, 1, 9, {}, true},
                        {FakeLeaderboardRankType::Apprentice, 10, 0, 20, 10, 39, {}, true}};
    // Zero lies below the first threshold of 1 and so gets the fallback without a badge.
    EXPECT_EQ(config.TrophyToRank(0).rankName, FakeLeaderboardRankType::Unrank);
    EXPECT_FALSE(config.TrophyToRank(0).hasBadge);
    EXPECT_EQ(config.TrophyToRank(9).rankName, FakeLeaderboardRankType::Novice);
    EXPECT_EQ(config.TrophyToRank(10).rankName, FakeLeaderboardRankType::Apprentice);
    // Above the last threshold the highest rank holds, even far past the 39 that its generated
    // trophies end at.
    EXPECT_EQ(RankName(config.TrophyToRank(5000).rankName), "Apprentice");
    const auto trophies = config.GeneratorTrophiesList();
    ASSERT_EQ(trophies.size(), 60u);
    for (std::size_t i = 0; i < trophies.size(); ++i) {
        EXPECT_TRUE(i < 40 ? trophies[i] >= 1 && trophies[i] <= 9
                           : trophies[i] >= 10 && trophies[i] <= 39);
        // Order is checked within each rank's block, 40 entries and then 20, so the step from one
        // block to the next at index 40 is left out.
        if (i > 0 && i != 40) {
            EXPECT_LE(trophies[i - 1], trophies[i]);
        }
    }
    // Many names are drawn so that the one with an inner space is likely to come up.
    for (int i = 0; i < 50; ++i) {
        const std::string name = config.GeneratorNewName();
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        EXPECT_FALSE(name.empty());
    }
}

TEST(NameInputValidator, LettersAndDigitsFourToTwelve) {
    struct Case {
        const char* name;
        bool valid;
    };
    // The accented name is long enough, so it fails for its letter and not for its length.
    const Case names[] = {{"Abc", false},           {"Abcd", true},   {"ABCDEFGHIJKL", true},
                          {"ABCDEFGHIJKLM", false}, {"ab cd", false}, {"ab_cd", false},
                          {"Zoë1", false},          {"1234", true},   {"", false}};
    for (const Case& c : names)
        EXPECT_EQ(NameInputValidator::IsValidName(c.name), c.valid) << c.name;
    EXPECT_EQ(NameInputValidator::ValidateInput("abc", 'd'), 'd');
    EXPECT_EQ(NameInputValidator::ValidateInput("abc", ' '), 0) << "a space cannot be typed";
    EXPECT_EQ(NameInputValidator::ValidateInput("abc", '<'), 0);
    // Typing may go one character past what IsValidName accepts, so a name of 13 can be entered
    // and is then judged invalid. The next character is refused with 0.
    EXPECT_EQ(NameInputValidator::ValidateInput("ABCDEFGHIJKL", 'M'), 'M') << "one past the limit";
    EXPECT_EQ(NameInputValidator::ValidateInput("ABCDEFGHIJKLM", 'N'), 0);
}

}  // namespace
}  // namespace vyr::fakeleaderboard
