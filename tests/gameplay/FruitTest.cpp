/*
 * Checks how a single fruit looks and behaves: its faces, its theme pictures, its slow turning and
 * its ice. The tests place a fruit, usually let it land, step the simulated time past the relevant
 * timer and compare the face state with the picture actually shown. Landing matters because it
 * triggers the contact face and starts the turning. The theme and the freeze and rotation options
 * are shared state of the world that the fruits read, so the tests set them before the action that
 * depends on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "framework/Game.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/GameplayTemplates.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using C = ContainerSize;

class FruitTest : public GameplayTest {
protected:
    // Drops the fruit from 2 above the floor and returns at its first contact, so the caller sees
    // the contact face while it is fresh. A timeout is recorded as a failure, but the fruit is
    // still returned.
    Fruit* LandOnFloor(TypeFruit type, float x = 0.0f) {
        Fruit* fruit = world->PlaceFruit(type, {x, C::FLOOR_TOP + 2.0f, 0.0f});
        EXPECT_TRUE(world->RunUntil([&] { return fruit->wasCol; }, 2.0f));
        return fruit;
    }
};

TEST_F(FruitTest, TheContactFaceShowsOnTheFirstWallContactOnly) {
    Fruit* fruit = LandOnFloor(TypeFruit::T4);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::CONTACT);
    EXPECT_EQ(fruit->ShownPicture(), fruit->sadEmotion);
    EXPECT_TRUE(fruit->wasContact);
    // Just longer than the contact face is held, after which the fruit returns to its idle
    // picture.
    world->RunSeconds(3.1f);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::IDLE);
    EXPECT_EQ(fruit->ShownPicture(), fruit->happyEmotion);
    // Thrown against the wall: no second contact face.
    fruit->rgb2D->SetVelocity({-12.0f, 4.0f});
    world->RunSeconds(1.0f);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::IDLE);
    // The argument forces the face past the once-per-fruit rule that wasContact keeps.
    fruit->ChangeEmotionToContact(true);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::CONTACT) << "unless forced";
}

TEST_F(FruitTest, FacesAndPicturesComeFromTheCurrentTheme) {
    std::set<std::string> asked;
    // The replacement templates must be in the pool before the fruit is placed, because placing it
    // is what asks for the pictures that the callback records.
    auto templates = std::make_shared<GameplayTemplates>();
    templates->pictureSprite = [&](const Picture& picture) {
        asked.insert(picture.id);
        return Sprite{};
    };
    Pool::Set(templates);
    Fruit* fruit = world->PlaceFruit(TypeFruit::T7, {0.0f, 0.0f, 0.0f});
    const ThemeData& entry = *ThemeEntry(*world->config->themeConfig, TypeFruit::T7);
    EXPECT_EQ(fruit->happyEmotion, entry.spriteFruit);
    EXPECT_EQ(fruit->sadEmotion, entry.spriteFruitSad);
    EXPECT_EQ(fruit->emoEmotion, entry.spriteFruitEmo);
    EXPECT_EQ(fruit->freezeEmotion, entry.spriteFruitFreeze);
    EXPECT_TRUE(asked.contains(entry.spriteFruit.id));
    // The label is filled in with the number of the type but stays hidden.
    EXPECT_EQ(fruit->textTest->text, "7");
    EXPECT_FALSE(fruit->textTest->Owner().ActiveSelf());

    // A theme change reloads the pictures of the board and of the hand.
    world->RunFrames(1);
    auto planet = world->config->themeCollectionConfig.GetThemeConfigWithID(2);
    ASSERT_TRUE(planet);
    // The configuration is switched first, because ChangeThemeAllFruit takes the pictures from
    // whatever theme is set when it is called.
    world->config->themeConfig = planet;
    world->field->ChangeThemeAllFruit();
    EXPECT_EQ(fruit->happyEmotion, ThemeEntry(*planet, TypeFruit::T7)->spriteFruit);
    // The type in the hand is not fixed by the test, so the expected entry is looked up by that
    // fruit's own type.
    EXPECT_EQ(world->field->currentFruit->happyEmotion,
              ThemeEntry(*planet, world->field->currentFruit->typeFruit)->spriteFruit);
}

TEST_F(FruitTest, AnIdleFruitShowsARandomFaceEveryTenSecondsForTwoToFourSeconds) {
    Fruit* fruit = LandOnFloor(TypeFruit::T3);
    std::set<EmotionFruit> faces;
    std::set<int> holds;
    // 600 steps of half a second make 300 s, or about thirty rounds of ten seconds, enough for the
    // random choice to show both faces.
    for (int i = 0; i < 600; ++i) {
        world->RunSeconds(0.5f);
        faces.insert(fruit->emotionFruit);
        // The field holds the time left, read up to half a second late. Adding 0.6 and truncating
        // recovers the full hold: 3.7 left gives 4.3 and so 4. Readings near the end are skipped,
        // since 1.3 would give 1.9 and count as a hold of 1.
        if (fruit->timeChangeEContact > 1.6f)
            holds.insert(static_cast<int>(fruit->timeChangeEContact + 0.6f));
    }
    EXPECT_TRUE(faces.contains(EmotionFruit::EMO));
    EXPECT_TRUE(faces.contains(EmotionFruit::CONTACT));
    EXPECT_FALSE(faces.contains(EmotionFruit::FREEZE));
    for (int hold : holds) {
        EXPECT_GE(hold, 2);
        EXPECT_LE(hold, 4);
    }
}

TEST_F(FruitTest, ALandedFruitTurnsSlowlyUnlessTheOptionIsOff) {
    Fruit* held = nullptr;
    world->RunFrames(1);
    held = world->field->currentFruit.Get();
    // Taken before the other fruit falls, so the later comparison covers the whole time in the
    // hand.
    const float heldTurn = held->objFace->transform.LocalEulerAngles().z;
    Fruit* fruit = LandOnFloor(TypeFruit::T5);
    // Fixed values replace the fruit's own, so one second must turn the face by 4 times -1, that
    // is -4 degrees.
    fruit->selftRotateAngle = 4.0f;
    fruit->rotateSide = -1;
    const float before = fruit->objFace->transform.LocalEulerAngles().z;
    world->RunSeconds(1.0f);
    EXPECT_NEAR(fruit->objFace->transform.LocalEulerAngles().z - before, -4.0f, 0.1f);
    EXPECT_FLOAT_EQ(held->objFace->transform.LocalEulerAngles().z, heldTurn) << "not yet landed";
    world->game->fruitRotateSelf = false;
    const float now = fruit->objFace->transform.LocalEulerAngles().z;
    world->RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(fruit->objFace->transform.LocalEulerAngles().z, now);
}

TEST_F(FruitTest, IceComesAndGoesWithItsFadeAndFaces) {
    Fruit* fruit = LandOnFloor(TypeFruit::T4);
    // The count before freezing; the freeze must refresh the helper status exactly once, within
    // the call itself.
    const int helperRefreshes = world->fakeScreen->updateStatusHelperCalls;
    fruit->FreezeFruit();
    EXPECT_TRUE(fruit->isFreeze);
    EXPECT_TRUE(fruit->freezeEffect->Owner().ActiveSelf());
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::FREEZE);
    EXPECT_EQ(fruit->ShownPicture(), fruit->freezeEmotion);
    EXPECT_EQ(world->fakeScreen->updateStatusHelperCalls, helperRefreshes + 1);
    world->RunSeconds(0.5f);
    // After half a second the fade has reached 0, which is full ice; thawing runs it back to 1.
    EXPECT_FLOAT_EQ(fruit->FreezeFadeAmount(), 0.0f);
    fruit->ChangeEmotionToContact(true);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::FREEZE) << "a frozen face does not change";
    // Passes the ten-second interval of the random faces, which must leave a frozen fruit alone.
    world->RunSeconds(12.0f);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::FREEZE);

    fruit->DeFrostFruit();
    EXPECT_FALSE(fruit->isFreeze);
    EXPECT_EQ(fruit->emotionFruit, EmotionFruit::EMO);
    // The face changes at once on thawing, but the ice object is looked at after the fade has
    // finished, when it must be hidden.
    world->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(fruit->FreezeFadeAmount(), 1.0f);
    EXPECT_FALSE(fruit->freezeEffect->Owner().ActiveSelf());
}

TEST_F(FruitTest, WithFrozenFruitsOnAMergeThawsItsNeighbours) {
    // The option is set while the world is being built, so it is in force before the first fruit
    // is placed.
    GameWorld& w = Build(
        {.configure = [](Game& game, PlayerSecret&, GameConfig&) { game.isFruitFreeze = true; }});
    Fruit* frozen = w.PlaceFruit(TypeFruit::T6, {-1.3f, C::FLOOR_TOP + 1.0f, 0.0f});
    Fruit* far = w.PlaceFruit(TypeFruit::T6, {3.3f, C::FLOOR_TOP + 1.0f, 0.0f});
    // Both fruits settle on the floor before they are frozen. One lies 1.3 from the coming merge
    // at x = 0, the other 3.3, which puts it out of reach.
    w.RunSeconds(1.0f);
    frozen->FreezeFruit();
    far->FreezeFruit();
    w.PlaceFruit(TypeFruit::T1, {0.0f, C::FLOOR_TOP + 0.4f, 0.0f});
    w.RunSeconds(1.0f);
    // Almost straight above the first T1, so it falls onto it and the two merge close to x = 0.
    w.PlaceFruit(TypeFruit::T1, {0.02f, C::FLOOR_TOP + 2.0f, 0.0f});
    ASSERT_TRUE(w.RunUntil([&] { return w.field->numberMerger == 1; }, 3.0f));
    EXPECT_FALSE(frozen->isFreeze);
    EXPECT_EQ(frozen->emotionFruit, EmotionFruit::EMO);
    EXPECT_TRUE(far->isFreeze);
    // Counts what is still frozen on the board: the distant fruit alone.
    EXPECT_EQ(w.field->GetTotalNumberFreezeInBox(), 1);
}

}  // namespace
}  // namespace vyr::test
