/*
 * Drives the announcement, level-won, level-up and challenge-reward screens inside the real game,
 * by clicking their buttons and checking what the player ends up with. Each test builds a Settled,
 * which starts a ResultWorld with a fast simulated ad network, lets it run and empties the record
 * of announced fruits. Outcomes for rewarded ads are queued before the click that asks for the ad.
 * After a click the tests wait with RunUntil, because ads and closing screens take several frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ResultWorld.h"
#include "config/TypeFruit.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/PopupLevelWin.h"
#include "ui/PopupLevelUp.h"
#include "ui/PopupNewFruitPop.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

// Loading and countdown add up to 1.2 s, well inside the 3 s limits the tests allow for a step
// with an ad. Both countdowns are given because the settings merge replaces the nested object as a
// whole.
const nlohmann::json QUICK_ADS = {{"countdownSeconds", {{"interstitial", 1.0}, {"rewarded", 1.0}}},
                                  {"loadLatencySeconds", 0.2}};

/// The real game, settled, with nothing announced yet.
struct Settled {
    Settled() : world({.adNetwork = QUICK_ADS}) {
        // EXPECT and not ASSERT, since ASSERT returns from the function and gtest does not allow
        // that in a constructor.
        EXPECT_TRUE(world.Started()) << world.error;
        world.RunSeconds(1.5f);
        // An announcement may already be open after the first seconds; it is closed before the
        // record is cleared, so a test begins with the game in front and T7 still new.
        world.DeclineAnnouncement();
        player = Pool::Get<PlayerSecret>();
        player->listTypeFruitWasShowUnlocked.clear();
    }
    ResultWorld world;
    PlayerSecret* player = nullptr;
};

}  // namespace

TEST(ResultScreensTest, NewFruitsFromT7AreAnnouncedOnceAndT9ToT11EveryTime) {
    Settled s;
    PopupNewFruitPop& popup = *s.world.NewFruit();
    struct Step {
        TypeFruit made;
        bool announced;
    };
    // The steps share one game, so their order matters: the second T7 stays silent because the
    // first was recorded, while the second T9 is announced again despite its record.
    const Step steps[] = {{TypeFruit::T6, false}, {TypeFruit::T7, true}, {TypeFruit::T7, false},
                          {TypeFruit::T9, true},  {TypeFruit::T9, true}, {TypeFruit::T11, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.made));
        popup.CheckAnnounceFruit(step.made);
        // 0.4 s and then 0.2 s more bracket the 0.5 s delay: nothing may show at 0.4 s, and at 0.6
        // s the popup must be open if the fruit is announced at all.
        s.world.RunSeconds(0.4f);
        EXPECT_FALSE(popup.IsShow());  // 0.5 s after the merge
        s.world.RunSeconds(0.2f);
        EXPECT_EQ(popup.IsShow(), step.announced);
        if (!step.announced) continue;
        EXPECT_EQ(popup.fruitMergeNowShow, step.made);
        EXPECT_EQ(s.world.Front(), "PopupNewFruitPop");
        EXPECT_EQ(popup.onemoreTMP->text, "One more " + popup.nameFruitTMP->text);
        EXPECT_FALSE(popup.nameFruitTMP->text.empty());
        // Closed before the next step, whose first check expects no popup on screen.
        s.world.DeclineAnnouncement();
        EXPECT_FALSE(popup.IsShow());
    }
    const auto& list = s.player->listTypeFruitWasShowUnlocked;
    EXPECT_EQ(std::count(list.begin(), list.end(), TypeFruit::T7), 1);
    // Announced twice but recorded once: a repeat must not add a second entry.
    EXPECT_EQ(std::count(list.begin(), list.end(), TypeFruit::T9), 1);
}

TEST(ResultScreensTest, OneMorePutsTheAnnouncedFruitInHandAfterACompletedAd) {
    Settled s;
    PopupNewFruitPop& popup = *s.world.NewFruit();
    s.world.AdNetwork()->QueueOutcome(AdOutcome::Complete, DesktopAdNetwork::Format::Rewarded);
    popup.ShowWithNameAndIcon(TypeFruit::T8);
    s.world.RunSeconds(0.3f);
    ASSERT_TRUE(popup.claimOneMore->Click());
    popup.claimOneMore->Click();  // a second tap while the ad runs asks for nothing more
    ASSERT_TRUE(s.world.RunUntil([&] { return !popup.IsShow(); }, 3.0f));
    // The popup stops counting as shown before the game is back in front, so the two are awaited
    // one after the other.
    ASSERT_TRUE(s.world.RunUntil([&] { return s.world.Front() == "ScreenInGame"; }, 1.0f));
    Fruit* held = s.world.Field()->currentFruit.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->typeFruit, TypeFruit::T8);
}

TEST(ResultScreensTest, LevelWonNextStartsANewGameWithoutAnAdOnTheBlockedFirstLevel) {
    struct Case {
        const char* name;
        bool block;
        int survival;
        bool interstitial;
    };
    // The ad is left out when both conditions hold, the block being on and the survival level
    // being 1. The other two rows each change one of them and get their interstitial.
    for (const Case& c : {Case{"blocked first level", true, 1, false},
                          Case{"later level", true, 2, true}, Case{"no block", false, 1, true}}) {
        SCOPED_TRACE(c.name);
        Settled s;
        Pool::Get<Game>()->blockAdsFirstLevel = c.block;
        s.player->currentLevelSurvival = c.survival;
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
        auto* win = UIGroup::GetScreen<ScreenLevelWin>();
        // No frame has run since the event, so the screen must open within the raise itself.
        ASSERT_TRUE(win->IsShow());
        EXPECT_EQ(s.world.Front(), "ScreenLevelWin");
        EXPECT_TRUE(s.world.Field()->IsWin());
        s.world.RunSeconds(0.5f);
        ASSERT_TRUE(win->btnNext->Click());
        EXPECT_FALSE(win->btnNext->Owner().ActiveSelf());  // one-shot
        s.world.RunFrames(2);
        EXPECT_EQ(s.world.AdNetwork()->IsShowing(), c.interstitial);
        ASSERT_TRUE(s.world.RunUntil([&] { return s.world.Front() == "ScreenInGame"; }, 3.0f));
        EXPECT_FALSE(win->IsShow());
        EXPECT_EQ(s.world.Field()->currentScore, 0);
    }
}

TEST(ResultScreensTest, LevelUpShowsTheNextLevelAndClosesAfterItsAdStep) {
    Settled s;
    s.player->currentLevelSurvival = 3;
    auto* levelUp = UIGroup::GetScreen<PopupLevelUp>();
    levelUp->Show();
    // The label shows the level being reached, the current one plus one: 3 gives "4".
    EXPECT_EQ(levelUp->levelupTmp->text, "4");
    s.world.RunSeconds(0.5f);
    ASSERT_TRUE(levelUp->closeButton->Click());
    ASSERT_TRUE(s.world.RunUntil([&] { return !levelUp->IsShow(); }, 3.0f));
    ASSERT_TRUE(s.world.RunUntil([&] { return s.world.Front() == "ScreenInGame"; }, 1.0f));
}

TEST(ResultScreensTest, ChallengeRewardOfThreeHammersCreditsThreeOrSixOnceOnly) {
    struct Case {
        const char* name;
        bool doubled;
        int credited;
        /// Shown by the completed challenge, which credits the reward with the completion.
        bool creditedOnShow;
    };
    // The credited column is the total gain from before the popup opened. With three hammers
    // credited on show, a plain claim adds nothing (3 + 0) and a doubled one adds the other three
    // (3 + 3 = 6); without it the claim brings the full 3 or 6.
    for (const Case& c : {Case{"plain", false, 3, false}, Case{"doubled", true, 6, false},
                          Case{"plain, credited on show", false, 3, true},
                          Case{"doubled, credited on show", true, 6, true}}) {
        SCOPED_TRACE(c.name);
        Settled s;
        s.world.AdNetwork()->QueueOutcome(AdOutcome::Complete, DesktopAdNetwork::Format::Rewarded);
        auto* popup = UIGroup::GetScreen<PopupLevelWin>();
        ASSERT_NE(popup, nullptr);
        const int before = s.player->hammer;
        if (c.creditedOnShow) {
            popup->ShowDailyChallengeReward(static_cast<int>(CurrencyType::Hammer), 3);
            EXPECT_EQ(s.player->hammer, before + 3) << "in the record before any claim";
        } else {
            popup->SetupReward(CurrencyType::Hammer, 3);
            popup->Show();
        }
        EXPECT_EQ(popup->rewardAmountText->text, "x3");
        EXPECT_EQ(popup->rewardIcon->sprite.texture, popup->rewardHammerSprite.texture);
        s.world.RunSeconds(0.5f);
        ASSERT_TRUE((c.doubled ? popup->claimx2Button : popup->claimButton)->Click());
        ASSERT_TRUE(s.world.RunUntil([&] { return popup->RewardCollected(); }, 3.0f));
        EXPECT_EQ(s.player->hammer, before + c.credited);
        // Both buttons are spent once the reward is claimed.
        popup->claimButton->Click();
        // The results of these clicks are not asserted; what counts is that two more seconds bring
        // no further hammers and that the popup has closed.
        popup->claimx2Button->Click();
        s.world.RunSeconds(2.0f);
        EXPECT_EQ(s.player->hammer, before + c.credited);
        EXPECT_FALSE(popup->IsShow());
    }
}

}  // namespace vyr::test
