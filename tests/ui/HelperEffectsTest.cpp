/*
 * Checks what the clear, bomb, upgrade and shake helpers do to a running game: which fruits go,
 * and what happens to stock, score, camera and input. Each case builds its own HelperWorld, puts
 * fruits on the board and starts a helper either through its screen button, which also spends
 * stock and saves, or directly through the field's OnUseHelper. Bomb and upgrade take two steps,
 * since the first only arms a pick and the second names the fruit. Shake plays out over many
 * frames, so its test advances time in stages and reads the state between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayWorld.h"
#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/UserControl.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/BaseHelper.h"
#include "ui/ScreenInGame.h"

namespace vyr {
namespace {

using test::PlayWorld;

/// A game in front with a few fruits resting on the floor and the given stocks.
struct HelperWorld : PlayWorld {
    // The stocks go in through the configure callback handed to PlayWorld, so they are in place
    // before NewGame starts the game. The default of 3 is the base for the counts expected later:
    // 2 after one use, 3 again after a refund.
    explicit HelperWorld(int stock = 3)
        : PlayWorld({.configure = [stock](Game&, PlayerSecret& p) {
              p.numberUseClearHelper = p.numberUseBombHelper = stock;
              p.numberUseUpgradeHelper = p.numberUseShakeHelper = stock;
          }}) {
        NewGame();
        RunFrames(2);
    }
    // The fruit gets 0.6 s to settle before the helper buttons are refreshed, because the tests
    // click those buttons next and read the resting position.
    Fruit* Rest(TypeFruit type, float x) {
        Fruit* fruit = PlaceFruit(type, {x, -7.0f, 0.0f});
        RunSeconds(0.6f);
        screen->UpdateStatusHelper();
        return fruit;
    }
    // The argument is only compared with the list's entries, so it may name a fruit that has
    // already left the board.
    bool OnBoard(const Fruit* fruit) const {
        return std::find(field->allFruit.begin(), field->allFruit.end(), fruit) !=
               field->allFruit.end();
    }
    // A running total, so a test reads it before an action and compares afterwards.
    int Saves() const { return events->Count(EventList::SAVE_DATA); }
};

TEST(HelperEffectsTest, ClearTakesTheSmallFruitsOrElseEveryOtherOne) {
    struct Case {
        // In the first board T2 and T5 go while T6 and T7 stay, which puts the limit for small
        // between T5 and T6. The second board has no small fruit, so the entries at index 0, 2 and
        // 4 (T6, T8, T10) go and T7 and T9 remain.
        std::vector<TypeFruit> board;
        std::vector<TypeFruit> left;
    };
    using T = TypeFruit;
    for (const Case& c : {Case{{T::T2, T::T7, T::T5, T::T6}, {T::T7, T::T6}},
                          Case{{T::T6, T::T7, T::T8, T::T9, T::T10}, {T::T7, T::T9}}}) {
        HelperWorld world;
        float x = -3.0f;
        // x is advanced before it is used: the first fruit lands at -1.8 and a fifth one at 3.0.
        // Placement order matters, because the every-other rule and the comparison below both
        // follow the order of allFruit.
        for (TypeFruit type : c.board) world.PlaceFruit(type, {x += 1.2f, -7.0f, 0.0f});
        world.field->OnUseHelper(HelperType::Clear);
        std::vector<TypeFruit> left;
        for (const Fruit* f : world.field->allFruit) left.push_back(f->typeFruit);
        EXPECT_EQ(left, c.left);
    }
}

TEST(HelperEffectsTest, BombPopsThePickedFruitOnlyAndScoresNothing) {
    HelperWorld world;
    Fruit* small = world.Rest(TypeFruit::T3, -2.0f);
    Fruit* big = world.Rest(TypeFruit::T6, 2.0f);
    const int saves = world.Saves();
    ASSERT_TRUE(world.screen->explosiveHelper->Click());
    EXPECT_EQ(world.player->numberUseBombHelper, 2);
    EXPECT_GT(world.Saves(), saves) << "the spent helper is saved at once";
    EXPECT_TRUE(world.field->inScreenHelperChooseFruit);
    EXPECT_EQ(world.screen->selectFruitHelperText->text, "PICK A FRUIT TO POP!");
    // Passes when the field has no pick camera; where there is one, its object must be switched
    // on.
    EXPECT_TRUE(world.field->cameraSelectFruitHelper.Get() == nullptr ||
                world.field->cameraSelectFruitHelper->Owner().ActiveSelf());

    // A release on empty space keeps the pick armed; the held fruit is no pick either.
    world.PressAt({0.0f, 3.0f});
    world.ReleaseAt({0.0f, 3.0f});
    EXPECT_TRUE(world.field->inScreenHelperChooseFruit);
    world.field->OnSelectFruitToUseHelper(world.field->currentFruit.Get());
    EXPECT_TRUE(world.field->inScreenHelperChooseFruit);

    // Press and release both aim at the fruit's current position, as a player's tap would, so this
    // covers the route from input to the pick as well as the pop.
    world.PressAt(big->Position().XY());
    world.ReleaseAt(big->Position().XY());
    EXPECT_FALSE(world.field->inScreenHelperChooseFruit);
    EXPECT_FALSE(world.OnBoard(big));
    EXPECT_TRUE(world.OnBoard(small));
    EXPECT_EQ(world.field->currentScore, 0);
    EXPECT_FALSE(world.screen->IsPickPanelShown());
    EXPECT_FALSE(world.screen->selectFruitHelperText->Owner().ActiveSelf());
}

TEST(HelperEffectsTest, UpgradeMakesTheNextFruitWithItsHammersAndAT11ClearsInstead) {
    {
        HelperWorld world;
        Fruit* nine = world.Rest(TypeFruit::T9, 0.0f);
        world.field->OnUseHelper(HelperType::Upgrade);
        EXPECT_EQ(world.screen->selectFruitHelperText->text, "PICK A FRUIT TO UPGRADE!");
        world.field->OnSelectFruitToUseHelper(nine);
        EXPECT_EQ(world.CountOnBoard(TypeFruit::T10), 1);
        EXPECT_EQ(world.CountOnBoard(TypeFruit::T9), 0);
        // The T10 brings its 2 hammers although a helper made it, while score and combo stay at 0,
        // so the upgrade is not counted as a merge.
        EXPECT_EQ(world.player->hammer, 2);
        EXPECT_EQ(world.field->currentScore, 0);
        EXPECT_EQ(world.field->comboCount, 0);
    }
    {
        HelperWorld world;
        world.Rest(TypeFruit::T2, -3.0f);
        // The two fruits stand 4 units apart, so the T2 can only disappear through the clearing
        // that picking the T11 sets off.
        Fruit* top = world.Rest(TypeFruit::T11, 1.0f);
        world.field->OnUseHelper(HelperType::Upgrade);
        world.field->OnSelectFruitToUseHelper(top);
        EXPECT_EQ(world.CountOnBoard(TypeFruit::T2), 0) << "the small fruits are cleared";
        EXPECT_EQ(world.CountOnBoard(TypeFruit::T11), 0);
        EXPECT_EQ(world.CountOnBoard(TypeFruit::T12), 0) << "no fruit beyond the chain";
        EXPECT_EQ(world.player->hammer, 0);
    }
}

TEST(HelperEffectsTest, APickIsCancelledAndRefundedByItsButtonEscapeAnEmptyBoardOrANewGame) {
    enum class Way { Button, Escape, BoardEmpties, NewGame };
    for (Way way : {Way::Button, Way::Escape, Way::BoardEmpties, Way::NewGame}) {
        SCOPED_TRACE(int(way));
        HelperWorld world;
        Fruit* fruit = world.Rest(TypeFruit::T4, 0.0f);
        ASSERT_TRUE(world.screen->upgradeHelper->Click());
        ASSERT_EQ(world.player->numberUseUpgradeHelper, 2);
        // Read after the click, so the save made for spending the helper is not mistaken for the
        // one made by the refund.
        const int saves = world.Saves();
        switch (way) {
            case Way::Button:
                ASSERT_TRUE(world.screen->upgradeHelper->Click());
                break;
            case Way::Escape:
                Input::FeedKeyDown(KeyCode::Escape);
                world.RunFrames(1);
                // The release is fed only after a frame has run, so that frame sees the key down.
                Input::FeedKeyUp(KeyCode::Escape);
                break;
            case Way::BoardEmpties:
                world.field->RemoveFruit(fruit);
                // The pick ends during this frame, when the field finds no fruit left to choose.
                world.RunFrames(1);
                break;
            case Way::NewGame:
                world.NewGame();
                break;
        }
        EXPECT_FALSE(world.field->inScreenHelperChooseFruit);
        EXPECT_EQ(world.player->numberUseUpgradeHelper, 3);
        EXPECT_GT(world.Saves(), saves);
        EXPECT_FALSE(world.screen->IsPickPanelShown());
        // The refund has to reach the button's label too, not just the stored number.
        EXPECT_EQ(world.screen->upgradeHelper->Owner().GetComponent<BaseHelper>()->countText->text,
                  "3");
    }
}

TEST(HelperEffectsTest, ShakeZoomsTiltsKicksAndComesBackWhileInputWaits) {
    HelperWorld world;
    world.Rest(TypeFruit::T3, -1.0f);
    Fruit* fruit = world.Rest(TypeFruit::T5, 1.5f);
    const float restSize = world.camera->OrthographicSize();
    SceneObject* box = world.field->ShakeContainer();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(world.screen->shakeHelper->Click());
    EXPECT_TRUE(world.field->inHelperAnim);
    EXPECT_TRUE(world.field->isPause);
    EXPECT_FALSE(world.screen->clearHelper->IsInteractable());

    const float restY = fruit->Position().y;
    world.RunSeconds(0.55f);
    // By now the zoom has reached its full size, while the tilt is still to come.
    EXPECT_NEAR(world.camera->OrthographicSize(), 14.0f, 0.01f);
    // Through the first tilt (to 15 degrees) the fruits fly up from the kick.
    float highest = restY;
    for (int frame = 0; frame < 25; ++frame) {
        world.RunFrames(1);
        highest = std::max(highest, fruit->Position().y);
    }
    EXPECT_GT(highest, restY + 0.05f);
    // A tilt the other way would read as an angle just below 360 and fail the upper bound, so the
    // two limits also fix the direction.
    const float tilt = box->transform.EulerAngles().z;
    EXPECT_GT(tilt, 1.0f);
    EXPECT_LT(tilt, 15.1f);
    // A release meanwhile drops nothing.
    const Fruit* held = world.field->currentFruit.Get();
    ASSERT_NE(held, nullptr);
    // Aimed at the held fruit's own x, so the fruit staying in hand is due to the paused input and
    // not to a changed position.
    world.PressAt({held->Position().x, 3.0f});
    world.ReleaseAt({held->Position().x, 3.0f});
    EXPECT_EQ(world.field->currentFruit.Get(), held);

    world.RunSeconds(3.0f);
    EXPECT_FALSE(world.field->inHelperAnim);
    EXPECT_FALSE(world.field->isPause);
    EXPECT_FLOAT_EQ(world.camera->OrthographicSize(), restSize);
    const float back = box->transform.EulerAngles().z;
    // Angles wrap at 360, so a box resting at 359.995 is 0.005 away from level; the smaller of the
    // two distances is compared.
    EXPECT_NEAR(std::min(back, 360.0f - back), 0.0f, 0.01f);
    EXPECT_TRUE(world.screen->clearHelper->IsInteractable());
    EXPECT_EQ(world.player->numberUseShakeHelper, 2);
}

}  // namespace
}  // namespace vyr
