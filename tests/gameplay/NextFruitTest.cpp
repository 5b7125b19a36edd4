/*
 * Checks how the play field chooses the type of the next fruit: a fixed opening on an empty board,
 * a weighted survival draw that leaves out a type chosen three times running, and a chance,
 * growing with the pile, to copy a type seen from above. Tests that look at the random part first
 * set `timesRandomFruit` to 4, which puts the four-step opening behind them. The fill tests then
 * move the danger box or the fruits, so that the measured height picks the case to be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using C = ContainerSize;

class NextFruitTest : public GameplayTest {
protected:
    /// Share of `T5` among `draws` choices of the next fruit.
    double ShareOfT5(int draws) {
        int t5 = 0;
        for (int i = 0; i < draws; ++i) {
            // Both are reset before each draw: the counter at 4 keeps the opening out, and an
            // empty history means no type is excluded because of earlier draws.
            world->field->timesRandomFruit = 4;
            world->field->listFruitWasSpawn.clear();
            const TypeFruit next = world->field->GetNextTFAdjustment();
            EXPECT_LE(next, TypeFruit::T5);
            t5 += next == TypeFruit::T5 ? 1 : 0;
        }
        return static_cast<double>(t5) / draws;
    }
    /// Moves the top danger box so that the pile fills `fill` of the height.
    void SetFill(float fill) {
        // Needs a fruit on the board: with a pile of 0 the line would lie on the floor for any
        // `fill`.
        GamePlayGroup& field = *world->field;
        float pile = 0.0f;
        for (const Fruit* f : field.allFruit) {
            pile = std::max(pile, f->Position().y + f->Radius() - C::FLOOR_TOP);
        }
        // Solves fill = pile / (line - floor) for the line: a pile of 3 and a fill of 0.6 put it 5
        // above the floor.
        const float line = C::FLOOR_TOP + pile / fill;
        world->topDeadBox->Owner().transform.SetPosition({0.0f, line + 0.5f, 0.0f});
        // Confirms through the field's own measurement that the box ended up where intended. A
        // failure here leaves this helper only, not the calling test.
        ASSERT_NEAR(field.GetPercentageHeightAllGame(), fill, 1e-3f);
    }
};

TEST_F(NextFruitTest, AnEmptyBoardOpensWithT1TwiceThenT2ThenT3) {
    world->RunFrames(1);
    std::vector<TypeFruit> held;
    for (int i = 0; i < 4; ++i) {
        // The drops land at x = -3, -1, 1 and 3.
        Fruit* fruit = world->DropHeldAt(-3.0f + 2.0f * i);
        ASSERT_NE(fruit, nullptr);
        held.push_back(fruit->typeFruit);
        world->RunSeconds(0.8f);
    }
    EXPECT_EQ(held,
              (std::vector<TypeFruit>{TypeFruit::T1, TypeFruit::T1, TypeFruit::T2, TypeFruit::T3}));
    const std::vector<TypeFruit> previews(world->fakeScreen->chosen.begin(),
                                          world->fakeScreen->chosen.begin() + 4);
    EXPECT_EQ(previews,
              (std::vector<TypeFruit>{TypeFruit::T1, TypeFruit::T1, TypeFruit::T2, TypeFruit::T3}));
    EXPECT_EQ(world->field->listFruitWasSpawn, world->fakeScreen->chosen);
    // Four fruits were dropped and the fifth is already in hand, so the spawn count runs one ahead
    // of the drop count.
    EXPECT_EQ(world->field->fruitSpawned, 5);
    EXPECT_EQ(world->field->GetFruitDrop(), 4);

    // A new game keeps the counter, but its empty board restarts the sequence.
    world->field->SetNewGame(false);
    // T0 means that no type is chosen yet; the next frame fills the preview again.
    EXPECT_EQ(world->fakeScreen->typeNextFruit, TypeFruit::T0);
    EXPECT_TRUE(world->field->listFruitWasSpawn.empty());
    world->RunFrames(1);
    Fruit* first = world->field->currentFruit.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->typeFruit, TypeFruit::T1);
    EXPECT_EQ(world->fakeScreen->typeNextFruit, TypeFruit::T1);
}

TEST_F(NextFruitTest, TheTypeChosenThreeTimesInARowIsExcluded) {
    struct Case {
        std::vector<TypeFruit> spawned;
        TypeFruit excluded;
    };
    const TypeFruit a = TypeFruit::T2, b = TypeFruit::T3;
    // T0 as the result means nothing is excluded. Only the last three entries count: {b, a, a, a}
    // excludes a, while {a, b, a, a} holds three a's but not in a row.
    const Case cases[] = {
        {{}, TypeFruit::T0}, {{a, a}, TypeFruit::T0},    {{a, a, a}, a},
        {{b, a, a, a}, a},   {{a, a, b}, TypeFruit::T0}, {{a, b, a, a}, TypeFruit::T0},
    };
    for (const Case& c : cases) {
        world->field->listFruitWasSpawn = c.spawned;
        EXPECT_EQ(world->field->GetIgnoreDupicate3Dupicate(), c.excluded);
    }
}

TEST_F(NextFruitTest, TheWeightedPickSkipsTheExcludedTypeUnlessTheRowIsOfLevelOne) {
    // T2: a draw of 0 always gives T1, so T1 itself is not a clean case.
    for (const int level : {2, 1}) {
        SCOPED_TRACE(level);
        GameWorld& w = Build({.configure = [level](Game&, PlayerSecret&, GameConfig& config) {
            config.levelConfig.rateFruitSpawnSurvival.level = level;
        }});
        // Keeps the board from being empty, since an empty one restarts the opening sequence.
        w.PlaceFruit(TypeFruit::T9, {0.0f, C::FLOOR_TOP + 1.7f, 0.0f});
        int t2 = 0;
        for (int i = 0; i < 1000; ++i) {
            w.field->timesRandomFruit = 4;
            // Written anew for each draw, so that every one of the 1000 sees T2 as the type to
            // exclude.
            w.field->listFruitWasSpawn = {TypeFruit::T2, TypeFruit::T2, TypeFruit::T2};
            t2 += w.field->GetNextTypeFruitLevelSurvival() == TypeFruit::T2 ? 1 : 0;
        }
        if (level == 1) {
            EXPECT_GT(t2, 150) << "a row of level 1 never excludes";
        } else {
            EXPECT_EQ(t2, 0);
        }
    }
}

TEST_F(NextFruitTest, AFullerPileCopiesASmallTopFruitMoreOften) {
    // Two large fruits on the floor: copies of them are capped at T5; the survival weights give
    // T5 about one time in ten (10 of 101 outcomes).
    world->PlaceFruit(TypeFruit::T7, {-2.5f, C::FLOOR_TOP + 1.2f, 0.0f});
    world->PlaceFruit(TypeFruit::T8, {2.0f, C::FLOOR_TOP + 1.4f, 0.0f});
    // Lets both fruits come to rest before the scan from above looks at them.
    world->RunSeconds(2.0f);
    const std::vector<TypeFruit> top = world->field->GetAllObjectOnTop();
    EXPECT_EQ(top, (std::vector<TypeFruit>{TypeFruit::T7, TypeFruit::T8}));
    const double survivalT5 = 10.0 / 101.0;
    struct Case {
        float fill;
        double copyChance;
    };
    for (const Case& c : {Case{0.3f, 0.0}, Case{0.6f, 0.25}, Case{0.8f, 0.35}, Case{0.95f, 0.6}}) {
        SCOPED_TRACE(c.fill);
        SetFill(c.fill);
        // A copy gives T5 here, as both top fruits are above the cap; otherwise the survival
        // weights decide. For a fill of 0.6: 0.25 + 0.75 * 0.099 = 0.324.
        const double expected = c.copyChance + (1.0 - c.copyChance) * survivalT5;
        // With 4000 draws the standard deviation of the share is below 0.008, so 0.03 leaves more
        // than three deviations, yet still tells neighbouring cases apart.
        EXPECT_NEAR(ShareOfT5(4000), expected, 0.03);
    }
}

TEST_F(NextFruitTest, WithNothingSeenFromAboveTheChoiceDrawsOnlyTheSurvivalWeights) {
    // The pile stands on a shelf above the top scan's rays: full, but nothing is seen.
    world->AddShelf({0.0f, C::LINE + 2.0f}, {4.0f, 0.4f});
    world->PlaceFruit(TypeFruit::T4, {0.0f, C::LINE + 3.0f, 0.0f});
    world->RunSeconds(1.5f);
    // Both preconditions matter: on a low pile the copy chance would be 0 anyway, and the
    // comparison below would prove nothing.
    ASSERT_TRUE(world->field->GetAllObjectOnTop().empty());
    ASSERT_GE(world->field->GetPercentageHeightAllGame(), 0.9f);
    auto draws = [&](auto&& choose) {
        // The same seed gives both runs the same random stream, so a single extra draw in one of
        // them would shift its later results.
        Random::Seed(99);
        std::vector<TypeFruit> out;
        for (int i = 0; i < 300; ++i) {
            world->field->timesRandomFruit = 4;
            out.push_back(choose());
        }
        return out;
    };
    const auto adjusted = draws([&] { return world->field->GetNextTFAdjustment(); });
    const auto survival = draws([&] { return world->field->GetNextTypeFruitLevelSurvival(); });
    EXPECT_EQ(adjusted, survival) << "no index and no copy chance are drawn for an empty list";
}

TEST_F(NextFruitTest, TheFillHeightMeasuresThePileOfLandedFruits) {
    EXPECT_FLOAT_EQ(world->field->GetPercentageHeightAllGame(), 0.0f);
    world->Hand(TypeFruit::T6);
    Fruit* fruit = world->DropHeldAt(0.0f);
    ASSERT_NE(fruit, nullptr);
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(world->field->GetPercentageHeightAllGame(), 0.0f)
        << "the fruit just dropped, still at the top, is not the pile";
    EXPECT_TRUE(world->field->GetAllObjectOnTop().empty());
    ASSERT_TRUE(world->RunUntil([&] { return fruit->wasCol; }, 3.0f));
    world->RunSeconds(1.5f);
    const float expected = 2.0f * fruit->Radius() / (C::LINE - C::FLOOR_TOP);
    EXPECT_NEAR(world->field->GetPercentageHeightAllGame(), expected, 0.01f);
    EXPECT_EQ(world->field->GetAllObjectOnTop(), std::vector<TypeFruit>{TypeFruit::T6});
    EXPECT_EQ(world->field->GetMaxLevelFruitInLevel(), 6);
}

}  // namespace
}  // namespace vyr::test
