/*
 * Assembles a complete game for tests and drives it frame by frame without a window. The
 * constructor resets the engine, fills Pool, builds the whole scene under an inactive root and
 * activates it last; the destructor undoes this, so one world can follow another in the same
 * process. Tests then start a game, place or drop fruits and feed pointer input, and time moves
 * only through the Run functions and the helpers that call them. Two worlds must not be alive at
 * once, because they would share the engine's global state and Pool.
 */
#include "PlayWorld.h"

#include <algorithm>
#include <filesystem>

#include "config/GameConfigLoader.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/UserControl.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "scene/EngineReset.h"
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

constexpr double FRAME = 1.0 / 60.0;
// The heights are ordered on purpose: the floor is at -8, the danger line at 5, the drop point at
// 7 and the wall tops at 16, so a fruit starts above the line and still between the walls.
constexpr float INNER_HALF_WIDTH = 4.2f;
constexpr float FLOOR_TOP = -8.0f;
constexpr float WALL_TOP = 16.0f;
constexpr float LINE = 5.0f;
constexpr float DROP_HEIGHT = 7.0f;

// The returned collider belongs to the scene through its object, so the pointer is valid only
// while that scene lives.
BoxCollider* AddBox(Scene& scene, SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                    std::string_view tag, bool trigger) {
    SceneObject* object = scene.CreateObject(name, &parent);
    object->transform.SetPosition({centre, 0.0f});
    object->SetTag(std::string(tag));
    auto* box = object->AddComponent<BoxCollider>(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The files are read once per process and each world receives its own GameConfig object, so a test
// that changes a value in it does not alter the stored one. A load error is recorded only in the
// test that triggered the load; if no configuration came out of it, every world gets a default
// one.
std::shared_ptr<GameConfig> LoadConfigCopy() {
    static std::shared_ptr<const GameConfig> loaded = [] {
        GameConfigLoadResult result =
            LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config");
        if (!result) ADD_FAILURE() << "configuration: " << result.error;
        return std::shared_ptr<const GameConfig>(std::move(result.config));
    }();
    return loaded ? std::make_shared<GameConfig>(*loaded) : std::make_shared<GameConfig>();
}

}  // namespace

int EventLog::Count(std::string_view name) const {
    return int(std::count(names.begin(), names.end(), name));
}

PlayWorld::PlayWorld(Options options) {
    // Clears what an earlier test left in the engine. It has to come before the settings, Pool
    // entries and scene below, which it could otherwise wipe.
    ResetEngine();
    Log::SetEcho(false);
    Log::SetFilter(LogFilter::Everything);
    Log::ClearRecords();
    Application::SetHeadless(true);
    Application::SetDevelopment(options.development);
    // The fixed seed, also handed to the runner at the end, makes random choices repeat from run
    // to run.
    Random::Seed(11);
    config = LoadConfigCopy();
    game = std::make_shared<Game>();
    player = std::make_shared<PlayerSecret>();
    player->wasShowTutorial = true;
    // Runs after the tutorial flag is set, so a test can override it, and before any component
    // exists, so the scene is built with the test's values.
    if (options.configure) options.configure(*game, *player);
    Pool::Set(config);
    Pool::Set(game);
    Pool::Set(player);
    EnsureGameplayLayers();

    scene = std::make_unique<Scene>();
    SceneObject* root = scene->CreateObject("Game");
    // The root stays inactive while children are added, so the references between field, camera,
    // pool and control are all filled in before anything under it becomes active.
    root->SetActive(false);
    SceneObject* busObject = scene->CreateObject("EventController", root);
    bus = busObject->AddComponent<EventController>();
    uiController = scene->CreateObject("UIController", busObject)->AddComponent<UIController>();
    events = scene->CreateObject("EventLog", busObject)->AddComponent<EventLog>();

    SceneObject* cameraObject = scene->CreateObject("Main Camera", root);
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    camera = cameraObject->AddComponent<Camera>();

    SceneObject* container = scene->CreateObject("ShapeT0", root);
    // The walls are 1 unit thick, so centres at 4.2 + 0.5 = 4.7 put their inner faces at 4.2. They
    // are centred at (-8 - 1 + 16) / 2 = 3.5 and 25 high, running from -9, level with the
    // underside of the floor, up to 16.
    const float wallX = INNER_HALF_WIDTH + 0.5f;
    const float wallCentre = (FLOOR_TOP - 1.0f + WALL_TOP) * 0.5f;
    const float wallHeight = WALL_TOP - FLOOR_TOP + 1.0f;
    BoxCollider* floor = AddBox(*scene, *container, "Floor", {0.0f, FLOOR_TOP - 0.5f},
                                {wallX * 2.0f + 1.0f, 1.0f}, GameplayNames::TAG_WALL, false);
    BoxCollider* left = AddBox(*scene, *container, "LeftWall", {-wallX, wallCentre},
                               {1.0f, wallHeight}, GameplayNames::TAG_WALL, false);
    BoxCollider* right = AddBox(*scene, *container, "RightWall", {wallX, wallCentre},
                                {1.0f, wallHeight}, GameplayNames::TAG_WALL, false);
    // A trigger does not block, so fruits fall through it. It covers heights 5 to 6, with its
    // lower edge on the danger line and its top below the drop point at 7.
    BoxCollider* top = AddBox(*scene, *container, "TopDeadBox", {0.0f, LINE + 0.5f},
                              {INNER_HALF_WIDTH * 2.0f, 1.0f}, "Untagged", true);
    SceneObject* dash = scene->CreateObject("DashLine", container);

    SceneObject* fieldObject = scene->CreateObject("GamePlay", root);
    field = fieldObject->AddComponent<GamePlayGroup>();
    SceneObject* box = scene->CreateObject("BoxFruit", fieldObject);
    SceneObject* drop = scene->CreateObject("SpawnObj", fieldObject);
    drop->transform.SetPosition({0.0f, DROP_HEIGHT, 0.0f});
    field->mainCamera = camera;
    field->boxFruit = box;
    field->spawnObj = drop;
    // The parts are passed by position: floor, left, right, top, dash line. Left and right share a
    // type, so swapping them would still compile.
    field->SetNewShape({floor, left, right, top, dash});
    pool = scene->CreateObject("ObjectPooling", root)->AddComponent<ObjectPooling>();
    control = scene->CreateObject("UserControl", root)->AddComponent<UserControl>();
    control->gamePlayGroup = field;
    control->mainCamera = camera;

    canvas = scene->CreateObject("Canvas", root);
    ui = BuildUiCanvas(*canvas);
    screen = BuildInGameScreen(*scene->CreateObject("ScreenInGame", canvas), {});
    BuildResultScreens(*canvas);
    offer = canvas->GetComponentInChildren<PopupContinue>(true);
    gameOver = canvas->GetComponentInChildren<PopupLevelLose>(true);
    // Called while the root is still inactive, so the added screens become active together with
    // the rest of the canvas.
    if (options.extraScreens) options.extraScreens(*canvas);

    root->SetActive(true);
    runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{FRAME, 11});
}

