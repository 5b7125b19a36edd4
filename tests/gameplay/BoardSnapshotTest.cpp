/*
 * Checks when the play field takes a board snapshot and when it restores one. The fixture gives
 * the field two callbacks, one that counts saves and one that answers whether a saved board was
 * restored, so the tests need no real save component. They step the world until a fruit's `wasCol`
 * turns true, then compare the callback count with the number of SAVE_DATA events.
 */
#include <gtest/gtest.h>

#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"

namespace vyr::test {
namespace {

using C = ContainerSize;
constexpr std::string_view SAVE = EventList::SAVE_DATA;

class BoardSnapshotTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // The callbacks capture the fixture, so a test can change `restored` later and the next
        // restore sees the new answer.
        world->field->SetBoardSaveHook([this] { ++snapshots; }, [this] { return restored; });
    }
    int snapshots = 0;
    bool restored = false;
};

TEST_F(BoardSnapshotTest, ADroppedFruitTakesASnapshotAndAsksForASaveWhenItFirstLands) {
    world->Hand(TypeFruit::T4, {TypeFruit::T6});
    Fruit* fruit = world->DropHeldAt(0.0f);
    ASSERT_NE(fruit, nullptr);
    // Twenty frames are too few for the fall to end, so a snapshot taken at the drop instead of
    // the landing would show here.
    world->RunFrames(20);
    EXPECT_EQ(snapshots, 0) << "still falling";
    ASSERT_TRUE(world->RunUntil([&] { return fruit->wasCol; }, 3.0f));
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(world->events->Count(SAVE), 1);
    // Resting on the floor, bouncing against a wall later: no further snapshot.
    world->RunSeconds(2.0f);
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(world->events->Count(SAVE), 1);
}

TEST_F(BoardSnapshotTest, ADropThatMergesAtItsFirstTouchStillTakesItsSnapshot) {
    // Whichever fruit's report decides the merge, the landing of the drop is kept.
    for (const float x : {0.0f, 0.3f, -0.3f, 0.5f}) {
        SCOPED_TRACE(x);
        Build({});
        snapshots = 0;
        // Build starts a new world, so the hook given in SetUp has to be given again and the
        // counter reset. Otherwise the count would carry over from the previous offset.
        world->field->SetBoardSaveHook([this] { ++snapshots; }, {});
        world->PlaceFruit(TypeFruit::T3, {0.0f, C::FLOOR_TOP + 0.52f, 0.0f});
        world->RunSeconds(1.0f);
        world->Hand(TypeFruit::T3, {TypeFruit::T1});
        ASSERT_NE(world->DropHeldAt(x), nullptr);
        ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T4) == 1; }, 3.0f));
        EXPECT_EQ(snapshots, 1);
        EXPECT_EQ(world->events->Count(SAVE), 1);
    }
}

TEST_F(BoardSnapshotTest, FruitsMadeByMergesOrPlacedDoNotCountAsDrops) {
    world->PlaceFruit(TypeFruit::T2, {0.0f, C::FLOOR_TOP + 1.0f, 0.0f});
    // Starts two units above the first fruit and barely to its side, so it falls onto it and both
    // become one T3.
    world->PlaceFruit(TypeFruit::T2, {0.05f, C::FLOOR_TOP + 3.0f, 0.0f});
    ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T3) == 1; }, 4.0f));
    // The extra second would bring out a late snapshot caused by the merged T3 settling.
    world->RunSeconds(1.0f);
    EXPECT_EQ(snapshots, 0);
    EXPECT_EQ(world->events->Count(SAVE), 0);
}

TEST_F(BoardSnapshotTest, ARestoredLastFruitHoldsBackTheNextFruitUntilItsFirstContact) {
    world->field->DestroyCurrentFruit();
    Fruit* restoredFruit = world->PlaceFruit(TypeFruit::T5, {1.0f, 0.0f, 0.0f});
    // Making a placed fruit the current one imitates a saved board whose last drop had not landed
    // yet. The hand was emptied first.
    world->field->currentFruit = restoredFruit;
    world->RunFrames(10);
    EXPECT_EQ(world->field->currentFruit.Get(), restoredFruit) << "no fruit is handed meanwhile";
    ASSERT_TRUE(world->RunUntil([&] { return restoredFruit->wasCol; }, 3.0f));
    EXPECT_EQ(snapshots, 1);
    world->RunFrames(1);
    Fruit* held = world->field->currentFruit.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, restoredFruit);
}

TEST_F(BoardSnapshotTest, ANewGameRestoresThroughTheHookOnlyWhenAsked) {
    restored = true;
    world->field->SetNewGame(false);
    EXPECT_FALSE(world->field->GameIsLoadData());
    world->field->SetNewGame(true);
    EXPECT_TRUE(world->field->GameIsLoadData());
    restored = false;
    world->field->SetNewGame(true);
    EXPECT_FALSE(world->field->GameIsLoadData()) << "nothing saved: an empty game";
    // Without a board-save component nothing is saved or restored.
    world->field->SetBoardSaveHook({}, {});
    // With empty callbacks a save request has nothing to call, and the counter must stay at zero.
    world->field->SaveData();
    world->field->SetNewGame(true);
    EXPECT_FALSE(world->field->GameIsLoadData());
    EXPECT_EQ(snapshots, 0);
}

}  // namespace
}  // namespace vyr::test
