/*
 * Exercises the flight of currency icons into a counter, both directly through a CurrencyGroup and
 * through the bar and the in-game screen. The player record is credited first and the flight only
 * animates the label towards it, so a counter may lag during the flight but must end on the stored
 * value. The tests step frame by frame to read intermediate texts, compare screen positions, and
 * disturb flights halfway. Settle then waits for the groups to report completion before the final
 * comparison.
 */
#include <functional>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "framework/StringHelper.h"
#include "persistence/PlayerSecret.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "progression/EffectCurrencyClaim.h"
#include "progression/TopCurrencyBar.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/TweenControl.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

int ActiveIcons(const EffectCurrencyClaim& effect) {
    int active = 0;
    // ActiveSelf is a bool, so each active icon adds 1 to the sum.
    for (const RectTransform* icon : effect.effectCurrency) active += icon->Owner().ActiveSelf();
    return active;
}

}  // namespace

TEST_F(ProgressionTest, AGainFliesOneIconPerUnitUpToThePoolAndCountsUpInWholeSteps) {
    struct Case {
        int add;
        int icons;
        std::vector<int> shown;  ///< the counter's texts in order, from its start
    };
    // The counter starts at total minus gain and rises by gain / icons in whole numbers as icons
    // land. For 25 into 43 it starts at 18 and steps by 25 / 10 = 2; nine landings reach 36, and
    // the end of the flight sets 43, making up the remainder of 5.
    const std::vector<Case> cases{
        {3, 3, {40, 41, 42, 43}},
        // The last icon lands in the frame the flight ends: 38 shows only within that frame.
        {25, 10, {18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 43}},
    };
    CurrencyGroup* group = bar->GetCurrencyGroup(CurrencyType::Ticket);
    EffectCurrencyClaim* effect = group->Effect();
    ASSERT_EQ(effect->effectCurrency.size(), 10u);
    for (const Case& test : cases) {
        SCOPED_TRACE("gain of " + std::to_string(test.add));
        player->ticket = 43;
        int done = 0;
        // The group receives both the gain and the final total, and the record already holds that
        // total.
        group->SpawnEffectFromUIWorldPos(
            {}, test.add, 43, [&] { ++done; }, 0.0f);
        EXPECT_FALSE(group->AnimCompleted());
        EXPECT_EQ(ActiveIcons(*effect), test.icons);
        // Read before any frame has run, so the first entry is the start value, such as 40 for a
        // gain of 3.
        std::vector<int> shown{std::stoi(BarText(CurrencyType::Ticket))};
        // The limit of 240 frames, four seconds, turns a flight that never calls back into a
        // failed check instead of an endless loop. Only changed texts are kept, so the list is
        // independent of how long each one stays.
        for (int frame = 0; frame < 240 && done == 0; ++frame) {
            Frames(1);
            const int now = std::stoi(BarText(CurrencyType::Ticket));
            if (now != shown.back()) shown.push_back(now);
        }
        EXPECT_EQ(shown, test.shown);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(group->AnimCompleted());
        EXPECT_EQ(ActiveIcons(*effect), 0);
        EXPECT_FALSE(effect->EffectCurrency->ActiveSelf());
    }
}

