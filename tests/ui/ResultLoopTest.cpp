#include <gtest/gtest.h>

#include "ResultWorld.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/Button.h"
#include "scene/GameAutomation.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr::test {

// The whole loop a player lives, scripted headless with the simulated ad network: play to a
// loss, continue with a rewarded ad, play to a second loss, decline, "next" after the
// interstitial, home, and a new game from home; the observable state is checked at each step.
TEST(ResultLoopTest, LossContinueLossDeclineNextHomeNewGame) {
    ResultWorld world(
        {.adNetwork = {{"countdownSeconds", {{"interstitial", 1.0}, {"rewarded", 1.0}}},
                       {"loadLatencySeconds", 0.2}}});
    ASSERT_TRUE(world.Started()) << world.error;
    auto state = [&] { return GameAutomation::State(*world.scene); };

    ASSERT_TRUE(world.PlayToLoss());
    EXPECT_EQ(state()["frontScreen"], "PopupContinue");
    const int firstScore = state()["score"].get<int>();
    EXPECT_GT(firstScore, 0);

    // Continue with a completed rewarded ad ("ad reward complete" in a script).
    ASSERT_EQ(world.Play("ad reward complete\nwait 0.5s\nbutton BtnContinue"), "");
    ASSERT_TRUE(world.RunUntil([&] { return world.Front() == "ScreenInGame"; }, 3.0f));
    auto afterContinue = state();
    EXPECT_TRUE(afterContinue["flags"]["imortalContinue"].get<bool>());
    EXPECT_EQ(afterContinue["score"].get<int>(), firstScore);
    for (const auto& fruit : afterContinue["fruits"]) EXPECT_GT(fruit["type"].get<int>(), 5);

    // Play on to a second loss and let the offer be declined.
    ASSERT_TRUE(world.PlayToLoss());
    world.AdNetwork()->QueueOutcome(AdOutcome::Complete, DesktopAdNetwork::Format::Interstitial);
    ASSERT_EQ(world.Play("wait 0.5s\nbutton BtnNoThanks"), "");
    ASSERT_TRUE(world.RunUntil([&] { return world.Front() == "PopupLevelLose"; }, 1.0f));
    const int finalScore = state()["score"].get<int>();
    EXPECT_GE(finalScore, firstScore);
    EXPECT_EQ(state()["bestScore"].get<int>(), finalScore);

    // "next" once the interstitial step has finished leads home.
    ASSERT_TRUE(world.RunUntil([&] { return world.GameOver()->ShowAdDone(); }, 4.0f));
    ASSERT_EQ(world.Play("button BtnNext\nwait 0.5s"), "");
    EXPECT_EQ(state()["frontScreen"], "PopupScreenHome");

    // Home starts a new game.
    auto* home = UIGroup::GetScreen<PopupScreenHome>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->btnNewGame, nullptr);
    ASSERT_TRUE(home->btnNewGame->Click());
    ASSERT_TRUE(world.RunUntil([&] { return world.Front() == "ScreenInGame"; }, 2.0f));
    world.RunSeconds(1.0f);
    auto fresh = state();
    EXPECT_EQ(fresh["frontScreen"], "ScreenInGame");
    EXPECT_EQ(fresh["score"].get<int>(), 0);
    EXPECT_FALSE(fresh["flags"]["imortalContinue"].get<bool>());
    EXPECT_NE(fresh["heldFruit"], nullptr);
    EXPECT_FALSE(world.GameOver()->IsShow());
    EXPECT_FALSE(world.Offer()->IsShow());
}

}  // namespace vyr::test
