/*
 * Drives the UI by raising named gameplay events and checks which screens end up showing. Tests
 * build a PlayWorld, raise events through the static EventController, then read IsShow on the
 * screens or GameState on the play field, which holds the screen in front. Cases that need more
 * than the default setup pass a configure hook for the game and player data, or an extraScreens
 * hook that adds objects under the canvas. The last two tests click buttons instead, and check
 * what the click opens or raises.
 */
#include "PlayWorld.h"
#include "TestScreens.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/CommonButton.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/ScreenInGame.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

using GP = EventList::GamePlay;

void Raise(std::string_view name) {
    EventController::RaiseEvent(name);
}

}  // namespace

TEST(UIControllerTest, NewAndLoadedGamesShowTheScoreAndADailyChallengeItsGoal) {
    PlayWorld world;
    Raise(GP::NEW_GAME);
    EXPECT_TRUE(world.screen->IsShow());
    EXPECT_EQ(world.field->GameState.Get(), world.screen);
    EXPECT_TRUE(world.screen->scoreObj->ActiveSelf());
    EXPECT_FALSE(world.screen->challengeGoalObj->ActiveSelf());

    // The same world is kept across the three events, so each one must also undo the visibility
    // the previous one left behind.
    Raise(GP::DAILY_CHALLENGE);
    EXPECT_FALSE(world.screen->scoreObj->ActiveSelf());
    EXPECT_TRUE(world.screen->challengeGoalObj->ActiveSelf());

    Raise(GP::LOAD_GAME);
    EXPECT_TRUE(world.screen->scoreObj->ActiveSelf());
    EXPECT_FALSE(world.screen->challengeGoalObj->ActiveSelf());
    EXPECT_EQ(world.field->GameState.Get(), world.screen);
}

TEST(UIControllerTest, LossOpensTheContinueOfferOnceAndGameOverTheLosePopup) {
    PlayWorld world;
    int offers = 0;
    // Counts showings through the hook, because GameState alone would look the same if the offer
    // were shown a second time.
    world.offer->onShow.Add([&offers] { ++offers; });
    Raise(GP::NEW_GAME);
    Raise(GP::LEVEL_LOSE);
    EXPECT_EQ(world.field->GameState.Get(), world.offer);
    Raise(GP::LEVEL_LOSE);  // the same loss, reported again while the offer is open
    EXPECT_EQ(offers, 1);

    Raise(GP::LEVEL_GAME_OVER);
    EXPECT_TRUE(world.gameOver->IsShow());
    EXPECT_EQ(world.field->GameState.Get(), world.gameOver);
}

TEST(UIControllerTest, WinShowsTheHelperPopupsOfLevelsTwoAndThreeElseTheWinScreen) {
    struct Case {
        int level;
        const char* shown;
    };
    for (const Case& c : {Case{2, "PopupHelperChange"}, Case{3, "PopupHelperBomb"},
                          Case{1, "ScreenLevelWin"}, Case{4, "ScreenLevelWin"}}) {
        SCOPED_TRACE(c.level);
        // A fresh world per case keeps a popup opened for one level from still showing in the
        // next.
        PlayWorld world({.configure = [&c](Game&, PlayerSecret& p) { p.level = c.level; },
                         .extraScreens =
                             [](SceneObject& canvas) {
                                 // Both helper popups are added for every level, since the loop
                                 // below dereferences each lookup, including those expected to
                                 // stay hidden.
                                 AddTestScreen<PopupHelperChange>(canvas, "PopupHelperChange");
                                 AddTestScreen<PopupHelperBomb>(canvas, "PopupHelperBomb");
                             }});
        Raise(GP::NEW_GAME);
        Raise(GP::LEVEL_WIN);
        for (const char* name : {"PopupHelperChange", "PopupHelperBomb", "ScreenLevelWin"}) {
            // Exactly one of the three may show: for level 3, PopupHelperBomb must be true and the
            // other two false. Wrapping the name in std::string compares the text rather than two
            // pointers.
            EXPECT_EQ(world.ui->FindScreen(name)->IsShow(), std::string(name) == c.shown) << name;
        }
    }
}

