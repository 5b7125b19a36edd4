/*
 * Drives the back key, the in-game menu, the home settings and the quit question against a real
 * game, and checks which screen ends up in front. SetUp builds the screens through the game's own
 * layouts, adds two bare popups, with and without a close button, and starts a game. Tests then
 * click buttons or call Back, let frames run until the popup animations are over, and read the
 * front screen from the field's GameState. What a click asks for is checked through counted
 * events, and stored switches through the player's data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayWorld.h"
#include "TestScreens.h"
#include "framework/EventList.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HomeScreensLayout.h"
#include "ui/NavigateButton.h"
#include "ui/PopupQuitConfirm.h"
#include "ui/PopupScreenHome.h"
#include "ui/PopupSettingHome.h"
#include "ui/PopupSettingInGame.h"
#include "ui/ScreenInGame.h"
#include "ui/SettingButton.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

/// A popup that can only be left through what it offers (no close button).
class PopupWithoutClose : public BasePopup {};
/// A popup whose close button is its way out.
class PopupWithClose : public BasePopup {};

/// A real game under the in-game screen with the home page, its bottom bar, the in-game menu,
/// the quit confirmation and the back key as the game scene builds them.
class HomeMenuTest : public ::testing::Test {
protected:
    // The callback in the options fills the fixture's pointers while the PlayWorld builds its
    // canvas, so none of them may be used before the world exists. The game is started afterwards
    // and given half a second to settle.
    void SetUp() override {
        PlayWorld::Options options;
        options.extraScreens = [this](SceneObject& canvas) {
            auto* group = canvas.GetComponent<UIGroup>();
            // BuildPages is handed the in-game screen found on the canvas, so that screen has to
            // be there before the extra ones are built.
            home = HomeScreensLayout::BuildPages(canvas, *group,
                                                 canvas.GetComponentInChildren<ScreenInGame>(true));
            withClose = AddTestScreen<PopupWithClose>(canvas, "PopupWithClose");
            Scene& s = canvas.GetScene();
            // The close button is made by hand and assigned to btnClose, the one thing that sets
            // this popup apart from withoutClose.
            SceneObject* close = s.CreateObject("Close", withClose->mainPanel);
            close->AddComponent<RectTransform>();
            withClose->btnClose = close->AddComponent<Button>();
            withoutClose = AddTestScreen<PopupWithoutClose>(canvas, "PopupWithoutClose");
            popups = HomeScreensLayout::BuildPopups(canvas);
            settings = HomeScreensLayout::BuildSettings(canvas);
        };
        world = std::make_unique<PlayWorld>(options);
        world->NewGame();
        world->RunSeconds(0.5f);
    }
    // Takes the scene down while the fixture still lives; the page and popup pointers point into
    // that scene and are dead after this.
    void TearDown() override { world.reset(); }

    /// One press of the back key, then the frames for what it started.
    void Back(float seconds = 0.4f) {
        // The key is down for exactly one frame, so a handler that reacted twice would need two
        // calls. The default 0.4 s lets a popup finish opening or closing; a shorter time catches
        // it midway.
        Input::FeedKeyDown(KeyCode::Escape);
        world->RunFrames(1);
        Input::FeedKeyUp(KeyCode::Escape);
        world->RunSeconds(seconds);
    }
    // Taken from the field, so it can still name a popup that is already closing: IsShow turns
    // false first and the front changes once the popup has gone.
    Component* Front() const { return world->field->GameState.Get(); }
    NavigateButton* HomeTab() const { return world->ui->GetNavigateButton(home); }

    std::unique_ptr<PlayWorld> world;
    PopupScreenHome* home = nullptr;
    PopupWithClose* withClose = nullptr;
    PopupWithoutClose* withoutClose = nullptr;
    HomeScreensLayout::Popups popups;
    PopupSettingHome* settings = nullptr;
};

}  // namespace

TEST_F(HomeMenuTest, BackKeyOpensTheMenuInGameAndTheNextPressResumes) {
    ASSERT_TRUE(world->field->IsScreenInGameFront());
    Back();
    // One press opens the menu and nothing closes it again in the same press.
    EXPECT_EQ(Front(), popups.menu);
    EXPECT_TRUE(popups.menu->IsShow());
    // Half a second more shows that the menu stays open by itself and is not closed late by the
    // press that opened it.
    world->RunSeconds(0.5f);
    EXPECT_TRUE(popups.menu->IsShow());

    Back();
    EXPECT_FALSE(popups.menu->IsShow());
    EXPECT_TRUE(world->field->IsScreenInGameFront());
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(HomeMenuTest, BackKeyOnHomeAsksBeforeQuittingAndClosesTheQuestion) {
    popups.menu->Show();
    world->RunSeconds(0.4f);
    // Home is reached by the player's own route, through the menu's button, so the field and the
    // tabs are in the state that route leaves.
    ASSERT_TRUE(popups.menu->homeBtn->Click());
    world->RunSeconds(0.4f);
    ASSERT_EQ(Front(), home);

    Back();
    EXPECT_EQ(Front(), popups.quitConfirm);
    EXPECT_TRUE(popups.quitConfirm->IsShow());
    EXPECT_FALSE(Application::IsQuitRequested());
    Back();
    EXPECT_FALSE(popups.quitConfirm->IsShow());
    EXPECT_EQ(Front(), home);
    EXPECT_FALSE(Application::IsQuitRequested());

    // The third press brings the question back, since the second one only dismissed it. Quitting
    // is requested by its button alone, not by the key.
    Back();
    ASSERT_TRUE(popups.quitConfirm->IsShow());
    EXPECT_TRUE(popups.quitConfirm->btnQuit->Click());
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(HomeMenuTest, BackKeyClosesAPopupThroughItsCloseButtonAndLeavesOneWithoutAWayOut) {
    int closed = 0;
    withClose->Show();
    // Counting the clicks shows that the key goes through the close button, so whatever listens
    // there runs as well, and runs once.
    withClose->btnClose->onClick.AddListener([&closed] { ++closed; });
    world->RunSeconds(0.4f);
    Back();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(withClose->IsShow());
    EXPECT_TRUE(world->field->IsScreenInGameFront());

    withoutClose->Show();
    world->RunSeconds(0.4f);
    Back();
    // The press must neither hide this popup nor fall through to the game below and open the menu.
    EXPECT_TRUE(withoutClose->IsShow());
    EXPECT_EQ(Front(), withoutClose);
    EXPECT_FALSE(popups.menu->IsShow());
}

TEST_F(HomeMenuTest, TheMenusHomeKeepsTheBoardBeforeGoingHome) {
    std::vector<std::string> journal;
    world->field->SetBoardSaveHook([&journal] { journal.push_back("snapshot"); },
                                   [] { return false; });
    // Clears what starting the game raised, so the counts below belong to the menu alone.
    world->events->Clear();
    home->onShow.Add([&journal] { journal.push_back("home shown"); });

    popups.menu->Show();
    world->RunSeconds(0.4f);
    ASSERT_TRUE(popups.menu->homeBtn->Click());
    // Checked before any frame runs: both steps happen inside the click, and the board is captured
    // first, while it is still the game being left.
    EXPECT_EQ(journal, (std::vector<std::string>{"snapshot", "home shown"}));
    EXPECT_EQ(world->events->Count(EventList::SAVE_DATA), 1);
    EXPECT_FALSE(popups.menu->IsShow());
    // A second click while the menu scales out leads nowhere.
    popups.menu->replayButton->Click();
    EXPECT_EQ(world->events->Count(EventList::GamePlay::NEW_GAME), 0);
    world->RunSeconds(0.4f);
    EXPECT_EQ(Front(), home);
    EXPECT_TRUE(HomeTab()->ButtonClicked());
    EXPECT_TRUE(world->ui->bottomBar->Owner().ActiveSelf());

    // Play on home starts a new game and leaves home with its bars.
    ASSERT_TRUE(home->btnNewGame->Click());
    EXPECT_EQ(world->events->Count(EventList::GamePlay::NEW_GAME), 1);
    world->RunSeconds(0.4f);
    EXPECT_TRUE(world->field->IsScreenInGameFront());
    EXPECT_FALSE(home->IsShow());
    EXPECT_FALSE(world->ui->bottomBar->Owner().ActiveSelf());
}

TEST_F(HomeMenuTest, ReplayStartsANewGameOfTheSameModeAndOnlyOneWayOutIsTaken) {
    struct Case {
        // The field's daily challenge flag decides which event a replay raises: NEW_GAME when it
        // is false, DAILY_CHALLENGE when it is true.
        bool dailyChallenge;
        std::string_view event;
    };
    for (const Case c : {Case{false, EventList::GamePlay::NEW_GAME},
                         Case{true, EventList::GamePlay::DAILY_CHALLENGE}}) {
        SCOPED_TRACE(c.event);
        world->field->SetIsDailyChallenge(c.dailyChallenge);
        world->events->Clear();
        popups.menu->Show();
        world->RunSeconds(0.4f);
        ASSERT_TRUE(popups.menu->replayButton->Click());
        EXPECT_TRUE(popups.menu->homeBtn->Click());  // too late: the replay is under way
        // A true result only says that the button took the click. That nothing came of it shows in
        // the counts: one start event, no save, and home still hidden.
        EXPECT_TRUE(popups.menu->continueButton->Click());
        EXPECT_EQ(world->events->Count(c.event), 1);
        EXPECT_EQ(world->events->Count(EventList::SAVE_DATA), 0);
        EXPECT_FALSE(home->IsShow());
        world->RunSeconds(0.4f);
        EXPECT_TRUE(world->field->IsScreenInGameFront());
    }
}

TEST_F(HomeMenuTest, SwitchesStoreEachClickAndEndShowingTheStoredValue) {
    // Music and sound start with opposite values, so a switch wired to the wrong setting would
    // show at once.
    world->player->isMusicOn = false;
    world->player->isSoundOn = true;
    popups.menu->Show();
    world->RunSeconds(0.4f);
    // The order found here is music, sound, vibration, and the indices below depend on it.
    auto settings = popups.menu->Owner().GetComponentsInChildren<SettingButton>(true);
    ASSERT_EQ(settings.size(), 3u);
    SettingButton* music = settings[0];
    SettingButton* sound = settings[1];
    ASSERT_EQ(music->settingType, SettingType::Music);
    EXPECT_TRUE(sound->onHandle->Owner().ActiveSelf());
    EXPECT_FALSE(music->onHandle->Owner().ActiveSelf());
    // The handles' resting places are noted before any slide, to compare with after the
    // interrupted one.
    const Vec2 onRest = music->onHandle->anchoredPosition;
    const Vec2 offRest = music->offHandle->anchoredPosition;

    // Two quick clicks: on, then off before the first slide has ended.
    world->events->Clear();
    ASSERT_TRUE(music->button->Click());
    EXPECT_TRUE(world->player->isMusicOn);
    // Three frames are far fewer than a slide takes, so the second click lands in the middle of
    // the first animation.
    world->RunFrames(3);
    ASSERT_TRUE(music->button->Click());
    EXPECT_FALSE(world->player->isMusicOn);
    EXPECT_EQ(world->events->Count(EventList::SAVE_DATA), 2);
    world->RunSeconds(0.3f);
    EXPECT_FALSE(music->onHandle->Owner().ActiveSelf());
    EXPECT_TRUE(music->offHandle->Owner().ActiveSelf());
    EXPECT_TRUE(music->offText->Owner().ActiveSelf());
    // Both handles must be back where they rested, the hidden one too; otherwise the next slide
    // would start from a displaced position.
    EXPECT_EQ(music->offHandle->anchoredPosition, offRest);
    EXPECT_EQ(music->onHandle->anchoredPosition, onRest);
    EXPECT_EQ(music->background->sprite.texture, music->backgroundOffSprite.texture);

    // Changed elsewhere: the next opening shows the stored value.
    popups.menu->continueButton->Click();
    world->RunSeconds(0.4f);
    // The value is written straight to the player's data while the menu is closed, so no switch
    // hears of it. Show has to read it again, and the check follows without a frame in between.
    world->player->isVibrateOn = true;
    popups.menu->Show();
    EXPECT_TRUE(settings[2]->onHandle->Owner().ActiveSelf());
    EXPECT_EQ(settings[2]->background->sprite.texture, settings[2]->backgroundOnSprite.texture);
}

TEST_F(HomeMenuTest, TheHomeGearOpensTheSettingsAndBothPopupsShowTheStoredSwitches) {
    popups.menu->Show();
    world->RunSeconds(0.4f);
    ASSERT_TRUE(popups.menu->homeBtn->Click());
    world->RunSeconds(0.4f);
    ASSERT_EQ(Front(), home);
    Button* gear = world->ui->buttonSettingHome;
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(gear->IsInteractable());

    // Turned off before opening, so the popup has to show a value that its own switches did not
    // set.
    world->player->isSoundOn = false;
    ASSERT_TRUE(gear->Click());
    EXPECT_EQ(Front(), settings);
    EXPECT_TRUE(settings->IsShow());
    auto switches = settings->Owner().GetComponentsInChildren<SettingButton>(true);
    ASSERT_EQ(switches.size(), 3u);
    SettingButton* sound = switches[1];
    ASSERT_EQ(sound->settingType, SettingType::Sound);
    EXPECT_TRUE(sound->offHandle->Owner().ActiveSelf());
    world->RunSeconds(0.4f);
    ASSERT_TRUE(sound->button->Click());
    EXPECT_TRUE(world->player->isSoundOn);

    // The back key closes it through its close button; home is in front once it has gone.
    Back(0.1f);
    EXPECT_FALSE(settings->IsShow());
    EXPECT_EQ(Front(), settings);
    world->RunSeconds(0.3f);
    EXPECT_EQ(Front(), home);

    // The in-game menu shows what the home settings stored.
    ASSERT_TRUE(home->btnNewGame->Click());
    world->RunSeconds(0.4f);
    popups.menu->Show();
    // These are other switch objects than those in the home settings, so the new value can reach
    // them only through the player's data.
    auto menuSwitches = popups.menu->Owner().GetComponentsInChildren<SettingButton>(true);
    ASSERT_EQ(menuSwitches.size(), 3u);
    EXPECT_TRUE(menuSwitches[1]->onHandle->Owner().ActiveSelf());
    EXPECT_EQ(menuSwitches[1]->background->sprite.texture,
              menuSwitches[1]->backgroundOnSprite.texture);
}

}  // namespace vyr::test
