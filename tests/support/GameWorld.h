#pragma once

#include <gtest/gtest.h>

#include <deque>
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
#include "support/FakeScreenInGame.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr {
class BoxCollider;
class Camera;
class EventController;
class Fruit;
class GamePlayGroup;
class NotificationObj;
class ObjectPooling;
class SceneObject;
class UserControl;
}  // namespace vyr

namespace vyr::test {

/// Records the named events the bus carries, in order, with the game time at which each came.
class EventProbe : public Component, public IController, public IEventListener {
public:
    std::vector<std::string> names;
    std::vector<double> times;

    void LocateController() override {}
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    int Count(std::string_view name) const;
    /// Game time of the first event of that name, or -1.
    double FirstTime(std::string_view name) const;
    void Clear();
};

/// The default geometry of the test container, world units. The walls reach high so that the
/// top scan (which starts at the left wall's centre height) looks down from the danger line.
struct ContainerSize {
    static constexpr float INNER_HALF_WIDTH = 4.4f;
    static constexpr float WALL_THICKNESS = 1.0f;
    static constexpr float FLOOR_TOP = -8.0f;
    static constexpr float LINE = 5.0f;  ///< bottom of the top danger box, bottom of the zone
    static constexpr float ZONE_TOP = 7.5f;
    static constexpr float WALL_TOP = 18.0f;
    static constexpr float DROP_HEIGHT = 7.0f;
};

/// A headless game scene with real physics for the gameplay and UI tests, on an engine reset
/// when it is built and when it ends, with the log captured: the configuration of
/// assets/config, the bus with an event probe, a camera, the plain container (floor, walls
/// tagged "Wall", a top danger box, the "DeadLine" trigger, a dashed line and its indicator),
/// the play field with its drop point and fruit container, the pool, the touch control (fed by
/// the world's pointer events) and a fake in-game screen in front. Options leave parts out or
/// add a layer's own on top.
struct GameWorld {
    struct Options {
        bool withBus = true;
        /// The "DeadLine" trigger and the warning indicator; without them the pile never
        /// reaches the danger line.
        bool withDangerLine = true;
        bool withIndicator = true;
        /// The fake in-game screen in front; without it, `addParts` puts a real one.
        bool withFakeScreen = true;
        /// Feed the touch control from a full-screen UI input surface (an event trigger on a
        /// transparent image) instead of the world's pointer events.
        bool inputSurface = false;
        float innerHalfWidth = ContainerSize::INNER_HALF_WIDTH;
        float wallTop = ContainerSize::WALL_TOP;
        uint64_t seed = 7;
        /// Runs right after the engine reset, before anything is made: application facts,
        /// the preference store.
        std::function<void()> environment = {};
        /// Runs on the records before the scene wakes (feature switches, player state).
        std::function<void(Game&, PlayerSecret&, GameConfig&)> configure;
        /// Adds controllers under the bus object, before the event probe.
        std::function<void(SceneObject& busObject)> addControllers = {};
        /// Adds parts under the root once the play field stands, before the scene wakes.
        std::function<void(GameWorld&)> addParts = {};
    };

    explicit GameWorld(Options options);
    GameWorld() : GameWorld(Options{}) {}
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    FreshEngine engine;
    LogCapture log;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<HeadlessRunner> runner;
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<Game> game;
    std::shared_ptr<PlayerSecret> player;

    EventController* bus = nullptr;
    EventProbe* events = nullptr;
    Camera* camera = nullptr;
    GamePlayGroup* field = nullptr;
    ObjectPooling* pool = nullptr;
    UserControl* control = nullptr;
    FakeScreenInGame* fakeScreen = nullptr;
    NotificationObj* indicator = nullptr;
    BoxCollider* floor = nullptr;
    BoxCollider* leftWall = nullptr;
    BoxCollider* rightWall = nullptr;
    BoxCollider* topDeadBox = nullptr;
    SceneObject* deadLine = nullptr;
    SceneObject* dashLine = nullptr;
    SceneObject* root = nullptr;
    /// The canvas of the input surface (with `inputSurface`), for UI laid over it.
    SceneObject* canvas = nullptr;

    /// Runs frames of 1/60 s.
    void RunFrames(int frames);
    /// Runs whole frames for about `seconds` of game time.
    void RunSeconds(float seconds);
    /// Runs frames until `done` holds or `maxSeconds` pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);

    /// A pooled fruit put on the board at a world point, falling (as a restore places one).
    Fruit* PlaceFruit(TypeFruit type, Vec3 position);
    /// A static box tagged "Wall" (a shelf to rest a fruit on), centred at `centre`.
    BoxCollider* AddShelf(Vec2 centre, Vec2 size);

    /// Takes the held fruit away so that `held` is handed next, then the queued types.
    void Hand(TypeFruit held, std::deque<TypeFruit> after = {});
    /// Waits for a held fruit that may be dropped, moves the drop point to x and drops it.
    Fruit* DropHeldAt(float x);
    /// Pointer input through the engine: press, drag and release at world points.
    void PressAt(Vec2 world);
    void DragTo(Vec2 world);
    void ReleaseAt(Vec2 world);
    Vec2 ToScreen(Vec2 world) const;

    /// Fruits of the board of a type.
    int CountOnBoard(TypeFruit type) const;
    /// Puts a component in front (a popup); null puts the in-game screen back.
    void SetFront(Component* front);

    /// The configuration of assets/config, loaded once per process and copied per world.
    static std::shared_ptr<GameConfig> LoadConfigCopy();

private:
    void BuildContainer(SceneObject& parent, const Options& options);
    void BuildField(SceneObject& parent, bool withFakeScreen);
    void BuildInputSurface(SceneObject& parent);
};

}  // namespace vyr::test
