/*
 * Checks that the theme cards agree with the player record, and that buying and equipping change
 * the record, the configuration's current theme and the cards together. Showing the collection
 * derives the state of each card from the owned list, the selection and the shards. Presses are
 * then made through the buttons or by calling the card's handlers directly, which also tests the
 * handlers' own guards where a button would be hidden or disabled. Saves are counted through the
 * event probe.
 */
#include <algorithm>
#include <string>

#include "ProgressionFixture.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/CollectionThemeItem.h"
#include "progression/PopupClaimReward.h"
#include "progression/PopupScreenCollection.h"
#include "progression/RewardItem.h"
#include "progression/TopCurrencyBar.h"

namespace vyr::test {

namespace {

class ThemeCollectionTest : public ProgressionTest {
protected:
    void Open() {
        collection->Show();
        Frames(30);
    }
    // Finds a card by theme id, not by position, and returns null when no card has that id.
    CollectionThemeItem* Card(int themeId) const {
        for (CollectionThemeItem* card : collection->Cards()) {
            if (card->ThemeId() == themeId) return card;
        }
        return nullptr;
    }
    // The part and all its parents must be active, so nothing counts as shown while the collection
    // is closed.
    static bool Shown(const Component* part) { return part && part->Owner().ActiveInHierarchy(); }
    bool Owns(int themeId) const {
        const auto& list = player->listThemeUnlocked;
        return std::find(list.begin(), list.end(), themeId) != list.end();
    }
};

}  // namespace

TEST_F(ThemeCollectionTest, CardsShowThePlayerRecord) {
    // 160 shards are enough for themes 2 and 3 but not for theme 5, which gives both kinds of
    // locked card.
    player->shard = 160;
    player->listThemeUnlocked = {0, 4};
    player->themeSelected = 0;
    Open();
    ASSERT_EQ(collection->Cards().size(), 6u);

    // Selection 0 stands for the first theme: it is the one in use, and joins the owned list
    // without the selection being moved.
    CollectionThemeItem* fruit = Card(1);
    EXPECT_EQ(fruit->CurrentState, CollectionThemeItemState::Equipped);
    EXPECT_TRUE(Shown(fruit->equippedText));
    EXPECT_FALSE(Shown(fruit->buyButton) || Shown(fruit->equipButton));
    EXPECT_TRUE(Owns(1));
    EXPECT_EQ(player->themeSelected, 0);
    EXPECT_EQ(CollectionThemeItem::currentSelectedTheme.Get(), fruit);

    // Affordability matters for locked cards alone; for the unlocked theme 4 the value is never
    // read.
    struct Expected {
        int id;
        CollectionThemeItemState state;
        bool affordable;
    };
    for (Expected e : {Expected{2, CollectionThemeItemState::Locked, true},
                       Expected{3, CollectionThemeItemState::Locked, true},
                       Expected{4, CollectionThemeItemState::Unlocked, false},
                       Expected{5, CollectionThemeItemState::Locked, false}}) {
        CollectionThemeItem* card = Card(e.id);
        ASSERT_NE(card, nullptr) << e.id;
        EXPECT_EQ(card->CurrentState, e.state) << e.id;
        const bool locked = e.state == CollectionThemeItemState::Locked;
        EXPECT_EQ(Shown(card->buyButton), locked) << e.id;
        EXPECT_EQ(Shown(card->equipButton), !locked) << e.id;
        // An owned card offers equipping, so the price and buy button checks below do not apply to
        // it.
        if (!locked) continue;
        EXPECT_EQ(card->buyButton->IsInteractable(), e.affordable) << e.id;
        EXPECT_EQ(Shown(card->unavailableImage), !e.affordable) << e.id;
        EXPECT_EQ(card->priceText->text, std::to_string(card->Price)) << e.id;
        EXPECT_EQ(card->buyButton->Owner().Name(), "BtnBuyTheme" + std::to_string(e.id));
    }

    // The sixth card comes after the five real themes and is a placeholder: it shows its title and
    // the hiding icon, but no action.
    CollectionThemeItem* soon = collection->Cards().back();
    EXPECT_EQ(soon->CurrentState, CollectionThemeItemState::COMING_SOON);
    EXPECT_EQ(soon->titleText->text, "COMING SOON");
    EXPECT_TRUE(Shown(soon->hideIcon));
    EXPECT_FALSE(Shown(soon->themeIcon) || Shown(soon->buyButton) || Shown(soon->equipButton) ||
                 Shown(soon->equippedText) || Shown(soon->unavailableImage));
}

TEST_F(ThemeCollectionTest, ABuyTakesTheShardsAndGrantsTheThemeInOneSavedStepAndActsOnce) {
    player->shard = 200;
    Open();
    // Opening the collection may already have asked for a save, so counts are taken relative to
    // this one.
    const int saves = probe->Count(EventList::SAVE_DATA);
    CollectionThemeItem* planet = Card(2);
    // The click does all its work before returning; the checks that follow run without a single
    // frame in between.
    ASSERT_TRUE(planet->buyButton->Click());
    // Before any frame runs (a kill here loses nothing): paid, owned, in use, saved.
    EXPECT_EQ(player->shard, 100);
    EXPECT_TRUE(Owns(2));
    EXPECT_EQ(player->themeSelected, 2);
    // The configuration's current theme has to move with the stored selection, otherwise the game
    // would go on using the old one.
    EXPECT_EQ(config->themeConfig->idItem, 2);
    EXPECT_GT(probe->Count(EventList::SAVE_DATA), saves);
    EXPECT_EQ(planet->CurrentState, CollectionThemeItemState::Equipped);
    EXPECT_EQ(Card(1)->CurrentState, CollectionThemeItemState::Unlocked);
    // Spending shows in the bar at once, unlike a gain, whose counter waits for the fly-in.
    EXPECT_EQ(BarText(CurrencyType::Shard), "100");

    // Pressed again, and the theme's reward popup dismissed: nothing more is taken.
    planet->OnUnlockTheme();
    Frames(60);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FALSE(Shown(popup->rewardItem->rewardText)) << "a theme shows no amount";
    Seconds(1.0f);
    popup->OnTapToClaim();
    Seconds(1.0f);
    EXPECT_EQ(player->shard, 100);

    // The next theme costs more than is left: refused, whatever presses it.
    CollectionThemeItem* cake = Card(3);
    // 100 shards remain and theme 3 costs more. The button is disabled, and the direct call below
    // shows that the handler refuses by itself too.
    EXPECT_FALSE(cake->buyButton->IsInteractable());
    cake->OnUnlockTheme();
    EXPECT_EQ(player->shard, 100);
    EXPECT_FALSE(Owns(3));
    EXPECT_EQ(cake->CurrentState, CollectionThemeItemState::Locked);
    EXPECT_EQ(player->themeSelected, 2);
}

TEST_F(ThemeCollectionTest, EquippingMovesTheSelectionOnceAndTheNextShowingAgrees) {
    // Theme 2 is left out of the owned list so that equipping it can be refused further down.
    player->listThemeUnlocked = {0, 1, 3, 5};
    player->themeSelected = 3;
    Open();
    EXPECT_EQ(Card(3)->CurrentState, CollectionThemeItemState::Equipped);
    const int saves = probe->Count(EventList::SAVE_DATA);
    ASSERT_TRUE(Card(5)->equipButton->Click());
    EXPECT_EQ(player->themeSelected, 5);
    EXPECT_EQ(config->themeConfig->idItem, 5);
    EXPECT_EQ(Card(3)->CurrentState, CollectionThemeItemState::Unlocked);
    // Exactly one request, where the purchase above merely needs at least one.
    EXPECT_EQ(probe->Count(EventList::SAVE_DATA), saves + 1);
    Card(5)->OnEquipTheme();
    EXPECT_EQ(probe->Count(EventList::SAVE_DATA), saves + 1) << "a second press does nothing";

    // A theme the player does not own is never equipped, whatever calls it.
    Card(2)->OnEquipTheme();
    EXPECT_EQ(player->themeSelected, 5);

    // The first theme is selected as 1 (it is the fallback of every id below 2).
    Card(1)->OnEquipTheme();
    EXPECT_EQ(player->themeSelected, 1);
    // Shows the page again so that the states are worked out anew from the record, and must match
    // what the presses left behind.
    collection->Show();
    Frames(5);
    EXPECT_EQ(Card(1)->CurrentState, CollectionThemeItemState::Equipped);
    EXPECT_EQ(Card(5)->CurrentState, CollectionThemeItemState::Unlocked);
}

}  // namespace vyr::test
