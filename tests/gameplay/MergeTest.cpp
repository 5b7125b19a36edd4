/*
 * Exercises how touching fruits merge: which pairs join, what they become, and how score, combo
 * count, labels and hammers follow. A test places fruits or drops the held one, runs the simulated
 * world, then reads the counters of the field, the player record and the fake screen. Tests that
 * loop over cases build a new world for each one, so counts begin afresh and fruit pointers from
 * the previous case are dead. Where no merge is expected the run has a fixed length, since there
 * is no event to wait for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gameplay/ComboTextEffect.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/ObjectPooling.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using C = ContainerSize;

class MergeTest : public GameplayTest {
protected:
    /// Two fruits stacked on the floor at x (the upper one falls onto the lower one).
    void StackPair(TypeFruit lower, TypeFruit upper, float x = 0.0f) {
        // Nothing falls until the caller runs the world. The upper fruit starts 3 units above the
        // lower one and 0.05 to its side, so the pair meets slightly off centre.
        world->PlaceFruit(lower, {x, C::FLOOR_TOP + 1.0f, 0.0f});
        world->PlaceFruit(upper, {x + 0.05f, C::FLOOR_TOP + 4.0f, 0.0f});
    }
    int LabelCount() const {
        return static_cast<int>(world->scene->FindObjectsOfType<ComboTextEffect>().size());
    }
};

TEST_F(MergeTest, TwoEqualFruitsDroppedOntoEachOtherMakeOneFruitOfTheNextTypeAtTheirMidpoint) {
    // Both drops have to release a T3 for the pair to match; the T1s behind them only fill the
    // queue.
    world->fakeScreen->queuedNext = {TypeFruit::T3, TypeFruit::T3, TypeFruit::T1, TypeFruit::T1};
    ASSERT_NE(world->DropHeldAt(0.0f), nullptr);
    // The first fruit gets time to come down before the second is dropped, and the size check
    // confirms that it is alone on the board.
    world->RunSeconds(1.5f);
    ASSERT_EQ(world->field->allFruit.size(), 1u);
    ASSERT_NE(world->DropHeldAt(0.1f), nullptr);
    world->RunSeconds(3.0f);

    GamePlayGroup& field = *world->field;
    EXPECT_EQ(world->CountOnBoard(TypeFruit::T4), 1);
    EXPECT_EQ(field.allFruit.size(), 1u);
    EXPECT_EQ(field.numberMerger, 1);
    EXPECT_EQ(field.comboCount, 1);
    EXPECT_EQ(field.totalComboCount, 1);
    // The theme's score of the merged type (T3: 6) plus the bonus of combo row 1 (0).
    EXPECT_EQ(field.currentScore, 6);
    EXPECT_EQ(world->player->totalScore, 6);
    EXPECT_EQ(world->player->bestScore, 6);
    EXPECT_EQ(field.maxLevelFruit, 4);
    EXPECT_EQ(LabelCount(), 0) << "a first merge shows no floating label";

    // At the score update of the merge the two old fruits are still listed beside the new one.
    ASSERT_EQ(world->fakeScreen->boardsAtScore.size(), 1u);
    const auto& board = world->fakeScreen->boardsAtScore.back();
    ASSERT_EQ(board.size(), 3u);
    // The old pair has left allFruit by now, so the midpoint can only come from the snapshot taken
    // at the score update. With old centres at x 0.00 and 0.08, for example, the new fruit must
    // have appeared at 0.04.
    const Vec3 midpoint = (board[0].position + board[1].position) * 0.5f;
    EXPECT_EQ(board[0].type, TypeFruit::T3);
    EXPECT_EQ(board[1].type, TypeFruit::T3);
    EXPECT_EQ(board[2].type, TypeFruit::T4);
    EXPECT_NEAR(board[2].position.x, midpoint.x, 1e-4f);
    EXPECT_NEAR(board[2].position.y, midpoint.y, 1e-4f);
    // The new fruit is settled on the floor, a landed fruit of the board.
    const Fruit* made = field.allFruit.front();
    // Read after the 3 second run, when the made fruit has come to rest: its centre then lies one
    // radius above the floor.
    EXPECT_TRUE(made->wasCol);
    EXPECT_NEAR(made->Position().y, C::FLOOR_TOP + made->Radius(), 0.05f);
}

TEST_F(MergeTest, AChainAfterOneDropRaisesTheComboAndItsBonusUntilTheNextDrop) {
    // A T2 rests beside a T1; a T1 dropped onto the T1 makes a T2 that touches the first T2.
    world->PlaceFruit(TypeFruit::T2, {-0.74f, C::FLOOR_TOP + 0.42f, 0.0f});
    world->PlaceFruit(TypeFruit::T1, {0.0f, C::FLOOR_TOP + 0.34f, 0.0f});
    world->RunSeconds(1.0f);
    // Hands over the T1 that starts the chain, with two T4s behind it for the later drops. Those
    // cannot merge with the T3 that the chain leaves.
    world->Hand(TypeFruit::T1, {TypeFruit::T4, TypeFruit::T4});
    ASSERT_NE(world->DropHeldAt(0.0f), nullptr);
    // Waiting for the T3 covers both merges, since it can only come from the T2 made by the first
    // merge joining the T2 that was already there.
    ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T3) == 1; }, 4.0f));
    GamePlayGroup& field = *world->field;
    EXPECT_EQ(field.comboCount, 2);
    EXPECT_EQ(field.totalComboCount, 2);
    // T1 (1) + row 1 (0), then T2 (3) + row 2 (2).
    EXPECT_EQ(field.currentScore, 1 + 0 + 3 + 2);
    EXPECT_EQ(LabelCount(), 1) << "the second merge of the chain shows the label of row 2";
    EXPECT_EQ(world->fakeScreen->setTextComboCalls, 3)
        << "the drop and each merge refresh the banner";

    // The label rises, fades and goes.
    world->RunSeconds(1.6f);
    EXPECT_EQ(LabelCount(), 0);

    // The next drop starts the count again: its first merge uses row 1.
    ASSERT_NE(world->DropHeldAt(3.0f), nullptr);
    // The drop takes the combo count from 2 back to 0 but leaves the score alone. The T4 pair then
    // merges as combo 1, which gives 6 kept + 10 for T4 + 0 for row 1 = 16.
    EXPECT_EQ(field.comboCount, 0);
    world->RunSeconds(1.5f);
    ASSERT_NE(world->DropHeldAt(3.05f), nullptr);
    ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T5) == 1; }, 4.0f));
    EXPECT_EQ(field.comboCount, 1);
    EXPECT_EQ(field.currentScore, 6 + 10);
}

TEST_F(MergeTest, TwoLargestFruitsClearTheSmallFruitsAndMakeNone) {
    // No two of these four share a type, so they settle without merging. They lie to the sides,
    // leaving the middle free for the T11 pair.
    world->PlaceFruit(TypeFruit::T1, {-3.6f, C::FLOOR_TOP + 0.4f, 0.0f});
    world->PlaceFruit(TypeFruit::T5, {3.4f, C::FLOOR_TOP + 0.8f, 0.0f});
    world->PlaceFruit(TypeFruit::T3, {-3.5f, C::FLOOR_TOP + 2.0f, 0.0f});
    world->PlaceFruit(TypeFruit::T7, {3.0f, C::FLOOR_TOP + 3.0f, 0.0f});
    world->RunSeconds(1.5f);
    // Read before the large pair meets, so the later comparison shows that clearing the board
    // grants no hammer.
    const int hammers = world->player->hammer;
    StackPair(TypeFruit::T11, TypeFruit::T11);
    ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T11) == 0; }, 4.0f));

    GamePlayGroup& field = *world->field;
    // Six fruits were on the board: the T11 pair and the T1, T3 and T5 are gone, and only the T7
    // is too large to be cleared.
    EXPECT_EQ(field.allFruit.size(), 1u);
    EXPECT_EQ(world->CountOnBoard(TypeFruit::T7), 1);
    EXPECT_EQ(field.currentScore, 66) << "the score of T11; no combo is counted";
    EXPECT_EQ(field.comboCount, 0);
    EXPECT_EQ(field.numberMerger, 0);
    EXPECT_EQ(world->player->hammer, hammers);
    EXPECT_EQ(world->fakeScreen->comboBanners, std::vector<int>{10}) << "row 12 is past the last";
    // A further second of running shows that no fruit is made late and that the T7 stays.
    world->RunSeconds(1.0f);
    EXPECT_EQ(field.allFruit.size(), 1u);
}

TEST_F(MergeTest, LargeMergesGrantHammers) {
    struct Case {
        TypeFruit pair;
        int hammers;
    };
    // The type listed is that of the two merging fruits, not of the one they make: a T8 pair makes
    // a T9 and grants 1 hammer, while a T7 pair grants none.
    for (const Case& c : {Case{TypeFruit::T7, 0}, Case{TypeFruit::T8, 1}, Case{TypeFruit::T9, 2},
                          Case{TypeFruit::T10, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.pair));
        Build({});
        StackPair(c.pair, c.pair);
        ASSERT_TRUE(world->RunUntil([&] { return world->field->numberMerger == 1; }, 4.0f));
        EXPECT_EQ(world->player->hammer, c.hammers);
        // A merge without hammers must raise no claim at all. The assertion also guards the index
        // below, as the claim list is empty in that case.
        ASSERT_EQ(world->fakeScreen->claims.size(), c.hammers > 0 ? 1u : 0u);
        if (c.hammers > 0) {
            EXPECT_EQ(world->fakeScreen->claims[0].add, c.hammers);
            // The end value equals the amount added because a new world's player starts with no
            // hammers.
            EXPECT_EQ(world->fakeScreen->claims[0].end, c.hammers);
        }
    }
}

TEST_F(MergeTest, MergeRulesForRainbowsFrozenFruitsAndT14) {
    struct Case {
        const char* name;
        TypeFruit lower, upper;
        bool freezeLower;
        int merges;
        // Only read when a merge is expected; T0 fills the place in the other cases.
        TypeFruit made;
    };
    const Case cases[] = {
        {"rainbow under a T4", TypeFruit::RAINBOW, TypeFruit::T4, false, 1, TypeFruit::T5},
        {"T4 under a rainbow", TypeFruit::T4, TypeFruit::RAINBOW, false, 1, TypeFruit::T5},
        {"two rainbows", TypeFruit::RAINBOW, TypeFruit::RAINBOW, false, 0, TypeFruit::T0},
        {"different types", TypeFruit::T3, TypeFruit::T4, false, 0, TypeFruit::T0},
        {"a frozen fruit", TypeFruit::T4, TypeFruit::T4, true, 0, TypeFruit::T0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({});
        Fruit* lower = world->PlaceFruit(c.lower, {0.0f, C::FLOOR_TOP + 1.0f, 0.0f});
        ASSERT_NE(lower, nullptr);
        // Frozen before the upper fruit is even placed, so the two cannot touch while both are
        // free to merge.
        if (c.freezeLower) lower->FreezeFruit();
        world->PlaceFruit(c.upper, {0.05f, C::FLOOR_TOP + 4.0f, 0.0f});
        world->RunSeconds(3.0f);
        EXPECT_EQ(world->field->numberMerger, c.merges);
        if (c.merges > 0) {
            EXPECT_EQ(world->CountOnBoard(c.made), 1);
            // A size of 1 shows that both old fruits left the board, the rainbow included.
            EXPECT_EQ(world->field->allFruit.size(), 1u);
            // One type above the fruit that is not the rainbow, scored as that fruit.
            EXPECT_EQ(world->field->currentScore, 10);
        } else {
            EXPECT_EQ(world->field->allFruit.size(), 2u);
        }
    }
}

TEST_F(MergeTest, TwoT14NeverMerge) {
    Fruit* lower = world->PlaceFruit(TypeFruit::T11, {0.0f, C::FLOOR_TOP + 3.0f, 0.0f});
    Fruit* upper = world->PlaceFruit(TypeFruit::T11, {0.0f, C::FLOOR_TOP + 8.0f, 0.0f});
    // Retyped before the first frame runs, so the two are already T14 when they meet and cannot
    // merge as a T11 pair.
    lower->typeFruit = upper->typeFruit = TypeFruit::T14;
    world->RunSeconds(3.0f);
    EXPECT_EQ(world->field->numberMerger, 0);
    EXPECT_EQ(world->field->allFruit.size(), 2u);
    // Both fruits did touch something, so the missing merge is not just a pair still in the air.
    EXPECT_TRUE(lower->wasCol && upper->wasCol);
}

TEST_F(MergeTest, NothingMergesWhileAPopupIsInFrontButWallsStillMarkTheLanding) {
    SceneObject* popupObject = world->scene->CreateObject("Popup");
    // An event probe serves as the popup here, as only a component to put in front is needed.
    Component* popup = popupObject->AddComponent<EventProbe>();
    world->SetFront(popup);
    Fruit* lower = world->PlaceFruit(TypeFruit::T4, {0.0f, C::FLOOR_TOP + 1.0f, 0.0f});
    Fruit* upper = world->PlaceFruit(TypeFruit::T4, {0.0f, C::FLOOR_TOP + 2.5f, 0.0f});
    world->RunSeconds(2.0f);
    EXPECT_EQ(world->field->numberMerger, 0);
    EXPECT_TRUE(lower->wasCol) << "a wall contact counts while a popup is in front";
    EXPECT_FALSE(lower->wasContact) << "but shows no contact face";
    EXPECT_FALSE(upper->wasCol) << "a fruit-to-fruit contact changes nothing";
    // Both bodies must be at rest before the popup goes, so that the merge afterwards cannot be
    // put down to a fruit still falling into place.
    ASSERT_TRUE(lower->rgb2D->IsSleeping() && upper->rgb2D->IsSleeping());

    world->SetFront(nullptr);
    world->RunFrames(5);
    EXPECT_EQ(world->field->numberMerger, 1) << "resting pairs merge once the game is in front";
}

TEST_F(MergeTest, ASleepingPairMergesAsSoonAsWhatHeldItBackEnds) {
    struct Case {
        const char* name;
        std::function<void(Fruit& lower)> holdBack;
        std::function<void(Fruit& lower)> release;
    };
    // The lambdas reach the world through the test object when they are called, not when the table
    // is built. They therefore act on the world that Build has just made for the case, though the
    // table is older than it.
    const Case cases[] = {
        {"the ice thaws", [](Fruit& lower) { lower.FreezeFruit(); },
         [](Fruit& lower) { lower.DeFrostFruit(); }},
        {"the container change ends", [&](Fruit&) { world->field->inChangeShape = true; },
         [&](Fruit&) { world->field->inChangeShape = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({});
        Fruit* lower = world->PlaceFruit(TypeFruit::T4, {0.0f, C::FLOOR_TOP + 1.0f, 0.0f});
        Fruit* upper = world->PlaceFruit(TypeFruit::T4, {0.0f, C::FLOOR_TOP + 2.5f, 0.0f});
        world->RunFrames(1);
        // Applied after one frame, while the upper fruit is still on its way down. Any later and
        // the pair could touch and merge first.
        c.holdBack(*lower);
        world->RunSeconds(2.0f);
        ASSERT_EQ(world->field->numberMerger, 0);
        // With the pair touching, unmerged and asleep, a merge after the release shows that
        // neither fruit has to move or be woken by the test.
        ASSERT_TRUE(lower->rgb2D->IsSleeping() && upper->rgb2D->IsSleeping());
        c.release(*lower);
        world->RunFrames(2);  // the next physics step
        EXPECT_EQ(world->field->numberMerger, 1);
    }
}

TEST_F(MergeTest, AMovingPairMergesAsSoonAsWhatHeldItBackEnds) {
    // Kept awake, the pair reports a stay at every step; the check must notice each change.
    struct Case {
        const char* name;
        // The lower fruit is a T4 in every case. A T3 above it is held back by its type alone, so
        // those cases have an empty holdBack and their release changes the type instead.
        TypeFruit upperType;
        std::function<void(Fruit& lower, Fruit& upper)> holdBack;
        std::function<void(Fruit& lower, Fruit& upper)> release;
    };
    const Case cases[] = {
        {"the ice thaws", TypeFruit::T4, [](Fruit& lower, Fruit&) { lower.FreezeFruit(); },
         [](Fruit& lower, Fruit&) { lower.DeFrostFruit(); }},
        {"the upper one's ice thaws", TypeFruit::T4,
         [](Fruit&, Fruit& upper) { upper.FreezeFruit(); },
         [](Fruit&, Fruit& upper) { upper.DeFrostFruit(); }},
        {"the container change ends", TypeFruit::T4,
         [&](Fruit&, Fruit&) { world->field->inChangeShape = true; },
         [&](Fruit&, Fruit&) { world->field->inChangeShape = false; }},
        {"the types become equal", TypeFruit::T3, [](Fruit&, Fruit&) {},
         [](Fruit&, Fruit& upper) { upper.typeFruit = TypeFruit::T4; }},
        {"a rainbow comes", TypeFruit::T3, [](Fruit&, Fruit&) {},
         [](Fruit&, Fruit& upper) { upper.typeFruit = TypeFruit::RAINBOW; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({});
        Fruit* lower = world->PlaceFruit(TypeFruit::T4, {0.0f, C::FLOOR_TOP + 1.0f, 0.0f});
        Fruit* upper = world->PlaceFruit(c.upperType, {0.0f, C::FLOOR_TOP + 2.5f, 0.0f});
        world->RunFrames(1);
        c.holdBack(*lower, *upper);
        // Wakes both bodies before every single frame, because a resting body would otherwise fall
        // asleep during the run and the case would turn into the sleeping one.
        auto awakeFrames = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                lower->rgb2D->WakeUp();
                upper->rgb2D->WakeUp();
                world->RunFrames(1);
            }
        };
        // A long stretch of unchanged contact comes first, so a check that remembered its refusal
        // and stopped looking would miss the release below.
        awakeFrames(120);
        ASSERT_EQ(world->field->numberMerger, 0);
        c.release(*lower, *upper);
        awakeFrames(2);  // the next physics step
        EXPECT_EQ(world->field->numberMerger, 1);
    }
}

TEST_F(MergeTest, MergedFruitsAreDestroyedWhilePooledOnesWaitForReuse) {
    const std::size_t pooled = world->pool->listPoolFruit.size();
    StackPair(TypeFruit::T2, TypeFruit::T2);
    ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T3) == 1; }, 4.0f));
    // A weak reference can still be asked after the fruit is destroyed, which a plain pointer
    // would not allow.
    WeakRef<Fruit> made = world->field->allFruit.front();
    // The made fruit merges in turn with another T3: it is no pool fruit, so it goes.
    world->PlaceFruit(TypeFruit::T3, {0.0f, C::FLOOR_TOP + 4.0f, 0.0f});
    ASSERT_TRUE(world->RunUntil([&] { return world->CountOnBoard(TypeFruit::T4) == 1; }, 4.0f));
    // Destruction waits for the end of the frame, so one more frame has to pass before the
    // reference reads as empty.
    world->RunFrames(1);
    EXPECT_FALSE(made) << "a merged-away fruit made by a merge is destroyed at the frame's end";
    EXPECT_EQ(world->pool->listPoolFruit.size(), pooled);
    int alive = 0;
    // The list's size alone would not prove this, since a weak reference to a destroyed fruit
    // would still take up an entry. Counting the live ones does.
    for (const WeakRef<Fruit>& fruit : world->pool->listPoolFruit) alive += fruit ? 1 : 0;
    EXPECT_EQ(alive, static_cast<int>(pooled)) << "pooled fruits are switched off, never destroyed";
}

TEST_F(MergeTest, AMissingComboRowOrEffectFallsBackToTheNearestRowBelowAndWarnsOnce) {
    GameWorld& w = Build({.configure = [](Game&, PlayerSecret&, GameConfig& config) {
        // No row for a combo of 2, and no effect for type 3.
        auto& rows = config.comboConfig.configData;
        // Rows are in combo order from 1, so index 1 is the row for a combo of 2.
        rows.erase(rows.begin() + 1);
        auto& effects = config.effectMergeConfig.tutorialFruitStart;
        std::erase_if(effects, [](const EffectMergeConfigData& e) { return e.typeFruit == 3; });
    }});
    w.PlaceFruit(TypeFruit::T2, {-0.74f, C::FLOOR_TOP + 0.42f, 0.0f});
    w.PlaceFruit(TypeFruit::T1, {0.0f, C::FLOOR_TOP + 0.34f, 0.0f});
    w.RunSeconds(1.0f);
    // The next T1 is placed rather than dropped from the hand, so no drop resets the count; it is
    // set by hand to make the chain start at 1.
    w.field->comboCount = 0;
    w.PlaceFruit(TypeFruit::T1, {0.0f, C::FLOOR_TOP + 3.0f, 0.0f});
    ASSERT_TRUE(w.RunUntil([&] { return w.CountOnBoard(TypeFruit::T3) == 1; }, 4.0f));
    EXPECT_EQ(w.field->comboCount, 2);
    // Row 1 stands in for the missing row 2: no bonus, no label.
    EXPECT_EQ(w.field->currentScore, 1 + 3);
    EXPECT_EQ(LogCapture::Count(LogLevel::Warning, "no combo row for a combo of 2"), 1);
    // The chain merges T1 and T2 pairs and no T3, so the effect is looked up by the type of the
    // fruit that is made.
    EXPECT_EQ(LogCapture::Count(LogLevel::Warning, "no merge effect for fruit type 3"), 1);
    EXPECT_EQ(LabelCount(), 0);
}

}  // namespace
}  // namespace vyr::test
