/*
 * Creates the screens around the game as children of the UI canvas and wires them to each other.
 * Creation order is drawing order, so the calls have to be made in the order the screens should
 * stack: BuildPages first, then the settings and popups that cover the pages.
 */
#include "scene/ui/HomeScreensLayout.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scene/ui/BottomBarLayout.h"
#include "scene/ui/HomeScreenLayout.h"
#include "scene/ui/HomeSettingsLayout.h"
#include "scene/ui/InGameMenuLayout.h"
#include "scene/ui/QuitConfirmLayout.h"
#include "ui/BackKeyControl.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

PopupScreenHome* HomeScreensLayout::BuildPages(SceneObject& canvas, UIGroup& ui,
                                               ScreenInGame* inGame, ScreenUI* collection) {
    Scene& scene = canvas.GetScene();
    // The page's settings button is written straight into `ui`. The page is built before the bar,
    // which takes it as an argument.
    PopupScreenHome* home =
        BuildHomeScreen(*scene.CreateObject("PopupScreenHome", &canvas), &ui.buttonSettingHome);
    BottomBarParts bar =
        BuildBottomBar(*scene.CreateObject("BottomBar", &canvas), home, collection);
    ui.bottomBar = bar.bar;
    ui.navigateButtons = bar.tabs;
    // Starting a game from a page (play, continue, the daily challenge) leaves it; the in-game
    // screen itself is already shown underneath.
    if (inGame) {
        inGame->listHideHaveEffect.emplace_back(home);
        // `collection` is optional, and a null page must not enter the list.
        if (collection) inGame->listHideHaveEffect.emplace_back(collection);
    }
    return home;
}

HomeScreensLayout::Popups HomeScreensLayout::BuildPopups(SceneObject& canvas) {
    Scene& scene = canvas.GetScene();
    Popups popups;
    popups.menu = BuildInGameMenu(*scene.CreateObject("PopupSettingInGame", &canvas));
    popups.quitConfirm = BuildQuitConfirm(*scene.CreateObject("PopupQuitConfirm", &canvas));
    scene.CreateObject("BackKey", &canvas)->AddComponent<BackKeyControl>();
    return popups;
}

PopupSettingHome* HomeScreensLayout::BuildSettings(SceneObject& canvas) {
    return BuildHomeSettings(*canvas.GetScene().CreateObject("PopupSettingHome", &canvas));
}

}  // namespace vyr
