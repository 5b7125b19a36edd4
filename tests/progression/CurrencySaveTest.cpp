/*
 * Checks when the currency calls raise SAVE_DATA and what they leave in the player record. The
 * fixture's probe counts the events on the bus, so each check takes the count before a change and
 * compares it afterwards. The bonus panel is driven the same way, from setup through its reveal to
 * a repeated claim.
 */
#include <functional>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "framework/EventList.h"
#include "persistence/PlayerSecret.h"
#include "progression/ClaimBonusRewardPanel.h"
#include "progression/Currencies.h"

namespace vyr::test {

TEST_F(ProgressionTest, EveryChangeOfACurrencyAsksForASaveAndNoChangeAsksForNone) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool changes;
    };
    // The cases run in order on one record, so later ones build on earlier ones: the 15 shards can
    // be spent because 40 were won just before.
    const std::vector<Case> cases{
        {"tickets won", [] { Currencies::Add(CurrencyType::Ticket, 3); }, true},
        {"hammers won", [] { Currencies::Add(CurrencyType::Hammer, 1); }, true},
        {"shards won", [] { Currencies::Add(CurrencyType::Shard, 40); }, true},
        {"shards spent", [] { EXPECT_TRUE(Currencies::Spend(CurrencyType::Shard, 15)); }, true},
        {"gold won", [] { Currencies::AddGold(250); }, true},
        {"gold spent", [] { Currencies::AddGold(-100); }, true},
        {"nothing won", [] { Currencies::Add(CurrencyType::Ticket, 0); }, false},
        {"too much spent", [] { EXPECT_FALSE(Currencies::Spend(CurrencyType::Hammer, 1000)); },
         false},
        {"a currency outside the three", [] { Currencies::Add(static_cast<CurrencyType>(5), 3); },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int before = probe->Count(EventList::SAVE_DATA);
        test.change();
        EXPECT_EQ(probe->Count(EventList::SAVE_DATA), before + (test.changes ? 1 : 0));
    }
    // Shards end at 40 - 15 = 25 and gold at 250 - 100 = 150. The refused spend of 1000 leaves the
    // one hammer, and type 5 changes nothing.
    EXPECT_EQ(player->ticket, 3);
    EXPECT_EQ(player->hammer, 1);
    EXPECT_EQ(player->shard, 25);
    EXPECT_EQ(player->gold, 150);
}

TEST_F(ProgressionTest, SumsStopAtTheLimitsOfTheCounter) {
    player->ticket = 2147483000;
    // The plain sum, 2147484000, does not fit a 32-bit int, so the result stays at the maximum
    // instead of wrapping to a negative count.
    EXPECT_EQ(Currencies::Add(CurrencyType::Ticket, 1000), 2147483647);
    player->hammer = -2147483000;
    EXPECT_EQ(Currencies::Add(CurrencyType::Hammer, -1000), -2147483647 - 1);
}

TEST_F(ProgressionTest, TheBonusPanelPaysItsGoldOnceWithASave) {
    SceneObject* object = scene->CreateObject("ClaimBonusRewardPanel", canvas);
    auto* panel = object->AddComponent<ClaimBonusRewardPanel>();
    int closed = 0;
    panel->SetupRewardPanel(
        {{120, BonusDataReward::Gold},
         {2, BonusDataReward::UndoHelper},
         {30, BonusDataReward::Gold}},
        [&] { ++closed; }, false);
    EXPECT_EQ(panel->GetIDChestByReward(), "Chest_7");
    panel->ShowingRewardPanel(panel->GetIDChestByReward());
    panel->OnClaimReward();  // before the reveal: not yet
    EXPECT_EQ(player->gold, 0);
    Seconds(0.6f);
    EXPECT_TRUE(panel->canClaim);
    const int saves = probe->Count(EventList::SAVE_DATA);
    panel->OnClaimReward();
    panel->OnClaimReward();
    // Both gold entries are paid, 120 + 30 = 150, and the second claim adds nothing.
    EXPECT_EQ(player->gold, 150);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(object->ActiveSelf());
    // The rise of two covers both claim calls together.
    EXPECT_EQ(probe->Count(EventList::SAVE_DATA), saves + 2);
    panel->SetupRewardPanel({}, {}, false);
    EXPECT_EQ(panel->GetIDChestByReward(), "Chest_5");
}

}  // namespace vyr::test
