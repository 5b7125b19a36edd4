/*
 * Checks the drop predictor on small hand-made boards. A BoardView supplies walls, floor, radii
 * and scores; Drop takes the resting fruits, a kind and an x, and returns the fruits left, the
 * number of merges and the points gained. Each board is placed relative to the view's floor, so
 * fruits start at rest.
 */
#include <gtest/gtest.h>

#include "sim/PhysicsPreview.h"

namespace vyr::test {
namespace {

// A container of the default view with three kinds: 1 and 2 small, 3 the largest (no kind 4).
BoardView SmallTheme() {
    BoardView view;
    view.radiusOf[1] = 0.4f;
    view.radiusOf[2] = 0.6f;
    view.radiusOf[3] = 1.0f;
    view.scoreOf[1] = 1;
    view.scoreOf[2] = 3;
    view.scoreOf[3] = 6;
    return view;
}

TEST(PhysicsPreviewTest, AFruitOnAnEmptyFloorRestsWhereItWasDroppedAndWallsKeepItIn) {
    const BoardView view = SmallTheme();
    const PhysicsPreview preview(view);
    struct Case {
        float x;
        // An x of 9 is expected to end one radius of kind 2 (0.6) inside the right wall.
        float expectedX;
    } cases[] = {{0.0f, 0.0f}, {-2.0f, -2.0f}, {9.0f, view.rightWall - 0.6f}};
    for (const Case& c : cases) {
        const DropOutcome out = preview.Drop({}, static_cast<TypeFruit>(2), c.x);
        // Must stop the test on failure, because after[0] is read next.
        ASSERT_EQ(out.after.size(), 1u) << c.x;
        EXPECT_EQ(out.merges, 0);
        EXPECT_NEAR(out.after[0].position.x, c.expectedX, 0.05f) << c.x;
        EXPECT_NEAR(out.after[0].position.y, view.floor + 0.6f, 0.05f) << c.x;
    }
}

TEST(PhysicsPreviewTest, TwoOfAKindBecomeTheNextAndTheLargestLeaveNothing) {
    const BoardView view = SmallTheme();
    const PhysicsPreview preview(view);
    const std::vector<SeenFruit> small{
        {static_cast<TypeFruit>(1), {1.0f, view.floor + 0.4f}, 0.4f}};
    const DropOutcome grown = preview.Drop(small, static_cast<TypeFruit>(1), 1.0f);
    EXPECT_EQ(grown.merges, 1);
    // A merge pays the score of the kind that merged: two 1s give 1, not the 3 of the new fruit.
    EXPECT_EQ(grown.gained, 1);
    ASSERT_EQ(grown.after.size(), 1u);
    EXPECT_EQ(grown.after[0].type, static_cast<TypeFruit>(2));

    const std::vector<SeenFruit> large{
        {static_cast<TypeFruit>(3), {0.0f, view.floor + 1.0f}, 1.0f}};
    const DropOutcome gone = preview.Drop(large, static_cast<TypeFruit>(3), 0.0f);
    EXPECT_EQ(gone.merges, 1);
    EXPECT_EQ(gone.gained, 6);
    EXPECT_TRUE(gone.after.empty());
}

TEST(PhysicsPreviewTest, AChainMergesAgainAndAnUnknownKindChangesNothing) {
    const BoardView view = SmallTheme();
    const PhysicsPreview preview(view);
    // A 2 lies beside a 1: the dropped 1 makes a second 2 that meets the first.
    const std::vector<SeenFruit> board{
        {static_cast<TypeFruit>(2), {-0.95f, view.floor + 0.6f}, 0.6f},
        {static_cast<TypeFruit>(1), {0.05f, view.floor + 0.4f}, 0.4f}};
    // At first the centres are about 1.02 apart, just over the radii's sum of 1.0. A new 2 near x
    // = 0.05 is about 1.0 from the other 2, less than their 1.2, so they touch and merge.
    const DropOutcome chain = preview.Drop(board, static_cast<TypeFruit>(1), 0.05f);
    EXPECT_EQ(chain.merges, 2);
    EXPECT_EQ(chain.gained, 1 + 3);
    ASSERT_EQ(chain.after.size(), 1u);
    EXPECT_EQ(chain.after[0].type, static_cast<TypeFruit>(3));

    // SmallTheme gives kind 7 no radius or score; the board must come back with both fruits.
    const DropOutcome none = preview.Drop(board, static_cast<TypeFruit>(7), 0.0f);
    EXPECT_EQ(none.merges, 0);
    EXPECT_EQ(none.after.size(), board.size());
}

}  // namespace
}  // namespace vyr::test
