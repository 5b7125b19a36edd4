/*
 * Drives the developer panel inside a headless game and reads the effects back from the pooled
 * state, the notification records on disk and the log. The fixture's `Start` builds the scene and
 * session, and `Play` runs script text, giving an empty string on success. The development flag is
 * set before `Start`, so the panel is expected once the session is up. The second test also
 * replaces the clock, so that a notification falls due without a real wait.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/Application.h"
#include "platform/core/TextFiles.h"
#include "progression/CurrencyType.h"
#include "scene/dev/DeveloperPanel.h"

namespace vyr {
namespace {

TEST_F(GameSceneTest, TheDeveloperPanelExistsOnlyInTheDevelopmentEnvironment) {
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play("wait 10"), "");
    EXPECT_EQ(DeveloperPanel::Current(), nullptr);
    EXPECT_EQ(scene->FindObjectOfType<DeveloperPanel>(true), nullptr);
}

TEST_F(GameSceneTest, TheDeveloperPanelDrivesTheOptionsThePlayerAndTheNotifications) {
    Application::SetDevelopment(true);
    ASSERT_TRUE(Start()) << error;
    // A fresh install is asked for consent first.
    ASSERT_EQ(Play("wait 10\nbutton BtnConsentAccept\nwait 30"), "");
    DeveloperPanel* panel = DeveloperPanel::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->AppliedTest(), "AB_20220414");
    EXPECT_EQ(panel->Groups(), std::vector<std::string>{"AB_20220414_v0"});

    panel->SetSwitch("freeze", true);
    EXPECT_TRUE(Pool::Get<Game>()->isFruitFreeze);
    EXPECT_TRUE(panel->Switch("freeze"));
    // Forcing the group applies the test again: the options start over from its outcome.
    panel->ForceGroup(0);
    EXPECT_FALSE(Pool::Get<Game>()->isFruitFreeze);
    EXPECT_EQ(Pool::Get<Game>()->timeDelayFullAds, 30.0f);

    panel->SetSurvivalLevel(3);
    panel->SetPlayerLevel(6);
    // Read before the grants because the player may already hold tickets: the check below is
    // relative, adding 25 and nothing for the -5.
    const int tickets = Pool::Get<PlayerSecret>()->ticket;
    panel->Grant(CurrencyType::Ticket, 25);
    panel->Grant(CurrencyType::Ticket, -5);
    EXPECT_EQ(Pool::Get<PlayerSecret>()->currentLevelSurvival, 3);
    EXPECT_EQ(Pool::Get<PlayerSecret>()->level, 6);
    EXPECT_EQ(Pool::Get<PlayerSecret>()->ticket, tickets + 25) << "no negative grants";

    DateTime now = DateTime::FromParts(2025, 3, 1, 12, 0, 0);
    // The source captures `now` by reference, so assigning to it later moves the game's clock: 11
    // seconds on is past the delay of 10 requested next.
    DateTime::SetNowSource([&now] { return now; });
    panel->SendTestNotification(10);
    int scheduled = 0;
    for (auto& record : test::ReadJsonLines(dataDir.Path() / "notifications.jsonl")) {
        scheduled += record["kind"] == "schedule" ? 1 : 0;
    }
    EXPECT_EQ(scheduled, 4) << "the test notification and the three reminders";
    now = now.AddSeconds(11);
    ASSERT_EQ(Play("wait 2"), "");
    EXPECT_TRUE(log.Mentions("Notification shown: Vyr: ")) << "delivered through the log here";
    DateTime::SetNowSource({});
}

}  // namespace
}  // namespace vyr
