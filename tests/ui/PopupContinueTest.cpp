#include <gtest/gtest.h>

#include "ResultWorld.h"
#include "config/TypeFruit.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/ApplicationFocus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/ServicesController.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"

namespace vyr::test {

namespace {

using Format = DesktopAdNetwork::Format;

// Short simulated ads, so a completed view takes a second of the run.
const nlohmann::json QUICK_ADS = {{"countdownSeconds", {{"interstitial", 1.0}, {"rewarded", 1.0}}},
                                  {"loadLatencySeconds", 0.2}};

/// The real game with its continue offer opened the way the danger line opens it, in the
/// frame the test controls.
struct OfferWorld {
    explicit OfferWorld(nlohmann::json adNetwork = QUICK_ADS) : world({.adNetwork = adNetwork}) {
        EXPECT_TRUE(world.Started()) << world.error;
        // Let the opening board settle and the ads load.
        world.RunSeconds(1.5f);
        world.DeclineAnnouncement();
    }

    PopupContinue& Offer() { return *world.Offer(); }
    void Lose() { EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE); }
    std::string Seconds() const { return world.Offer()->countDownText->text; }
    bool ClickContinue() { return world.Offer()->continueButton->Click(); }

    ResultWorld world;
};

}  // namespace

TEST(PopupContinueTest, CountdownReadsFourAtOnceZeroInTheLastSecondThenEndsInGameOver) {
    OfferWorld w;
    w.Lose();
    ASSERT_EQ(w.world.Front(), "PopupContinue");
    w.world.RunFrames(1);
    EXPECT_EQ(w.Seconds(), "4");
    EXPECT_NEAR(w.Offer().countdownFillImage->fillAmount, 1.0f - ResultWorld::FRAME / 5.0f, 1e-4f);
    w.world.RunSeconds(2.5f);
    EXPECT_EQ(w.Seconds(), "2");
    EXPECT_NEAR(w.Offer().countdownFillImage->fillAmount, 0.5f, 0.01f);
    w.world.RunSeconds(1.7f);  // 4.2 s shown
    EXPECT_EQ(w.Seconds(), "0");
    EXPECT_TRUE(w.Offer().IsShow());

    // At 5 s the offer closes; the game over follows the end of its scale-out, not before.
    ASSERT_TRUE(w.world.RunUntil([&] { return !w.Offer().IsShow(); }, 1.0f));
    EXPECT_FLOAT_EQ(w.Offer().CurrentCountdown(), 0.0f);
    EXPECT_FALSE(w.world.GameOver()->IsShow());
    w.world.RunSeconds(0.2f);
    EXPECT_FALSE(w.world.GameOver()->IsShow());
    w.world.RunSeconds(0.2f);
    EXPECT_TRUE(w.world.GameOver()->IsShow());
    EXPECT_EQ(w.world.Front(), "PopupLevelLose");
}

TEST(PopupContinueTest, ClicksDuringTheScaleInAreIgnoredAndTheSameLossOpensItOnce) {
    OfferWorld w;
    w.Lose();
    w.world.RunFrames(6);  // 0.1 s into the 0.3 s scale-in
    EXPECT_FALSE(w.Offer().ShowCompleted());
    w.ClickContinue();
    w.Offer().btnClose->Click();
    EXPECT_FALSE(w.Offer().BtnContinueClicked());
    EXPECT_FALSE(w.Offer().IsWaitingForReward());
    EXPECT_TRUE(w.Offer().IsShow());
    EXPECT_TRUE(w.Offer().CountdownStarted());

    // The pile reports the same loss again: the countdown does not start over.
    w.world.RunSeconds(1.0f);
    const float left = w.Offer().CurrentCountdown();
    w.Lose();
    w.world.RunFrames(1);
    EXPECT_LT(w.Offer().CurrentCountdown(), left);

    ASSERT_TRUE(w.Offer().ShowCompleted());
    w.ClickContinue();
    EXPECT_TRUE(w.Offer().IsWaitingForReward());
}

TEST(PopupContinueTest, ACompletedAdContinuesWithTheDangerLineSuspendedAndSmallFruitsCleared) {
    OfferWorld w;
    w.world.AdNetwork()->QueueOutcome(AdOutcome::Complete, Format::Rewarded);
    w.Lose();
    w.world.RunSeconds(0.5f);
    const float left = w.Offer().CurrentCountdown();
    ASSERT_TRUE(w.ClickContinue());
    ASSERT_TRUE(w.Offer().IsWaitingForReward());
    w.world.RunSeconds(0.5f);  // the ad is on screen: the offer waits
    EXPECT_FLOAT_EQ(w.Offer().CurrentCountdown(), left);
    EXPECT_TRUE(w.world.AdNetwork()->IsShowing());

    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.Front() == "ScreenInGame"; }, 3.0f));
    GamePlayGroup* field = w.world.Field();
    EXPECT_TRUE(field->imortalContinue);
    EXPECT_GT(field->timeImortal, 1.5f);
    for (Fruit* fruit : field->allFruit) {
        EXPECT_GT(static_cast<int>(fruit->typeFruit), static_cast<int>(TypeFruit::T5));
    }
    EXPECT_FALSE(w.Offer().IsShow());
    EXPECT_FALSE(w.Offer().IsWaitingForReward());
    w.world.RunSeconds(1.0f);
    EXPECT_FALSE(w.world.GameOver()->IsShow());
    EXPECT_EQ(w.world.Front(), "ScreenInGame");
}

