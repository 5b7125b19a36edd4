/*
 * Checks the rules of the feature configuration: which shape follows at a survival level, how the
 * shape and daily challenge readers treat bad entries, and what a survival stage pays. Reader
 * tests feed inline JSON through ConfigReader and then look at both the returned config and the
 * warnings collected beside it, since a bad entry is meant to be replaced or left out without
 * stopping the read. Tests that touch random results reseed Random before each draw, so a failure
 * repeats exactly. One test loads the shipped configuration from the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/FeatureConfigReader.h"
#include "config/GameConfigLoader.h"
#include "platform/core/Random.h"

namespace vyr {
namespace {

using nlohmann::json;
using S = TypeVariousShape;

const std::filesystem::path SHIPPED = std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config";

// Searches for a fragment, so a test can name just the member path and leave the rest of the
// wording free. Case matters, and one matching message is enough.
bool Mentions(const ConfigWarnings& warnings, const std::string& text) {
    for (const std::string& message : warnings.messages) {
        if (message.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(NextShape, FollowsTheSurvivalLevel) {
    struct Case {
        bool force;
        int level;
        S current;
        S expected;  // ShapeT0 here: a draw among ShapeT1 ... ShapeT5 without `current`
    };
    const Case cases[] = {
        {false, 0, S::ShapeT3, S::ShapeT1},  // the first level always starts in ShapeT1
        {false, 1, S::ShapeT2, S::ShapeT2},  // a level that changes nothing keeps the shape
        {false, 3, S::ShapeT4, S::ShapeT4},
        {false, 4, S::ShapeT2, S::ShapeT6},  // every fifth level: the special one
        {false, 9, S::ShapeT1, S::ShapeT6},
        {false, 4, S::ShapeT6, S::ShapeT0},  // ... unless it is in already
        {false, 2, S::ShapeT3, S::ShapeT0},  // an even level from 2 changes the shape
        {true, 0, S::ShapeT1, S::ShapeT0},   // the helper forces a change
        {true, 1, S::ShapeT5, S::ShapeT0},
    };
    // Each case gathers the results of 60 seeds in a set, which turns a random choice into
    // something that can be compared exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.force ? " forced" : ""));
        // Derived from the level as the table assumes: levels 2 and 4 give true, while 0, 1, 3 and
        // 9 give false. Level 9 therefore reaches ShapeT6 without this flag.
        const bool levelChanges = c.level >= 2 && c.level % 2 == 0;
        std::set<S> seen;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            // Reseeding before every call makes each result depend on the seed alone, not on
            // earlier cases. The seeds are fixed, so the set is the same on each run.
            Random::Seed(seed);
            seen.insert(
                VariousShapeConfig::GetNextShape(c.force, c.level, levelChanges, c.current));
        }
        if (c.expected != S::ShapeT0) {
            // A set of one element means that all 60 seeds agreed, so the outcome does not depend
            // on chance.
            EXPECT_EQ(seen, std::set<S>{c.expected});
            continue;
        }
        std::set<S> draw{S::ShapeT1, S::ShapeT2, S::ShapeT3, S::ShapeT4, S::ShapeT5};
        // Erasing does nothing when the current shape is ShapeT6, so that case expects all five
        // shapes; from ShapeT3 the four others remain.
        draw.erase(c.current);
        // Equality works both ways: a shape outside the draw fails the test, and so does one that
        // no seed ever produced.
        EXPECT_EQ(seen, draw);
    }
}

TEST(NextShape, NamesEveryKindForAnalytics) {
    EXPECT_EQ(VariousShapeConfig::GetNameTrackingShape(S::ShapeT0), "b00");
    EXPECT_EQ(VariousShapeConfig::GetNameTrackingShape(S::ShapeT6), "b06");
    // 7 lies just past ShapeT6 and stands for a value with no name of its own. The trailing space
    // belongs to the expected text.
    EXPECT_EQ(VariousShapeConfig::GetNameTrackingShape(static_cast<S>(7)), "-b99 ");
}

TEST(ShippedConfig, HasSevenShapesTodaysChallengeAndNoWarnings) {
    GameConfigLoadResult result = LoadGameConfig(SHIPPED);
    ASSERT_TRUE(result) << result.error;
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    const VariousShapeConfig& shapes = result.config->variousShapeConfig;
    ASSERT_EQ(shapes.variousShapeConfig.size(), 7u);
    for (int kind = 0; kind <= 6; ++kind) {
        const VariousShapeData* shape = shapes.GetShape(static_cast<S>(kind));
        // Must stop here on null, because the next check dereferences the pointer.
        ASSERT_NE(shape, nullptr);
        // Every shape but the plain one has something inside.
        EXPECT_EQ(shape->obstacles.empty(), kind == 0) << kind;
    }
    const DailyChallengeConfig& challenge = result.config->dailyChallengeConfig;
    // All seven days are checked because the next expectation depends on the day the test runs;
    // one missing row would make it fail on that weekday only.
    for (int day = 0; day < 7; ++day) EXPECT_TRUE(challenge.GetDailyChallengeData(day)) << day;
    EXPECT_TRUE(challenge.IsOfferedToday());
    EXPECT_FALSE(result.config->tutorialConfig.tutorialFruitStart.empty());
    EXPECT_EQ(result.survivalRewardConfig.GetRewardStage(30), 50);
}

// The reader must return all seven kinds whatever the file holds. Here entry 0 has an unknown
// kind, entry 1 has one good obstacle and three bad ones, and entry 2 repeats kind 2.
TEST(ShapeConfig, BadEntriesAreReportedAndTheRestPlays) {
    const json file = json::parse(R"({"variousShapeConfig": [
        {"typeVariousShape": 9, "obstacles": []},
        {"typeVariousShape": 2, "obstacles": [
            {"collider": "box", "role": "lower", "centre": [0, 2], "size": [1, 1]},
            {"collider": "spring", "role": "lower", "points": [[0, 0], [1, 1]]},
            {"collider": "polygon", "role": "floor", "points": [[0, 0], [1, 0], [0, 1]]},
            {"collider": "edge", "role": "lower", "points": [[0, 0]]}
        ]},
        {"typeVariousShape": 2, "obstacles": []}
    ]})");
    ConfigWarnings warnings;
    const VariousShapeConfig config =
        ReadVariousShapeConfig(ConfigReader("shapes.json", file), warnings);
    ASSERT_EQ(config.variousShapeConfig.size(), 7u);
    // The count also shows that the first entry of a kind wins: the later kind 2 entry has no
    // obstacles and would have left 0 here.
    EXPECT_EQ(config.GetShape(S::ShapeT2)->obstacles.size(), 1u);  // only the good box
    EXPECT_TRUE(config.GetShape(S::ShapeT4)->obstacles.empty());   // missing: plain
    EXPECT_TRUE(Mentions(warnings, "shapes.json: member variousShapeConfig[0].typeVariousShape"));
    // Indices are positions in the file and start at 0, so obstacles[1] is the "spring" entry even
    // though only one obstacle is kept.
    EXPECT_TRUE(Mentions(warnings, "variousShapeConfig[1].obstacles[1].collider"));
    EXPECT_TRUE(Mentions(warnings, "variousShapeConfig[1].obstacles[2].role"));
    EXPECT_TRUE(Mentions(warnings, "variousShapeConfig[1].obstacles[3].points"));
    EXPECT_TRUE(Mentions(warnings, "variousShapeConfig[2].typeVariousShape repeats"));
    EXPECT_TRUE(Mentions(warnings, "has no shape of kind 4"));
}

// Two kinds of repair are expected: a bad value in a usable row is replaced, as with reward 0
// becoming 1, while a row with an unknown or repeated day is left out.
TEST(ChallengeConfig, BadValuesFallBackAndSaySoNamingTheMember) {
    json file = json::parse(R"({"rewardType": 7,
        "dailyChallengeData": [
            {"dayOfWeek": 1, "baseTargetFruit": 10, "reward": 0},
            {"dayOfWeek": 8, "baseTargetFruit": 2, "reward": 3},
            {"dayOfWeek": 1, "baseTargetFruit": 2, "reward": 3}],
        "dailyChallengeLevels": [
            {"mergeAmount": 0, "fruitIndexOffsetFromBase": 1},
            {"mergeAmount": -3, "fruitIndexOffsetFromBase": 3},
            {"mergeAmount": 2, "fruitIndexOffsetFromBase": 1},
            {"mergeAmount": 2, "fruitIndexOffsetFromBase": 1},
            {"mergeAmount": 2, "fruitIndexOffsetFromBase": 1},
            {"mergeAmount": 2, "fruitIndexOffsetFromBase": 1},
            {"mergeAmount": 2, "fruitIndexOffsetFromBase": 1}]})");
    ConfigWarnings warnings;
    const DailyChallengeConfig config =
        ReadDailyChallengeConfig(ConfigReader("challenge.json", file), warnings);
    EXPECT_EQ(config.rewardType, 0);
    // Of three rows only the first stays: day 8 does not exist and the third repeats day 1. The
    // size must hold before element 0 is read.
    ASSERT_EQ(config.dailyChallengeData.size(), 1u);
    EXPECT_EQ(config.dailyChallengeData[0].reward, 1);
    // Seven stages cannot each have a shape of their own: the first six are played.
    ASSERT_EQ(config.GetDailyChallengeLevelCount(), DailyChallengeConfig::MAX_STAGES);
    // Amounts 0 and -3 both become 1, and the stages themselves stay in the list.
    EXPECT_EQ(config.dailyChallengeLevels[0].mergeAmount, 1);
    EXPECT_EQ(config.dailyChallengeLevels[1].mergeAmount, 1);
    // The last text covers a combination of two members: base 10 with the offset 3 of stage 1 is
    // reported as fruit 12, though each number is accepted by itself.
    for (const char* member :
         {"challenge.json: member rewardType", "dailyChallengeData[0].reward",
          "dailyChallengeData[1].dayOfWeek", "dailyChallengeData[2].dayOfWeek repeats",
          "dailyChallengeLevels[0].mergeAmount", "dailyChallengeLevels[1].mergeAmount",
          "member dailyChallengeLevels has 7 stages",
          "dailyChallengeData[0] with dailyChallengeLevels[1] targets fruit 12"}) {
        EXPECT_TRUE(Mentions(warnings, member)) << member;
    }
}

// An offer needs both a row for the day and at least one stage, so each half of the test removes
// just one of them.
TEST(ChallengeConfig, WithoutStagesOrTodaysRowNoChallengeIsOffered) {
    ConfigWarnings warnings;
    // Every weekday has a row, which leaves the empty stage list as the only reason for having no
    // offer, whatever day the test runs.
    const DailyChallengeConfig none = ReadDailyChallengeConfig(
        ConfigReader("c.json", json::parse(R"({"rewardType": 0, "dailyChallengeData": [
            {"dayOfWeek": 0, "baseTargetFruit": 2, "reward": 1}, {"dayOfWeek": 1,
            "baseTargetFruit": 2, "reward": 1}, {"dayOfWeek": 2, "baseTargetFruit": 2,
            "reward": 1}, {"dayOfWeek": 3, "baseTargetFruit": 2, "reward": 1}, {"dayOfWeek": 4,
            "baseTargetFruit": 2, "reward": 1}, {"dayOfWeek": 5, "baseTargetFruit": 2,
            "reward": 1}, {"dayOfWeek": 6, "baseTargetFruit": 2, "reward": 1}],
            "dailyChallengeLevels": []})")),
        warnings);
    EXPECT_FALSE(none.IsOfferedToday());
    EXPECT_TRUE(Mentions(warnings, "has no stage"));
    DailyChallengeConfig noRow;
    // One default stage is enough to rule out the missing-stage reason, so the refusal below comes
    // from the missing row.
    noRow.dailyChallengeLevels.push_back({});
    EXPECT_FALSE(noRow.IsOfferedToday());
    EXPECT_EQ(noRow.GetCurrentDailyChallengeReward(), 0);
}

TEST(SurvivalReward, AuthoredUpToThirtyThenEveryFifthStage) {
    SurvivalRewardConfig config;
    // Each pair is a stage and its coins. Stage 7 is not listed and pays 0, and stage 31 pays 0
    // because it is past 30 and no multiple of five.
    config.listRewardDatas = {{5, 20}, {30, 50}};
    EXPECT_EQ(config.GetRewardStage(5), 20);
    EXPECT_EQ(config.GetRewardStage(7), 0);
    EXPECT_EQ(config.GetRewardStage(30), 50);
    EXPECT_EQ(config.GetRewardStage(31), 0);
    EXPECT_EQ(config.GetRewardStage(100), 100);
    // Stage 35 pays a random amount, so only its bounds are checked, both inclusive. Stage 100
    // above must give exactly 100 without any seeding.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Random::Seed(seed);
        const int coins = config.GetRewardStage(35);
        EXPECT_GE(coins, 50);
        EXPECT_LE(coins, 60);
    }
}

}  // namespace
}  // namespace vyr
