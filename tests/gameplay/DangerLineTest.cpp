/*
 * Checks when a fruit above the danger line costs the game, and when the dashed warning line
 * shows. The tests put fruits and shelves into a simulated world, step it by frames or seconds,
 * and then read the fruit's flags, the number of recorded loss events and the state of the dash
 * object. A fruit counts once wasCol says it has landed; inCheckDead then marks that its grace
 * second is running. What is set as the front screen decides whether a loss may be raised and
 * whether the pause after a continue runs down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/NotificationObj.h"
#include "gameplay/screens/IPopupLevelLose.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using C = ContainerSize;
// A loss is observed as this event in world->events, by its count or by the time of its first
// occurrence.
constexpr std::string_view LOSE = EventList::GamePlay::LEVEL_LOSE;

/// A popup that is the final lose popup.
class LosePopup : public Component, public IPopupLevelLose {};

class DangerLineTest : public GameplayTest {
protected:
    /// A fruit resting on a shelf inside the danger zone; returns it once it has landed.
    Fruit* LandInZone() {
        // The shelf is 0.5 high and centred 0.25 below shelfTop, so its upper face lies exactly at
        // shelfTop, 0.3 above the line. The fruit starts 0.6 higher at the same x and drops
        // straight onto it.
        const float shelfTop = C::LINE + 0.3f;
        world->AddShelf({2.0f, shelfTop - 0.25f}, {2.0f, 0.5f});
        Fruit* fruit = world->PlaceFruit(TypeFruit::T2, {2.0f, shelfTop + 0.6f, 0.0f});
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // cannot be used in a function that returns one. On a timeout the failure is recorded and
        // the fruit is still returned.
        EXPECT_TRUE(world->RunUntil([&] { return fruit->wasCol; }, 2.0f));
        return fruit;
    }
};

TEST_F(DangerLineTest, ALandedFruitOverTheLineLosesAfterOneSecond) {
    Fruit* fruit = LandInZone();
    ASSERT_TRUE(world->RunUntil([&] { return fruit->inCheckDead; }, 1.0f));
    // Read in the frame where inCheckDead is first seen, so the difference below measures the
    // grace time itself and leaves out the fall and the landing.
    const double entered = Time::GameTime();
    ASSERT_TRUE(world->RunUntil([&] { return world->events->Count(LOSE) > 0; }, 2.0f));
    const double lostAfter = world->events->FirstTime(LOSE) - entered;
    // The limits allow for whole frames at either end of the second: with a frame of about 0.017
    // s, 0.98 tolerates one frame too few and 1.1 about six too many.
    EXPECT_GT(lostAfter, 0.98);
    EXPECT_LT(lostAfter, 1.1);
    for (const Fruit* f : world->field->allFruit) {
        EXPECT_EQ(f->emotionFruit, EmotionFruit::CONTACT);
        EXPECT_GT(f->timeChangeEContact, 900.0f) << "the sad face stays";
    }
}

TEST_F(DangerLineTest, AFruitFallingThroughTheZoneAfterItsDropNeverLoses) {
    // The drop starts from the hand, so the fruit crosses the zone on its way down, before wasCol
    // is set. Three seconds cover the fall and more than a full grace second afterwards.
    world->Hand(TypeFruit::T5);
    ASSERT_NE(world->DropHeldAt(0.0f), nullptr);
    world->RunSeconds(3.0f);
    EXPECT_EQ(world->events->Count(LOSE), 0);
    // Fatal on a mismatch, since front() on an empty list is undefined. A size of one also shows
    // that the fruit being read is the dropped one.
    ASSERT_EQ(world->field->allFruit.size(), 1u);
    EXPECT_TRUE(world->field->allFruit.front()->wasCol);
    EXPECT_FALSE(world->field->allFruit.front()->inCheckDead);
}

TEST_F(DangerLineTest, TheGraceSecondIsNotRestartedByLeavingTheZone) {
    Fruit* fruit = LandInZone();
    ASSERT_TRUE(world->RunUntil([&] { return fruit->inCheckDead; }, 1.0f));
    // Half of the grace second is used up here. With the second spent outside, 1.5 s have passed
    // since the first entry, so a clock that keeps running has expired by the time the fruit
    // returns.
    world->RunSeconds(0.5f);
    // Out of the zone for a second, then back: it loses at its first report.
    fruit->DisablePhysic();
    // Remembered after physics is off, so the fruit neither falls while it is parked elsewhere nor
    // comes back to a different spot.
    const Vec3 inZone = fruit->Position();
    fruit->Owner().transform.SetPosition({-2.0f, C::FLOOR_TOP + 3.0f, 0.0f});
    world->RunSeconds(1.0f);
    // The grace second ends during this absence, yet no loss follows: it takes the fruit being in
    // the zone, not the expired clock alone.
    EXPECT_EQ(world->events->Count(LOSE), 0);
    fruit->Owner().transform.SetPosition(inZone);
    fruit->EnablePhysic();
    // Two frames are far less than a second, so a clock restarted or paused by the absence would
    // fail the check that follows.
    world->RunFrames(2);
    EXPECT_GT(world->events->Count(LOSE), 0);
}

TEST_F(DangerLineTest, AContinueSuspendsTheLineForTwoSecondsAndClearsTheSmallFruits) {
    // This fruit lies low on the left, away from the zone, and must survive the continue that
    // clears the T2 on the shelf.
    world->PlaceFruit(TypeFruit::T9, {-2.5f, C::FLOOR_TOP + 2.0f, 0.0f});
    Fruit* fruit = LandInZone();
    ASSERT_TRUE(world->RunUntil([&] { return world->events->Count(LOSE) > 0; }, 3.0f));
    // The small fruit in the zone is cleared by the continue; a T6 placed there afterwards stays.
    world->field->ContinueAfterReward();
    // The cleared fruit is switched off and not destroyed, which is why its pointer can still be
    // read here.
    EXPECT_FALSE(fruit->Owner().ActiveSelf());
    EXPECT_EQ(world->CountOnBoard(TypeFruit::T9), 1);
    Fruit* big = world->PlaceFruit(TypeFruit::T6, {2.0f, C::LINE + 1.4f, 0.0f});
    // Both fields are forced so that the grace second is already over for this fruit. What still
    // holds the loss back is then the pause after the continue and nothing else.
    big->inCheckDead = true;
    big->timeToDead = -5.0f;
    // The first loss has already been counted, so the later checks compare with this number and
    // not with zero.
    const int losses = world->events->Count(LOSE);
    // Stops just short of the two seconds; the next wait then allows one more second for the loss
    // to arrive, which brackets the end of the pause between 1.9 and 2.9 s.
    world->RunSeconds(1.9f);
    EXPECT_EQ(world->events->Count(LOSE), losses) << "no loss within two seconds of a continue";
    ASSERT_TRUE(world->RunUntil([&] { return world->events->Count(LOSE) > losses; }, 1.0f));
    EXPECT_FALSE(world->field->imortalContinue);
}

TEST_F(DangerLineTest, TheSuspensionCountsOnlyWhileTheGameIsInFront) {
    world->field->ContinueAfterReward();
    LosePopup* popup = world->scene->CreateObject("Popup")->AddComponent<LosePopup>();
    world->SetFront(popup);
    // Longer than the whole pause. If the countdown ran behind the popup, the flag would be
    // cleared by now and the remaining time would no longer be 2.
    world->RunSeconds(3.0f);
    EXPECT_TRUE(world->field->imortalContinue);
    EXPECT_NEAR(world->field->timeImortal, 2.0f, 1e-4f);
}

TEST_F(DangerLineTest, NoLossIsRaisedWhileTheFinalLosePopupIsInFront) {
    Fruit* fruit = LandInZone();
    ASSERT_NE(fruit, nullptr);
    LosePopup* popup = world->scene->CreateObject("Popup")->AddComponent<LosePopup>();
    world->SetFront(popup);
    // Well beyond the grace second, so without the popup in front the loss would have been raised
    // already.
    world->RunSeconds(2.5f);
    EXPECT_EQ(world->events->Count(LOSE), 0);
    world->SetFront(nullptr);
    // The loss comes within two frames of the popup leaving, so the time spent behind it has
    // counted towards the grace second.
    world->RunFrames(2);
    EXPECT_GT(world->events->Count(LOSE), 0) << "the fruit was in the zone all along";
}

TEST_F(DangerLineTest, ALossIsRaisedWhileAnotherPopupIsInFront) {
    Fruit* fruit = LandInZone();
    ASSERT_TRUE(world->RunUntil([&] { return fruit->inCheckDead; }, 1.0f));
    // The front screen is now something other than a LosePopup. Together with the test above this
    // shows that the kind of popup holds a loss back, not the mere presence of one.
    Component* settings = world->scene->CreateObject("Settings")->AddComponent<EventProbe>();
    world->SetFront(settings);
    EXPECT_TRUE(world->RunUntil([&] { return world->events->Count(LOSE) > 0; }, 2.0f));
}

TEST_F(DangerLineTest, TheLosePopupFreezesTheBoardWithSadFacesForGood) {
    Fruit* a = world->PlaceFruit(TypeFruit::T3, {-2.0f, C::FLOOR_TOP + 1.0f, 0.0f});
    Fruit* b = world->PlaceFruit(TypeFruit::T6, {2.0f, C::FLOOR_TOP + 1.0f, 0.0f});
    world->RunSeconds(1.0f);
    world->field->DisableAllFruitPhysics();
    world->field->UpdateAllFruitEmoOnLoseGame();
    for (Fruit* f : {a, b}) {
        EXPECT_EQ(f->emotionFruit, EmotionFruit::CONTACT);
        EXPECT_EQ(f->ShownPicture(), f->sadEmotion);
        EXPECT_FALSE(f->canChangeEmote);
    }
    const Vec3 before = a->Position();
    // Longer than the ten seconds after which an idle fruit would otherwise pick a random face, so
    // an unfrozen face would have had its chance to change.
    world->RunSeconds(15.0f);
    EXPECT_EQ(a->Position(), before) << "no physics";
    EXPECT_EQ(a->ShownPicture(), a->sadEmotion) << "the face no longer changes";

    // A pooled fruit reused after the loss keeps its frozen face.
    world->field->SetNewGame(false);
    world->field->DestroyCurrentFruit();
    Fruit* reused = world->PlaceFruit(TypeFruit::T3, {0.0f, 0.0f, 0.0f});
    // The same type is requested, so the pool hands back the very object behind a; equal pointers
    // prove the reuse that the next two checks depend on.
    EXPECT_EQ(reused, a);
    EXPECT_FALSE(reused->canChangeEmote);
    EXPECT_EQ(reused->ShownPicture(), a->sadEmotion);
}

TEST_F(DangerLineTest, TheDashedLineWarnsWhileALandedFruitReachesIntoTheZone) {
    SceneObject* dash = world->dashLine;
    world->RunFrames(2);
    EXPECT_FALSE(dash->ActiveSelf());
    // A fruit falling through the indicator's box does not show it.
    Fruit* falling = world->PlaceFruit(TypeFruit::T3, {-2.0f, C::LINE + 1.0f, 0.0f});
    bool shownWhileFalling = false;
    // The flag is gathered inside the condition, which is evaluated as the world steps, so even a
    // brief flash during the fall is caught. Looking once after the landing would miss it.
    world->RunUntil(
        [&] {
            shownWhileFalling |= dash->ActiveSelf();
            return falling->wasCol;
        },
        3.0f);
    EXPECT_FALSE(shownWhileFalling);
    // A landed fruit in the box shows it; once it is gone the line hides again.
    world->AddShelf({2.0f, C::LINE - 1.0f}, {2.0f, 0.5f});
    Fruit* landed = world->PlaceFruit(TypeFruit::T2, {2.0f, C::LINE - 0.4f, 0.0f});
    ASSERT_TRUE(world->RunUntil([&] { return landed->wasCol; }, 2.0f));
    world->RunFrames(2);
    EXPECT_TRUE(dash->ActiveSelf());
    world->field->RemoveFruit(landed);
    world->RunFrames(3);
    EXPECT_FALSE(dash->ActiveSelf());
}

// The indicator asks the physics again only when the answer may differ; every change to a
// resting pile must still show at the frame it is made.
TEST_F(DangerLineTest, TheDashedLineFollowsEveryChangeToARestingPileAtOnce) {
    SceneObject* dash = world->dashLine;
    NotificationObj* indicator = world->indicator;
    SceneObject& box = indicator->Owner();
    world->AddShelf({2.0f, C::LINE - 1.0f}, {2.0f, 0.5f});
    Fruit* landed = world->PlaceFruit(TypeFruit::T2, {2.0f, C::LINE - 0.4f, 0.0f});
    // Waits until the body sleeps as well. From then on the pile does not move by itself, so a
    // change of the dashed line must come from the step being applied.
    ASSERT_TRUE(
        world->RunUntil([&] { return landed->wasCol && landed->rgb2D->IsSleeping(); }, 5.0f));
    world->RunFrames(2);
    ASSERT_TRUE(dash->ActiveSelf());
    // The mask and the layer are kept because later steps overwrite them and then restore them.
    const LayerMask fruits = indicator->m_LayerMask;
    const int fruitLayer = landed->Owner().Layer();
    // One step of a sequence: what to change and whether the dashed line must show one frame
    // later.
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool shown;
    };
    // The order matters, since the steps build on one another: a step that hides the line is
    // followed by the one that undoes it. Removing the fruit comes last because nothing brings it
    // back.
    const Change changes[] = {
        {"nothing", [] {}, true},
        {"the box moves away",
         [&] {
             box.transform.Translate({-6.0f, 0.0f, 0.0f});
         },
         false},
        {"the box comes back",
         [&] {
             box.transform.Translate({6.0f, 0.0f, 0.0f});
         },
         true},
        {"the fruit counts as not landed", [&] { landed->wasCol = false; }, false},
        {"the fruit counts as landed again", [&] { landed->wasCol = true; }, true},
        {"the box looks at no layer", [&] { indicator->m_LayerMask = 0; }, false},
        {"the box looks at the fruits again", [&] { indicator->m_LayerMask = fruits; }, true},
        {"the fruit put on another layer", [&] { landed->SetFruitLayer(0); }, false},
        {"the fruit back on its layer", [&] { landed->SetFruitLayer(fruitLayer); }, true},
        {"the fruit removed", [&] { world->field->RemoveFruit(landed); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // A single frame, so an answer that arrives one frame late fails.
        world->RunFrames(1);
        EXPECT_EQ(dash->ActiveSelf(), change.shown);
        // Compares the shown state with the indicator's direct check as well, so a remembered
        // answer that has gone stale is noticed even if the table were wrong.
        EXPECT_EQ(dash->ActiveSelf(), indicator->CheckLandedFruitInZone());
    }
    EXPECT_EQ(world->events->Count(LOSE), 0);
}

}  // namespace
}  // namespace vyr::test
