#include <gtest/gtest.h>

#include "ResultWorld.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/physics/RigidBody.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scene/GameAutomation.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

const nlohmann::json QUICK_ADS = {{"countdownSeconds", {{"interstitial", 1.0}, {"rewarded", 1.0}}},
                                  {"loadLatencySeconds", 0.2}};

}  // namespace

TEST(PopupLevelLoseTest, NextIsIgnoredUntilTheInterstitialStepEndsThenLeadsHome) {
    ResultWorld world({.adNetwork = QUICK_ADS});
    ASSERT_TRUE(world.Started()) << world.error;
    // Interstitials may show on the first level too, and without a cooldown, so the step has
    // an ad to wait for (once the start has rebuilt the options).
    ASSERT_TRUE(world.RunUntil([] { return Pool::Get<Game>()->timeDelayFullAds > 0.0f; }, 1.0f));
    Pool::Get<Game>()->blockAdsFirstLevel = false;
    Pool::Get<Game>()->timeDelayFullAds = 0.0f;
    ASSERT_TRUE(world.PlayToLoss());
    world.AdNetwork()->QueueOutcome(AdOutcome::Complete, DesktopAdNetwork::Format::Interstitial);
    world.RunSeconds(0.5f);
    ASSERT_TRUE(world.Offer()->btnClose->Click());
    ASSERT_TRUE(world.RunUntil([&] { return world.GameOver()->IsShow(); }, 1.0f));
    PopupLevelLose& lose = *world.GameOver();
    GamePlayGroup& field = *world.Field();
    EXPECT_EQ(lose.scoreText->text, std::to_string(field.currentScore));
    EXPECT_EQ(world.Front(), "PopupLevelLose");
    // The board is frozen with sad faces.
    ASSERT_FALSE(field.allFruit.empty());
    for (Fruit* fruit : field.allFruit) {
        EXPECT_FALSE(fruit->canChangeEmote);
        if (fruit->rgb2D) {
            EXPECT_FALSE(fruit->rgb2D->Simulated());
        }
    }

    // The interstitial is on screen: "next" does nothing yet.
    EXPECT_TRUE(world.AdNetwork()->IsShowing());
    EXPECT_FALSE(lose.ShowAdDone());
    lose.nextButton->Click();
    world.RunFrames(2);
    EXPECT_TRUE(lose.IsShow());
    EXPECT_EQ(world.Front(), "PopupLevelLose");

    ASSERT_TRUE(world.RunUntil([&] { return lose.ShowAdDone(); }, 3.0f));
    ASSERT_TRUE(lose.nextButton->Click());
    lose.nextButton->Click();  // a second tap while it scales out
    EXPECT_FALSE(lose.IsShow());
    auto* home = UIGroup::GetScreen<PopupScreenHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(world.Front(), "PopupScreenHome");
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.Front(), "PopupScreenHome");
    EXPECT_FALSE(lose.Owner().ActiveSelf());
}

TEST(PopupLevelLoseTest, WhileTheGameOverIsInFrontThePileRaisesNoNewLoss) {
    ResultWorld world({.adNetwork = {{"networkReachable", false}}});
    ASSERT_TRUE(world.Started()) << world.error;
    ASSERT_TRUE(world.PlayToLoss());
    world.RunSeconds(0.5f);
    world.Offer()->OnCancelContinueGame();
    ASSERT_TRUE(world.RunUntil([&] { return world.GameOver()->IsShow(); }, 1.0f));
    // No ad to wait for: "next" answers as soon as the ads service has said so.
    EXPECT_TRUE(world.RunUntil([&] { return world.GameOver()->ShowAdDone(); }, 0.1f));
    world.RunSeconds(3.0f);
    EXPECT_FALSE(world.Offer()->IsShow());
    EXPECT_EQ(world.Front(), "PopupLevelLose");
}

}  // namespace vyr::test
