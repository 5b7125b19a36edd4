/*
 * Checks the reward basket: how points fill its meter, when its popup opens, what each reward
 * credits and how the basket moves from level to level. The fixture starts the whole game and
 * keeps pointers to the player record, the play field, the popup and the reward table. Some tests
 * raise the total score and run frames, so that the game loop itself fills the meter and opens the
 * popup. Others rewrite the reward table and call the popup directly, loading first and collecting
 * second, because collecting pays the reward that loading selected.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "progression/PopupProgressRewardBasket.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

using Kind = TypeProgressReward;

/// The whole game with every fruit already announced (no popup interrupts the drops) and the
/// tutorial seen (its starting fruits would fill the board the tests expect empty).
class BasketTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(Start()) << error;
        player = Pool::Get<PlayerSecret>();
        for (int t = 1; t <= 11; ++t) player->listTypeFruitWasShowUnlocked.push_back(TypeFruit(t));
        field = Pool::Get<GamePlayGroup>();
        basket = UIGroup::GetScreen<PopupProgressRewardBasket>();
        // Points into the pooled config instead of copying it, so rows a test assigns are the ones
        // the popup loads next.
        table = &Pool::Get<GameConfig>()->progressRewardConfig;
        ASSERT_NE(basket, nullptr);
        runner->RunFrames(30);
        // The stored record is read in when the event bus starts, a few frames in: from the next
        // game on this is a returning player.
        Pool::Get<PlayerSecret>()->wasShowTutorial = true;
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
        runner->RunFrames(30);
    }
    /// The board holds a few landed fruits.
    void DropSome() {
        ASSERT_EQ(Play("drop -2\ndrop 2\ndrop 0\nwait 2s"), "");
        ASSERT_FALSE(field->allFruit.empty());
    }
    /// Points arrive as merges bring them: through the record's running total.
    void Score(int points) { player->totalScore += points; }
    // Calm means that each fruit has wasCol set and wasMerge clear; an empty board counts as calm
    // too.
    bool BoardCalm() const {
        for (const Fruit* f : field->allFruit) {
            if (!f->wasCol || f->wasMerge) return false;
        }
        return true;
    }

    PlayerSecret* player = nullptr;
    GamePlayGroup* field = nullptr;
    PopupProgressRewardBasket* basket = nullptr;
    ProgressRewardConfig* table = nullptr;
};

TEST_F(BasketTest, PointsOfNormalGamesFillTheMeterAndAFullBasketOpensWhenNothingFalls) {
    ASSERT_EQ(player->currentLevelProgressReward, 1);
    Score(50);
    // The total is picked up while frames run, so the meter is read after a few frames and not
    // straight after Score.
    runner->RunFrames(2);
    EXPECT_EQ(player->currentScoreProgressReward, 50);
    EXPECT_FALSE(basket->IsShow());
    EXPECT_EQ(State()["basket"]["needed"], 80);

    // Filled while a fruit is in the air: the basket waits for it to land.
    ASSERT_EQ(Play("drop 0"), "");
    // The dropped fruit must still be falling here, or the basket would have nothing to wait for.
    ASSERT_FALSE(BoardCalm());
    // 50 + 500 is far above the 80 needed, which shows that the meter is capped and the surplus is
    // not added.
    Score(500);
    runner->RunFrames(1);
    EXPECT_EQ(player->currentScoreProgressReward, 80) << "the meter stops at what it needs";
    EXPECT_FALSE(basket->IsShow());
    // Stops at the first frame that shows the popup, so the BoardCalm check below looks at the
    // moment of opening; 300 frames bound the wait.
    for (int i = 0; i < 300 && !basket->IsShow(); ++i) runner->RunFrames(1);
    ASSERT_TRUE(basket->IsShow());
    EXPECT_TRUE(BoardCalm());
    EXPECT_EQ(State()["frontScreen"], "PopupProgressRewardBasket");
    EXPECT_EQ(State()["basket"]["open"], true);
}

TEST_F(BasketTest, EachRewardKindCreditsWhatItShowsAndMovesTheBasketOn) {
    DropSome();
    // Pointers to members let one loop compare different counters of the record. A null stock
    // skips the stock check, as in the rainbow row, where just the free counter is compared.
    struct Case {
        Kind kind;
        int amount;
        bool doubled;
        int32_t PlayerSecret::*stock;  // null: the top fruit
        int32_t PlayerSecret::*free;
        int expected;
    };
    // The expected credit is the amount, or twice the amount when doubled: 3 clear helpers doubled
    // give 6.
    const Case cases[] = {
        {Kind::BOMB_HELPER, 2, false, &PlayerSecret::numberUseBombHelper,
         &PlayerSecret::numberFreeBombHelper, 2},
        {Kind::BOMB_HELPER, 2, true, &PlayerSecret::numberUseBombHelper,
         &PlayerSecret::numberFreeBombHelper, 4},
        {Kind::SWAP_HELPER, 1, false, &PlayerSecret::numberUseUpgradeHelper,
         &PlayerSecret::numberFreeUpdateHelper, 1},
        {Kind::CLEAR_HELPER, 3, true, &PlayerSecret::numberUseClearHelper,
         &PlayerSecret::numberFreeClearHelper, 6},
        {Kind::RAINBOWN_HELPER, 1, false, nullptr, &PlayerSecret::numberFreeRainbowHelper, 1},
    };
    for (const Case& c : cases) {
        const int level = player->currentLevelProgressReward;
        // One row for the level the player is on now leaves the loader a single reward to pick.
        // Each claim raises the level by one, so the next case needs a row of its own.
        table->listProgressRewardData = {{level, c.kind, c.amount}};
        const int stockBefore = c.stock ? player->*c.stock : 0;
        const int freeBefore = player->*c.free;
        ASSERT_TRUE(basket->LoadProgressRRewardBasket());
        basket->GetProgressReward(c.doubled);
        if (c.stock) {
            EXPECT_EQ(player->*c.stock, stockBefore + c.expected) << int(c.kind);
        }
        EXPECT_EQ(player->*c.free, freeBefore + c.expected) << int(c.kind);
        EXPECT_EQ(player->currentLevelProgressReward, level + 1);
        EXPECT_EQ(player->currentScoreProgressReward, 0);
    }
}

TEST_F(BasketTest, TheTopFruitGoesIntoTheHandAndAnEmptyBoardGivesTheConfiguredHelper) {
    // The level 1 row is claimed on the empty board and the level 2 row on the filled one, which
    // ends the test at level 3.
    table->listProgressRewardData = {{1, Kind::TOP_FRUIT, 1}, {2, Kind::TOP_FRUIT, 1}};
    // An empty board: the fallback helper, and the fruit in hand stays.
    const Fruit* held = field->currentFruit.Get();
    ASSERT_NE(held, nullptr);
    const int clears = player->numberUseClearHelper;
    ASSERT_TRUE(basket->LoadProgressRRewardBasket());
    basket->GetProgressReward(false);
    EXPECT_EQ(field->currentFruit.Get(), held);
    EXPECT_EQ(basket->GivenReward().rewardProgress, table->topFruitFallback.rewardProgress);
    EXPECT_EQ(player->numberUseClearHelper, clears + table->topFruitFallback.numberReward);

    DropSome();
    TypeFruit highest = TypeFruit::T0;
    // Highest means the largest type among the fruits on top, not the position; it is worked out
    // before the claim changes the hand.
    for (TypeFruit t : field->GetAllObjectOnTop()) highest = std::max(highest, t);
    ASSERT_TRUE(basket->LoadProgressRRewardBasket());
    basket->GetProgressReward(false);
    ASSERT_NE(field->currentFruit.Get(), nullptr);
    EXPECT_EQ(field->currentFruit.Get()->typeFruit, highest);
    EXPECT_EQ(player->currentLevelProgressReward, 3);
}

TEST_F(BasketTest, LevelsWithoutARealRewardAreSkippedAndReportedOnce) {
    // Level 1 holds no reward and levels 2 and 3 have no row, so loading goes on to level 4.
    // Collecting then continues from the loaded level, 4 + 1 = 5, and not from the player's level
    // 1.
    table->listProgressRewardData = {{1, Kind::NONE, 0}, {4, Kind::BOMB_HELPER, 1}};
    // Cleared first so that the count below covers just the two loads.
    Log::ClearRecords();
    ASSERT_TRUE(basket->LoadProgressRRewardBasket());
    EXPECT_EQ(basket->currentRewardData.levelId, 4);
    ASSERT_TRUE(basket->LoadProgressRRewardBasket());
    int reports = 0;
    for (const auto& record : Log::Records()) {
        if (record.message.find("basket level 2") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1) << "a missing entry is logged once";
    const int bombs = player->numberUseBombHelper;
    basket->GetProgressReward(false);
    EXPECT_EQ(player->numberUseBombHelper, bombs + 1);
    EXPECT_EQ(player->currentLevelProgressReward, 5) << "the basket moves past the skipped levels";

    table->listProgressRewardData = {{1, Kind::NONE, 0}};
    EXPECT_FALSE(basket->LoadProgressRRewardBasket()) << "no reward anywhere: nothing to open";
}

TEST_F(BasketTest, AScriptOpensTheBasketAndOneClaimIsAllAButtonStormGets) {
    DropSome();
    table->listProgressRewardData = {{1, Kind::BOMB_HELPER, 2}};
    // Exactly the 80 points that level 1 needs.
    Score(80);
    for (int i = 0; i < 300 && !basket->IsShow(); ++i) runner->RunFrames(1);
    ASSERT_TRUE(basket->IsShow());
    const int bombs = player->numberUseBombHelper;
    // The ad outcome is set before the press that asks for the ad. Doubling turns the 2 bombs into
    // the 4 checked below.
    ASSERT_EQ(Play("ad reward complete\nbutton BtnOpenBasketX2"), "");
    EXPECT_NE(Play("button BtnOpenBasket"), "") << "both buttons are off once one is pressed";
    // The handlers are called directly because a press on the disabled buttons would be refused
    // before reaching them. Any further payout would push the total above bombs + 4.
    basket->OnCollectionButtonClick();
    basket->OnClaimX2ButtonClickS();
    ASSERT_EQ(Play("wait 20s"), "");
    EXPECT_EQ(player->numberUseBombHelper, bombs + 4);
    auto state = State();
    EXPECT_EQ(state["frontScreen"], "ScreenInGame");
    EXPECT_EQ(state["basket"]["level"], 2);
    EXPECT_EQ(state["basket"]["points"], 0);
    EXPECT_EQ(state["basket"]["open"], false);
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// An unnamed namespace opened again in the same source file is the same namespace, so the
// BasketTest fixture is visible here.
TEST_F(BasketTest, AClosedBasketWaitsForATapOnItsMeterOrTheNextGame) {
    Score(80);
    for (int i = 0; i < 300 && !basket->IsShow(); ++i) runner->RunFrames(1);
    ASSERT_TRUE(basket->IsShow());
    ASSERT_EQ(Play("button BtnCloseBasket\nwait 1s"), "");
    EXPECT_FALSE(basket->IsShow());
    EXPECT_EQ(player->currentScoreProgressReward, 80) << "the reward keeps waiting";
    // With the meter still full, a landed fruit brings back the conditions under which a basket
    // opens by itself, so staying closed is down to the earlier dismissal.
    ASSERT_EQ(Play("drop 0\nwait 2s"), "");
    EXPECT_FALSE(basket->IsShow()) << "not again by itself in this game";
    ASSERT_EQ(Play("button BtnBasketMeter\nwait 10"), "");
    EXPECT_TRUE(basket->IsShow());
    ASSERT_EQ(Play("button BtnCloseBasket\nwait 1s"), "");
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    ASSERT_EQ(Play("wait 2s"), "");
    EXPECT_TRUE(basket->IsShow()) << "a new game offers it again";
}

}  // namespace
}  // namespace vyr
