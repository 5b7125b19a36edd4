#pragma once

#include <functional>

#include "support/GameWorld.h"

namespace vyr {
class PopupContinue;
class PopupLevelLose;
class ScreenInGame;
class UIController;
class UIGroup;
}  // namespace vyr

namespace vyr::test {

/// The game world with the real interface on top: `UIController` on the bus, a narrower
/// container without the danger line, and the UI canvas with the in-game screen and the result
/// screens built by the scene's layouts. `extraScreens` adds screens under the canvas (test
/// popups named after screens this layer does not have yet), `extraControllers` more controllers.
struct PlayWorld : GameWorld {
    struct Options {
        bool development = false;
        std::function<void(Game&, PlayerSecret&)> configure = {};
        std::function<void(SceneObject& canvas)> extraScreens = {};
        /// Adds controllers under the bus object, after `UIController`.
        std::function<void(SceneObject& busObject)> extraControllers = {};
    };

    explicit PlayWorld(Options options);
    PlayWorld() : PlayWorld(Options{}) {}

    UIController* uiController = nullptr;
    UIGroup* ui = nullptr;
    ScreenInGame* screen = nullptr;
    /// The continue offer and the game-over popup of the scene's layouts.
    PopupContinue* offer = nullptr;
    PopupLevelLose* gameOver = nullptr;

    /// "GamePlay.NEW_GAME" on the bus (the screens) and the play field's new game (what the
    /// game-flow controller does on that event).
    void NewGame();
};

}  // namespace vyr::test
