#include "PlayWorld.h"
#include "TestScreens.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/scene/SceneObject.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

/// The in-game menu stand-in, without a backdrop so presses reach the world and only the
/// front-screen rule can stop them.
PopupSettingInGame* AddMenu(SceneObject& canvas) {
    auto* menu = AddTestScreen<PopupSettingInGame>(canvas, "PopupSettingInGame");
    menu->isShowBlackPanel = false;
    return menu;
}

}  // namespace

TEST(PopupPausesGameTest, APopupInFrontStopsSpawningMergingAndInputUntilItsHideEnds) {
    PopupSettingInGame* menu = nullptr;
    PlayWorld world({.extraScreens = [&](SceneObject& canvas) { menu = AddMenu(canvas); }});
    world.NewGame();
    ASSERT_TRUE(world.RunUntil([&] { return world.field->currentFruit.Get() != nullptr; }, 1.0f));
    EXPECT_FALSE(world.ui->IsPauseGame());

    // Empty-handed behind the popup: no new fruit.
    ASSERT_NE(world.DropHeldAt(-2.5f), nullptr);
    world.screen->OpenMenu();
    ASSERT_EQ(world.field->GameState.Get(), menu);
    EXPECT_TRUE(world.ui->IsPauseGame());
    const int spawned = world.field->fruitSpawned;
    world.RunSeconds(1.0f);
    EXPECT_EQ(world.field->fruitSpawned, spawned);
    EXPECT_EQ(world.field->currentFruit.Get(), nullptr);

    // Two equal fruits touching behind the popup do not merge.
    world.PlaceFruit(TypeFruit::T4, {1.0f, -6.5f, 0.0f});
    world.PlaceFruit(TypeFruit::T4, {1.0f, -4.5f, 0.0f});
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T4), 2);
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T5), 0);

    // The popup hides: the game resumes when its scale-out ends, not at the click.
    menu->Hide();
    world.RunFrames(3);
    EXPECT_EQ(world.field->GameState.Get(), menu);
    EXPECT_EQ(world.field->fruitSpawned, spawned);
    world.RunSeconds(0.4f);
    EXPECT_EQ(world.field->GameState.Get(), world.screen);
    EXPECT_TRUE(world.RunUntil([&] { return world.field->fruitSpawned == spawned + 1; }, 0.5f));
    EXPECT_TRUE(world.RunUntil([&] { return world.CountOnBoard(TypeFruit::T5) == 1; }, 3.0f));
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T4), 0);
}

TEST(PopupPausesGameTest, TouchesBehindAPopupNeitherAimNorDrop) {
    PopupSettingInGame* menu = nullptr;
    PlayWorld world({.extraScreens = [&](SceneObject& canvas) { menu = AddMenu(canvas); }});
    world.NewGame();
    ASSERT_TRUE(world.RunUntil(
        [&] {
            Fruit* held = world.field->currentFruit.Get();
            return held && held->canDrop;
        },
        2.0f));
    Fruit* held = world.field->currentFruit.Get();
    const float startX = world.field->spawnObj->transform.Position().x;
    menu->Show();
    world.RunSeconds(0.4f);
    world.PressAt({3.0f, 0.0f});
    world.RunSeconds(0.3f);
    world.ReleaseAt({3.0f, 0.0f});
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.field->currentFruit.Get(), held);  // still in hand
    EXPECT_FLOAT_EQ(world.field->spawnObj->transform.Position().x, startX);

    // With the in-game screen in front the same touch drops.
    menu->Hide();
    world.RunSeconds(0.4f);
    world.PressAt({3.0f, 0.0f});
    world.ReleaseAt({3.0f, 0.0f});
    EXPECT_TRUE(world.RunUntil([&] { return world.field->currentFruit.Get() != held; }, 2.0f));
}

}  // namespace vyr::test
