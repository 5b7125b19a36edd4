/*
 * Drives the player's touch and key control in a running game world and checks where the drop
 * point goes and which fruit leaves the hand. Tests feed presses, drags, releases or keys, let
 * simulated time pass and compare Held() with the pointer taken before the input: a changed
 * pointer means a drop. Where a droppable fruit is needed, WaitReady must come first. Tests that
 * need other settings call Build, and the fixture's helpers then read from that world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/UserControl.h"
#include "gameplay/screens/IPopupLuckyGift.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ApplicationFocus.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vyr::test {
namespace {

using C = ContainerSize;

// Remembers the tapped gift and stays open once shown, since nothing here sets open back to false.
// The gift test relies on that to keep the later release blocked.
class GiftPopup : public Component, public IPopupLuckyGift {
public:
    bool open = false;
    SceneObject* gift = nullptr;
    bool IsShow() const override { return open; }
    void ShowWithNameAndIcon(SceneObject& tapped) override {
        gift = &tapped;
        open = true;
    }
};

class UserControlTest : public GameplayTest {
protected:
    float DropX() const { return world->field->spawnObj->transform.Position().x; }
    // Can be null while no fruit is in hand, which is why WaitReady tests it before reading
    // canDrop.
    Fruit* Held() const { return world->field->currentFruit.Get(); }
    // Runs the world until a fruit is in hand and its spawn pop is over, giving up after 2
    // simulated seconds. Callers assert the result, because an earlier release is refused or
    // delayed.
    bool WaitReady() {
        return world->RunUntil([&] { return Held() && Held()->canDrop; }, 2.0f);
    }
    float Y() const { return C::DROP_HEIGHT; }
};

TEST_F(UserControlTest, TheDropPointFollowsTheFingerAndAReleaseThereDrops) {
    ASSERT_TRUE(WaitReady());
    EXPECT_FLOAT_EQ(world->control->maxDistance, 4.0f);
    Fruit* held = Held();
    world->PressAt({3.0f, 0.0f});
    world->RunFrames(1);
    // Two steps of 50 / 60 = 0.833 units give 1.667, still short of the finger at 3. RunFrames(1)
    // accounts for one step, so the press accounts for the other.
    EXPECT_NEAR(DropX(), 2.0f * 50.0f / 60.0f, 0.01f) << "50 world units per second";
    world->RunSeconds(0.2f);
    EXPECT_NEAR(DropX(), 3.0f, 0.1f);
    // Releasing at the drop point itself rather than at 3 leaves no distance to glide, so the drop
    // must happen within the release.
    world->ReleaseAt({DropX(), 0.0f});
    // The pointer taken before the release still names the dropped fruit, so its body and position
    // can be checked after Held() has moved on.
    EXPECT_TRUE(held->rgb2D != nullptr && Held() != held);
    EXPECT_NEAR(held->Position().x, 3.0f, 0.1f);
    EXPECT_FALSE(world->control->inChaseDrop);
}

TEST_F(UserControlTest, AReleaseAwayFromTheDropPointGlidesThereAndDropsOnArrival) {
    ASSERT_TRUE(WaitReady());
    Fruit* held = Held();
    world->PressAt({-3.0f, 0.0f});
    world->ReleaseAt({-3.0f, 0.0f});
    // Both outcomes are accepted: at 50 units a second the 3 units take about 0.06 s, so the glide
    // may or may not be over when the release returns.
    EXPECT_TRUE(world->control->inChaseDrop || Held() != held);
    ASSERT_TRUE(world->RunUntil([&] { return Held() != held; }, 1.0f));
    EXPECT_NEAR(held->Position().x, -3.0f, 0.15f);
}

TEST_F(UserControlTest, AReleaseDuringTheSpawnPopWaitsForThePopInTheFirstScheme) {
    // One frame is enough to put a fruit in hand but not to finish its pop, which the canDrop
    // assertion confirms before the release is made.
    world->RunFrames(1);
    Fruit* held = Held();
    ASSERT_NE(held, nullptr);
    ASSERT_FALSE(held->canDrop);
    world->PressAt({2.0f, 0.0f});
    world->ReleaseAt({2.0f, 0.0f});
    // The glide over 2 units needs only 2 / 50 = 0.04 s, so after 0.2 s it is the pop that holds
    // the fruit back, not the distance.
    world->RunSeconds(0.2f);
    EXPECT_EQ(Held(), held) << "not dropped during the pop";
    EXPECT_TRUE(world->control->inChaseDrop);
    ASSERT_TRUE(world->RunUntil([&] { return Held() != held; }, 1.0f));
    EXPECT_TRUE(held->canDrop);
    EXPECT_NEAR(held->Position().x, 2.0f, 0.15f);
}

TEST_F(UserControlTest, InTheSecondSchemeDragsMoveAndEveryReleaseDrops) {
    GameWorld& w = Build(
        {.configure = [](Game& game, PlayerSecret&, GameConfig&) { game.isControlV2 = true; }});
    w.RunFrames(1);
    Fruit* held = Held();
    // A release during the pop does nothing.
    w.PressAt({0.0f, 0.0f});
    w.ReleaseAt({0.0f, 0.0f});
    EXPECT_EQ(Held(), held);
    // Unlike in the first scheme, the early release is not remembered for the end of the pop.
    EXPECT_FALSE(w.control->inChaseDrop);
    ASSERT_TRUE(WaitReady());

    // The drop point follows drags only, by the drag's share of the screen width times 15.
    w.PressAt({0.0f, 0.0f});
    w.RunFrames(5);
    EXPECT_FLOAT_EQ(DropX(), 0.0f);
    const Vec2 from = w.ToScreen({0.0f, 0.0f});
    w.DragTo({1.0f, 0.0f});
    const float pixels = w.ToScreen({1.0f, 0.0f}).x - from.x;
    // The drag is scaled in pixels, so the world distance is first turned into screen distance. A
    // drag over a tenth of the width would move the drop point 1.5 units.
    EXPECT_NEAR(DropX(), pixels / Screen::Width() * 15.0f, 1e-3f);
    // A drag steeper than 45 degrees does not move it.
    const float before = DropX();
    // From (1, 0) to (1.5, -3) the finger goes 0.5 across and 3 down, so the whole step is
    // ignored, its sideways part included.
    w.DragTo({1.5f, -3.0f});
    EXPECT_FLOAT_EQ(DropX(), before);
    // Far to the right: clamped.
    w.DragTo({40.0f, -3.0f});
    // The drag runs level from 1.5 to 40, so the slope rule lets it through and only the limit
    // stops the drop point.
    EXPECT_FLOAT_EQ(DropX(), w.control->maxDistance);
    // Any release drops, wherever it is.
    w.ReleaseAt({40.0f, -3.0f});
    EXPECT_NE(Held(), held);
    EXPECT_NEAR(held->Position().x, w.control->maxDistance, 1e-3f);
}

TEST_F(UserControlTest, TheDropPointNeverLeavesTheContainer) {
    ASSERT_TRUE(WaitReady());
    world->PressAt({-30.0f, 0.0f});
    // Half a second allows 25 units of travel, far more than the 4 to the limit, so the equality
    // below shows clamping and not a move cut short.
    world->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(DropX(), -world->control->maxDistance);
    world->DragTo({30.0f, 0.0f});
    world->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(DropX(), world->control->maxDistance);
}

TEST_F(UserControlTest, EveryDropRestartsTheComboButTheDeveloperAutoDropDoesNot) {
    ASSERT_TRUE(WaitReady());
    world->field->comboCount = 3;
    // Taken before the drop, so that calls made while the world was starting do not count.
    const int banners = world->fakeScreen->setTextComboCalls;
    world->control->DropCurrentFruit();
    EXPECT_EQ(world->field->comboCount, 0);
    EXPECT_EQ(world->fakeScreen->setTextComboCalls, banners + 1);

    world->field->isAutoDrop = true;
    // Set again because the drop above cleared it.
    world->field->comboCount = 3;
    const std::size_t dropped = world->field->allFruit.size();
    world->RunSeconds(1.0f);
    // At least two more fruits must have joined the board, so the unchanged combo is checked
    // across several automatic drops.
    EXPECT_GT(world->field->allFruit.size(), dropped + 1);
    EXPECT_EQ(world->field->comboCount, 3);
}

TEST_F(UserControlTest, WhileAHelperWaitsAReleasePicksTheFruitUnderThePointer) {
    GamePlayGroup& field = *world->field;
    Fruit* target = world->PlaceFruit(TypeFruit::T5, {-2.0f, C::FLOOR_TOP + 0.8f, 0.0f});
    Fruit* upgraded = world->PlaceFruit(TypeFruit::T3, {2.0f, C::FLOOR_TOP + 0.6f, 0.0f});
    // Lets the placed fruits settle, so that the presses below aim at where they rest.
    world->RunSeconds(1.0f);
    ASSERT_TRUE(WaitReady());
    Fruit* held = Held();
    int saves = 0;
    // The first hook only counts, which shows how many snapshots a release takes.
    field.SetBoardSaveHook([&] { ++saves; }, [] { return false; });

    field.inScreenHelperChooseFruit = true;
    field.SetCurrentHelperType(HelperType::Bomb);
    world->PressAt({0.0f, 0.0f});
    world->ReleaseAt({0.0f, 0.0f});
    EXPECT_TRUE(field.inScreenHelperChooseFruit) << "empty space keeps the pick armed";
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(saves, 0);

    world->PressAt(target->Position().XY());
    world->ReleaseAt(target->Position().XY());
    EXPECT_FALSE(field.inScreenHelperChooseFruit);
    // The bombed fruit is switched off rather than destroyed at once, so target can still be read.
    EXPECT_FALSE(target->Owner().ActiveSelf());
    // The held fruit is not listed in allFruit, so one entry is left.
    EXPECT_EQ(field.allFruit, std::vector<Fruit*>{upgraded});
    EXPECT_EQ(Held(), held) << "the held fruit is never dropped by a pick";
    EXPECT_EQ(saves, 2) << "the pick and the touch control each take a snapshot";
    EXPECT_EQ(field.currentScore, 0);

    // The bomb pick lowered the flag, so it must be raised again before the second helper can
    // pick.
    field.inScreenHelperChooseFruit = true;
    field.SetCurrentHelperType(HelperType::Upgrade);
    world->PressAt(upgraded->Position().XY());
    world->ReleaseAt(upgraded->Position().XY());
    // Counting by type holds whether the upgrade changes the fruit in place or replaces it.
    EXPECT_EQ(world->CountOnBoard(TypeFruit::T4), 1);
    EXPECT_EQ(world->CountOnBoard(TypeFruit::T3), 0);
    EXPECT_EQ(field.currentScore, 0) << "an upgrade scores nothing";
    EXPECT_EQ(field.comboCount, 0);
    EXPECT_EQ(Held(), held);
}

TEST_F(UserControlTest, ReleasesAreIgnoredWhilePausedOrWhileTheContainerChanges) {
    ASSERT_TRUE(WaitReady());
    Fruit* held = Held();
    // Each flag is lowered at the end of its turn, so that it cannot hide the effect of the other.
    for (bool* flag : {&world->field->isPause, &world->field->inChangeShape}) {
        *flag = true;
        world->PressAt({0.0f, 0.0f});
        world->ReleaseAt({0.0f, 0.0f});
        EXPECT_EQ(Held(), held);
        EXPECT_FALSE(world->control->inChaseDrop);
        *flag = false;
    }
    // A release the system makes when focus is lost drops nothing either.
    world->PressAt({0.0f, 0.0f});
    Input::FeedReleaseAll();
    world->RunFrames(1);
    EXPECT_EQ(Held(), held);
}

TEST_F(UserControlTest, ArrowKeysMoveTheDropPointSpaceDropsAndEscapeOpensTheMenu) {
    ASSERT_TRUE(WaitReady());
    Fruit* held = Held();
    // The key counts as held until FeedKeyUp, so both runs below move the drop point, the second
    // far enough to reach the limit.
    Input::FeedKeyDown(KeyCode::Right);
    world->RunSeconds(0.3f);
    EXPECT_NEAR(DropX(), 0.3f * UserControl::KEY_MOVE_SPEED, 0.2f);
    world->RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(DropX(), world->control->maxDistance);
    Input::FeedKeyUp(KeyCode::Right);
    Input::FeedKeyDown(KeyCode::Space);
    world->RunFrames(1);
    Input::FeedKeyUp(KeyCode::Space);
    EXPECT_NE(Held(), held);
    EXPECT_NEAR(held->Position().x, world->control->maxDistance, 0.05f);
    // Space honours the pop of the next fruit.
    world->RunFrames(1);
    Fruit* next = Held();
    Input::FeedKeyDown(KeyCode::Space);
    world->RunFrames(1);
    Input::FeedKeyUp(KeyCode::Space);
    EXPECT_EQ(Held(), next);
    Input::FeedKeyDown(KeyCode::Escape);
    world->RunFrames(1);
    EXPECT_EQ(world->fakeScreen->openMenuCalls, 1);
}

TEST_F(UserControlTest, APressOnAFloatingGiftOpensItsPopupWhichThenHoldsTheControl) {
    GameWorld& w = Build(
        {.configure = [](Game& game, PlayerSecret&, GameConfig&) { game.usingLuckyGift = true; }});
    GiftPopup* popup = w.scene->CreateObject("LuckyGiftPopup")->AddComponent<GiftPopup>();
    // The popup is registered under its interface type. The scene owns the object, so the entry
    // has to be cleared before the test ends.
    Pool::Set<IPopupLuckyGift>(popup);
    SceneObject* gift = w.scene->CreateObject("LuckyGift");
    gift->SetLayer(PhysicsLayers::NameToLayer(GameplayNames::LAYER_LUCKY_GIFT));
    gift->transform.SetPosition({-2.0f, 2.0f, 0.0f});
    // As a trigger, the collider can be found under the pointer without pushing fruits aside.
    gift->AddComponent<CircleCollider>(0.8f)->SetIsTrigger(true);
    ASSERT_TRUE(WaitReady());
    Fruit* held = Held();
    w.PressAt({-2.0f, 2.0f});
    // Checked before the release, because it is the press that opens the popup.
    EXPECT_EQ(popup->gift, gift);
    w.ReleaseAt({-2.0f, 2.0f});
    w.RunSeconds(0.5f);
    EXPECT_EQ(Held(), held) << "the release is ignored while the popup is open";
    Pool::Set(&typeid(IPopupLuckyGift), nullptr);
}

TEST_F(UserControlTest, TheInputSurfaceDrivesTheControlAndUiAboveItDoesNotAim) {
    GameWorld& w = Build({.inputSurface = true, .configure = {}});
    // A panel over the left half of the screen, like a button bar above the play area.
    SceneObject* panel = w.scene->CreateObject("Panel", w.canvas);
    auto* rect = panel->AddComponent<RectTransform>();
    // Anchors from (0, 0) to (0.5, 1) with no extra size stretch the panel over the left half at
    // any screen size: x = -3 lies under it, x = 3 does not.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    panel->AddComponent<Image>();
    ASSERT_TRUE(WaitReady());
    Fruit* held = Held();
    w.PressAt({-3.0f, 0.0f});
    w.RunSeconds(0.3f);
    w.ReleaseAt({-3.0f, 0.0f});
    // Gives a glide towards -3 time to show and to drop the fruit, had the release reached the
    // control.
    w.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(DropX(), 0.0f) << "a press taken by the UI does not aim";
    EXPECT_EQ(Held(), held);
    w.PressAt({3.0f, 0.0f});
    w.RunSeconds(0.3f);
    EXPECT_NEAR(DropX(), 3.0f, 0.1f);
    w.ReleaseAt({DropX(), 0.0f});
    EXPECT_NE(Held(), held);
}

TEST_F(UserControlTest, QuittingOrPausingTheApplicationTakesABoardSnapshot) {
    int saves = 0;
    world->field->SetBoardSaveHook([&] { ++saves; }, {});
    ApplicationFocus::RaisePause(*world->scene, true);
    EXPECT_EQ(saves, 1);
    // Coming back from a pause takes no snapshot: the count stays at 1 until the quit.
    ApplicationFocus::RaisePause(*world->scene, false);
    EXPECT_EQ(saves, 1);
    Application::NotifyQuit();
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace vyr::test
