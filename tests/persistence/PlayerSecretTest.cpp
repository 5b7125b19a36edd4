/*
 * Pins the rules of the player record: creation values, unlocking and equipping, shop counters,
 * albums, daily availability, play times, gold and the saved board. Each test builds its own
 * records and sets their public fields directly before it calls a method. What the tests do share
 * is the clock source of DateTime, which the time tests replace through PinClock and move between
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/PlayerSecret.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

class PlayerSecretTest : public ::testing::Test {
protected:
    test::FreshEngine engine;
    test::LogCapture log;

    // Makes DateTime read one fixed instant until the next call. The lambda holds its own copy of
    // the instant, so the source stays valid after this method returns; a capture by reference
    // would dangle.
    static void PinClock(int year, int month, int day, int hour, int minute) {
        DateTime now = DateTime::FromParts(year, month, day, hour, minute);
        DateTime::SetNowSource([now] { return now; });
    }
};

TEST_F(PlayerSecretTest, ANewRecordHasItsCreationValues) {
    PlayerSecret p;
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.levelTracking, 1);
    EXPECT_EQ(p.themeSelected, 1);
    EXPECT_EQ(p.currentAlbum, 1);
    EXPECT_EQ(p.currentUnlockedAlbum, 1);
    EXPECT_EQ(p.currentLevelProgressReward, 1);
    for (int free :
         {p.numberFreeBombHelper, p.numberFreeUpdateHelper, p.numberFreeClearHelper,
          p.numberFreeRainbowHelper, p.numberFreeChangeShapeHelper, p.numberFreeIceBreakHelper}) {
        EXPECT_EQ(free, 1);
    }
    EXPECT_TRUE(p.isMusicOn);
    EXPECT_TRUE(p.isSoundOn);
    EXPECT_TRUE(p.isVibrateOn);
    EXPECT_FALSE(p.lastVersion.has_value());
    EXPECT_TRUE(p.playerLevelDataSave.allFruitData.empty());
    EXPECT_EQ(p.session, 0);
}

TEST_F(PlayerSecretTest, AfterInitUnlocksItemZeroOfEachEmptyList) {
    PlayerSecret p;
    p.cacheThemeSelected = 4;
    // A list that already has an entry stands against the two empty ones: neither this list nor
    // its selection may change.
    p.listBackgroundUnlocked = {3};
    p.backgroundSelected = 3;
    p.AfterInit();
    EXPECT_EQ(p.listThemeUnlocked, std::vector<int32_t>{0});
    EXPECT_EQ(p.themeSelected, 0);
    EXPECT_EQ(p.cacheThemeSelected, 0);
    EXPECT_EQ(p.listBackgroundUnlocked, std::vector<int32_t>{3});  // not empty: untouched
    EXPECT_EQ(p.backgroundSelected, 3);
    EXPECT_EQ(p.listTrailUnlocked, std::vector<int32_t>{0});
    EXPECT_EQ(p.trailSelected, 0);
    // Item 0 is unlocked by now, yet equipping it selects 1, because EquipTheme falls back to 1
    // for ids that are not above one.
    p.EquipTheme(0);
    EXPECT_EQ(p.themeSelected, 1);
}

TEST_F(PlayerSecretTest, EquipThemeSelectsOnlyUnlockedThemesAboveOne) {
    struct Case {
        std::vector<int32_t> unlocked;
        int asked;
        int selected;
    };
    // An id must be both in the list and above 1 to be selected; anything else gives 1. Theme 5 is
    // refused with {0} and taken with {0, 5}; 0 and -2 are refused although they are unlocked, and
    // 1 comes out the same whether it is in the list or not.
    const Case cases[] = {
        {{0}, 5, 1}, {{0, 5}, 5, 5}, {{0}, 1, 1}, {{0, 1}, 1, 1}, {{0, 3}, 0, 1}, {{-2}, -2, 1},
    };
    for (const Case& c : cases) {
        PlayerSecret p;
        p.listThemeUnlocked = c.unlocked;
        p.themeSelected = 9;
        p.EquipTheme(c.asked);
        EXPECT_EQ(p.themeSelected, c.selected) << c.asked;
    }
}

TEST_F(PlayerSecretTest, UnlockingThemesBackgroundsAndTrails) {
    PlayerSecret p;
    p.UnlockTheme(3);
    EXPECT_EQ(p.themeSelected, 3);
    // Moves the selection away from 3, otherwise a repeated unlock that selects again would go
    // unnoticed.
    p.themeSelected = 1;
    p.UnlockTheme(3);  // already unlocked: the selection stays
    EXPECT_EQ(p.themeSelected, 1);
    EXPECT_EQ(p.listThemeUnlocked, std::vector<int32_t>{3});

    p.UnlockBackground(2);
    p.backgroundSelected = 0;
    p.UnlockBackground(2);  // already unlocked: selected all the same
    EXPECT_EQ(p.backgroundSelected, 2);
    EXPECT_EQ(p.listBackgroundUnlocked, std::vector<int32_t>{2});
    p.UnlockTrail(4);
    EXPECT_EQ(p.trailSelected, 4);
}

TEST_F(PlayerSecretTest, SelectShopItemAndPurchaseCounters) {
    PlayerSecret p;
    p.listThemeUnlocked = {0, 2};
    p.listBackgroundUnlocked = {0, 1};
    p.listTrailUnlocked = {0};
    p.themeSelected = 0;
    struct Case {
        ItemShopType type;
        int index;
        bool selected;
    };
    // The cases run in order on one record. The first theme 2 changes the selection and gives
    // true; the second finds it selected already and gives false. Theme 3 gives false because it
    // is not unlocked.
    const Case cases[] = {
        {ItemShopType::Theme, 2, true},           {ItemShopType::Theme, 2, false},
        {ItemShopType::Theme, 3, false},          {ItemShopType::Background, 1, true},
        {ItemShopType::Trail, 0, false},          {ItemShopType::Gold, 0, false},
        {static_cast<ItemShopType>(7), 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.SelectShopItem(c.type, c.index), c.selected) << int(c.type) << " " << c.index;
    }
    EXPECT_EQ(p.themeSelected, 2);
    EXPECT_EQ(p.backgroundSelected, 1);

    p.IncreaseTimesBuyShopItem(ItemShopType::Theme);
    p.IncreaseTimesBuyShopItem(ItemShopType::Background);
    p.IncreaseTimesBuyShopItem(ItemShopType::Background);
    p.IncreaseTimesBuyShopItem(ItemShopType::Trail);
    p.IncreaseTimesBuyShopItem(ItemShopType::Gold);
    EXPECT_EQ(p.timesUnlockShopThemeItem, 1);
    EXPECT_EQ(p.timesUnlockShopBackTrailItem, 2);   // backgrounds count here
    EXPECT_EQ(p.timesUnlockShopBackGroundItem, 1);  // trails count here
}

TEST_F(PlayerSecretTest, AlbumListsKeepEachEntryOnce) {
    PlayerSecret p;
    p.AddAlbumDoneData(2);
    p.AddAlbumDoneData(2);
    p.AddAlbumRewardClaimedData(1);
    EXPECT_EQ(p.albumsDone, std::vector<int32_t>{2});
    EXPECT_TRUE(p.CheckAlbumDone(2));
    EXPECT_FALSE(p.CheckAlbumDone(1));
    EXPECT_TRUE(p.CheckAlbumRewardClaimed(1));
    p.AddAlbumPieceBuiltData(3, 5);
    p.AddAlbumPieceBuiltData(3, 5);
    p.AddAlbumPieceBuiltData(3, 1);
    EXPECT_EQ(p.GetPiecesBuiltList(3), (std::vector<int32_t>{5, 1}));
    // Asking for an album without pieces also inserts an empty entry for it, so this lookup
    // changes the record, and the next check depends on it having run first.
    EXPECT_TRUE(p.GetPiecesBuiltList(8).empty());
    EXPECT_TRUE(p.albumUnlockedPieces.contains(8));  // created and stored
}

TEST_F(PlayerSecretTest, DailyRewardComesBackAtTheNextLocalMidnight) {
    struct Case {
        int claimHour, claimMinute;
        int checkDay, checkHour, checkMinute;
        bool available;
    };
    // Availability goes by the date, not by a span of 24 hours. A claim on the 10th at 23:59 is
    // free again one minute later, at 0:00 on the 11th, while a claim at 0:01 still blocks at
    // 23:59 the same day.
    const Case cases[] = {
        {23, 59, 10, 23, 59, false}, {23, 59, 11, 0, 0, true}, {0, 1, 10, 23, 59, false},
        {0, 1, 11, 0, 0, true},      {12, 0, 12, 8, 0, true},
    };
    for (const Case& c : cases) {
        PlayerSecret p;
        EXPECT_TRUE(p.IsDailyRewardAvailable());  // never claimed
        PinClock(2026, 5, 10, c.claimHour, c.claimMinute);
        p.SaveTimeDailyRewardClaimed();
        p.SaveTimeDailyChallengeCompleted();
        EXPECT_EQ(p.lastTickTimeDailyRewardClaimed, DateTime::FromParts(2026, 5, 10).Ticks());
        PinClock(2026, 5, c.checkDay, c.checkHour, c.checkMinute);
        EXPECT_EQ(p.IsDailyRewardAvailable(), c.available) << c.claimHour << ":" << c.claimMinute;
        EXPECT_EQ(p.IsDailyChallengeAvailable(), c.available);
    }
}

TEST_F(PlayerSecretTest, SaveLastPlayTimeKeepsTheSaveBeforeTheLatest) {
    PlayerSecret p;
    PinClock(2026, 1, 1, 8, 0);
    p.SaveLastPlayTime();
    int64_t first = DateTime::FromParts(2026, 1, 1, 8, 0).Ticks();
    // A save with a later clock moves startTickPlayTime into lastTickPlayTime and then stores the
    // present as the new start, so the first save leaves the last time at 0.
    EXPECT_EQ(p.lastTickPlayTime, 0);
    EXPECT_EQ(p.startTickPlayTime, first);
    PinClock(2026, 1, 2, 9, 0);
    p.SaveLastPlayTime();
    EXPECT_EQ(p.lastTickPlayTime, first);
    EXPECT_EQ(p.startTickPlayTime, DateTime::FromParts(2026, 1, 2, 9, 0).Ticks());
    // A clock set back never moves the times backwards.
    PinClock(2025, 1, 1, 0, 0);
    p.SaveLastPlayTime();
    EXPECT_EQ(p.startTickPlayTime, DateTime::FromParts(2026, 1, 2, 9, 0).Ticks());
    EXPECT_EQ(p.GetLastPlayDateTime().Ticks(), p.lastTickPlayTime);
    // With no play time recorded the getter gives the present instead of tick 0; the clock is
    // still pinned to the first of January 2025 by the step above.
    PlayerSecret fresh;
    EXPECT_EQ(fresh.GetLastPlayDateTime().Ticks(), DateTime::FromParts(2025, 1, 1).Ticks());
}

TEST_F(PlayerSecretTest, SmallRulesOfTheRecord) {
    const std::pair<int, bool> changeShape[] = {{0, false}, {1, false}, {2, true},  {3, false},
                                                {4, true},  {6, true},  {-2, false}};
    for (auto [level, expected] : changeShape) {
        PlayerSecret p;
        p.currentLevelSurvival = level;
        EXPECT_EQ(p.isLevelChangeShape(), expected) << level;
    }
    PlayerSecret p;
    // Both ends count, so sessions 3, 4 and 5 make 5 - 3 + 1 = 3.
    p.session = 5;
    p.sessionStartLevel = 3;
    EXPECT_EQ(p.LevelSessionCount(), 3);

    p.AddUserVersion("1.0", "A", false);
    p.AddUserVersion("1.0", "B", false);
    EXPECT_EQ(p.dictUserVersion["1.0"], "A");
    p.AddUserVersion("1.0", "C", true);
    EXPECT_EQ(p.dictUserVersion["1.0"], "C");

    p.currentScoreProgressReward = 40;
    p.UpdateLevelProgressReward();
    EXPECT_EQ(p.currentLevelProgressReward, 2);
    EXPECT_EQ(p.currentScoreProgressReward, 0);
    p.CheckBestScore(50);
    p.CheckBestScore(20);
    EXPECT_EQ(p.bestScore, 50);

    p.gold = 10;
    EXPECT_TRUE(p.IsEnoughGold(10));
    p.AddGold(-15);
    EXPECT_EQ(p.gold, -5);  // no lower bound: callers check first
    p.gold = std::numeric_limits<int32_t>::max() - 1;
    p.AddGold(100);  // stops at the limit instead of wrapping to a huge debt
    EXPECT_EQ(p.gold, std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerSecretTest, BoardSnapshotFollowsThePlayField) {
    PlayerSecret p;
    BoardSnapshot board;
    // Angles are brought into the range from 0 up to but not including 360: -90 + 360 = 270, 360
    // becomes 0, and 725 - 720 = 5. The second fruit has NAN as a coordinate and must be left out.
    board.fruits = {{TypeFruit::T3, true, 1.0f, -2.0f, 0.0f, -90.0f, 360.0f, 725.0f},
                    {TypeFruit::T5, false, NAN, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};
    board.typeVariousShape = TypeVariousShape::ShapeT2;
    board.fruitSpawned = 12;
    board.currentScore = 340;
    p.SaveCurrentLevelData(board);
    // A copy, not a reference: the last check compares the record with it after another save, and
    // a reference would compare the field with itself.
    const PlayerLevelDataSave saved = p.playerLevelDataSave;
    ASSERT_EQ(saved.allFruitData.size(), 1u);  // the lost fruit is not written
    const DataFruitSave& fruit = saved.allFruitData[0];
    EXPECT_TRUE(fruit.isFreeze);
    EXPECT_EQ(fruit.fruitRotx, 270.0f);
    EXPECT_EQ(fruit.fruitRoty, 0.0f);
    EXPECT_EQ(fruit.fruitRotz, 5.0f);
    EXPECT_EQ(saved.typeVariousShape, TypeVariousShape::ShapeT2);
    EXPECT_EQ(saved.fruitSpawned, 12);
    EXPECT_EQ(saved.currentScore, 340);

    BoardSnapshot changing;
    // This flag makes the save do nothing. The rest of this board is at its defaults, so writing
    // it would lose the fruit and the score saved above.
    changing.inChangeShape = true;
    p.SaveCurrentLevelData(changing);
    EXPECT_EQ(p.playerLevelDataSave, saved);  // the previous snapshot stays
}

}  // namespace
}  // namespace vyr
