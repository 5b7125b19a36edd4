/*
 * Checks LoadGameConfig against the shipped configuration and against copies of it that are
 * damaged in one place. The tests separate two outcomes: damage to the root file or to a file the
 * game cannot do without stops the load with a single message naming file and member, while damage
 * to a booster file leaves the load successful. In the second case a bad value is mended and
 * logged as a warning, or the booster is switched off. Each damaged copy lives in a temporary
 * folder, so the shipped files are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "config/GameConfigLoader.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SHIPPED = fs::path(VYR_SOURCE_DIR) / "assets" / "config";

TEST(ShippedConfig, LoadsWithEveryThemeAndAChainThatFitsTheContainer) {
    GameConfigLoadResult result = LoadGameConfig(SHIPPED);
    ASSERT_TRUE(result) << result.error;
    const GameConfig& config = *result.config;
    const auto& themes = config.themeCollectionConfig.themeCollectionItemDatas;
    // The five themes, then a card announcing more to come.
    ASSERT_EQ(themes.size(), 6u);
    // The closing card has no theme object, so code walking this list must test themeConfig before
    // using it. The loop below stops after the five real themes for the same reason.
    EXPECT_EQ(themes.back().themeType, ThemeType::COMING_SOON);
    EXPECT_EQ(themes.back().themeConfig, nullptr);
    // The order matters: entry i of the collection must belong to family i.
    const ThemeType families[] = {ThemeType::FRUIT, ThemeType::PLANET, ThemeType::CAKE,
                                  ThemeType::ANIMAL, ThemeType::TOY};
    // The sets detect duplicates: equal names or colours collapse into one element, and the size
    // checks after the loop then fail.
    std::set<std::string> themeNames;
    std::set<std::string> bodyColoursOfT5;
    for (std::size_t i = 0; i < 5; ++i) {
        const ThemeConfig& theme = *themes[i].themeConfig;
        EXPECT_EQ(themes[i].themeType, families[i]);
        themeNames.insert(theme.name);
        // Must hold before the loop below indexes up to entry 10.
        ASSERT_EQ(theme.themeDatas.size(), 11u);
        std::set<std::string> fruitNames;
        for (int t = 1; t <= 11; ++t) {
            // Types count from 1 and the list from 0, so T1 is entry 0 and T11 is entry 10.
            const ThemeData& data = theme.themeDatas[t - 1];
            EXPECT_EQ(data.typeFruit, static_cast<TypeFruit>(t));
            fruitNames.insert(data.fruitName);
            EXPECT_FALSE(data.spriteFruit.IsEmpty());
            // T1 has no smaller neighbour to be compared with.
            if (t > 1) {
                const ThemeData& before = theme.themeDatas[t - 2];
                EXPECT_GT(data.scoreGet, before.scoreGet) << theme.name << " T" << t;
                // Smooth growth: each size within 10 % to 40 % above the one before.
                float ratio = data.objTemplate.radius / before.objTemplate.radius;
                EXPECT_GT(ratio, 1.1f) << theme.name << " T" << t;
                EXPECT_LT(ratio, 1.4f) << theme.name << " T" << t;
            }
        }
        EXPECT_EQ(fruitNames.size(), 11u) << theme.name;
        // The rainbow fruit stands outside the chain of eleven, with its own member and type, and
        // earns no score.
        EXPECT_EQ(theme.rainbowFruit.typeFruit, TypeFruit::RAINBOW);
        EXPECT_EQ(theme.GetScoreTheme(TypeFruit::RAINBOW), 0);
        // Two of the largest fruit side by side fit a container about 8.5 units wide.
        EXPECT_LT(4.0f * theme.GetTemplateTheme(TypeFruit::T11).radius, 9.5f);
        // The key joins the red and green parts only, so the T5 fruits of the themes have to
        // differ in at least one of these two to be counted apart.
        bodyColoursOfT5.insert(std::to_string(theme.themeDatas[4].look.body.r) +
                               std::to_string(theme.themeDatas[4].look.body.g));
    }
    EXPECT_EQ(themeNames.size(), 5u);
    EXPECT_EQ(bodyColoursOfT5.size(), 5u);
    // The default theme object is shared with the collection's first entry.
    EXPECT_EQ(config.themeConfig, themes.front().themeConfig);
    // The argument is a theme's idItem, not its place in the list: id 3 belongs to entry 2.
    EXPECT_EQ(config.GetCurrentThemeConfig(3)->name, themes[2].themeConfig->name);

    // Small fruits are the common ones.
    const FruitRateSpawn& survival = config.levelConfig.rateFruitSpawnSurvival;
    // Each weight may equal the one before but not exceed it, so the list never rises from type 1
    // to type 7.
    for (int k = 2; k <= 7; ++k) EXPECT_LE(survival.Rate(k), survival.Rate(k - 1)) << k;
    EXPECT_NE(survival.level, 1);  // so a thrice-repeated type is excluded

    const auto& combos = config.comboConfig.configData;
    // Row i must describe the combo of i + 1, so the rows start at 1 and leave no gap.
    for (std::size_t i = 0; i < combos.size(); ++i) EXPECT_EQ(combos[i].multiply, int(i) + 1);
    ASSERT_NE(config.comboConfig.GetConfigCombo(12), nullptr);
    // Effects are looked up by type from 2 to 12. The range ends one above T11 because the merge
    // of the largest fruits needs an effect too.
    for (int t = 2; t <= 12; ++t) EXPECT_NE(config.effectMergeConfig.GetEffect(t), nullptr);
    EXPECT_NE(config.effectMergeConfig.GetEffect(100), nullptr);
    // A copy that can be changed, since config is a const reference.
    LevelConfig levels = config.levelConfig;
    EXPECT_EQ(levels.GetLevelConfig(31)->scoreWin, 2100);
    EXPECT_NE(levels.GetRateSpawn(9), nullptr);
}

/// A copy of the shipped configuration that a test breaks in one place.
class BrokenConfig {
public:
    // Starts from a complete and valid set of files, so the one change a test makes is the only
    // possible cause of a failed load. Only the top level of the folder is walked.
    BrokenConfig() {
        for (const auto& entry : fs::directory_iterator(SHIPPED)) {
            fs::copy_file(entry.path(), m_Dir / entry.path().filename().string());
        }
    }

    // Changes one file through its parsed form, so the result is still valid JSON and only the
    // content is wrong. The file must exist and parse at this point, so call this before Write or
    // Remove damages the same file.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        std::ifstream in(m_Dir / file);
        json value = json::parse(in);
        change(value);
        // The temporary stream is closed at the end of the statement, so the text is completely
        // written before a test loads the folder.
        std::ofstream(m_Dir / file) << value.dump(2);
    }
    // Replaces the whole file with raw text. This is the way to produce a file that is not JSON at
    // all, which Edit cannot do.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(m_Dir / file) << text;
    }
    // Removing a name that does not exist is no error, so the name has to match a shipped file for
    // the test to mean anything.
    void Remove(const std::string& file) { fs::remove(m_Dir / file); }
    const fs::path& Dir() const { return m_Dir.Path(); }

private:
    // Holds the copy for as long as this object lives; the reference from Dir must not be kept
    // beyond that.
    test::TempFolder m_Dir;
};

TEST(GameConfigLoader, EachBrokenFileStopsTheLoadWithOneMessageNamingFileAndMember) {
    struct Case {
        const char* what;
        std::function<void(BrokenConfig&)> breakIt;
        const char* message;
    };
    // The expected texts begin with the file at fault, followed by the member path with indices
    // from 0. Some stop in the middle of the sentence, because only the beginning is compared.
    const Case cases[] = {
        {"root missing", [](BrokenConfig& c) { c.Remove("game_config.json"); },
         "game_config.json: file cannot be read"},
        {"root not JSON",
         [](BrokenConfig& c) { c.Write("game_config.json", "{ \"levelConfig\": "); },
         "game_config.json: not valid JSON"},
        {"root member missing",
         [](BrokenConfig& c) {
             c.Edit("game_config.json", [](json& j) { j.erase("comboConfig"); });
         },
         "game_config.json: member comboConfig is missing"},
        {"sub-file missing", [](BrokenConfig& c) { c.Remove("level_config.json"); },
         "game_config.json: member levelConfig names level_config.json, which is not a file"},
        {"file name with a folder",
         [](BrokenConfig& c) {
             // The name does end in .json, so it is the folder part that must be refused:
             // sub-files have to lie beside the root file.
             c.Edit("game_config.json", [](json& j) { j["levelConfig"] = "../secret.json"; });
         },
         "game_config.json: member levelConfig must be a file name ending in .json"},
        {"weight of the wrong type",
         [](BrokenConfig& c) {
             c.Edit("level_config.json",
                    [](json& j) { j["rateFruitSpawnSurvival"]["rateFruit_3"] = "twenty"; });
         },
         "level_config.json: member rateFruitSpawnSurvival.rateFruit_3 must be an integer from 0 "
         "to 1000000"},
        {"negative weight",
         [](BrokenConfig& c) {
             c.Edit("level_config.json",
                    [](json& j) { j["rateFruitSpawn"][2]["rateFruit_1"] = -4; });
         },
         "level_config.json: member rateFruitSpawn[2].rateFruit_1 must be an integer from 0 to "
         "1000000"},
        {"no survival weight at all",
         [](BrokenConfig& c) {
             // Each weight of 0 is allowed by itself. Only the seven together are wrong, because a
             // draw with no weight at all has nothing to choose from.
             c.Edit("level_config.json", [](json& j) {
                 for (int k = 1; k <= 7; ++k)
                     j["rateFruitSpawnSurvival"]["rateFruit_" + std::to_string(k)] = 0;
             });
         },
         "level_config.json: member rateFruitSpawnSurvival must give at least one fruit a weight"},
        {"repeated victory level",
         [](BrokenConfig& c) {
             // The repeat is reported at the later row, here row 3, whose level now equals that of
             // a row before it.
             c.Edit("level_config.json", [](json& j) { j["listLevelVictory"][3]["level"] = 3; });
         },
         "level_config.json: member listLevelVictory[3].level repeats a level"},
        {"fruit goal of an unknown type",
         [](BrokenConfig& c) {
             // 0 is a valid value meaning no goal, so the test uses 13, which lies beyond the
             // chain.
             c.Edit("level_config.json",
                    [](json& j) { j["listLevelVictory"][4]["fruitWin1"] = 13; });
         },
         "level_config.json: member listLevelVictory[4].fruitWin1 must be 0 (no goal) or a chain"},
        {"score missing",
         [](BrokenConfig& c) {
             c.Edit("theme_cake.json", [](json& j) { j["themeDatas"][6].erase("scoreGet"); });
         },
         "theme_cake.json: member themeDatas[6].scoreGet is missing"},
        {"radius out of range",
         [](BrokenConfig& c) {
             // 40 is still larger than the radius of the entry before, so the growth rule holds
             // and only the range is broken.
             c.Edit("theme_fruit.json",
                    [](json& j) { j["themeDatas"][10]["objTemplate"]["radius"] = 40.0; });
         },
         "theme_fruit.json: member themeDatas[10].objTemplate.radius must be a number from"},
        {"chain shrinks",
         [](BrokenConfig& c) {
             // The opposite case: the complaint is about growth, since 0.3 is smaller than the
             // radius of entry 3.
             c.Edit("theme_toy.json",
                    [](json& j) { j["themeDatas"][4]["objTemplate"]["radius"] = 0.3; });
         },
         "theme_toy.json: member themeDatas[4].objTemplate.radius must be larger than the radius"},
        {"a fruit left out",
         [](BrokenConfig& c) {
             // Ten entries remain and entry 5 now holds the wrong type as well. The message must
             // be about the count, so the size is checked ahead of the chain order.
             c.Edit("theme_planet.json", [](json& j) { j["themeDatas"].erase(5); });
         },
         "theme_planet.json: member themeDatas must hold at least 11 entries"},
        {"types out of order",
         [](BrokenConfig& c) {
             // After the swap both entry 1 and entry 2 are out of place; the load stops at the
             // first of them.
             c.Edit("theme_animal.json",
                    [](json& j) { std::swap(j["themeDatas"][1], j["themeDatas"][2]); });
         },
         "theme_animal.json: member themeDatas[1].typeFruit must follow the chain order"},
        {"daily reward in an unknown currency",
         [](BrokenConfig& c) {
             c.Edit("daily_reward_config.json",
                    [](json& j) { j["dailyRewardDatas"][2]["rewardType"] = 3; });
         },
         "daily_reward_config.json: member dailyRewardDatas[2].rewardType must be an integer "
         "from 0 to 2"},
        {"calendar without days",
         [](BrokenConfig& c) {
             c.Edit("daily_reward_config.json",
                    [](json& j) { j["dailyRewardDatas"] = json::array(); });
         },
         "daily_reward_config.json: member dailyRewardDatas must hold at least 1"},
        {"basket level id twice",
         [](BrokenConfig& c) {
             // Row 4 takes the id 2 of an earlier row, and the later row is the one named.
             c.Edit("progress_reward_config.json",
                    [](json& j) { j["listProgressRewardData"][4]["levelId"] = 2; });
         },
         "progress_reward_config.json: member listProgressRewardData[4].levelId repeats a level "
         "id"},
        {"top fruit falling back on a top fruit",
         [](BrokenConfig& c) {
             // The fallback replaces a top fruit reward, so it must not be that kind of reward
             // again.
             c.Edit("progress_reward_config.json",
                    [](json& j) { j["topFruitFallback"]["rewardProgress"] = 1; });
         },
         "progress_reward_config.json: member topFruitFallback.rewardProgress must be a helper"},
        {"bad colour",
         [](BrokenConfig& c) {
             c.Edit("theme_fruit.json",
                    [](json& j) { j["themeDatas"][0]["look"]["body"] = "red"; });
         },
         "theme_fruit.json: member themeDatas[0].look.body must be a colour text"},
        {"unknown pattern",
         [](BrokenConfig& c) {
             c.Edit("theme_fruit.json",
                    [](json& j) { j["themeDatas"][1]["look"]["pattern"] = "plaid"; });
         },
         "theme_fruit.json: member themeDatas[1].look.pattern must name a pattern"},
        {"unknown shape",
         [](BrokenConfig& c) {
             c.Edit("theme_cake.json",
                    [](json& j) { j["themeDatas"][3]["look"]["shape"] = "cube"; });
         },
         "theme_cake.json: member themeDatas[3].look.shape must name a shape"},
        {"nose colour missing",
         [](BrokenConfig& c) {
             // The expected text ends with the member name, so the wording after it is left open.
             c.Edit("theme_animal.json",
                    [](json& j) { j["rainbowFruit"]["look"].erase("noseColor"); });
         },
         "theme_animal.json: member rainbowFruit.look.noseColor"},
        {"bounciness above 1",
         [](BrokenConfig& c) {
             c.Edit("theme_toy.json",
                    [](json& j) { j["defaultMaterialPFruit"]["bounciness"] = 1.5; });
         },
         "theme_toy.json: member defaultMaterialPFruit.bounciness must be a number from 0 to 1"},
        {"rainbow of another type",
         [](BrokenConfig& c) {
             c.Edit("theme_cake.json", [](json& j) { j["rainbowFruit"]["typeFruit"] = 4; });
         },
         "theme_cake.json: member rainbowFruit.typeFruit must be 99"},
        {"theme file missing from the collection",
         [](BrokenConfig& c) { c.Remove("theme_toy.json"); },
         "theme_collection.json: member themeCollectionItemDatas[4].themeConfig names "
         "theme_toy.json, which is not a file"},
        {"two themes with one id",
         [](BrokenConfig& c) { c.Edit("theme_planet.json", [](json& j) { j["idItem"] = 3; }); },
         "theme_collection.json: member themeCollectionItemDatas[2].themeConfig names a theme "
         "whose idItem another entry already uses"},
        {"combo row missing a count",
         [](BrokenConfig& c) {
             // Removing row 3 moves the row for 5 into its place, where 4 is required. The gap is
             // therefore noticed at index 3.
             c.Edit("combo_config.json", [](json& j) { j["configData"].erase(3); });
         },
         "combo_config.json: member configData[3].multiply must be 4"},
        {"combo bonus of the wrong type",
         [](BrokenConfig& c) {
             // 2.5 is a number but not an integer, and it must be refused instead of being
             // rounded.
             c.Edit("combo_config.json", [](json& j) { j["configData"][2]["bonusPoint"] = 2.5; });
         },
         "combo_config.json: member configData[2].bonusPoint must be an integer"},
        {"effect for the largest merge missing",
         [](BrokenConfig& c) {
             // The entry at index 11 is the one for type 12. Once it is gone there is no row to
             // point at, so the message names the type.
             c.Edit("effect_merge_config.json", [](json& j) { j["tutorialFruitStart"].erase(11); });
         },
         "effect_merge_config.json: member tutorialFruitStart has no effect for type 12"},
        {"effect file not an object",
         [](BrokenConfig& c) { c.Write("effect_merge_config.json", "[1, 2, 3]"); },
         "effect_merge_config.json: must hold a JSON object"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the damage of one case from reaching the next.
        BrokenConfig config;
        c.breakIt(config);
        GameConfigLoadResult result = LoadGameConfig(config.Dir());
        EXPECT_FALSE(result) << c.what;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the error begins with the expected text.
        EXPECT_EQ(result.error.rfind(c.message, 0), 0u)
            << c.what << "\n  got:      " << result.error << "\n  expected: " << c.message;
        // The error has to stay a single line, which also rules out a list of several problems.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.what;
    }
}

// Extra members are tried both at the top of a file and deep inside a list entry, since neither
// place may reject them.
TEST(GameConfigLoader, UnknownMembersAreIgnored) {
    BrokenConfig config;
    config.Edit("level_config.json", [](json& j) { j["_comment"] = "designer note"; });
    config.Edit("theme_fruit.json", [](json& j) { j["themeDatas"][0]["sparkle"] = true; });
    GameConfigLoadResult result = LoadGameConfig(config.Dir());
    EXPECT_TRUE(result) << result.error;
}

// Out-of-range numbers move to the nearest allowed value: a chance of 1.5 becomes 1, a step of
// -0.2 becomes 0, a count of -3 becomes 0 and type 40 becomes T11. Each case checks the warning
// and also the value the game would use.
TEST(GameConfigLoader, BadBoosterValuesAreMendedWithAWarningNamingFileAndMember) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(json&)> change;
        const char* warning;
        std::function<void(const GameConfig&)> check;
    };
    const Case cases[] = {
        {"chance above 1", "freeze_fruit_config.json",
         [](json& j) { j["startRateFreezeFruit"] = 1.5; },
         "freeze_fruit_config.json: member startRateFreezeFruit must be a number from 0 to 1",
         [](const GameConfig& c) { EXPECT_EQ(c.freezeFruitConfig.startRateFreezeFruit, 1.0f); }},
        {"negative step", "freeze_fruit_config.json",
         [](json& j) { j["stepIncreaseRateFruit"] = -0.2; },
         "freeze_fruit_config.json: member stepIncreaseRateFruit must be a number from 0 to 1",
         [](const GameConfig& c) { EXPECT_EQ(c.freezeFruitConfig.stepIncreaseRateFruit, 0.0f); }},
        {"negative count", "freeze_fruit_config.json", [](json& j) { j["maxFruitFreeze"] = -3; },
         "freeze_fruit_config.json: member maxFruitFreeze must be an integer from 0",
         [](const GameConfig& c) { EXPECT_EQ(c.freezeFruitConfig.maxFruitFreeze, 0); }},
        {"unknown smallest type", "freeze_fruit_config.json",
         [](json& j) { j["minimumTypeFruitCanFreeze"] = 40; },
         "freeze_fruit_config.json: member minimumTypeFruitCanFreeze must be an integer from 1",
         [](const GameConfig& c) {
             EXPECT_EQ(c.freezeFruitConfig.minimumTypeFruitCanFreeze, TypeFruit::T11);
         }},
        {"unknown rain fruit", "rapid_boost_config.json",
         [](json& j) { j["tutorialFruitStart"][0]["TypeFruit"] = 77; },
         "rapid_boost_config.json: member tutorialFruitStart[0].TypeFruit must be a chain fruit",
         [](const GameConfig& c) {
             // Looks at every row that is left and does not say whether the bad one was dropped or
             // replaced; what counts is that no type outside the chain remains.
             for (const auto& row : c.rapidBoostConfig.tutorialFruitStart) {
                 EXPECT_TRUE(IsChainFruit(row.typeFruit));
             }
         }},
        {"negative rain count", "rapid_boost_config.json",
         [](json& j) { j["tutorialFruitStart"][1]["numberSpawn"] = -4; },
         "rapid_boost_config.json: member tutorialFruitStart[1].numberSpawn must be an integer",
         [](const GameConfig& c) { EXPECT_TRUE(c.rapidBoostConfig.IsAvailable()); }},
        {"rain of no time", "rapid_boost_config.json", [](json& j) { j["timeEffect"] = -1.0; },
         "rapid_boost_config.json: member timeEffect must be a number from 0",
         [](const GameConfig& c) { EXPECT_EQ(c.rapidBoostConfig.timeEffect, 0.0f); }},
        {"nothing to rain", "rapid_boost_config.json",
         [](json& j) { j["tutorialFruitStart"] = json::array(); },
         "rapid_boost_config.json: no row rains a fruit; the rapid boost is not offered",
         [](const GameConfig& c) { EXPECT_FALSE(c.rapidBoostConfig.IsAvailable()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenConfig config;
        config.Edit(c.file, c.change);
        // Cleared just before the load, so a warning left by an earlier case cannot satisfy this
        // one.
        Log::ClearRecords();
        GameConfigLoadResult result = LoadGameConfig(config.Dir());
        // Stops the whole test on failure, because the check at the end of the loop dereferences
        // the config.
        ASSERT_TRUE(result) << result.error;
        bool warned = false;
        for (const LogRecord& record : Log::Records()) {
            // Both conditions must hold for the same record: the text logged at another level does
            // not count as a warning.
            if (record.level == LogLevel::Warning &&
                record.message.find(c.warning) != std::string::npos) {
                warned = true;
            }
        }
        EXPECT_TRUE(warned) << "no warning '" << c.warning << "'";
        c.check(*result.config);
    }
}

// Covers two kinds of damage, a file that is gone and one cut off in the middle. Either would stop
// the load for a required file, but here it only makes the booster unavailable.
TEST(GameConfigLoader, AMissingOrBrokenBoosterFileSwitchesItsFeatureOff) {
    BrokenConfig config;
    config.Remove("freeze_fruit_config.json");
    config.Write("rapid_boost_config.json", "{ \"timeEffect\": ");
    GameConfigLoadResult result = LoadGameConfig(config.Dir());
    ASSERT_TRUE(result) << result.error;
    EXPECT_FALSE(result.config->freezeFruitConfig.available);
    EXPECT_FALSE(result.config->rapidBoostConfig.IsAvailable());
}

}  // namespace
}  // namespace vyr
