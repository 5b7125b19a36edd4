/*
 * Drives the currency bar through page changes, claims and gains on simulated time, then checks
 * where each group stands and what text it shows. Positions are compared with the bar's own slot
 * transforms plus its upward offset, so the slot coordinates are not repeated here. A test changes
 * the layout or starts a claim, lets time pass, and reads the result. The waits matter: a layout
 * move lasts half a second, and a claim holds its layout a little longer before putting the old
 * one back.
 */
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "progression/TopCurrencyBar.h"
#include "ui/ITopCurrencyBar.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

class TopCurrencyBarTest : public ProgressionTest {
protected:
    // The requested currency must have a group, because the lookup result is used without a null
    // check.
    Vec2 Position(CurrencyType type) const {
        return bar->GetCurrencyGroup(type)->Owner().GetComponent<RectTransform>()->anchoredPosition;
    }
    // The index must lie within the bar's position list; these tests use 0 to 2.
    Vec2 Slot(int index) const { return bar->animPositions[std::size_t(index)]->anchoredPosition; }
    // Allows 0.01 units on each axis and names the currency in a failure. The checks are
    // non-fatal, so the other groups are still compared.
    void ExpectAt(CurrencyType type, Vec2 expected) const {
        const Vec2 at = Position(type);
        EXPECT_NEAR(at.x, expected.x, 1e-2f) << CurrencyTypeName(type);
        EXPECT_NEAR(at.y, expected.y, 1e-2f) << CurrencyTypeName(type);
    }
    // Searches the retained log records for a substring, so a message logged earlier in the test
    // matches as well.
    static bool Logged(const std::string& text) {
        for (const LogRecord& r : Log::Records()) {
            if (r.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(TopCurrencyBarTest, EachPageArrangesTheGroupsInItsSlotsAndHiddenGroupsLeaveUpwards) {
    const Vec2 up = bar->moveUpOffset;
    // Another test uses 300 as a literal bound, so the offset is pinned here.
    ASSERT_EQ(up.y, 300.0f);
    bar->ChangeBarState(home);
    // 0.6 s outlasts the half-second move, so positions are read at rest.
    Seconds(0.6f);
    ExpectAt(CurrencyType::Ticket, Slot(0));
    ExpectAt(CurrencyType::Hammer, Slot(1));
    ExpectAt(CurrencyType::Shard, Slot(2));

    bar->ChangeBarState(collection);
    Seconds(0.6f);
    ExpectAt(CurrencyType::Ticket, Slot(0) + up);
    ExpectAt(CurrencyType::Hammer, Slot(1) + up);
    // The shard group moves from slot 2 to slot 1 here instead of keeping its home slot.
    ExpectAt(CurrencyType::Shard, Slot(1));
    // Again, after the moves have ended: the hidden groups go a further offset up.
    bar->ChangeBarState(collection);
    Seconds(0.6f);
    // Two offsets put the group 600 units above its slot.
    ExpectAt(CurrencyType::Ticket, Slot(0) + up + up);
    ExpectAt(CurrencyType::Hammer, Slot(1) + up + up);

    bar->ChangeBarState(home);
    // No time passes between the two requests, so the album layout takes over before the home
    // layout has moved anything.
    bar->ChangeBarStateAlbum();
    Seconds(0.6f);
    ExpectAt(CurrencyType::Hammer, Slot(1));
    ExpectAt(CurrencyType::Shard, Slot(2));
    // The ticket group starts from an earlier hidden position, so the test only asks that it stays
    // above slot 0.
    EXPECT_GT(Position(CurrencyType::Ticket).y, Slot(0).y);

    // A screen that is no page moves nothing.
    const Vec2 ticket = Position(CurrencyType::Ticket);
    bar->ChangeBarState(inGame);
    Seconds(0.6f);
    ExpectAt(CurrencyType::Ticket, ticket);
}

TEST_F(TopCurrencyBarTest, AMoveTakesHalfASecondAndReplacesTheGroupsPreviousMove) {
    bar->ChangeBarState(collection);
    Seconds(0.2f);
    const float halfway = Position(CurrencyType::Ticket).y;
    EXPECT_GT(halfway, Slot(0).y);
    EXPECT_LT(halfway, Slot(0).y + 300.0f);
    bar->ChangeBarState(home);
    Seconds(0.25f);
    // The way back takes its own half second, even though the group had not finished rising: at
    // 0.25 s it is under way, at 0.55 s it has arrived.
    EXPECT_GT(Position(CurrencyType::Ticket).y, Slot(0).y);  // still on its way back
    Seconds(0.3f);
    ExpectAt(CurrencyType::Ticket, Slot(0));
    // A surviving upward move would pull the group off its slot during this extra second.
    Seconds(1.0f);
    ExpectAt(CurrencyType::Ticket, Slot(0));
}

TEST_F(TopCurrencyBarTest, AClaimOfAHiddenCurrencyShowsItFliesInAndPutsTheLayoutBack) {
    ui->ShowScreen(home);
    bar->ChangeBarState(collection);
    Seconds(0.6f);
    // The stored count is raised before the flight starts; the bar's text has to catch up with it
    // by the end.
    Currencies::Add(CurrencyType::Ticket, 3);
    // On the collection the tickets are hidden: the claim uses the home layout meanwhile.
    bar->SetBarStateForClaimAnimation(collection, home, CurrencyType::Ticket, 3);
    EXPECT_TRUE(bar->IsClaimAnimationRunning());
    Seconds(0.6f);
    ExpectAt(CurrencyType::Ticket, Slot(0));
    CurrencyGroup* tickets = bar->GetCurrencyGroup(CurrencyType::Ticket);
    // After 0.6 s the layout move is over but the flight is not, so the two run on separate
    // clocks.
    EXPECT_FALSE(tickets->AnimCompleted());
    while (!tickets->AnimCompleted()) Frames(1);
    // Landed: 0.25 s more, then back to the layout of the page still shown.
    Seconds(0.2f);
    ExpectAt(CurrencyType::Ticket, Slot(0));
    // The old layout comes back only if its page is active when the wait ends, so the page is
    // activated before that moment.
    collection->Owner().SetActive(true);
    // 0.2 s and 0.7 s make 0.9 s since landing, enough for the 0.25 s wait and the half-second
    // move.
    Seconds(0.7f);
    ExpectAt(CurrencyType::Ticket, Slot(0) + bar->moveUpOffset);
    EXPECT_FALSE(bar->IsClaimAnimationRunning());
    EXPECT_EQ(BarText(CurrencyType::Ticket), Stored(CurrencyType::Ticket));
}

TEST_F(TopCurrencyBarTest, APageChangeDuringAClaimStopsItAndAnInactivePageIsNotRestored) {
    Currencies::Add(CurrencyType::Shard, 6);
    bar->SetBarStateForClaimAnimation(home, collection, CurrencyType::Shard, 6);
    Seconds(0.3f);
    // At 0.3 s the shard group is still heading for slot 1, so this change has to redirect it to
    // slot 2.
    bar->ChangeBarState(home);
    EXPECT_FALSE(bar->IsClaimAnimationRunning());
    Settle();
    Seconds(1.0f);
    ExpectAt(CurrencyType::Shard, Slot(2));
    // Stopping the claim does not lose the count: the text still ends at the stored 6.
    EXPECT_EQ(BarText(CurrencyType::Shard), "6");

    // The page the claim came from is not shown: the claim's layout stays.
    bar->SetBarStateForClaimAnimation(collection, home, CurrencyType::Shard, 0);
    Seconds(1.0f);
    EXPECT_FALSE(bar->IsClaimAnimationRunning());
    // Going back to the collection layout would have put the shard group in slot 1, so slot 2
    // shows that nothing was restored.
    ExpectAt(CurrencyType::Shard, Slot(2));
}

TEST_F(TopCurrencyBarTest, AGainFliesToTheStoredCountAndAnUnknownCurrencyIsRefused) {
    player->hammer = 20;
    bar->SpawnEffectToGroup(static_cast<int>(CurrencyType::Hammer), 5);
    Settle();
    // Only 5 are announced as gained, yet the text ends at the stored 20, not at 5.
    EXPECT_EQ(BarText(CurrencyType::Hammer), "20");
    bar->SpawnEffectToGroup(7, 5);
    EXPECT_TRUE(Logged("7 is not a currency type"));
    // The interface layer's door: the currency by number.
    ITopCurrencyBar* door = bar;
    player->shard = 3;
    door->SetBarStateForClaimAnimation(home, collection, int(CurrencyType::Shard), 3);
    EXPECT_TRUE(bar->IsClaimAnimationRunning());
    Settle();
    EXPECT_EQ(BarText(CurrencyType::Shard), "3");
    // A number below the valid range is refused like the 7 above it.
    door->SetBarStateForClaimAnimation(home, collection, -1, 3);
    EXPECT_TRUE(Logged("-1 is not a currency type"));
    // The enum overload skips the number check, so a bad value is caught later, when no group is
    // found for it.
    bar->SpawnEffectToGroup(static_cast<CurrencyType>(9), 5);
    EXPECT_TRUE(Logged("no currency group"));
}

TEST_F(TopCurrencyBarTest, TheBarShowsWhatIsStoredWheneverHomeShows) {
    player->ticket = 42;
    player->hammer = 7;
    player->shard = 1234;
    // The counts were changed without telling the bar, and the bar is hidden here, so showing home
    // has to make it read them again.
    ui->ShowScreen(inGame);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    ui->ShowScreen(home);
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    Frames(1);
    EXPECT_EQ(BarText(CurrencyType::Ticket), "42");
    EXPECT_EQ(BarText(CurrencyType::Hammer), "7");
    EXPECT_EQ(BarText(CurrencyType::Shard), "1234");
}

}  // namespace vyr::test