TEST(UIControllerTest, RapidBoostIsOfferedOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        bool feature;
        bool tutorialSeen;
        int survival;
        bool boardHasFruit;
        bool offered;
    };
    // The first row meets every condition and each later row breaks one, so a failure points at a
    // single check. Survival levels 2 and 1 sit on either side of the limit; the last row uses 5,
    // so only the fruit can block the offer.
    const Case cases[] = {
        {"all hold", true, true, 2, false, true},
        {"feature off", false, true, 2, false, false},
        {"tutorial not seen", true, false, 2, false, false},
        {"first survival level", true, true, 1, false, false},
        {"board not empty", true, true, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWorld world({.configure =
                             [&c](Game& g, PlayerSecret& p) {
                                 g.isHaveRapidBooster = c.feature;
                                 p.wasShowTutorial = c.tutorialSeen;
                                 p.currentLevelSurvival = c.survival;
                             },
                         .extraScreens =
                             [](SceneObject& canvas) {
                                 AddTestScreen<PopupRapidBoost>(canvas, "PopupRapidBoost");
                             }});
        // The fruit has to be on the board before LOAD_GAME is raised, as the expectation is read
        // straight after that event.
        if (c.boardHasFruit) world.PlaceFruit(TypeFruit::T2, {0.0f, -6.0f, 0.0f});
        Raise(GP::LOAD_GAME);
        EXPECT_EQ(world.ui->FindScreen("PopupRapidBoost")->IsShow(), c.offered);
    }
}

TEST(UIControllerTest, OtherEventsAndAnInactiveControllerChangeNothing) {
    PlayWorld world;
    Raise(GP::APPLY_AB_TEST);
    Raise(EventList::SAVE_DATA);
    EXPECT_FALSE(world.screen->IsShow());
    // NEW_GAME shows the screen in an active world, so the screen staying hidden here comes from
    // the inactive owner.
    world.uiController->Owner().SetActive(false);
    Raise(GP::NEW_GAME);
    EXPECT_FALSE(world.screen->IsShow());
}

TEST(UIControllerTest, HomeSettingsButtonOpensTheHomeSettingsWhenPresent) {
    PopupSettingHome* settings = nullptr;
    Button* button = nullptr;
    // Captures by reference because the hook fills in both pointers, which the checks below then
    // use.
    PlayWorld world({.extraScreens = [&](SceneObject& canvas) {
        settings = AddTestScreen<PopupSettingHome>(canvas, "PopupSettingHome");
        SceneObject* object = canvas.GetScene().CreateObject("ButtonSettingHome", &canvas);
        object->AddComponent<RectTransform>();
        button = object->AddComponent<Button>();
        canvas.GetComponent<UIGroup>()->buttonSettingHome = button;
    }});
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(settings->IsShow());
    // One listener means the button was wired once; a duplicate would run the action twice per
    // click.
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
}

TEST(UIControllerTest, CommonButtonRaisesItsEventAndARebindReplacesTheOldOne) {
    Button* button = nullptr;
    CommonButton* common = nullptr;
    PlayWorld world({.extraScreens = [&](SceneObject& canvas) {
        SceneObject* object = canvas.GetScene().CreateObject("Common", &canvas);
        object->AddComponent<RectTransform>();
        button = object->AddComponent<Button>();
        common = object->AddComponent<CommonButton>();
    }});
    // Added directly to the button, not through CommonButton, so SetEvent has to drop foreign
    // listeners as well as its own. The failure fires only if this listener is still there at the
    // click.
    button->onClick.AddListener([] { FAIL() << "an earlier listener survived"; });
    common->SetEvent(EventList::GamePlay::GAMEPLAY_HELPER_CHANGE_SHAPE);
    common->SetEvent(EventList::GamePlay::GAMEPLAY_ICE_BREAK_HELPER_USE);
    // Drops whatever was recorded before the click, so the exact list comparison below also
    // catches the first event or a repeated one.
    world.events->Clear();
    button->Click();
    EXPECT_EQ(world.events->names,
              (std::vector<std::string>{std::string(GP::GAMEPLAY_ICE_BREAK_HELPER_USE)}));
    EXPECT_EQ(common->EventName(), GP::GAMEPLAY_ICE_BREAK_HELPER_USE);
}

}  // namespace vyr::test
