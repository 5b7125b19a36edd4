/*
 * Tests the exchange of the container under the fruits while a game is running. StartWithBoard
 * installs a known shape and drops some fruits; a test then starts an exchange, by event or by
 * calling ChangeBottomShape, and runs frames until the controller reports that it is over. The
 * controller and the play field share the state to watch: inChangeShape on the field must follow
 * IsExchanging on the controller. The tests also cover what may interfere, such as a stuck fruit,
 * a second request, a new game or a drop already under way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameSceneFixture.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/UserControl.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "gameplay/shapes/VariousShape.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "scene/PlayFieldLayout.h"

namespace vyr {
namespace {

// A few fruits on the board, spread over the container.
constexpr const char* SOME_DROPS = "wait 30\ndrop -3\ndrop 3\ndrop -1\ndrop 1\ndrop 0\nwait 2s\n";

class ShapeExchangeTest : public GameSceneTest {
protected:
    // Returns false at the first step that fails, so callers assert on it. The number selects the
    // shape, 3 giving ShapeT3. SetupBottomShape installs the shape at once, whereas
    // ChangeBottomShape, used in the tests, starts an exchange that takes time.
    bool StartWithBoard(int shape) {
        if (!Start()) return false;
        PlayerSecret* player = Pool::Get<PlayerSecret>();
        player->wasShowTutorial = true;
        // Every fruit already announced: no popup interrupts the drops.
        for (int t = 1; t <= 11; ++t) player->listTypeFruitWasShowUnlocked.push_back(TypeFruit(t));
        // After the game the program starts with.
        if (!Play("wait 10").empty()) return false;
        Shapes()->SetupBottomShape(shape);
        return Play(SOME_DROPS).empty();
    }
    VariousButtonShapeController* Shapes() {
        return Controllers::Get<VariousButtonShapeController>();
    }
    GamePlayGroup& Field() { return *Pool::Get<GamePlayGroup>(); }
    // Counts the container objects in the scene; anything but 1 after an exchange means that one
    // was left behind or lost.
    std::size_t Containers() { return scene->FindObjectsOfType<VariousShape>().size(); }
    /// Frames until `done` holds (at most `limitSeconds`); the game time it took.
    template <class Done>
    double RunUntil(Done done, double limitSeconds = 30.0) {
        // The condition is tested before the first frame, so the result is 0 if it already holds.
        // Reaching the limit raises no failure: the result is then at least limitSeconds, and the
        // caller has to check it or the state.
        const double start = Time::GameTime();
        while (!done() && Time::GameTime() - start < limitSeconds) runner->RunFrames(1);
        return Time::GameTime() - start;
    }
    double RunExchange() {
        return RunUntil([this] { return !Shapes()->IsExchanging(); });
    }
};

// Raises both events that can ask for a new shape without switching isHaveVariousShape on, and
// expects shape 2 to stay.
TEST_F(ShapeExchangeTest, WithTheFeatureOffTheTopMergeEventChangesNothing) {
    ASSERT_TRUE(StartWithBoard(2)) << error;
    EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE);
    EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_HELPER_CHANGE_SHAPE);
    EXPECT_FALSE(Shapes()->IsExchanging());
    EXPECT_FALSE(Field().inChangeShape);
    EXPECT_EQ(Shapes()->InstalledShape(), TypeVariousShape::ShapeT2);
}

TEST_F(ShapeExchangeTest, TheFruitsFallIntoTheNewContainerWhichEndsWhereTheOldOneWas) {
    ASSERT_TRUE(StartWithBoard(3)) << error;
    Pool::Get<vyr::Game>()->isHaveVariousShape = true;
    PlayerSecret& player = *Pool::Get<PlayerSecret>();
    player.currentLevelSurvival = 2;  // a level that changes the shape
    const std::size_t fruits = Field().allFruit.size();
    ASSERT_GT(fruits, 3u);
    EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE);
    ASSERT_TRUE(Shapes()->IsExchanging());
    // Read while the exchange is running, to be compared with the installed shape when it is over.
    const TypeVariousShape incoming = *Shapes()->IncomingShape();
    EXPECT_NE(incoming, TypeVariousShape::ShapeT3);
    EXPECT_TRUE(Field().inChangeShape);
    // Nothing is saved while the container changes.
    player.playerLevelDataSave = {};
    // The saved level was emptied just before, so any fruit found in it afterwards would have been
    // written by this call.
    Field().SaveData();
    EXPECT_TRUE(player.playerLevelDataSave.allFruitData.empty());

    RunExchange();
    EXPECT_FALSE(Field().inChangeShape);
    EXPECT_EQ(Shapes()->InstalledShape(), incoming);
    EXPECT_EQ(Containers(), 1u);
    // Compared exactly: the new container has to end on 0, not merely close to it.
    EXPECT_EQ(Shapes()->currentShapeBox.Get()->Owner().transform.Position().y, 0.0f);
    EXPECT_EQ(Field().allFruit.size(), fruits);
    for (const Fruit* fruit : Field().allFruit) {
        // Every fruit must lie inside the new container, between its floor, with half a unit of
        // tolerance, and the line at the top.
        EXPECT_GT(fruit->Position().y, PlayFieldLayout::FLOOR_TOP - 0.5f);
        EXPECT_LT(fruit->Position().y, PlayFieldLayout::LineHeight());
    }
    EXPECT_EQ(State()["shape"]["installed"], static_cast<int>(incoming));
    // The exchange ends with a snapshot in the new container.
    EXPECT_EQ(player.playerLevelDataSave.typeVariousShape, incoming);
    EXPECT_EQ(player.playerLevelDataSave.allFruitData.size(), fruits);
}

TEST_F(ShapeExchangeTest, AFruitThatNeverFallsDoesNotHoldTheGame) {
    ASSERT_TRUE(StartWithBoard(3)) << error;
    // Held in place for good: no push or vanished obstacle frees it.
    Fruit* stuck = Field().allFruit.front();
    // Without physics this fruit cannot fall, so the exchange has to go on without it. Later the
    // pointer is only compared with the list and not followed, since the fruit may be destroyed by
    // then.
    stuck->DisablePhysic();
    Shapes()->ChangeBottomShape(4);
    const double took = RunExchange();
    // Half a second for each fall check plus fixed times for the other phases. If MAX_FALL_CHECKS
    // were 10, the bound would be 0.5 + 5 + 2.5 + 0.1 = 8.1 seconds.
    const double bound = 0.5 + 0.5 * VariousButtonShapeController::MAX_FALL_CHECKS + 2.5 + 0.1;
    EXPECT_LE(took, bound + 0.1);
    EXPECT_FALSE(Field().inChangeShape);
    EXPECT_EQ(Shapes()->InstalledShape(), TypeVariousShape::ShapeT4);
    // It was moved out of the old container and, never landing in the new one, left the board.
    EXPECT_EQ(std::count(Field().allFruit.begin(), Field().allFruit.end(), stuck), 0);
    EXPECT_EQ(Play("drop 0"), "") << "the game goes on";
}

TEST_F(ShapeExchangeTest, ASecondExchangeWaitsForTheFirstAndASurvivalOneIsDropped) {
    ASSERT_TRUE(StartWithBoard(1)) << error;
    // The feature must be on here; otherwise the event below would be ignored for that reason and
    // would prove nothing about requests during an exchange.
    Pool::Get<vyr::Game>()->isHaveVariousShape = true;
    Shapes()->ChangeBottomShape(2);
    Shapes()->ChangeBottomShape(5);  // a challenge stage: kept for later
    EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_HELPER_CHANGE_SHAPE);  // dropped
    // The direct request for shape 5 is kept, and the event that came after it has not replaced
    // it.
    EXPECT_EQ(Shapes()->QueuedShape(), TypeVariousShape::ShapeT5);
    // Waits for the shape and not for IsExchanging, because the queued exchange starts right after
    // the first.
    RunUntil([this] { return Shapes()->InstalledShape() == TypeVariousShape::ShapeT2; });
    runner->RunFrames(10);
    ASSERT_TRUE(Shapes()->IsExchanging()) << "the queued exchange follows at once";
    EXPECT_EQ(Shapes()->IncomingShape(), TypeVariousShape::ShapeT5);
    RunExchange();
    EXPECT_EQ(Shapes()->InstalledShape(), TypeVariousShape::ShapeT5);
    runner->RunFrames(2);  // destruction is done at the end of the frame
    EXPECT_EQ(Containers(), 1u);
}

TEST_F(ShapeExchangeTest, ANewGameDuringAnExchangeStartsInThePlainContainer) {
    ASSERT_TRUE(StartWithBoard(2)) << error;
    Shapes()->ChangeBottomShape(6);
    // One second in, the exchange is still under way when the new game begins.
    ASSERT_EQ(Play("wait 1s"), "");
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    runner->RunFrames(2);
    EXPECT_FALSE(Shapes()->IsExchanging());
    EXPECT_FALSE(Field().inChangeShape);
    // Neither the old shape 2 nor the incoming 6 survives: a new game has ShapeT0, and the
    // half-finished exchange leaves no second container.
    EXPECT_EQ(Shapes()->InstalledShape(), TypeVariousShape::ShapeT0);
    EXPECT_EQ(Containers(), 1u);
    EXPECT_EQ(Play("drop 0\ndrop 1"), "");
}

TEST_F(ShapeExchangeTest, AGlideBegunBeforeAnExchangeWaitsForTheNewContainer) {
    ASSERT_TRUE(StartWithBoard(1)) << error;
    // A result below the limit means that the condition was met in time.
    ASSERT_TRUE(RunUntil([this] { return scene->FindObjectOfType<UserControl>()->CanDropFruit(); },
                         5.0) < 5.0);
    const Fruit* held = Field().currentFruit.Get();
    const int spawned = Field().fruitSpawned;
    // A point at x = 3, three units below the line, turned into the screen position that the
    // pointer input expects.
    const Vec2 at = Camera::Main()->WorldToScreen({3.0f, PlayFieldLayout::LineHeight() - 3.0f});
    Input::FeedPointerDown(0, at, false);
    // A frame between press and release lets the game see them as two separate steps of a tap.
    runner->RunFrames(1);
    Input::FeedPointerUp(0, at, false);
    runner->RunFrames(1);
    ASSERT_TRUE(scene->FindObjectOfType<UserControl>()->inChaseDrop) << "a glide is on its way";

    Shapes()->ChangeBottomShape(3);
    while (Shapes()->IsExchanging()) {
        runner->RunFrames(1);
        // Checked after every frame, since a drop during the exchange could be followed by a new
        // fruit and go unnoticed at the end.
        ASSERT_EQ(Field().currentFruit.Get(), held) << "nothing is dropped into the open floor";
        ASSERT_EQ(Field().fruitSpawned, spawned);
    }
    RunUntil([&] { return Field().currentFruit.Get() != held; }, 2.0);
    EXPECT_NE(Field().currentFruit.Get(), held) << "the glide ends in a drop after the exchange";
    // The glide still ends at the tapped x, so the exchange delayed the drop without losing its
    // target.
    EXPECT_NEAR(Field().spawnObj->transform.Position().x, 3.0f, 0.2f);
}

}  // namespace
}  // namespace vyr
