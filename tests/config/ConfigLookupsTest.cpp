/*
 * Pins what the configuration look-ups return at their edges: counts and levels outside the table,
 * ids without an entry, duplicate entries and the rainbow fruit. The tests build small tables in
 * memory, so the results do not depend on the game's config files. Fixed look-ups are compared
 * with expected values, while random ones are repeated many times and checked by the set of
 * results that may occur. Several look-ups return pointers into the table itself, so a call that
 * changes an entry is seen by later calls, and the order of the checks matters there.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/ComboConfig.h"
#include "config/EffectMergeConfig.h"
#include "config/FruitRateSpawn.h"
#include "config/GameConfig.h"
#include "config/LevelConfig.h"
#include "config/ThemeCollectionConfig.h"
#include "config/ThemeConfig.h"
#include "framework/RandomPro.h"
#include "platform/core/Random.h"

namespace vyr {
namespace {

// The weights go to T1 through T7 in order. An empty list gives seven zeros, for tests that care
// only about the level.
FruitRateSpawn Row(int level, std::array<int, 7> w) {
    return {level, w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
}

TEST(FruitRateSpawn, DrawsSelectTheFirstTypeWhoseRunningSumReachesTheDraw) {
    // With T2 ignored the running sums are 10 for T1 and 15 for T3, so draws 1 to 10 give T1 and
    // 11 to 15 give T3. With nothing ignored they are 10, 20 and 25. The upper end of a band
    // belongs to it: 20 is still T2.
    FruitRateSpawn row = Row(3, {10, 10, 5, 0, 0, 0, 0});
    struct Case {
        TypeFruit ignore;
        int draw;
        TypeFruit expected;
    };
    const Case cases[] = {
        {TypeFruit::T2, 0, TypeFruit::T1},       {TypeFruit::T2, 1, TypeFruit::T1},
        {TypeFruit::T2, 10, TypeFruit::T1},      {TypeFruit::T2, 11, TypeFruit::T3},
        {TypeFruit::T2, 15, TypeFruit::T3},      {TypeFruit::T0, 11, TypeFruit::T2},
        {TypeFruit::T0, 20, TypeFruit::T2},      {TypeFruit::T0, 25, TypeFruit::T3},
        {TypeFruit::RAINBOW, 25, TypeFruit::T3},  // not one of T1..T7: excludes nothing
        {TypeFruit::T1, 0, TypeFruit::T1},        // f = 0 gives T1 even when T1 is excluded
        {TypeFruit::T1, 1, TypeFruit::T2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(row.FruitForDraw(c.draw, c.ignore), c.expected)
            << "ignore " << int(c.ignore) << " draw " << c.draw;
    }
    // The total leaves out the ignored type's weight, 25 - 10 = 15, which keeps the largest draw
    // equal to the last running sum.
    EXPECT_EQ(row.TotalWeight(TypeFruit::T2), 15);
    EXPECT_EQ(row.TotalWeight(TypeFruit::RAINBOW), 25);
}

TEST(FruitRateSpawn, RandomDrawsStayInsideTheRules) {
    // A fixed seed makes the 2000 draws the same on each run.
    Random::Seed(42);
    // Without any weight no band can be hit, and the result must still be a real fruit: T1.
    FruitRateSpawn zero = Row(2, {0, 0, 0, 0, 0, 0, 0});
    FruitRateSpawn row = Row(2, {5, 5, 5, 5, 5, 5, 5});
    // The sole weight sits on the very type that is excluded below, so a T7 result shows that the
    // exclusion was not applied.
    FruitRateSpawn levelOne = Row(1, {0, 0, 0, 0, 0, 0, 5});
    std::map<TypeFruit, int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(zero.GetFruitSpawnThisLevel(TypeFruit::T3), TypeFruit::T1);
        TypeFruit drawn = row.GetFruitSpawnThisLevel(TypeFruit::T7);
        ASSERT_NE(drawn, TypeFruit::T7);
        ++seen[drawn];
        // Level 1 ignores the exclusion: T7 (the only weight) still comes, T1 only for f = 0.
        TypeFruit first = levelOne.GetFruitSpawnThisLevel(TypeFruit::T7);
        EXPECT_TRUE(first == TypeFruit::T7 || first == TypeFruit::T1);
    }
    EXPECT_EQ(seen.size(), 6u);  // T1 ... T6 all occur
}

// The running total is passed by reference and carries the state from one step to the next. T0
// means that this type was not selected.
TEST(FruitRateSpawn, CheckRateFruitIsOneStepOfTheRunningSum) {
    int total = 10;
    // The band runs from above 10 up to 15, so 12 hits it. A hit leaves the total as it was.
    EXPECT_EQ(FruitRateSpawn::CheckRateFruit(12, total, 5, TypeFruit::T4), TypeFruit::T4);
    EXPECT_EQ(total, 10);
    // A draw equal to the total so far belongs to an earlier band, so this step misses and adds
    // its weight: 10 + 5 = 15.
    EXPECT_EQ(FruitRateSpawn::CheckRateFruit(10, total, 5, TypeFruit::T4), TypeFruit::T0);
    EXPECT_EQ(total, 15);
    // A zero weight makes an empty band that no draw can hit, and the total does not move.
    EXPECT_EQ(FruitRateSpawn::CheckRateFruit(16, total, 0, TypeFruit::T5), TypeFruit::T0);
    EXPECT_EQ(total, 15);
}

TEST(LevelConfig, LookUpsFollowTheirLevelRules) {
    LevelConfig config;
    // The rows are out of level order and level 7 occurs twice, so the checks can tell a search by
    // level from an index or a last-row rule. Addresses are compared because the rows' contents
    // are nearly alike.
    config.rateFruitSpawn = {Row(3, {}), Row(1, {}), Row(7, {}), Row(7, {1, 0, 0, 0, 0, 0, 0})};
    for (int level = 1; level <= 30; ++level) {
        config.listLevelVictory.push_back({level, TypeLevelWin::SCOREWIN, level * 70});
    }
    // Level 0 takes the row at the front of the list, although that row is for level 3.
    EXPECT_EQ(config.GetRateSpawn(0), &config.rateFruitSpawn[0]);
    EXPECT_EQ(config.GetRateSpawn(1), &config.rateFruitSpawn[1]);
    // Level 9 has no row and takes the first one of level 7, not the last in the list. Level 5,
    // also without a row, gets null.
    EXPECT_EQ(config.GetRateSpawn(9), &config.rateFruitSpawn[2]);
    EXPECT_EQ(config.GetRateSpawn(7), &config.rateFruitSpawn[2]);
    EXPECT_EQ(config.GetRateSpawn(5), nullptr);

    EXPECT_EQ(config.GetLevelConfig(12)->scoreWin, 840);
    EXPECT_EQ(config.GetLevelConfig(0), nullptr);
    // Past the end of the table the last entry itself is returned, not a copy. Its score must be
    // checked before the call for level 40, which raises it from 2100 to 3000 through the same
    // pointer.
    LevelWinConfig* last = config.GetLevelConfig(31);
    EXPECT_EQ(last, &config.listLevelVictory.back());
    EXPECT_EQ(last->scoreWin, 2100);
    EXPECT_EQ(config.GetLevelConfig(40), last);
    EXPECT_EQ(last->scoreWin, 3000);
    // The change stays in memory: level 30 now reads the adjusted entry.
    EXPECT_EQ(config.GetLevelConfig(30)->scoreWin, 3000);

    // These are cumulative scores: the steps are 120, 140 and 160, giving 120, 260 and 420. The
    // step for level 4 alone is 180.
    const std::pair<int, int> needs[] = {{-1, 0}, {0, 0}, {1, 120}, {2, 260}, {3, 420}, {10, 2100}};
    for (auto [level, score] : needs) EXPECT_EQ(LevelConfig::GetScoreNeedForLevel(level), score);
    EXPECT_EQ(LevelConfig::ScoreNeedPassLevel(4), 180);
}

ThemeConfig SmallTheme() {
    ThemeConfig theme;
    theme.idItem = 3;
    theme.defaultMaterialPFruit = {0.4f, 0.1f};
    ThemeData t1;
    t1.typeFruit = TypeFruit::T1;
    t1.scoreGet = 2;
    t1.spriteFruit = {"t1", PictureKind::Face};
    t1.spriteFruitSad = {"t1sad", PictureKind::FaceSad};
    t1.objTemplate.radius = 0.5f;
    // Copying the first entry keeps its score of 2, so a T2 score of 99 could come only from the
    // duplicate. T1 has no material of its own, which exercises the default.
    ThemeData t2 = t1;
    t2.typeFruit = TypeFruit::T2;
    t2.materialPFruit = PhysicsMaterial2D{0.9f, 0.0f};
    ThemeData t2Duplicate = t2;
    t2Duplicate.scoreGet = 99;
    theme.themeDatas = {t1, t2, t2Duplicate};
    theme.rainbowFruit.typeFruit = TypeFruit::RAINBOW;
    theme.rainbowFruit.spriteFruit = {"rainbow", PictureKind::Face};
    theme.rainbowFruit.spriteFruitSad = {"rainbowSad", PictureKind::FaceSad};
    theme.rainbowFruit.objTemplate.radius = 0.7f;
    theme.rainbowFruit.scoreGet = 50;  // never read: the rainbow scores 0
    return theme;
}

TEST(ThemeConfig, LookUpsTakeTheFirstEntryAndTreatTheRainbowApart) {
    ThemeConfig theme = SmallTheme();
    EXPECT_EQ(theme.GetScoreTheme(TypeFruit::T2), 2);  // first entry wins over the duplicate
    EXPECT_EQ(theme.GetScoreTheme(TypeFruit::RAINBOW), 0);
    EXPECT_EQ(theme.GetScoreTheme(TypeFruit::T9), 0);
    EXPECT_EQ(theme.GetSpriteTheme(TypeFruit::RAINBOW).id, "rainbow");
    EXPECT_EQ(theme.GetSpriteSadTheme(TypeFruit::RAINBOW).id, "rainbowSad");
    EXPECT_EQ(theme.GetTemplateTheme(TypeFruit::RAINBOW).radius, 0.7f);
    EXPECT_EQ(theme.GetSpriteTheme(TypeFruit::T1).id, "t1");
    // A type without an entry gives an empty picture or template, so callers need to test IsEmpty
    // rather than expect a failure.
    EXPECT_TRUE(theme.GetSpriteTheme(TypeFruit::T9).IsEmpty());
    EXPECT_TRUE(theme.GetTemplateTheme(TypeFruit::T9).IsEmpty());
    EXPECT_EQ(theme.GetPhysic2DMaterialFruit(TypeFruit::T2), (PhysicsMaterial2D{0.9f, 0.0f}));
    EXPECT_EQ(theme.GetPhysic2DMaterialFruit(TypeFruit::T1), theme.defaultMaterialPFruit);
    EXPECT_EQ(theme.GetPhysic2DMaterialFruit(TypeFruit::T9), theme.defaultMaterialPFruit);
    // The rainbow is held beside the list, not in it, so this general look-up misses it and
    // returns a default entry with type T0.
    ThemeData none = theme.GetDataFruit(TypeFruit::RAINBOW);
    EXPECT_EQ(none.typeFruit, TypeFruit::T0);
    EXPECT_TRUE(none.spriteFruit.IsEmpty());
    EXPECT_FALSE(none.materialPFruit.has_value());
}

TEST(ThemeCollectionConfig, IdsBelowTwoAndUnknownIdsFallBackToTheFirstTheme) {
    auto make = [](int id) {
        auto theme = std::make_shared<ThemeConfig>();
        theme->idItem = id;
        return theme;
    };
    GameConfig config;
    config.themeConfig = make(1);
    config.themeCollectionConfig.themeCollectionItemDatas = {
        {ThemeType::FRUIT, make(1)}, {ThemeType::PLANET, make(2)}, {ThemeType::TOY, make(5)}};
    // Pairs of the id asked for and the id received. Id 4 lies between existing ids but has no
    // entry, so it falls back to 1 rather than to a neighbour.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}, {4, 1}};
    for (auto [asked, got] : cases) {
        EXPECT_EQ(config.GetCurrentThemeConfig(asked)->idItem, got) << asked;
    }
    // The name must be available without a theme, since this kind of entry has a null pointer.
    ThemeCollectionItemData comingSoon{ThemeType::COMING_SOON, nullptr};
    EXPECT_EQ(comingSoon.GetThemeName(), "COMING SOON");

    // With an empty collection the fallback is the configuration's own theme, whatever id was
    // asked for.
    GameConfig empty;
    empty.themeConfig = make(7);
    EXPECT_EQ(empty.GetCurrentThemeConfig(2)->idItem, 7);
}

TEST(ComboConfig, RowsByCountWithTheLastRowForLargerCounts) {
    ComboConfig config;
    // The row for 4 is left out on purpose, to tell a gap inside the table from a count beyond its
    // end.
    for (int m : {1, 2, 3, 5}) {
        ComboConfigData row;
        row.multiply = m;
        row.bonusPoint = m * 10;
        config.configData.push_back(row);
    }
    const std::pair<int, int> cases[] = {{-1, 10}, {0, 10}, {1, 10}, {2, 20},
                                         {3, 30},  {5, 50}, {12, 50}};
    for (auto [count, bonus] : cases) {
        // Stops the test before the next line would dereference null.
        ASSERT_NE(config.GetConfigCombo(count), nullptr) << count;
        EXPECT_EQ(config.GetConfigCombo(count)->bonusPoint, bonus) << count;
    }
    // A gap below the last row finds nothing; the loader refuses such files.
    EXPECT_EQ(config.GetConfigCombo(4), nullptr);
    EXPECT_EQ(ComboConfig{}.GetConfigCombo(1), nullptr);
}

TEST(EffectMergeConfig, RainbowCodeTakesTheFirstRow) {
    // Code 100 takes the row at the front whatever its key, here 5. Other codes are matched by
    // key, and the first of two equal keys wins.
    EffectMergeConfig config;
    config.tutorialFruitStart = {{5, {"five", 1}}, {2, {"two", 1}}, {2, {"second two", 1}}};
    EXPECT_EQ(config.GetEffect(100)->name, "five");
    EXPECT_EQ(config.GetEffect(2)->name, "two");
    EXPECT_EQ(config.GetEffect(3), nullptr);
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

TEST(ProgressRewardConfig, BasketLevelsMapToTheirOwnIdsThenRepeatNineAndTenAndDrawTheRest) {
    RandomPro random(5);
    // Levels below 1 count as 1. Above 20, levels ending in 9 or 0 give ids 9 and 10, so 29 gives
    // 9 and 100 gives 10, while 19 and 20 keep their own ids.
    const std::map<int, int> fixed{{-4, 1},  {0, 1},  {1, 1},   {7, 7},  {10, 10}, {19, 19},
                                   {20, 20}, {29, 9}, {30, 10}, {99, 9}, {100, 10}};
    for (auto [level, id] : fixed) {
        EXPECT_EQ(ProgressRewardConfig::RewardIdOfLevel(level, random), id) << level;
    }
    // The remaining levels above 10 draw an id from 1 to 8. With 400 draws over eight ids, a
    // missing one points to a wrong range rather than to chance.
    for (int level : {11, 15, 18, 21, 25, 28, 31}) {
        std::set<int> drawn;
        for (int i = 0; i < 400; ++i)
            drawn.insert(ProgressRewardConfig::RewardIdOfLevel(level, random));
        EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << level;
    }
    EXPECT_EQ(ProgressRewardConfig::GetScoreNeedToOpenBasket(1), 80);
    EXPECT_EQ(ProgressRewardConfig::GetScoreNeedToOpenBasket(2), 100);

    ProgressRewardConfig table;
    // Levels 3 and 4 map to fixed ids, so these results do not depend on the generator. Id 4 has
    // no entry and gives null.
    table.listProgressRewardData = {{3, TypeProgressReward::BOMB_HELPER, 2},
                                    {3, TypeProgressReward::CLEAR_HELPER, 1}};
    ASSERT_NE(table.GetConfigRewardData(3, random), nullptr);
    EXPECT_EQ(table.GetConfigRewardData(3, random)->rewardProgress, TypeProgressReward::BOMB_HELPER)
        << "the first entry of an id";
    EXPECT_EQ(table.GetConfigRewardData(4, random), nullptr);
}

}  // namespace
}  // namespace vyr
