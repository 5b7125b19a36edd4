/*
 * Plays through the shop with scripts: buying with gold or an ad, choosing owned items, and
 * receiving gold and gifts by events. The tests compare three views of the same purchase: the
 * state reported by State, the fields of PlayerSecret, and the textures in use on the play field.
 * Gold and the shop button are set after Start and before the script walks to the shop. State
 * gives a snapshot, so it is read again after each step that changes something.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "art/ShopLookArt.h"
#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "progression/ShopController.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

// Ads are kept from filling, so no interstitial gets in the way of the button presses from the
// game to the shop.
constexpr const char* TO_SHOP =
    "ad always nofill\nwait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 60\n"
    "button TabCollection\nwait 30\nbutton BtnOpenShop\nwait 30\n";

class ShopSceneTest : public GameSceneTest {
protected:
    // Sets the gold and makes the shop button visible before the walk, which presses that button.
    bool Open(int gold) {
        if (!Start()) return false;
        PlayerData()->gold = gold;
        Pool::Get<GameConfig>()->shopConfig.showShopButton = true;
        return Play(TO_SHOP).empty();
    }
    static PlayerSecret* PlayerData() { return Pool::Get<PlayerSecret>(); }
    // The tests compare this texture by address, so the field has to use the very texture that
    // shop_art hands out.
    static const Texture* Backdrop() {
        SceneObject* object = Pool::Get<GamePlayGroup>()->backGround.Get();
        return object->GetComponent<SpriteRenderer>()->sprite.texture.get();
    }
};

TEST_F(ShopSceneTest, PricesRiseWithEachPurchaseOfAKindAndTheLooksReachThePlayField) {
    ASSERT_TRUE(Open(1700)) << error;
    EXPECT_EQ(Backdrop(), shop_art::Backdrop(0).texture.get());
    ASSERT_EQ(Play("button BtnShopTabBackground\nwait 5\nbutton BtnShopBuyGold\nwait 5"), "");
    // One purchase at a time: the buy button rests while the reveal plays.
    EXPECT_NE(Play("button BtnShopBuyGold"), "");
    auto shop = State()["shop"];
    EXPECT_TRUE(shop["revealing"]);
    // The first background costs 500: 1700 - 500 = 1200.
    EXPECT_EQ(State()["currencies"]["gold"], 1200);
    ASSERT_EQ(shop["Background"]["owned"].size(), 2u);
    // Entry 0 was owned from the start, so entry 1 is the new purchase. Which item it is gets read
    // from the state and is not assumed.
    const int bought = shop["Background"]["owned"][1];
    EXPECT_EQ(shop["Background"]["selected"], bought);
    EXPECT_EQ(Backdrop(), shop_art::Backdrop(bought).texture.get()) << "the backdrop changed";

    ASSERT_EQ(Play("wait 1s\nbutton BtnShopClaim\nwait 5\nbutton BtnShopBuyGold\nwait 1s\n"
                   "button BtnShopClaim\nwait 5"),
              "");
    shop = State()["shop"];
    // The second background costs 600, leaving 1200 - 600 = 600; the third would cost 700.
    EXPECT_EQ(State()["currencies"]["gold"], 600);
    EXPECT_EQ(shop["Background"]["price"], 700);
    EXPECT_EQ(shop["Trail"]["price"], 500) << "each kind counts its own purchases";
    EXPECT_NE(Play("button BtnShopBuyGold"), "") << "700 gold are not covered by 600";
    // The stored counters keep their crosswise pairing with the kinds.
    EXPECT_EQ(PlayerData()->timesUnlockShopBackTrailItem, 2);
    EXPECT_EQ(PlayerData()->timesUnlockShopBackGroundItem, 0);

    // Remembered before the trail is bought, to show that the drop line gets another texture.
    const Texture* dots = Pool::Get<GamePlayGroup>()->lineDropPar.Get()->sprite.texture.get();
    ASSERT_EQ(Play("button BtnShopTabTrail\nwait 5\nbutton BtnShopBuyGold\nwait 1s\n"
                   "button BtnShopClaim\nwait 5"),
              "");
    EXPECT_NE(Pool::Get<GamePlayGroup>()->lineDropPar.Get()->sprite.texture.get(), dots)
        << "the drop line shows the new trail";
    ASSERT_EQ(Play("button BtnShopTrail0\nwait 5"), "");
    // The trail took 500 of the 600 gold; going back to the owned trail 0 was free.
    EXPECT_EQ(State()["currencies"]["gold"], 100);
    EXPECT_EQ(State()["shop"]["Trail"]["selected"], 0) << "an owned item chosen again";
    // Kept for the check after the restart, where the same background must be selected and drawn.
    const int background = State()["shop"]["Background"]["selected"];
    ASSERT_EQ(Play("button BtnShopBack\nwait 5"), "");
    EXPECT_EQ(State()["frontScreen"], "PopupScreenCollection");
    EXPECT_TRUE(UIGroup::Find()->topCurrencyBar->ActiveInHierarchy()) << "the page's bars are back";

    // Everything survives a restart and is on the field from the start.
    ASSERT_TRUE(Restart()) << error;
    ASSERT_EQ(Play("wait 30"), "");
    shop = State()["shop"];
    EXPECT_EQ(State()["currencies"]["gold"], 100);
    EXPECT_EQ(shop["Background"]["owned"].size(), 3u);
    EXPECT_EQ(shop["Background"]["selected"], background);
    EXPECT_EQ(shop["Trail"]["owned"].size(), 2u);
    EXPECT_EQ(shop["Background"]["price"], 700);
    EXPECT_EQ(Backdrop(), shop_art::Backdrop(background).texture.get());
}

TEST_F(ShopSceneTest, WithEverythingOwnedNothingIsPaidAndNoAdIsShown) {
    ASSERT_TRUE(Start()) << error;
    // With this much gold a refusal can only come from having nothing left to buy.
    PlayerData()->gold = 5000;
    PlayerData()->listBackgroundUnlocked = {0, 1, 2, 3};
    Pool::Get<GameConfig>()->shopConfig.showShopButton = true;
    ASSERT_EQ(Play(TO_SHOP), "");
    ASSERT_EQ(Play("button BtnShopTabBackground\nwait 5"), "");
    EXPECT_NE(Play("button BtnShopBuyGold"), "");
    EXPECT_NE(Play("button BtnShopBuyAd"), "");
    // Asked all the same (a stray event), the shop takes nothing and shows no ad.
    auto* shop = Controllers::Get<ShopController>();
    // Ads load again once they fill.
    ASSERT_EQ(Play("ad clear\nwait 10s\nad reward complete"), "");
    // Called past the disabled buttons, first for gold and then for an ad. An ad could be shown by
    // now, so the checks below do not pass merely for lack of one.
    shop->OnHandleBuyItem(false, ItemShopType::Background, 4);
    shop->OnHandleBuyItem(true, ItemShopType::Background, 4);
    EXPECT_FALSE(shop->IsWaitingForAd());
    EXPECT_EQ(PlayerData()->gold, 5000);
    // This counter belongs to backgrounds despite its name, as the purchases in the test above
    // show.
    EXPECT_EQ(PlayerData()->timesUnlockShopBackTrailItem, 0);
    EXPECT_FALSE(State()["shop"]["revealing"]);

    // The themes tab still has items to unlock: a completed ad unlocks one, once, for free.
    ASSERT_EQ(Play("button BtnShopTabTheme\nwait 5\nad reward complete\nbutton BtnShopBuyAd"), "");
    EXPECT_TRUE(shop->IsWaitingForAd());
    EXPECT_NE(Play("button BtnShopBuyAd"), "") << "a second press while the ad plays";
    ASSERT_EQ(Play("wait 16s"), "");
    EXPECT_FALSE(shop->IsWaitingForAd());
    // One theme was owned at the start and the ad added one; the second press during the ad
    // brought nothing more.
    EXPECT_EQ(State()["shop"]["Theme"]["owned"].size(), 2u);
    EXPECT_EQ(PlayerData()->gold, 5000);
    // An unlock by ad raises the purchase counter too, although no gold is taken.
    EXPECT_EQ(PlayerData()->timesUnlockShopThemeItem, 1);
}

TEST_F(ShopSceneTest, GoldEventsAddGoldAndTheGiftBoxGivesAThemeUntilAllAreOwned) {
    ASSERT_TRUE(Start()) << error;
    // The player starts without gold, so the two events give 250 + 50 = 300.
    EventController::RaiseEvent(EventList::GamePlay::ADD_GOLD, EventParam(nullptr, 250));
    bool continued = false;
    EventController::RaiseEvent(
        EventList::GamePlay::ADD_GOLD_WITH_EFFECT,
        EventParam(nullptr, 50, std::function<void()>([&continued] { continued = true; })));
    EXPECT_EQ(PlayerData()->gold, 300);
    // The callback has already run when RaiseEvent returns, as no frame passes in between.
    EXPECT_TRUE(continued);

    auto* shop = Controllers::Get<ShopController>();
    int gifts = 0;
    // Five requests for four missing themes: the last one finds nothing to give but must still
    // call back, so that a waiting caller can go on.
    for (int i = 0; i < 5; ++i) shop->GetGiftBox([&gifts] { ++gifts; });
    EXPECT_EQ(gifts, 5) << "the callback runs every time";
    EXPECT_TRUE(shop->IsUnlockedAllTheme());
    // The starting theme and the four gifts.
    EXPECT_EQ(State()["shop"]["Theme"]["owned"].size(), 5u);
    EXPECT_EQ(PlayerData()->timesUnlockShopThemeItem, 4) << "four themes were left to give";
    EXPECT_EQ(PlayerData()->gold, 300) << "gifts cost nothing";
}

}  // namespace
}  // namespace vyr