TEST(PopupContinueTest, AnAdClosedEarlyFailingOrNotReadyResumesTheCountdownWhichStillEnds) {
    struct Case {
        const char* name;
        nlohmann::json adNetwork;
        AdOutcome outcome;
    };
    nlohmann::json noFill = QUICK_ADS;
    noFill["fillProbability"] = 0.0;
    const Case cases[] = {
        {"closed early", QUICK_ADS, AdOutcome::Close},
        {"display failure", QUICK_ADS, AdOutcome::Fail},
        {"not ready", noFill, AdOutcome::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferWorld w(c.adNetwork);
        w.world.AdNetwork()->QueueOutcome(c.outcome, Format::Rewarded);
        w.Lose();
        w.world.RunSeconds(1.0f);
        ASSERT_TRUE(w.ClickContinue());
        ASSERT_TRUE(w.world.RunUntil([&] { return !w.Offer().IsWaitingForReward(); }, 3.0f));
        // The countdown runs again at once and the player may try again.
        const float left = w.Offer().CurrentCountdown();
        w.world.RunFrames(1);
        EXPECT_LT(w.Offer().CurrentCountdown(), left);
        EXPECT_FALSE(w.Offer().BtnContinueClicked());
        EXPECT_TRUE(w.Offer().CountdownStarted());
        EXPECT_FALSE(w.world.Field()->imortalContinue);
        // Nothing else happens: the offer still ends in game over.
        ASSERT_TRUE(w.world.RunUntil([&] { return w.world.Front() == "PopupLevelLose"; }, 6.0f));
    }
}

TEST(PopupContinueTest, FocusChangesWhileTheAdIsShowingKeepTheCountdownStopped) {
    OfferWorld w;
    w.world.AdNetwork()->QueueOutcome(AdOutcome::Complete, Format::Rewarded);
    w.Lose();
    w.world.RunSeconds(1.0f);
    ASSERT_TRUE(w.ClickContinue());
    const float left = w.Offer().CurrentCountdown();
    // The ad takes the focus and gives it back before it has finished.
    ApplicationFocus::RaiseFocus(*w.world.scene, false);
    w.world.RunFrames(3);
    ApplicationFocus::RaiseFocus(*w.world.scene, true);
    w.world.RunFrames(3);
    EXPECT_FLOAT_EQ(w.Offer().CurrentCountdown(), left);
    EXPECT_TRUE(w.Offer().IsWaitingForReward());
    EXPECT_FALSE(w.Offer().CountdownStarted());
    // The paid-for continue happens.
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.Front() == "ScreenInGame"; }, 3.0f));
    EXPECT_TRUE(w.world.Field()->imortalContinue);
}

TEST(PopupContinueTest, WithoutARequestFocusChangesLeaveTheCountdownRunning) {
    OfferWorld w;
    w.Lose();
    w.world.RunSeconds(1.0f);
    ApplicationFocus::RaiseFocus(*w.world.scene, false);
    const float left = w.Offer().CurrentCountdown();
    w.world.RunSeconds(0.5f);
    EXPECT_NEAR(w.Offer().CurrentCountdown(), left - 0.5f, 0.02f);
    ApplicationFocus::RaiseFocus(*w.world.scene, true);
    w.world.RunSeconds(0.5f);
    EXPECT_NEAR(w.Offer().CurrentCountdown(), left - 1.0f, 0.02f);
    EXPECT_FALSE(w.Offer().BtnContinueClicked());
}

TEST(PopupContinueTest, NoThanksDeclinesAtOnceAfterTheScaleIn) {
    OfferWorld w;
    w.Lose();
    w.world.RunSeconds(0.5f);
    ASSERT_TRUE(w.Offer().btnClose->Click());
    EXPECT_FALSE(w.Offer().IsShow());
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.Front() == "PopupLevelLose"; }, 0.5f));
    // A second decline (the button tapped twice) raises no second game over.
    w.Offer().OnCancelContinueGame();
    w.world.RunSeconds(0.5f);
    EXPECT_TRUE(w.world.GameOver()->IsShow());
}

}  // namespace vyr::test
