/*
 * Checks when fruits freeze, what freezing does to merging, and how they thaw, in a running game
 * with the freeze controller on the event bus. A test builds a FreezeWorld with its rules, places
 * fruits, raises the check or ice-break event by hand and then counts the frozen fruits in the
 * box. Start rates of 0 or 1 take chance out of most cases; the growing chance is tested through a
 * bound on the number of checks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayWorld.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/freeze/FreezeFruitController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {
namespace {

using test::PlayWorld;

/// A game with frozen fruits on, at survival level `level`, and the freeze rules given.
struct FreezeWorld : PlayWorld {
    // The hooks passed to the base set the feature switch and level, and create the controller
    // under the bus object. The rules can only be written once the base has built the
    // configuration.
    explicit FreezeWorld(FreezeFruitConfig rules, int level = 1)
        : PlayWorld({.configure =
                         [level](Game& g, PlayerSecret& p) {
                             g.isFruitFreeze = true;
                             p.currentLevelSurvival = level;
                         },
                     .extraControllers =
                         [](SceneObject& bus) {
                             bus.GetScene()
                                 .CreateObject("FreezeFruitController", &bus)
                                 ->AddComponent<FreezeFruitController>();
                         }}) {
        rules.available = true;
        // Must come before NewGame, since a new game takes its current rate from the start rate in
        // these rules.
        config->freezeFruitConfig = rules;
        controller = Controllers::Get<FreezeFruitController>();
        NewGame();
        RunFrames(2);
    }
    // Raises the check that goes with a spawn, so a test decides exactly when the controller
    // rolls.
    void Spawned() {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHECK_FREEZE_FRUIT);
    }
    int Frozen() const { return field->GetTotalNumberFreezeInBox(); }

    // Not owned: the component belongs to its scene object and is valid only while this world
    // lives.
    FreezeFruitController* controller = nullptr;
};

// The first two values set the starting chance and what a miss adds to it. FreezeWorld sets
// `available` itself, so it is left alone here.
FreezeFruitConfig Rules(float start, float step, int max, TypeFruit smallest) {
    FreezeFruitConfig rules;
    rules.startRateFreezeFruit = start;
    rules.stepIncreaseRateFruit = step;
    rules.maxFruitFreeze = max;
    rules.minimumTypeFruitCanFreeze = smallest;
    return rules;
}

TEST(FrozenFruitTest, EverySpawnMayFreezeOneUpToTheLimitAndNothingBelowSurvivalLevelOne) {
    {
        // A start rate of 1 makes the roll certain, and with a step of 0 the second freeze also
        // shows that a freeze returns the rate to its start value, not to zero.
        FreezeWorld world(Rules(1.0f, 0.0f, 1, TypeFruit::T3));
        ASSERT_NE(world.controller, nullptr);
        EXPECT_EQ(world.controller->currentRate, 1.0f) << "a new game starts at the start rate";
        for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
            world.PlaceFruit(TypeFruit::T4, {x, -7.0f, 0.0f});
        // Four candidates and five checks leave room for more freezes, so the count of 2 comes
        // from the limit: with a limit of 1, counts 0 and 1 pass and 2 stops.
        for (int spawn = 0; spawn < 5; ++spawn) world.Spawned();
        // Up to one more than the limit: the check stops only above it.
        EXPECT_EQ(world.Frozen(), 2);
    }
    {
        // The rate is 1 again, so only the level can hold the freeze back. The first world is
        // destroyed at the end of its block, before this one is built.
        FreezeWorld world(Rules(1.0f, 0.0f, 5, TypeFruit::T3), 0);
        world.PlaceFruit(TypeFruit::T4, {0.0f, -7.0f, 0.0f});
        world.Spawned();
        // Freezing by direct call works at any level. A count of 1 then proves both halves: a
        // working check would have made it 2, a working ice break 0.
        world.PlaceFruit(TypeFruit::T4, {2.0f, -7.0f, 0.0f})->FreezeFruit();
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_ICE_BREAK_HELPER_USE);
        EXPECT_EQ(world.Frozen(), 1) << "level 0: nothing freezes, nothing thaws";
    }
}

TEST(FrozenFruitTest, TheChanceGrowsByItsStepUntilAFreezeAndNeedsABoardCandidate) {
    FreezeWorld world(Rules(0.0f, 0.3f, 5, TypeFruit::T3));
    // Only a small fruit on the board: no candidate, so no change of the chance, even though
    // the fruit in hand is large enough.
    world.PlaceFruit(TypeFruit::T2, {0.0f, -7.0f, 0.0f});
    // Swaps the fruit in hand for one above the smallest type that may freeze, so the missing
    // board candidate is the only reason for no roll.
    world.field->DestroyCurrentFruit();
    world.field->SpawnNewFruitToDrop(TypeFruit::T6);
    world.Spawned();
    EXPECT_EQ(world.controller->currentRate, 0.0f);
    EXPECT_EQ(world.Frozen(), 0);

    world.PlaceFruit(TypeFruit::T5, {2.0f, -7.0f, 0.0f});
    world.Spawned();
    EXPECT_FLOAT_EQ(world.controller->currentRate, 0.3f);
    int spawns = 1;
    // The roll may pick the fruit in hand, which is looked at separately from the box count. The
    // cap of 10 ends the loop if nothing ever freezes.
    while (world.Frozen() == 0 && !world.field->currentFruit->isFreeze && spawns < 10) {
        world.Spawned();
        ++spawns;
    }
    // Each miss adds 0.3, so after four misses the chance is past 1 (4 × 0.3 = 1.2) and the fifth
    // check must freeze.
    EXPECT_LE(spawns, 5) << "the chance reaches 1 by the fourth step";
    EXPECT_EQ(world.controller->currentRate, 0.0f) << "a freeze resets the chance";
}

TEST(FrozenFruitTest, FrozenFruitsNeitherMergeNorAreMergedIntoAndANeighbouringMergeThawsThem) {
    // Rate and step are 0, so fruits freeze here only through the direct calls.
    FreezeWorld world(Rules(0.0f, 0.0f, 5, TypeFruit::T1));
    Fruit* a = world.PlaceFruit(TypeFruit::T3, {-0.45f, -7.0f, 0.0f});
    Fruit* b = world.PlaceFruit(TypeFruit::T3, {0.45f, -7.0f, 0.0f});
    // Only one of the equal pair is frozen at first, which tests a free fruit against a frozen one
    // before both are frozen.
    a->FreezeFruit();
    world.RunSeconds(1.0f);
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T3), 2) << "a frozen fruit is never merged into";
    b->FreezeFruit();
    world.RunSeconds(1.0f);
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T3), 2);
    EXPECT_EQ(a->emotionFruit, EmotionFruit::FREEZE);

    // A merge right beside them thaws them, with the emotional face. The first small fruit
    // settles in the groove between them, the second lands on it.
    world.PlaceFruit(TypeFruit::T1, {0.0f, -6.6f, 0.0f});
    world.RunSeconds(0.5f);
    world.PlaceFruit(TypeFruit::T1, {0.0f, -5.4f, 0.0f});
    ASSERT_TRUE(world.RunUntil([&] { return world.CountOnBoard(TypeFruit::T1) == 0; }, 3.0f));
    // A tenth of a second is about six frames, so the thaw has to come with the merge itself.
    const bool thawed = world.RunUntil([&] { return world.Frozen() == 0; }, 0.1f);
    EXPECT_TRUE(thawed);
    EXPECT_EQ(a->emotionFruit, EmotionFruit::EMO);
    EXPECT_EQ(b->emotionFruit, EmotionFruit::EMO);
}

TEST(FrozenFruitTest, TheIceBreakThawsEveryOtherFrozenFruitAndTheLast) {
    struct Case {
        int frozen;
        int thawed;
    };
    // The thawed count is n / 2 + 1 in whole numbers. Of four, the first, third and last thaw,
    // making 3; of five, the last is already among every other one, so it is 3 again.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{5, 3}}) {
        SCOPED_TRACE(c.frozen);
        FreezeWorld world(Rules(0.0f, 0.0f, 9, TypeFruit::T1));
        for (int i = 0; i < c.frozen; ++i) {
            // Five fruits span x from -3 to 3 in steps of 1.5. They share a type, but frozen
            // fruits do not merge, so the count stays as placed.
            world.PlaceFruit(TypeFruit::T6, {-3.0f + 1.5f * float(i), -7.0f, 0.0f})->FreezeFruit();
        }
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_ICE_BREAK_HELPER_USE);
        // No frame runs after the event, so the thaw must be done by the time RaiseEvent returns.
        EXPECT_EQ(world.Frozen(), c.frozen - c.thawed);
    }
}

}  // namespace
}  // namespace vyr
