/*
 * Checks the play field around the life of a fruit: it comes from the pool, pops in at the drop
 * point, joins the board when dropped and returns to the pool when switched off. Around this cycle
 * stand the gift timer, the reset for a new game, the dropper animation, the camera size and the
 * clear effect. Game time moves when a test runs frames or seconds, so the order of runs and
 * checks is part of each test. Tests that need other feature flags build their own world, with the
 * flags set through the `configure` hook.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/EventList.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/screens/IPopupLuckyGift.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using C = ContainerSize;
constexpr std::string_view GIFT = EventList::GamePlay::GAMEPLAY_SPAWN_LUCKY_GIFT;

// A popup whose state the test controls: showing a gift opens it, and it stays open until the test
// clears `open`.
class LuckyGiftPopup : public Component, public IPopupLuckyGift {
public:
    bool open = false;
    std::vector<SceneObject*> shown;
    bool IsShow() const override { return open; }
    void ShowWithNameAndIcon(SceneObject& gift) override {
        shown.push_back(&gift);
        open = true;
    }
};

class PlayFieldTest : public GameplayTest {};

TEST_F(PlayFieldTest, TheFruitInHandHangsFromTheDropPointAndPopsIn) {
    world->RunFrames(1);
    Fruit* held = world->field->currentFruit.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Owner().Parent(), world->field->spawnObj.Get());
    EXPECT_EQ(held->Owner().transform.LocalPosition(), Vec3{});
    // The name is made of the type and the spawn number, here the first fruit.
    EXPECT_EQ(held->Owner().Name(), "Fruit_T1_1");
    EXPECT_EQ(held->Owner().Layer(), 0);
    // Physics is off while the fruit is held, so it hangs at the drop point instead of falling.
    EXPECT_FALSE(held->rgb2D->Simulated());
    EXPECT_FALSE(held->canDrop);
    EXPECT_EQ(world->field->fruitSpawned, 1);
    // `allFruit` lists the fruits on the board; the one in hand joins it when dropped.
    EXPECT_TRUE(world->field->allFruit.empty());
    // After 0.2 s the face is still growing and the fruit can't be dropped; by 0.45 s it has full
    // size and can.
    world->RunSeconds(0.2f);
    EXPECT_GT(held->objFace->transform.LocalScale().x, 0.3f);
    EXPECT_FALSE(held->canDrop);
    world->RunSeconds(0.25f);
    EXPECT_TRUE(held->canDrop);
    EXPECT_NEAR(held->objFace->transform.LocalScale().x, 1.0f, 1e-4f);

    // Dropped, it joins the board on the fruit layer and the next fruit is handed at once.
    ASSERT_EQ(world->DropHeldAt(1.0f), held);
    EXPECT_EQ(held->Owner().Parent(), world->field->boxFruit.Get());
    EXPECT_EQ(held->Owner().Layer(), PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    EXPECT_TRUE(held->rgb2D->Simulated());
    EXPECT_EQ(world->field->allFruit, std::vector<Fruit*>{held});
    // The next fruit is handed out by the field's frame update, so one frame has to pass after the
    // drop.
    world->RunFrames(1);
    Fruit* next = world->field->currentFruit.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, held);
    EXPECT_EQ(next->Owner().Name(), "Fruit_T1_2") << "the spawn number replaces the old suffix";
}

TEST_F(PlayFieldTest, NoFruitIsHandedOutWhileAPopupIsInFront) {
    // Any component can play the popup in front; the probe is used here just for being one.
    Component* popup = world->scene->CreateObject("Popup")->AddComponent<EventProbe>();
    world->SetFront(popup);
    // A full second without a fruit is telling, because a single frame is enough once the popup is
    // gone.
    world->RunSeconds(1.0f);
    EXPECT_EQ(world->field->currentFruit.Get(), nullptr);
    EXPECT_EQ(world->field->fruitSpawned, 0);
    world->SetFront(nullptr);
    world->RunFrames(1);
    EXPECT_NE(world->field->currentFruit.Get(), nullptr);
    // A held fruit switched off by someone else is let go and replaced.
    world->field->currentFruit->Owner().SetActive(false);
    world->RunFrames(1);
    ASSERT_NE(world->field->currentFruit.Get(), nullptr);
    EXPECT_TRUE(world->field->currentFruit->Owner().ActiveSelf());
    // The replacement counts as a spawn of its own, so the number goes from 1 to 2.
    EXPECT_EQ(world->field->fruitSpawned, 2);
}

TEST_F(PlayFieldTest, TheLuckyGiftTimerRunsOnlyWithTheGameInFrontAndThePopupClosed) {
    GameWorld& w = Build(
        {.configure = [](Game& game, PlayerSecret&, GameConfig&) { game.usingLuckyGift = true; }});
    LuckyGiftPopup* popup = w.scene->CreateObject("LuckyGift")->AddComponent<LuckyGiftPopup>();
    Pool::Set<IPopupLuckyGift>(popup);
    w.RunSeconds(89.5f);
    EXPECT_EQ(w.events->Count(GIFT), 0);
    w.RunSeconds(1.0f);
    EXPECT_EQ(w.events->Count(GIFT), 1) << "the first gift comes after 90 s";
    // The timer starts again from 105 s, not 90 s. About half a second of that has passed by now,
    // which the tolerance of 1 covers.
    EXPECT_NEAR(w.field->countTimeLuckyGift, 105.0f, 1.0f);

    popup->open = true;
    w.RunSeconds(20.0f);
    // Had the timer kept running, it would stand near 84.5 after these 20 s.
    EXPECT_NEAR(w.field->countTimeLuckyGift, 104.5f, 1.0f) << "stopped while the popup is open";
    popup->open = false;
    Component* other = w.scene->CreateObject("Popup")->AddComponent<EventProbe>();
    w.SetFront(other);
    w.RunSeconds(20.0f);
    EXPECT_NEAR(w.field->countTimeLuckyGift, 104.5f, 1.0f) << "stopped while a popup is in front";
    w.SetFront(nullptr);
    // About 104.5 s were left, so 105 s are just enough for the second gift.
    w.RunSeconds(105.0f);
    EXPECT_EQ(w.events->Count(GIFT), 2);
    // Takes the popup out of the Pool, as it belongs to this test's scene. The checks above are
    // all EXPECT, so this line is reached even when one fails.
    Pool::Set(&typeid(IPopupLuckyGift), nullptr);
}

TEST_F(PlayFieldTest, TheGiftTimerAndFreezeCheckStayIdleWithTheirFeaturesOff) {
    // Long enough for two gifts, at 90 s and 195 s, if the timer were running.
    world->RunSeconds(200.0f);
    EXPECT_EQ(world->events->Count(GIFT), 0);
    EXPECT_EQ(world->events->Count(EventList::GamePlay::GAMEPLAY_CHECK_FREEZE_FRUIT), 0);
    GameWorld& w = Build(
        {.configure = [](Game& game, PlayerSecret&, GameConfig&) { game.isFruitFreeze = true; }});
    w.RunFrames(1);
    EXPECT_EQ(w.events->Count(EventList::GamePlay::GAMEPLAY_CHECK_FREEZE_FRUIT), 1);
}

TEST_F(PlayFieldTest, ANewGameClearsTheFieldButKeepsTheOpeningCounterAndTheSuspension) {
    GamePlayGroup& field = *world->field;
    world->PlaceFruit(TypeFruit::T4, {0.0f, 0.0f, 0.0f});
    world->RunFrames(2);
    // These values differ from the ones a new game starts with, so a field that the reset misses
    // shows up below.
    field.currentScore = 55;
    field.comboCount = 3;
    field.totalComboCount = 4;
    field.numberMerger = 2;
    field.maxLevelFruit = 6;
    field.inScreenHelperChooseFruit = true;
    field.isPause = true;
    field.inChangeShape = true;
    field.timesRandomFruit = 4;
    field.imortalContinue = true;
    field.timeImortal = 1.5f;
    field.countTimeLuckyGift = 3.0f;
    // Taken before the reset because starting the world may already have updated the score; only
    // the difference counts.
    const int scoreUpdates = world->fakeScreen->updateScoreCalls;

    field.SetNewGame(false);
    EXPECT_TRUE(field.allFruit.empty());
    EXPECT_EQ(field.currentFruit.Get(), nullptr);
    EXPECT_EQ(field.currentScore, 0);
    EXPECT_EQ(field.comboCount, 0);
    EXPECT_EQ(field.totalComboCount, 0);
    EXPECT_EQ(field.numberMerger, 0);
    EXPECT_EQ(field.fruitSpawned, 0);
    EXPECT_EQ(field.maxLevelFruit, 1);
    EXPECT_FALSE(field.inScreenHelperChooseFruit || field.isPause || field.inChangeShape);
    EXPECT_FLOAT_EQ(field.countTimeLuckyGift, 90.0f);
    // The opening counter and `imortalContinue` are the two values here that must survive the
    // reset.
    EXPECT_EQ(field.timesRandomFruit, 4);
    EXPECT_TRUE(field.imortalContinue);
    EXPECT_EQ(world->fakeScreen->updateScoreCalls, scoreUpdates + 1);
    EXPECT_EQ(world->fakeScreen->typeNextFruit, TypeFruit::T0);
    EXPECT_EQ(world->fakeScreen->pickPanelStates.back(), false);
    EXPECT_FALSE(field.GameIsLoadData()) << "no board-save hook: nothing is restored";
    EXPECT_FALSE(field.IsDailyChallenge());
}

TEST_F(PlayFieldTest, ThePoolMakesTenFruitsOfEachTypeAndGrowsWhenAllAreInUse) {
    ObjectPooling& pool = *world->pool;
    // Ten fruits for each of eleven types.
    ASSERT_EQ(pool.listPoolFruit.size(), 110u);
    int t7 = 0;
    for (const WeakRef<Fruit>& fruit : pool.listPoolFruit) {
        EXPECT_TRUE(fruit->IsPooled());
        t7 += fruit->typeFruit == TypeFruit::T7 ? 1 : 0;
    }
    EXPECT_EQ(t7, 10);
    std::vector<Fruit*> taken;
    // Takes all ten T7 fruits, which must not make the pool grow yet; the eleventh request does.
    for (int i = 0; i < 10; ++i) taken.push_back(pool.GetFruitFromPool(TypeFruit::T7));
    EXPECT_EQ(pool.listPoolFruit.size(), 110u);
    Fruit* extra = pool.GetFruitFromPool(TypeFruit::T7);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool.listPoolFruit.size(), 111u) << "one more is made and kept";
    EXPECT_TRUE(extra->Owner().ActiveSelf());
    // A fruit switched off goes back to waiting and is the first one taken again.
    taken[3]->Owner().SetActive(false);
    // The other T7 fruits are all in use, so the one switched off is the only one that can be
    // handed out without growing the pool.
    EXPECT_EQ(pool.GetFruitFromPool(TypeFruit::T7), taken[3]);
}

TEST_F(PlayFieldTest, AReusedFruitStartsItsLifeAfresh) {
    Fruit* fruit = world->pool->GetFruitFromPool(TypeFruit::T2);
    // Leaves the marks of a finished life on the fruit, so that the checks after reuse show which
    // of them are cleared.
    fruit->wasCol = fruit->wasMerge = fruit->canDrop = fruit->wasContact = true;
    fruit->inCheckDead = true;
    fruit->timeToDead = -3.0f;
    fruit->canChangeEmote = false;
    // Put on the board by hand: by the time the fruit is reused, it must have left this list.
    world->field->allFruit.push_back(fruit);
    fruit->Owner().SetActive(false);
    Fruit* again = world->pool->GetFruitFromPool(TypeFruit::T2);
    // The checks below make sense only if the pool returns this same fruit.
    ASSERT_EQ(again, fruit);
    EXPECT_FALSE(fruit->wasCol || fruit->wasMerge || fruit->canDrop || fruit->wasContact ||
                 fruit->inCheckDead || fruit->isFreeze);
    EXPECT_FLOAT_EQ(fruit->timeToDead, 0.0f);
    EXPECT_TRUE(world->field->allFruit.empty());
    EXPECT_FALSE(fruit->canChangeEmote) << "kept across reuse";
}

TEST_F(PlayFieldTest, AFruitThatLeavesTheWorldDisappearsFromTheBoard) {
    // Without the floor's collider nothing stops the fruit and it falls out of the world.
    world->floor->SetEnabled(false);
    Fruit* fruit = world->PlaceFruit(TypeFruit::T3, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world->RunUntil([&] { return !fruit->Owner().ActiveSelf(); }, 8.0f));
    EXPECT_TRUE(world->field->allFruit.empty());
    EXPECT_LT(fruit->Position().y, -100.0f);
}

TEST_F(PlayFieldTest, ADropPlaysTheDropperAndTheDropLineTakesTheHeldFruitsColour) {
    // Builds an animation that turns the object named "Arm" from 0 to 10 over its duration.
    auto part = [](const char* name, float duration) {
        AnimTrackDef track{"Arm", AnimProperty::Rotation, {{0.0f, 0.0f}, {duration, 10.0f}}};
        return AnimationDef{name, duration, {track}, {}};
    };
    auto data = SkeletonData::Create("Dropper", {part("Drop", 0.4f), part("Idle", 1.0f)});
    SceneObject* dropperObject =
        world->scene->CreateObject("Dropper", world->field->spawnObj.Get());
    // The track finds its target by name, so this child must be called "Arm" like the one in the
    // track.
    world->scene->CreateObject("Arm", dropperObject);
    auto* dropper = dropperObject->AddComponent<SkeletonAnimation>(data);
    world->field->spawnDropperObj = dropper;
    auto* line = world->scene->CreateObject("DropLine")->AddComponent<ParticleSystem>();
    world->field->lineDropPar = line;
    // Gives the name of the animation on track 0, with "+loop" when it loops, or an empty string
    // when none is set.
    auto current = [&] {
        TrackEntryPtr entry = dropper->State().GetCurrent(0);
        return entry ? entry->Animation().name + (entry->Loop() ? "+loop" : "") : std::string();
    };

    world->Hand(TypeFruit::T4);
    world->RunFrames(1);
    const ThemeData* entry = ThemeEntry(*world->config->themeConfig, TypeFruit::T4);
    EXPECT_EQ(line->settings.startColor, entry->lineColor);
    ASSERT_NE(world->DropHeldAt(0.0f), nullptr);
    EXPECT_EQ(current(), "Drop");
    world->RunSeconds(0.3f);
    ASSERT_NE(world->DropHeldAt(1.0f), nullptr);
    // Now 0.3 s after the second drop but at least 0.6 s after the first. If the first drop's
    // delay still counted, idle would already be playing; at 0.55 s after the second it must be.
    world->RunSeconds(0.3f);
    EXPECT_EQ(current(), "Drop") << "idle comes half a second after the latest drop";
    world->RunSeconds(0.25f);
    EXPECT_EQ(current(), "Idle+loop");
}

TEST_F(PlayFieldTest, TheCameraSizeFollowsTheShapeFeatureAndTheSafeArea) {
    EXPECT_FLOAT_EQ(world->camera->OrthographicSize(), 11.0f);
    // Cuts 75 off the height of the safe area.
    Screen::SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f - 75.0f});
    world->field->ChangeCameraSizeByAspecratio(true);
    // The cut area and the shape feature each add 1 to the size: 11 becomes 13 with both, and 12
    // below, once the new game runs without the feature.
    EXPECT_FLOAT_EQ(world->camera->OrthographicSize(), 13.0f);
    world->field->SetNewGame(false);
    EXPECT_FLOAT_EQ(world->camera->OrthographicSize(), 12.0f);
}

TEST_F(PlayFieldTest, TheClearEffectRemovesSmallFruitsOrElseEveryOtherFruit) {
    GamePlayGroup& field = *world->field;
    for (TypeFruit t :
         {TypeFruit::T6, TypeFruit::T2, TypeFruit::T9, TypeFruit::T5, TypeFruit::RAINBOW}) {
        world->PlaceFruit(t, {0.0f, 0.0f, 0.0f});
    }
    // A copy, since the clear effect changes `allFruit`. The order of placing fixes the indices:
    // T6 is 0, T2 is 1, T9 is 2, T5 is 3 and RAINBOW is 4.
    std::vector<Fruit*> before = field.allFruit;
    field.OnClearHelperUse();
    // T2 and T5 count as small and go; T6 is already too large, and RAINBOW is not small either.
    EXPECT_EQ(field.allFruit, (std::vector<Fruit*>{before[0], before[2], before[4]}));
    // No small fruit left: the fruits at even indices go.
    field.OnClearHelperUse();
    // The list was T6, T9, RAINBOW: indices 0 and 2 go, and T9 at index 1 stays.
    EXPECT_EQ(field.allFruit, std::vector<Fruit*>{before[2]});
    EXPECT_FALSE(before[0]->Owner().ActiveSelf());
    EXPECT_FALSE(before[4]->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vyr::test