PlayWorld::~PlayWorld() {
    // The runner was created on the scene and goes first, then the scene with its components, and
    // only then the engine state those components may use while being destroyed.
    runner.reset();
    scene.reset();
    ResetEngine();
    Application::SetDevelopment(false);
}

void PlayWorld::NewGame() {
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    field->SetNewGame(false);
}

void PlayWorld::RunFrames(int frames) {
    runner->RunFrames(frames);
}

// Rounds to the nearest whole frame: 0.4 s gives 24 frames, 0.01 s gives 1, and 0.005 s gives
// none.
void PlayWorld::RunSeconds(float seconds) {
    RunFrames(int(seconds / FRAME + 0.5));
}

// The condition is tested before each frame, so one that already holds costs no time. A limit of 3
// s allows 180 frames, and the last check covers the state after the final one.
bool PlayWorld::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int limit = int(maxSeconds / FRAME + 0.5);
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        RunFrames(1);
    }
    return done();
}

// Does by hand what a drop would lead to. The type is set before SetupFruit, and the layer and
// material after it, so the setup cannot replace them. Adding the fruit to allFruit is what makes
// it count as being on the board; the result is null when the pool supplies none.
Fruit* PlayWorld::PlaceFruit(TypeFruit type, Vec3 position) {
    Fruit* fruit = pool->GetFruitFromPool(type);
    if (!fruit) return nullptr;
    fruit->Owner().SetParent(field->boxFruit.Get(), true);
    fruit->Owner().transform.SetPosition(position);
    fruit->typeFruit = type;
    fruit->SetupFruit(true);
    fruit->SetFruitLayer(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    fruit->SetPhysicBodyMaterial();
    field->allFruit.push_back(fruit);
    return fruit;
}

Fruit* PlayWorld::DropHeldAt(float x) {
    const bool ready = RunUntil(
        [this] {
            Fruit* held = field->currentFruit.Get();
            return held && held->canDrop;
        },
        3.0f);
    if (!ready) return nullptr;
    // The pointer is kept before the drop because the field's current fruit may change once it is
    // released. No frame runs after the drop, so the caller sees the fruit before it has fallen.
    Fruit* held = field->currentFruit.Get();
    SceneObject* drop = field->spawnObj.Get();
    Vec3 at = drop->transform.Position();
    at.x = x;
    // The requested x goes through the touch control's own positioning, so the drop point can
    // differ from x.
    drop->transform.SetPosition(control->GetPosMoving(at));
    control->DropCurrentFruit();
    return held;
}

// The frame after the event lets the game handle the press before the test goes on. The pointer
// stays down until ReleaseAt, which uses the same pointer 0.
void PlayWorld::PressAt(Vec2 world) {
    Input::FeedPointerDown(0, camera->WorldToScreen(world), false);
    RunFrames(1);
}

void PlayWorld::ReleaseAt(Vec2 world) {
    const Vec2 at = camera->WorldToScreen(world);
    // The move comes before the release, so a press at one point and a release at another acts as
    // a drag ending at the second point.
    Input::FeedPointerMove(0, at, false);
    Input::FeedPointerUp(0, at, false);
    RunFrames(1);
}

int PlayWorld::CountOnBoard(TypeFruit type) const {
    return int(std::count_if(field->allFruit.begin(), field->allFruit.end(),
                             [type](const Fruit* f) { return f->typeFruit == type; }));
}

}  // namespace vyr::test
