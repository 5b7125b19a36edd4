/*
 * Checks how a saved board is mended before its fruits go back into play. Boards with broken,
 * extreme, too many or overlapping fruits are built by hand and passed to Sanitize or
 * DropOverlaps, which edit the data in place and return their warnings as text. The tests pin down
 * which fruits stay, that their order is kept, and that the warnings stay few however great the
 * damage. DropOverlaps also takes a function that gives the radius of a type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/BoardSanitizer.h"

namespace vyr {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

// The cast lets a test make types the enum does not name, such as 57 or -1. The third coordinate
// and the two fields before rotz stay zero.
DataFruitSave Fruit(int type, float x, float y, float rotz = 0.0f) {
    return {static_cast<TypeFruit>(type), false, x, y, 0.0f, 0.0f, 0.0f, rotz};
}

TEST(BoardSanitizer, FruitsThePhysicsCannotTakeAreDropped) {
    struct Case {
        const char* what;
        DataFruitSave fruit;
        bool kept;
    };
    // The table brackets both limits: type 11 stays and 12 goes, x = 100 stays and 100.5 goes.
    const Case cases[] = {
        {"ordinary", Fruit(3, 1.0f, -2.0f), true},
        {"largest", Fruit(11, -4.0f, 8.0f), true},
        {"rainbow", Fruit(99, 0.0f, 0.0f), true},
        {"at the edge of the area", Fruit(1, 100.0f, -100.0f), true},
        {"no fruit", Fruit(0, 0.0f, 0.0f), false},
        {"declared but bodiless", Fruit(12, 0.0f, 0.0f), false},
        {"T14", Fruit(14, 0.0f, 0.0f), false},
        {"unknown number", Fruit(57, 0.0f, 0.0f), false},
        {"negative type", Fruit(-1, 0.0f, 0.0f), false},
        {"NaN x", Fruit(2, NAN, 0.0f), false},
        {"infinite y", Fruit(2, 0.0f, -INF), false},
        {"beyond the area", Fruit(2, 100.5f, 0.0f), false},
        {"absurdly far", Fruit(2, 0.0f, 3e30f), false},
        {"NaN rotation", Fruit(2, 0.0f, 0.0f, NAN), false},
    };
    for (const Case& c : cases) {
        PlayerLevelDataSave board;
        // Each fruit gets a board of its own, so that one warning can be tied to one dropped
        // fruit.
        board.allFruitData = {c.fruit};
        auto warnings = BoardSanitizer::Sanitize(board);
        EXPECT_EQ(board.allFruitData.size(), c.kept ? 1u : 0u) << c.what;
        EXPECT_EQ(warnings.size(), c.kept ? 0u : 1u) << c.what;
    }
    PlayerLevelDataSave nonFiniteZ;
    // Written out field by field because the helper has no parameter for the third coordinate,
    // which alone must get this fruit dropped.
    nonFiniteZ.allFruitData = {{TypeFruit::T1, false, 0.0f, 0.0f, INF}};
    BoardSanitizer::Sanitize(nonFiniteZ);
    EXPECT_TRUE(nonFiniteZ.allFruitData.empty());
}

TEST(BoardSanitizer, RotationsAreBroughtIntoRangeAndUnknownShapesReplaced) {
    // Whole turns are taken off and negative angles moved up: 725 - 720 = 5 and -90 + 360 = 270.
    // The hard case is -1e-6: adding 360 in float rounds to exactly 360, which must come out as 0
    // to stay below the upper bound.
    const std::pair<float, float> angles[] = {{0.0f, 0.0f},     {359.5f, 359.5f}, {360.0f, 0.0f},
                                              {-90.0f, 270.0f}, {725.0f, 5.0f},   {-1e-6f, 0.0f}};
    for (auto [in, out] : angles) {
        EXPECT_FLOAT_EQ(BoardSanitizer::NormalizeDegrees(in), out) << in;
        EXPECT_LT(BoardSanitizer::NormalizeDegrees(in), 360.0f) << in;
    }
    PlayerLevelDataSave board;
    board.allFruitData = {Fruit(4, 1.0f, 1.0f, -30.0f), Fruit(99, 2.0f, 2.0f),
                          Fruit(5, 3.0f, 3.0f)};
    board.typeVariousShape = static_cast<TypeVariousShape>(8);
    board.currentScore = 120;
    auto warnings = BoardSanitizer::Sanitize(board);
    // The one warning is for shape 8; turning -30 degrees into 330 is done silently.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(board.typeVariousShape, TypeVariousShape::ShapeT0);
    ASSERT_EQ(board.allFruitData.size(), 3u);  // order kept
    EXPECT_EQ(board.allFruitData[0].fruitRotz, 330.0f);
    EXPECT_EQ(board.allFruitData[1].fruitType, TypeFruit::RAINBOW);
    EXPECT_EQ(board.currentScore, 120);
}

TEST(BoardSanitizer, ABoardBeyondWhatAContainerHoldsKeepsItsFirstFruits) {
    PlayerLevelDataSave board;
    // Each y is the index times 0.001, so the y of the last fruit kept tells its index: 0.299 is
    // number 299, the last of the first 300.
    for (int i = 0; i < 20'000; ++i)
        board.allFruitData.push_back(Fruit(1 + i % 11, 0.0f, i * 1e-3f));
    auto warnings = BoardSanitizer::Sanitize(board);
    ASSERT_EQ(board.allFruitData.size(), BoardSanitizer::MAX_FRUITS);
    EXPECT_EQ(board.allFruitData.back().fruitPosy, (BoardSanitizer::MAX_FRUITS - 1) * 1e-3f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "19700 saved fruits beyond the first 300 dropped: a container holds no more");

    // Many broken fruits are summed up rather than named one by one.
    PlayerLevelDataSave broken;
    for (int i = 0; i < 1'000; ++i) broken.allFruitData.push_back(Fruit(0, 0.0f, 0.0f));
    warnings = BoardSanitizer::Sanitize(broken);
    // Twenty fruits get a line each and the other 1000 - 20 = 980 share a closing one, which makes
    // 21.
    ASSERT_EQ(warnings.size(), BoardSanitizer::MAX_FRUIT_WARNINGS + 1);
    EXPECT_EQ(warnings.back(),
              "980 more saved fruits dropped: type, position or rotation unusable");
}

TEST(BoardSanitizer, FruitsDeepInsideAnEarlierOneAreDropped) {
    // Half the type number: 0.5 for T1, 1 for T2 and 1.5 for T3.
    const auto radius = [](TypeFruit type) { return 0.5f * static_cast<float>(type); };
    struct Case {
        const char* what;
        DataFruitSave second;  ///< beside a T2 (radius 1) at the origin
        bool kept;
    };
    // Two T2 fruits touch at distance 2, and the limit lies at half of that: 1.01 is kept, 0.99 is
    // not. A T1 touches the T2 at 1.5, so 0.7 is again less than half and the fruit goes.
    const Case cases[] = {
        {"apart", Fruit(2, 5.0f, 0.0f), true},
        {"touching", Fruit(2, 0.0f, 2.0f), true},
        {"pressed together as a heavy pile presses", Fruit(2, 1.9f, 0.0f), true},
        {"half way in", Fruit(2, 1.01f, 0.0f), true},
        {"deeper", Fruit(2, 0.0f, -0.99f), false},
        {"a small one inside a large one", Fruit(1, 0.7f, 0.0f), false},
        {"the same point", Fruit(2, 0.0f, 0.0f), false},
    };
    for (const Case& c : cases) {
        std::vector<DataFruitSave> fruits = {Fruit(2, 0.0f, 0.0f), c.second};
        auto warnings = BoardSanitizer::DropOverlaps(fruits, radius);
        EXPECT_EQ(fruits.size(), c.kept ? 2u : 1u) << c.what;
        EXPECT_EQ(warnings.size(), c.kept ? 0u : 1u) << c.what;
    }
    // A pile at one point leaves one fruit; the others in order beside it stay.
    std::vector<DataFruitSave> pile(2'000, Fruit(3, 1.0f, 1.0f));
    // Two T3 fruits touch at distance 3, which is just how far x = 4 lies from the pile at x = 1,
    // so this one stays.
    pile.push_back(Fruit(3, 4.0f, 1.0f));
    auto warnings = BoardSanitizer::DropOverlaps(pile, radius);
    ASSERT_EQ(pile.size(), 2u);
    EXPECT_EQ(pile[1].fruitPosx, 4.0f);
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "1999 saved fruits dropped: each lay deep inside another saved fruit"});
}

}  // namespace
}  // namespace vyr
