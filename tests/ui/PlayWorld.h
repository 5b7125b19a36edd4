#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameConfig.h"
#include "config/TypeFruit.h"
#include "framework/EventInterfaces.h"
#include "framework/Game.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace vyr {
class BoxCollider;
class Camera;
class EventController;
class Fruit;
class GamePlayGroup;
class ObjectPooling;
class PopupContinue;
class PopupLevelLose;
class SceneObject;
class ScreenInGame;
class UIController;
class UIGroup;
class UserControl;
}  // namespace vyr

namespace vyr::test {

/// Records the names of the events the bus carries, in order.
class EventLog : public Component, public IController, public IEventListener {
public:
    std::vector<std::string> names;
    void LocateController() override {}
    bool IsActive() override { return Owner().ActiveInHierarchy(); }
    void OnEventRaise(std::string_view gameEvent, EventParam) override {
        names.emplace_back(gameEvent);
    }
    int Count(std::string_view name) const;
};

/// A headless game with the real interface on top: the configuration of assets/config, the
/// event bus with `UIController` and an event log, a camera, a plain container with real
/// physics, the play field, its pool and touch control, and the UI canvas with the in-game
/// screen and the result screens built by the scene's layouts. `extraScreens` adds screens under
/// the canvas (test popups named after screens this layer does not have yet).
struct PlayWorld {
    struct Options {
        bool development = false;
        std::function<void(Game&, PlayerSecret&)> configure = {};
        std::function<void(SceneObject& canvas)> extraScreens = {};
    };

    explicit PlayWorld(Options options);
    PlayWorld() : PlayWorld(Options{}) {}
    ~PlayWorld();

    std::unique_ptr<Scene> scene;
    std::unique_ptr<HeadlessRunner> runner;
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<Game> game;
    std::shared_ptr<PlayerSecret> player;

    EventController* bus = nullptr;
    EventLog* events = nullptr;
    UIController* uiController = nullptr;
    Camera* camera = nullptr;
    GamePlayGroup* field = nullptr;
    ObjectPooling* pool = nullptr;
    UserControl* control = nullptr;
    UIGroup* ui = nullptr;
    ScreenInGame* screen = nullptr;
    /// The continue offer and the game-over popup of the scene's layouts.
    PopupContinue* offer = nullptr;
    PopupLevelLose* gameOver = nullptr;
    SceneObject* canvas = nullptr;

    /// "GamePlay.NEW_GAME" on the bus (the screens) and the play field's new game (what the
    /// game-flow controller does on that event).
    void NewGame();
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    /// A pooled fruit placed on the board at a world point.
    Fruit* PlaceFruit(TypeFruit type, Vec3 position);
    /// Waits until the held fruit may drop, then drops it at x; the dropped fruit or null.
    Fruit* DropHeldAt(float x);
    void PressAt(Vec2 world);
    void ReleaseAt(Vec2 world);
    int CountOnBoard(TypeFruit type) const;
};

}  // namespace vyr::test
