/*
 * Checks the rapid boost, which rains fruits over a set time, and the lucky gift that drifts
 * across a running game. Both run in a BoostWorld, a PlayWorld with the booster screens and
 * controllers added and the rain set through its config. A test calls NewGame first and runs some
 * frames, then starts the feature directly or by event and reads the field's flags and counters
 * after measured spans of time. The gift tests also tap at its world position, to see when its
 * popup opens and when the tap is ignored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayWorld.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/rapid_boost/LuckyGiftController.h"
#include "gameplay/rapid_boost/LuckyGiftMoving.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scene/LuckyGiftLayout.h"
#include "scene/ui/BoosterScreensLayout.h"
#include "ui/PopupLuckyGift.h"
#include "ui/PopupRapidBoost.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

using test::PlayWorld;

/// A game with the boosters' controllers, screens and gift, the rapid boost raining `rain`
/// over `seconds`.
struct BoostWorld : PlayWorld {
    BoostWorld(std::vector<RapidBoostConfigData> rain, float seconds, int level = 2)
        : PlayWorld({.configure =
                         [level](Game& g, PlayerSecret& p) {
                             g.isHaveRapidBooster = true;
                             g.usingLuckyGift = true;
                             p.currentLevelSurvival = level;
                         },
                     .extraScreens = [](SceneObject& canvas) { BuildBoosterScreens(canvas); },
                     .extraControllers =
                         [](SceneObject& bus) {
                             Scene& scene = bus.GetScene();
                             scene.CreateObject("BoardSave", &bus)->AddComponent<BoardSave>();
                             auto* gifts = scene.CreateObject("LuckyGiftController", &bus)
                                               ->AddComponent<LuckyGiftController>();
                             // The gift is built under the parent of the event bus, so the bus
                             // must already hang below another object here.
                             BuildLuckyGift(*gifts, *bus.Parent());
                         }}) {
        // This runs after PlayWorld's constructor, so config exists; the values must be in place
        // before the test calls NewGame or starts the rain.
        config->rapidBoostConfig.tutorialFruitStart = std::move(rain);
        config->rapidBoostConfig.timeEffect = seconds;
        config->rapidBoostConfig.timeExtendBlockShowPopup = 0.5f;
    }
    // Searches the scene at the time of the call. The gift is destroyed once it has left the
    // screen, so a pointer kept from an earlier call may be stale.
    LuckyGiftMoving* Gift() const { return scene->FindObjectOfType<LuckyGiftMoving>(); }
};

TEST(RapidBoostTest, TheRainPlacesItsFirstShareAtOnceAndEveryFruitByItsEnd) {
    struct Case {
        float seconds;
        int atOnce;
    };
    // n = 10: the first frame places floor(0.1 / T * n) + 1; a rain of no time, all of them.
    for (const Case c : {Case{1.0f, 2}, Case{2.0f, 1}, Case{0.0f, 10}}) {
        SCOPED_TRACE(c.seconds);
        // Survival level 1 keeps the rapid boost offer from opening over the empty new game, so
        // the rain can be started by hand. The shares work out as floor(0.1 / 1 * 10) + 1 = 2 and
        // floor(0.1 / 2 * 10) + 1 = 1.
        BoostWorld world({{TypeFruit::T1, 6}, {TypeFruit::T3, 4}}, c.seconds, 1);
        world.NewGame();
        world.RunFrames(2);
        ASSERT_NE(world.field->currentFruit.Get(), nullptr) << "a fruit in hand before the rain";
        world.field->SpawnRapidBoost();
        world.RunFrames(1);
        // Each merge of two rained fruits leaves one: count what was placed.
        auto placed = [&] { return int(world.field->allFruit.size()) + world.field->numberMerger; };
        EXPECT_EQ(placed(), c.atOnce);
        // A rain that takes time pauses the field while it falls; one of zero seconds is over
        // within the same frame and leaves no pause to see.
        EXPECT_EQ(world.field->isPause, c.seconds > 0.0f);
        world.RunSeconds(c.seconds + 0.1f);
        EXPECT_FALSE(world.field->inRapidBoost);
        EXPECT_FALSE(world.field->isPause);
        EXPECT_EQ(placed(), 10);
        // The block on the level-up popup outlasts the rain by timeExtendBlockShowPopup, 0.5 s
        // here, so another 0.6 s is enough to see it lifted.
        world.RunSeconds(0.6f);
        EXPECT_FALSE(world.field->inBlockPopupLevelUp);
    }
}

TEST(RapidBoostTest, AnEmptyNewGameOffersItFromSurvivalLevelTwo) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        BoostWorld world({{TypeFruit::T2, 5}}, 1.0f, level);
        world.NewGame();
        world.RunFrames(1);
        auto* offer = UIGroup::GetScreen<PopupRapidBoost>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->IsShow(), level == 2);
    }
}

TEST(LuckyGiftTest, TheGiftDriftsLeftBobbingStopsWhileItsPopupIsOpenAndIsGoneOffScreen) {
    BoostWorld world({{TypeFruit::T1, 1}}, 1.0f, 1);
    world.NewGame();
    world.RunFrames(2);
    // Over an empty board the gift carries the smallest fruit.
    EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_SPAWN_LUCKY_GIFT);
    LuckyGiftMoving* gift = world.Gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->typeFruit, TypeFruit::T1);
    const Vec3 start = gift->_startPosition;
    world.RunSeconds(2.0f);
    const Vec3 at = gift->Owner().transform.Position();
    // The path is computed from the gift's own clock, so a frame more or less cannot upset the
    // tight tolerance. At time 2 the bob is sin(4), about 0.76 below the start; the clock itself
    // is checked against the 2 s just below.
    EXPECT_NEAR(at.x, start.x - gift->time * gift->speedX, 1e-4f);
    EXPECT_NEAR(at.y, start.y + std::sin(2.0f * gift->time), 1e-4f);
    EXPECT_NEAR(gift->time, 2.0f, 0.05f);

    auto* popup = UIGroup::GetScreen<PopupLuckyGift>();
    ASSERT_NE(popup, nullptr);
    world.PressAt(at.XY());
    world.ReleaseAt(at.XY());
    ASSERT_TRUE(popup->IsShow()) << "a tap on the gift opens its popup";
    EXPECT_EQ(popup->fruitMergeNowShow, TypeFruit::T1);
    const float timer = world.field->countTimeLuckyGift;
    world.RunSeconds(1.0f);
    // Compared exactly with the position before the tap: even one frame of drift would show. The
    // spawn timer must stand still in the same way.
    EXPECT_EQ(gift->Owner().transform.Position().x, at.x) << "the gift stands still meanwhile";
    EXPECT_EQ(world.field->countTimeLuckyGift, timer);

    // Declined (no services here: no interstitial), it floats on and leaves for good.
    popup->OnNoThanksClick();
    world.RunSeconds(0.5f);
    EXPECT_FALSE(popup->IsShow());
    // Watches the gift without keeping it alive; the raw pointer must not be used once this
    // reference is empty.
    WeakRef<LuckyGiftMoving> ref(gift);
    ASSERT_TRUE(world.RunUntil([&] { return !ref; }, 40.0f));
}

TEST(LuckyGiftTest, ATapOnTheGiftDoesNothingWhileAPickWaitsOrAScreenIsInFront) {
    BoostWorld world({{TypeFruit::T1, 1}}, 1.0f, 1);
    world.NewGame();
    world.RunFrames(2);
    world.PlaceFruit(TypeFruit::T3, {0.0f, -7.0f, 0.0f});
    world.RunSeconds(0.3f);
    EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_SPAWN_LUCKY_GIFT);
    world.RunSeconds(4.0f);
    LuckyGiftMoving* gift = world.Gift();
    ASSERT_NE(gift, nullptr);
    auto* popup = UIGroup::GetScreen<PopupLuckyGift>();

    world.field->OnUseHelper(HelperType::Bomb);
    world.PressAt(gift->Owner().transform.Position().XY());
    world.ReleaseAt(gift->Owner().transform.Position().XY());
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(world.field->inScreenHelperChooseFruit) << "the release on the gift picks nothing";
    // Ends the pick, so that the next refusal can come from inChangeShape alone and not from the
    // waiting bomb.
    world.field->CancelHelperPick();

    world.field->inChangeShape = true;
    world.PressAt(gift->Owner().transform.Position().XY());
    world.ReleaseAt(gift->Owner().transform.Position().XY());
    EXPECT_FALSE(popup->IsShow());
}

}  // namespace
}  // namespace vyr
