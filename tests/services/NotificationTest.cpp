/*
 * Pauses and quits a headless game and checks which local notifications are then pending, with
 * their texts and fire times. SetUp prepares two reminder entries and a client that writes to its
 * own record file; a test may still change the entries before Build stores the player's level and
 * assembles the scene. Pause then goes through the bus to make the schedule. The tests move the
 * clock by changing now, so fire times can be compared exactly.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "framework/ModuleController.h"
#include "persistence/PlayerSecret.h"
#include "platform/sdk/DesktopNotifications.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"

namespace vyr::test {
namespace {

/// The reminders over the desktop client (never the desktop's service here), under a module
/// root, with the notification controller under the bus; the clock is the fixture's.
class NotificationTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        data.listMgs = {"Come back!"};
        // The first entry has no text and must draw from the message pool; the second brings its
        // own. The delays are 2 days and 3 hours.
        data.listInfo = {{"", 2.0f, NotificationTimeType::Day},
                         {"Reward ready", 3.0f, NotificationTimeType::Hour}};
        writer = std::make_shared<JsonLineWriter>(folder / "notifications.jsonl");
        client = std::make_unique<DesktopNotifications>(writer, "Vyr", false);
    }
    // The level decides whether the reminders are set up at start: with 3 they are not, with 4
    // they are. The player therefore goes into the pool before the scene is built.
    void Build(int level) {
        auto player = std::make_shared<PlayerSecret>();
        player->level = level;
        Pool::Set(player);
        game = std::make_unique<HubScene>([this](ServicesController& hub) {
            SceneObject* modules = hub.GetScene().CreateObject("ModuleController");
            behaviour = hub.GetScene()
                            .CreateObject("NotificationBehaviour", modules)
                            ->AddComponent<NotificationBehaviour>();
            // The picker answers index 0 each time, which makes the choice from the message pool
            // predictable.
            behaviour->Setup(&data, client.get(), [](std::size_t) { return std::size_t{0}; });
            // Added last, when the behaviour below this root is already in place and configured.
            modules->AddComponent<ModuleController>();
            controller = hub.GetScene()
                             .CreateObject("NotificationController", hub.Owner().Parent())
                             ->AddComponent<NotificationController>();
        });
        game->Frames(2);
    }
    void Pause() { EventController::Instance()->OnApplicationPause(true); }

    // The data and the client are declared before game and so destroyed after it, because the
    // behaviour in the scene is given plain pointers to both.
    NotificationData data;
    std::shared_ptr<JsonLineWriter> writer;
    std::unique_ptr<DesktopNotifications> client;
    std::unique_ptr<HubScene> game;
    // Owned by the scene, as is the controller below; both pointers are usable only while game
    // lives.
    NotificationBehaviour* behaviour = nullptr;
    NotificationController* controller = nullptr;
};

TEST_F(NotificationTest, NothingIsScheduledBeforeLevelFourUntilAWinReachesLevelFive) {
    Build(3);
    Pause();
    EXPECT_FALSE(controller->IsInitNoti());
    EXPECT_TRUE(client->Pending().empty());

    // The level has to change before the event is raised, since the win itself carries an empty
    // parameter and no level.
    Pool::Get<PlayerSecret>()->level = 5;
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN, EventParam{});
    EXPECT_TRUE(controller->IsInitNoti());
    int permissions = 0;
    for (auto& record : ReadJsonLines(folder / "notifications.jsonl")) {
        permissions += record["kind"] == "request_permission" ? 1 : 0;
    }
    EXPECT_EQ(permissions, 2) << "at the start of the module and for the win";
    Pause();
    EXPECT_EQ(client->Pending().size(), 2u);
    EXPECT_EQ(Records("notifications", "channel").size(), 0u) << "another file";
}

TEST_F(NotificationTest, EveryPauseReplacesTheScheduleWithDelaysFromThatPause) {
    Build(4);
    ASSERT_TRUE(behaviour->IsInit());
    Pause();
    // Ten minutes separate the pauses, so a schedule kept from the first one would show fire times
    // 600 s too early.
    now = now.AddSeconds(600);
    Pause();
    const std::vector<LocalNotification>& pending = client->Pending();
    ASSERT_EQ(pending.size(), 2u) << "each entry once, not twice";
    EXPECT_EQ(pending[0].text, "Come back!") << "an empty message takes one of the pool";
    EXPECT_EQ(pending[0].fireTime, now.AddSeconds(48 * 3600.0)) << "2 days after the pause";
    EXPECT_EQ(pending[1].text, "Reward ready");
    EXPECT_EQ(pending[1].fireTime, now.AddSeconds(3 * 3600.0));
    EXPECT_EQ(pending[0].channelId, "notification_channel");
    EXPECT_EQ(pending[0].title, "Vyr");
    EventController::Instance()->OnApplicationQuit();
    // Still two and not four: quitting makes the schedule anew instead of adding to it.
    EXPECT_EQ(client->Pending().size(), 2u) << "and at quit";
}

TEST_F(NotificationTest, AnEmptyPoolSkipsTheEntriesThatNeedIt) {
    data.listMgs.clear();
    Build(4);
    // This adds a third entry that also takes its text from the pool. With the pool empty, it and
    // the first entry are skipped, and one of three remains.
    behaviour->Notification()->m_CheatCodeShowNotificationTime = 10;
    Pause();
    ASSERT_EQ(client->Pending().size(), 1u);
    EXPECT_EQ(client->Pending()[0].text, "Reward ready");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "the message pool is empty"));
}

TEST_F(NotificationTest, WithoutADesktopServiceADueNotificationIsALogLineAndARecord) {
    Build(4);
    behaviour->Notification()->m_CheatCodeShowNotificationTime = 10;
    Pause();
    EXPECT_EQ(client->Pending().size(), 3u);
    EXPECT_FALSE(client->UsesDesktopService());
    // Nine of the ten seconds pass first and nothing is shown. One more makes the fire time equal
    // to now, which already counts as due.
    now = now.AddSeconds(9);
    game->Frames(1);
    EXPECT_FALSE(log.Mentions("Notification shown:"));
    now = now.AddSeconds(1);
    game->Frames(1);
    EXPECT_TRUE(log.Mentions("Notification shown: Vyr: Come back!"));
    EXPECT_EQ(client->Pending().size(), 2u);
    std::vector<std::string> kinds;
    for (auto& record : ReadJsonLines(folder / "notifications.jsonl")) {
        kinds.push_back(record["kind"]);
    }
    // The cancel_all right before the three schedule records is the pause clearing the old
    // schedule before it writes the new one.
    const std::vector<std::string> expected = {"request_permission", "cancel_all", "channel",
                                               "cancel_all",         "schedule",   "schedule",
                                               "schedule",           "shown"};
    EXPECT_EQ(kinds, expected);
}

}  // namespace
}  // namespace vyr::test
