/*
 * Turns the options of PlayWorld into those of GameWorld and looks up the interface objects once
 * the world is built. The interface is added through callbacks: controllers go under the bus
 * object, screens under a new canvas.
 */
#include "PlayWorld.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "scene/ui/InGameScreenLayout.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/UiCanvasLayout.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/ScreenInGame.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

// The callbacks capture copies of what they need, so none of them refers back to the options
// argument. The fixed seed keeps runs repeatable.
GameWorld::Options WorldOptions(const PlayWorld::Options& options) {
    GameWorld::Options world;
    world.withDangerLine = false;
    world.withFakeScreen = false;
    world.innerHalfWidth = 4.2f;
    world.wallTop = 16.0f;
    world.seed = 11;
    world.environment = [development = options.development] {
        Application::SetHeadless(true);
        Application::SetDevelopment(development);
    };
    // Left unset when the caller gave none, because calling an empty std::function throws. The
    // wrapper drops the GameConfig argument.
    if (options.configure) {
        world.configure = [configure = options.configure](Game& game, PlayerSecret& player,
                                                          GameConfig&) { configure(game, player); };
    }
    world.addControllers = [extra = options.extraControllers](SceneObject& busObject) {
        busObject.GetScene().CreateObject("UIController", &busObject)->AddComponent<UIController>();
        if (extra) extra(busObject);
    };
    // The canvas must exist first, as the screens are created under it; extra screens come last.
    world.addParts = [extraScreens = options.extraScreens](GameWorld& w) {
        w.canvas = w.scene->CreateObject("Canvas", w.root);
        BuildUiCanvas(*w.canvas);
        BuildInGameScreen(*w.scene->CreateObject("ScreenInGame", w.canvas), {});
        BuildResultScreens(*w.canvas);
        if (extraScreens) extraScreens(*w.canvas);
    };
    return world;
}

}  // namespace

// The base constructor finishes before this body starts, so the lookups rely on it having run the
// callbacks above.
PlayWorld::PlayWorld(Options options) : GameWorld(WorldOptions(options)) {
    uiController = scene->FindObjectOfType<UIController>(true);
    ui = canvas->GetComponent<UIGroup>();
    screen = canvas->GetComponentInChildren<ScreenInGame>(true);
    offer = canvas->GetComponentInChildren<PopupContinue>(true);
    gameOver = canvas->GetComponentInChildren<PopupLevelLose>(true);
}

void PlayWorld::NewGame() {
    // Raised before the field is reset, so listeners hear of the new game first.
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    field->SetNewGame(false);
}

}  // namespace vyr::test
