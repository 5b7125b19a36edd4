/*
 * Drives the daily reward calendar with a clock the tests set by hand, and follows a claim from
 * the calendar to the player record, the reward popup and the currency counters. A claim changes
 * the record at once, while the popup and the flight into the counter come later, after the
 * calendar has closed. Tests therefore check the record right after the claim, and run frames
 * before they look at anything on screen. Moving the clock between openings stands for days
 * passing.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "config/GameConfig.h"
#include "framework/EventList.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/DateTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Currencies.h"
#include "progression/DailyRewardButton.h"
#include "progression/PopupClaimReward.h"
#include "progression/PopupDailyReward.h"
#include "scene/progression/PopupDailyRewardLayout.h"
#include "ui/PopupScreenHome.h"

namespace vyr::test {
namespace {

class DailyRewardTest : public ProgressionTest {
protected:
    // The clock starts one minute before midnight so that a step of 60 seconds is enough to reach
    // the next date. It is set before the home page is shown because the page's button and badge
    // depend on today's date.
    void SetUp() override {
        ProgressionTest::SetUp();
        SetClock(DateTime::FromParts(2025, 3, 10, 23, 59));
        home->Show();
        Frames(30);
    }
    // The installed source reads the member each time it is asked, so time stands still between
    // calls however many frames run. It holds a pointer to the fixture and is valid only while the
    // fixture lives.
    void SetClock(DateTime at) {
        now = at;
        DateTime::SetNowSource([this] { return now; });
    }
    void Open() {
        calendar->Show();
        Frames(30);
    }
    /// Claims today's tile plainly and lets the popup close and the reward show and go.
    void ClaimAndClose() {
        calendar->OnClaimReward();
        // The calendar has to close before the tap, since the reward popup is presented only after
        // it.
        calendar->Hide();
        Frames(30);
        Seconds(1.0f);
        popup->OnTapToClaim();
        Settle();
    }
    // Index 0 is day 1. The stored currentDailyReward counts the same way, so after the first
    // claim it is 1 and points to day 2.
    const DailyRewardData& Day(int index) const {
        return config->dailyRewardConfig.dailyRewardDatas[std::size_t(index)];
    }
    int Days() const { return int(config->dailyRewardConfig.dailyRewardDatas.size()); }
    // Looks at the object's own flag, not at its parents, so a part can count as shown inside a
    // closed popup. A null part counts as hidden.
    bool Shown(const Component* c) const { return c && c->Owner().ActiveSelf(); }

    DateTime now;
};

TEST_F(DailyRewardTest, OneClaimPerLocalDayInOrderAcrossMidnight) {
    ASSERT_NE(calendar, nullptr);
    Open();
    ASSERT_TRUE(calendar->CanClaimToday()) << "the first opening ever offers day 1";
    EXPECT_TRUE(Shown(calendar->btnClaim));
    EXPECT_FALSE(Shown(calendar->dailyRewardGuideText));
    calendar->OnClaimReward();
    calendar->OnClaimReward();  // a second tap claims nothing more
    EXPECT_EQ(player->ticket, Day(0).rewardAmount);
    EXPECT_EQ(player->currentDailyReward, 1);
    EXPECT_FALSE(Shown(calendar->btnClaim));
    EXPECT_TRUE(Shown(calendar->dailyRewardGuideText));

    // Reopened on the same day: the day just claimed stays "today", with the guide line.
    calendar->Hide();
    Frames(30);
    Open();
    // The stored index is already 1 here, yet tile 0 is current: on the day of a claim the
    // calendar shows the tile just claimed, not the next one.
    EXPECT_EQ(calendar->CurrentDailyReward, calendar->dailyRewardButtons[0]);
    EXPECT_TRUE(calendar->CurrentDailyReward->Claimed);
    EXPECT_FALSE(calendar->CanClaimToday());
    calendar->OnClaimReward();
    EXPECT_EQ(player->ticket, Day(0).rewardAmount);

    // One minute later it is the next day: day 2 is today's.
    SetClock(now.AddSeconds(60));
    Open();
    EXPECT_EQ(calendar->CurrentDailyReward, calendar->dailyRewardButtons[1]);
    EXPECT_TRUE(calendar->CanClaimToday());
    EXPECT_TRUE(calendar->dailyRewardButtons[0]->tickIcon->Owner().ActiveSelf());
}

TEST_F(DailyRewardTest, EachDayPaysItsOwnCurrencyAndMissedDaysWait) {
    // Stops before the last day, which completes the calendar and has its own test below.
    for (int day = 0; day < Days() - 1; ++day) {
        Open();
        ASSERT_TRUE(calendar->CanClaimToday()) << "day " << day + 1;
        // Each of these days must be configured with a reward type that maps to a currency, since
        // an empty result has no value to take.
        const auto type = CurrencyTypeFromInt(Day(day).rewardType).value();
        // Several days may pay the same currency, so the gain is measured against the count just
        // before the claim.
        const int before = Currencies::Get(type);
        calendar->OnClaimReward();
        EXPECT_EQ(Currencies::Get(type), before + Day(day).rewardAmount) << "day " << day + 1;
        calendar->Hide();
        Frames(30);
        // The popup is dismissed without a tap: the currency was credited by the claim and does
        // not depend on the show.
        popup->Hide();
        Frames(30);
        // A week away loses nothing: the next day waits.
        SetClock(now.AddDays(day % 2 == 0 ? 1 : 7));
    }
    EXPECT_EQ(player->currentDailyReward, Days() - 1);
    EXPECT_FALSE(player->dailyRewardCompleted);
}

TEST_F(DailyRewardTest, TheClaimCreditsMovesOnAndStoresTheDayInOneStepAndAsksForASave) {
    Open();
    // Drops what opening the calendar raised, so that the save request counted below comes from
    // the claim.
    probe->events.clear();
    calendar->OnClaimReward();
    EXPECT_EQ(player->ticket, Day(0).rewardAmount);
    EXPECT_EQ(player->currentDailyReward, 1);
    // The stored time is the start of the day, not the moment of the claim. No frame runs between
    // the claim and these checks, so all of it must happen inside the call.
    EXPECT_EQ(player->lastTickTimeDailyRewardClaimed, now.Date().Ticks());
    EXPECT_GE(probe->Count(EventList::SAVE_DATA), 1);
}

TEST_F(DailyRewardTest, TheRewardIsPresentedAfterThePopupAndFliesIntoItsCounter) {
    Open();
    calendar->Hide();
    Frames(40);
    EXPECT_FALSE(popup->IsShow()) << "closing without a claim shows no reward";

    Open();
    calendar->OnClaimReward();
    calendar->Hide();
    Frames(40);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->CurrentRewardType(), RewardType::Ticket);
    EXPECT_EQ(popup->CurrentRewardAmount(), Day(0).rewardAmount);
    // The record already holds the ticket reward at this point; just the visible counter still
    // lags behind.
    EXPECT_EQ(BarText(CurrencyType::Ticket), "0") << "the counter waits for the fly-in";
    Seconds(1.0f);
    popup->OnTapToClaim();
    Frames(30);
    Settle();
    ExpectCountersMatchStore();
}

TEST_F(DailyRewardTest, TheFinalDayFinishesTheCalendarForGood) {
    // Puts the record where a player stands who claimed everything but the last day, most recently
    // yesterday.
    player->currentDailyReward = Days() - 1;
    player->lastTickTimeDailyRewardClaimed = now.AddDays(-1).Date().Ticks();
    Open();
    ASSERT_TRUE(calendar->CanClaimToday());
    calendar->OnClaimReward();
    EXPECT_TRUE(player->dailyRewardCompleted) << "stored with the claim, not after the show";
    EXPECT_FALSE(calendar->IsShow()) << "the final claim closes the calendar by itself";
    // No Hide call is needed before these frames, unlike after the other claims, because the final
    // claim has closed the calendar.
    Frames(40);
    Seconds(1.0f);
    popup->OnTapToClaim();
    Frames(30);
    Settle();
    Seconds(1.0f);
    EXPECT_FALSE(home->btnDailyReward->Owner().ActiveSelf()) << "the home button shrank away";

    // A new date would normally allow a claim; the completed flag must prevail over it.
    SetClock(now.AddDays(1));
    Open();
    EXPECT_FALSE(calendar->CanClaimToday());
    const int tickets = player->ticket;
    calendar->OnClaimReward();
    EXPECT_EQ(player->ticket, tickets);
    // Showing the home page again must not bring the button back.
    home->Show();
    Frames(20);
    EXPECT_FALSE(home->btnDailyReward->Owner().ActiveSelf());
}

TEST_F(DailyRewardTest, TheHomeButtonIsLiveWithABadgeWhileTodaysRewardWaits) {
    ASSERT_TRUE(home->btnDailyReward->IsInteractable());
    EXPECT_TRUE(home->dailyRewardNoti->Owner().ActiveSelf());
    home->btnDailyReward->Click();
    Frames(30);
    EXPECT_TRUE(calendar->IsShow());
    ClaimAndClose();
    EXPECT_FALSE(home->dailyRewardNoti->Owner().ActiveSelf());
}

TEST_F(DailyRewardTest, TilesPastTheConfiguredDaysAreHiddenAndTheLastConfiguredDayIsFinal) {
    SceneObject* root = scene->CreateObject("LongCalendar", canvas);
    PopupDailyReward* longer = BuildPopupDailyReward(*root, Days() + 2);
    // Clears the mark on all tiles so that the final one found below can only have been set by
    // showing the calendar from the configuration.
    for (DailyRewardButton* tile : longer->dailyRewardButtons) tile->IsFinalReward = false;
    player->currentDailyReward = Days() - 1;
    longer->Show();
    Frames(30);
    ASSERT_EQ(longer->DayCount(), Days());
    for (int i = 0; i < Days() + 2; ++i) {
        EXPECT_EQ(longer->dailyRewardButtons[std::size_t(i)]->Owner().ActiveSelf(), i < Days())
            << "tile " << i;
    }
    // The final day follows the number of configured days, not the number of tiles: the two spare
    // tiles at the end do not count.
    EXPECT_TRUE(longer->dailyRewardButtons[std::size_t(Days() - 1)]->IsFinalReward);
    longer->OnClaimReward();
    EXPECT_TRUE(player->dailyRewardCompleted);
    EXPECT_EQ(player->lastTickTimeDailyRewardClaimed, now.Date().Ticks());
}

TEST_F(DailyRewardTest, StoredDayIndexOutsideTheCalendarNeitherCrashesNorPays) {
    // One index below the range and one far beyond it, as a damaged save might hold. The calendar
    // must open with the guide line and leave the tickets alone.
    for (int stored : {-3, 40}) {
        player->currentDailyReward = stored;
        Open();
        const int tickets = player->ticket;
        calendar->OnClaimReward();
        EXPECT_EQ(player->ticket, tickets) << stored;
        EXPECT_TRUE(Shown(calendar->dailyRewardGuideText)) << stored;
        calendar->Hide();
        Frames(30);
    }
}

}  // namespace
}  // namespace vyr::test