TEST_F(ProgressionTest, AGainOfNothingOnlyRunsTheCallbackAtOnce) {
    CurrencyGroup* group = bar->GetCurrencyGroup(CurrencyType::Shard);
    player->shard = 9;
    // Brings the label to the stored 9 without a flight, so the later check shows that the empty
    // gain left it alone.
    group->UpdateCurrency();
    int done = 0;
    group->SpawnEffectFromUIWorldPos(
        {}, 0, 9, [&] { ++done; }, 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(group->AnimCompleted());
    EXPECT_FALSE(group->Effect()->EffectCurrency->ActiveSelf());
    EXPECT_EQ(BarText(CurrencyType::Shard), "9");
}

TEST_F(ProgressionTest, IconsStartWhereTheWorldPointShowsAndLandOnTheCounterIcon) {
    CurrencyGroup* group = bar->GetCurrencyGroup(CurrencyType::Hammer);
    player->hammer = 1;
    // A gain of one uses one icon, so front() is the one in flight. The world origin shows at the
    // middle of the screen because the fixture leaves its camera unmoved.
    group->SpawnEffectFromUIWorldPos({}, 1, 1, {}, 0.0f);
    const RectTransform* icon = group->Effect()->effectCurrency.front();
    const Rect start = icon->ScreenRect();
    const Vec2 centre = Screen::Size() * 0.5f;
    EXPECT_NEAR(start.x + start.w * 0.5f, centre.x, 1.0f);
    EXPECT_NEAR(start.y + start.h * 0.5f, centre.y, 1.0f);
    // It hides where it lands: on the counter's icon.
    for (int i = 0; i < 120 && icon->Owner().ActiveSelf(); ++i) Frames(1);
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    // The rectangle is read after the icon has been switched off, so it still holds the landing
    // position.
    const Rect last = icon->ScreenRect();
    const Rect target = group->transCurrencyIcon->ScreenRect();
    EXPECT_NEAR(last.x + last.w * 0.5f, target.x + target.w * 0.5f, 2.0f);
    EXPECT_NEAR(last.y + last.h * 0.5f, target.y + target.h * 0.5f, 2.0f);
}

TEST_F(ProgressionTest, TheCountersEndOnTheStoredValuesWhateverInterruptsTheFlyIn) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}},
        {"a second gain while the first flies",
         [this] {
             Currencies::Add(CurrencyType::Ticket, 4);
             bar->SpawnEffectToGroup(CurrencyType::Ticket, 4);
             Currencies::Add(CurrencyType::Hammer, 2);
             inGame->SpawnClaimEffectFromWorldPos({}, 2, player->hammer, 0.5f);
         }},
        {"every tween of the engine killed", [] { TweenManager::KillAll(); }},
        {"every tween completed at once", [] { TweenControl::GetInstance()->KillAll(true); }},
        {"the bar hidden and shown again",
         [this] {
             ui->UpdateHomeBarUI(false);
             Frames(2);
             ui->UpdateHomeBarUI(true);
         }},
        {"the bar's layout changed", [this] { bar->ChangeBarState(collection); }},
        {"the stored count changed under the flight",
         [this] {
             player->shard += 100;
             player->hammer += 100;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (CurrencyType type : ALL_CURRENCY_TYPES) {
            Currencies::Add(type, 5);
            bar->SpawnEffectToGroup(type, 5);
        }
        Currencies::Add(CurrencyType::Hammer, 3);
        // Hammers now fly to two counters at once, the bar's and the in-game one, for gains of 5
        // and 3. Both must end on the same stored count.
        inGame->SpawnClaimEffectFromWorldPos({}, 3, player->hammer, 0.5f);
        // Interrupts while the flights are still under way; after they ended, the cases would test
        // nothing.
        Seconds(0.3f);
        test.interrupt();
        Settle();
        ExpectCountersMatchStore();
        for (CurrencyType type : ALL_CURRENCY_TYPES) {
            EXPECT_EQ(ActiveIcons(*bar->GetCurrencyGroup(type)->Effect()), 0);
        }
        // One case leaves the bar in the collection layout. Going back to home and waiting gives
        // the next case the same start.
        bar->ChangeBarState(home);
        Seconds(0.6f);
    }
}

TEST_F(ProgressionTest, TheHammersOfALargeMergeFlyIntoTheInGameCounter) {
    ASSERT_NE(inGameCounter, nullptr);
    EXPECT_EQ(inGameCounter->currencyType, CurrencyType::Hammer);
    EXPECT_TRUE(inGameCounter->Owner().IsChildOf(&inGame->Owner()));
    ui->ShowScreen(inGame);
    // The bar is hidden on this screen, so the in-game counter has to show the gain by itself.
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    Currencies::Add(CurrencyType::Hammer, 2);
    inGame->SpawnClaimEffectFromWorldPos({}, 2, player->hammer, 0.5f);
    EXPECT_TRUE(inGameCounter->Effect()->EffectCurrency->ActiveInHierarchy());
    Settle();
    EXPECT_EQ(InGameText(), "2");
    // The bar reads the record when it shows again.
    ui->ShowScreen(home);
    EXPECT_EQ(BarText(CurrencyType::Hammer), "2");
}

}  // namespace vyr::test
