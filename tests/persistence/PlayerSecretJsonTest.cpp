/*
 * Pins the JSON form of the player record in both directions. Writing is checked by parsing the
 * text again and comparing member names, order and kinds. Reading goes through
 * ReadPlayerRecordText, which returns the record along with lists of missing, ignored and
 * malformed members and of warnings, and through the generic FromJson, which must agree. Reading
 * is lenient about absent or unknown members, null lists and broken fruits, but a member of the
 * wrong kind refuses the whole document, so that a damaged save is not taken for a valid one.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerSecretJson.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

using Json = nlohmann::ordered_json;

class PlayerSecretJsonTest : public ::testing::Test {
protected:
    test::LogCapture log;
    JsonDotNetModule json;
};

// Returns the names in document order. This relies on Json being ordered_json; the default
// nlohmann type sorts its members by name, and the order checks would then mean nothing.
std::vector<std::string> Names(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

TEST_F(PlayerSecretJsonTest, TheDocumentHasExactlyTheStoredMembersInOrder) {
    // The stored format itself: renaming, adding or moving a member fails the comparison below.
    // The capitals in IsFirstTime and LevelSessionCount are part of the names.
    const std::vector<std::string> expected = {"lastTickPlayTime",
                                               "startTickPlayTime",
                                               "lastVersion",
                                               "session",
                                               "isNoAds",
                                               "gold",
                                               "ticket",
                                               "hammer",
                                               "shard",
                                               "level",
                                               "levelTracking",
                                               "levelFirstTime",
                                               "countPlayLevel",
                                               "sessionStartLevel",
                                               "bestScore",
                                               "totalScore",
                                               "wasShowTutorial",
                                               "listTypeFruitWasShowUnlocked",
                                               "currentLevelSurvival",
                                               "numberFreeBombHelper",
                                               "numberFreeUpdateHelper",
                                               "numberFreeClearHelper",
                                               "numberFreeRainbowHelper",
                                               "numberFreeChangeShapeHelper",
                                               "numberFreeIceBreakHelper",
                                               "numberUseClearHelper",
                                               "numberUseBombHelper",
                                               "numberUseUpgradeHelper",
                                               "numberUseShakeHelper",
                                               "numberUseRewardHelper1",
                                               "numberUseRewardHelper2",
                                               "numberUseRewardHelperRainbow",
                                               "playerLevelDataSave",
                                               "currentLevelProgressReward",
                                               "currentScoreProgressReward",
                                               "timesUnlockShopThemeItem",
                                               "timesUnlockShopBackGroundItem",
                                               "timesUnlockShopBackTrailItem",
                                               "themeSelected",
                                               "cacheThemeSelected",
                                               "listThemeUnlocked",
                                               "currentDailyReward",
                                               "dailyRewardCompleted",
                                               "lastTickTimeDailyRewardClaimed",
                                               "lastTickTimeDailyChallengeCompleted",
                                               "currentAlbum",
                                               "currentUnlockedAlbum",
                                               "albumUnlockedPieces",
                                               "albumsDone",
                                               "albumsRewardClaimed",
                                               "isMusicOn",
                                               "isSoundOn",
                                               "isVibrateOn",
                                               "backgroundSelected",
                                               "cacheBackgroundSelected",
                                               "listBackgroundUnlocked",
                                               "trailSelected",
                                               "cacheTrailSelected",
                                               "listTrailUnlocked",
                                               "dictUserVersion",
                                               "IsFirstTime",
                                               "LevelSessionCount",
                                               "isLevelChangeShape"};
    PlayerSecret record;
    // One fruit is needed so that the array has an element 0 whose names can be checked.
    record.playerLevelDataSave.allFruitData.push_back({TypeFruit::T2});
    Json document = *json.Parse(json.ToJson(record));
    EXPECT_EQ(Names(document), expected);
    EXPECT_EQ(Names(document["playerLevelDataSave"]),
              (std::vector<std::string>{"allFruitData", "fruitSpawned", "currentScore",
                                        "typeVariousShape"}));
    EXPECT_EQ(Names(document["playerLevelDataSave"]["allFruitData"][0]),
              (std::vector<std::string>{"fruitType", "isFreeze", "fruitPosx", "fruitPosy",
                                        "fruitPosz", "fruitRotx", "fruitRoty", "fruitRotz"}));
}

TEST_F(PlayerSecretJsonTest, ValuesHaveTheirJsonKinds) {
    PlayerSecret record;
    // A string without a value is written as null, which differs from leaving the member out or
    // writing an empty string.
    record.lastVersion.reset();
    record.session = 1;
    record.listTypeFruitWasShowUnlocked = {TypeFruit::T6, TypeFruit::RAINBOW};
    record.albumUnlockedPieces[12] = {0, 3};
    // An empty list must still appear under its key.
    record.albumUnlockedPieces[-1] = {};
    record.dictUserVersion["1.2.0"] = "AB_1";
    record.playerLevelDataSave.typeVariousShape = TypeVariousShape::ShapeT4;
    record.currentLevelSurvival = 2;
    Json document = *json.Parse(json.ToJson(record));
    EXPECT_TRUE(document["lastVersion"].is_null());
    // Enum values are stored as numbers, not names: T6 is 6 and RAINBOW is 99. Changing an
    // enumerator's value would therefore change the meaning of saves already on disk.
    EXPECT_EQ(document["listTypeFruitWasShowUnlocked"], Json::parse("[6, 99]"));
    // Integer keys become strings, in numeric order: -1 comes before 12.
    EXPECT_EQ(document["albumUnlockedPieces"], Json::parse(R"({"-1": [], "12": [0, 3]})"));
    EXPECT_EQ(document["dictUserVersion"], Json::parse(R"({"1.2.0": "AB_1"})"));
    EXPECT_EQ(document["playerLevelDataSave"]["typeVariousShape"], 4);
    // These three are not assigned above under their own names. With session 1 and
    // currentLevelSurvival 2 they come out as true, 2 and true.
    EXPECT_EQ(document["IsFirstTime"], true);
    EXPECT_EQ(document["LevelSessionCount"], 2);
    EXPECT_EQ(document["isLevelChangeShape"], true);
    EXPECT_EQ(document["isNoAds"], false);
}

TEST_F(PlayerSecretJsonTest, ADocumentOfAnOlderBuildLoadsWithCreationValues) {
    // An older build knew fewer members (no dictUserVersion, no album, no shop counters).
    const char* old = R"({"lastTickPlayTime": 637000000000000000, "session": 9, "gold": 5,
        "level": 3, "bestScore": 800, "listThemeUnlocked": [0, 2], "themeSelected": 2,
        "playerLevelDataSave": {"allFruitData": [], "currentScore": 15},
        "IsFirstTime": false, "LevelSessionCount": 99, "isLevelChangeShape": true,
        "oldRemovedMember": {"x": 1}})";
    // The reading lists what it met besides the record, so a test can tell a tolerated gap from an
    // error.
    PlayerRecordReading reading = ReadPlayerRecordText(old, json);
    ASSERT_TRUE(reading.record) << reading.failure;
    const PlayerSecret& p = *reading.record;
    EXPECT_EQ(p.session, 9);
    EXPECT_EQ(p.bestScore, 800);
    EXPECT_EQ(p.listThemeUnlocked, (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(p.dictUserVersion.empty());
    // Absent members keep the values of a newly created record, which are not always zero: this
    // one and the two below are 1.
    EXPECT_EQ(p.currentAlbum, 1);
    EXPECT_EQ(p.numberFreeBombHelper, 1);
    EXPECT_EQ(p.levelTracking, 1);
    EXPECT_EQ(p.playerLevelDataSave.currentScore, 15);
    // The same holds inside a nested object: currentScore is read as 15 while the absent
    // fruitSpawned keeps its default.
    EXPECT_EQ(p.playerLevelDataSave.fruitSpawned, 0);
    // The list is exact, so IsFirstTime, LevelSessionCount and isLevelChangeShape count as known
    // members and are not reported here.
    EXPECT_EQ(reading.ignored, std::vector<std::string>{"oldRemovedMember"});
    // Searched rather than compared whole, because this short document lacks many other members
    // too.
    EXPECT_NE(std::find(reading.missing.begin(), reading.missing.end(), "dictUserVersion"),
              reading.missing.end());
    EXPECT_TRUE(reading.malformed.empty());
    // The generic path gives the same record.
    auto generic = json.FromJson<PlayerSecret>(old);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->bestScore, 800);
}

TEST_F(PlayerSecretJsonTest, NullListsAndStringsReadAsEmpty) {
    PlayerRecordReading reading = ReadPlayerRecordText(
        R"({"lastVersion": null, "listThemeUnlocked": null, "albumUnlockedPieces": {"3": null},
            "dictUserVersion": null, "playerLevelDataSave": null})",
        json);
    ASSERT_TRUE(reading.record) << reading.failure;
    EXPECT_TRUE(reading.record->listThemeUnlocked.empty());
    // The key 3 is kept with an empty list; at() would throw had the entry been dropped.
    EXPECT_TRUE(reading.record->albumUnlockedPieces.at(3).empty());
    // Null stays "no value" for the string and does not turn into empty text.
    EXPECT_FALSE(reading.record->lastVersion.has_value());
}

TEST_F(PlayerSecretJsonTest, AMemberOfTheWrongKindMakesTheDocumentNotARecord) {
    // Each text has one fault and names the member that must be reported. Numbers are not
    // converted: "12" is text, 1.5 has a fraction, 3000000000 is above the 32-bit maximum of
    // 2147483647 and 1e30 is beyond 64 bits. Null is refused for a number, though lists accept it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"gold": "12"})", "gold"},
        {R"({"gold": 1.5})", "gold"},
        {R"({"gold": 3000000000})", "gold"},
        {R"({"gold": null})", "gold"},
        {R"({"isNoAds": 1})", "isNoAds"},
        {R"({"lastVersion": 3})", "lastVersion"},
        {R"({"listThemeUnlocked": [1, "2"]})", "listThemeUnlocked"},
        {R"({"listThemeUnlocked": {"0": 1}})", "listThemeUnlocked"},
        {R"({"albumUnlockedPieces": {"one": [1]}})", "albumUnlockedPieces"},
        {R"({"albumUnlockedPieces": {"1": [true]}})", "albumUnlockedPieces"},
        {R"({"dictUserVersion": {"1.0": 2}})", "dictUserVersion"},
        {R"({"playerLevelDataSave": []})", "playerLevelDataSave"},
        {R"({"playerLevelDataSave": {"allFruitData": {}}})", "playerLevelDataSave.allFruitData"},
        {R"({"playerLevelDataSave": {"currentScore": "x"}})", "playerLevelDataSave.currentScore"},
        {R"({"lastTickPlayTime": 1e30})", "lastTickPlayTime"},
    };
    for (const auto& [text, member] : cases) {
        PlayerRecordReading reading = ReadPlayerRecordText(text, json);
        EXPECT_FALSE(reading.record) << text;
        // Exactly one name is expected. A bad element is reported under its list, as with "2" in
        // listThemeUnlocked, and a member of the nested object by its dotted path.
        EXPECT_EQ(reading.malformed, std::vector<std::string>{member}) << text;
        // The generic path has no lists to report through, so it must refuse the document
        // outright.
        EXPECT_FALSE(json.FromJson<PlayerSecret>(text)) << text;
    }
    // "[]", "12", "\"text\"" and "null" are valid JSON but not objects; the others are empty, cut
    // short or followed by extra text.
    const char* notRecords[] = {"", "[]", "12", "\"text\"", "{", "{\"gold\": 1} trailing", "null"};
    for (const char* text : notRecords) {
        EXPECT_FALSE(ReadPlayerRecordText(text, json).record) << text;
    }
}

TEST_F(PlayerSecretJsonTest, BrokenFruitEntriesAreDroppedAndTheRestOfTheRecordKept) {
    // Of six entries four are dropped: the string, the position given as text, the fruit type 0
    // and the position -100.5. A fruit is thus judged alone, unlike other members, where a wrong
    // kind refuses the document.
    PlayerRecordReading reading = ReadPlayerRecordText(
        R"({"gold": 4, "playerLevelDataSave": {"allFruitData": [
            {"fruitType": 1, "fruitPosx": 0.5},
            "not a fruit",
            {"fruitType": 2, "fruitPosy": "up"},
            {"fruitType": 99, "isFreeze": true, "fruitRotz": -45},
            {"fruitType": 0},
            {"fruitType": 3, "fruitPosz": -100.5}
        ]}})",
        json);
    ASSERT_TRUE(reading.record) << reading.failure;
    EXPECT_EQ(reading.record->gold, 4);
    const auto& fruits = reading.record->playerLevelDataSave.allFruitData;
    // Must stop the test on a mismatch, since the lines below index both fruits.
    ASSERT_EQ(fruits.size(), 2u);
    EXPECT_EQ(fruits[0].fruitType, TypeFruit::T1);
    // The fourth entry moves up to index 1, so positions in the file are not preserved once a
    // fruit is dropped.
    EXPECT_EQ(fruits[1].fruitType, TypeFruit::RAINBOW);
    // Rotations are brought into one turn: -45 + 360 = 315.
    EXPECT_EQ(fruits[1].fruitRotz, 315.0f);
    // One warning for each dropped entry.
    EXPECT_EQ(reading.warnings.size(), 4u);
}

TEST_F(PlayerSecretJsonTest, FloatsReadBackExactly) {
    // Values that expose short or rounded output: long fractions, the smallest normal float and,
    // with 1e-45f, a subnormal one. 99.99999f is large but still an accepted position.
    const float values[] = {0.1f, -3.3333333f, 1e-7f, 98.76543f, FLT_MIN, 1e-45f, 99.99999f};
    PlayerSecret record;
    for (float v : values) {
        // The rotation must already lie from 0 up to 360, because reading normalizes it and an
        // exact comparison would fail otherwise. Adding 360 keeps the sum positive for negative
        // input: -3.33 * 7 + 360 is about 336.7.
        record.playerLevelDataSave.allFruitData.push_back({TypeFruit::T1, false, v, -v, v / 3.0f,
                                                           0.0f, 0.0f,
                                                           std::fmod(v * 7.0f + 360.0f, 360.0f)});
    }
    auto back = json.FromJson<PlayerSecret>(json.ToJson(record));
    ASSERT_TRUE(back);
    // Compares for equality with no tolerance, so a change in the last bit of a float fails.
    EXPECT_EQ(back->playerLevelDataSave, record.playerLevelDataSave);
}

TEST_F(PlayerSecretJsonTest, AFullRecordRoundTrips) {
    PlayerSecret record;
    record.lastTickPlayTime = 638'400'000'000'000'000;
    record.lastVersion = "0.1.0";
    record.session = 12;
    // A negative amount is stored and read back as it is, not clamped to zero.
    record.gold = -5;
    record.listTypeFruitWasShowUnlocked = {TypeFruit::T7};
    record.albumUnlockedPieces = {{1, {0, 1, 2}}, {2, {4}}};
    record.dictUserVersion = {{"0.1.0", "B"}};
    record.isVibrateOn = true;
    record.playerLevelDataSave = {
        {{TypeFruit::T9, true, 1, 2, 3, 10, 20, 30}}, 44, 990, TypeVariousShape::ShapeT6};
    auto back = json.FromJson<PlayerSecret>(json.ToJson(record));
    ASSERT_TRUE(back);
    // Comparing the two texts covers all written members at once, including those left at their
    // defaults.
    EXPECT_EQ(json.ToJson(*back), json.ToJson(record));
}

}  // namespace
}  // namespace vyr
