/*
 * Builds a small playable world in code and steps it frame by frame for gameplay tests. The
 * constructor fills Pool with configuration, game and player, builds container, field and controls
 * under a switched-off root, then switches it on and creates the runner. Tests then place or drop
 * fruits, or feed pointer input, let frames run, and read the field, the event probe or the fake
 * screen. The build steps depend on each other: the field takes the container's parts and the
 * input surface takes the field's control.
 */
#include "support/GameWorld.h"

#include <algorithm>
#include <filesystem>

#include "config/GameConfigLoader.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/NotificationObj.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/UserControl.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/WaitUntil.h"

namespace vyr::test {

namespace {

// Both the runner's step and the base for turning seconds into frames in RunSeconds; the two must
// agree.
constexpr double FRAME = 1.0 / 60.0;

// A trigger box senses what overlaps it without holding it up; the others are solid.
BoxCollider* AddBox(Scene& scene, SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                    std::string_view tag, bool trigger) {
    SceneObject* object = scene.CreateObject(name, &parent);
    object->transform.SetPosition({centre, 0.0f});
    object->SetTag(std::string(tag));
    auto* box = object->AddComponent<BoxCollider>(size);
    box->SetIsTrigger(trigger);
    return box;
}

}  // namespace

// The probe sits below the root, so it is inactive during the build and starts to listen when the
// root is switched on.
bool EventProbe::IsActive() {
    return Owner().ActiveInHierarchy();
}

// Both lists grow together, so an entry's name and its time share one index; FirstTime relies on
// that.
void EventProbe::OnEventRaise(std::string_view gameEvent, EventParam) {
    names.emplace_back(gameEvent);
    times.push_back(Time::GameTime());
}

int EventProbe::Count(std::string_view name) const {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Returns -1 for an event that was never raised. With names A, B, A at 0.5, 0.7 and 0.9, B gives
// 0.7 and A gives 0.5.
double EventProbe::FirstTime(std::string_view name) const {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1.0 : times[static_cast<std::size_t>(it - names.begin())];
}

void EventProbe::Clear() {
    names.clear();
    times.clear();
}

// The files are read once per process, and each caller gets its own GameConfig object to change.
// If loading fails, the failure is reported by the first caller's test alone, and this and later
// calls return a default configuration.
std::shared_ptr<GameConfig> GameWorld::LoadConfigCopy() {
    static std::shared_ptr<const GameConfig> loaded = [] {
        GameConfigLoadResult result =
            LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config");
        if (!result) ADD_FAILURE() << "configuration: " << result.error;
        return std::shared_ptr<const GameConfig>(std::move(result.config));
    }();
    return loaded ? std::make_shared<GameConfig>(*loaded) : std::make_shared<GameConfig>();
}

// The order of the hooks matters: environment runs before anything is seeded or built, configure
// before the objects enter Pool and any component exists, and addParts once the built-in parts are
// wired but still asleep.
GameWorld::GameWorld(Options options) {
    if (options.environment) options.environment();
    Random::Seed(options.seed);
    config = LoadConfigCopy();
    game = std::make_shared<Game>();
    player = std::make_shared<PlayerSecret>();
    // Set before configure runs, so a test can turn it back to get the behaviour before the
    // tutorial.
    player->wasShowTutorial = true;
    if (options.configure) options.configure(*game, *player, *config);
    Pool::Set(config);
    Pool::Set(game);
    Pool::Set(player);
    EnsureGameplayLayers();

    scene = std::make_unique<Scene>();
    // Built switched off, so every part is in place when the first component wakes.
    root = scene->CreateObject("Game");
    root->SetActive(false);
    if (options.withBus) {
        SceneObject* busObject = scene->CreateObject("EventController", root);
        bus = busObject->AddComponent<EventController>();
        if (options.addControllers) options.addControllers(*busObject);
        events = scene->CreateObject("EventProbe", busObject)->AddComponent<EventProbe>();
    }
    SceneObject* cameraObject = scene->CreateObject("Main Camera", root);
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    camera = cameraObject->AddComponent<Camera>();
    BuildContainer(*root, options);
    BuildField(*root, options.withFakeScreen);
    if (options.inputSurface) BuildInputSurface(*root);
    // The pointer is null when there is no danger line, since the indicator is built along with
    // it.
    if (!options.withIndicator && indicator) indicator->Owner().SetActive(false);
    // The fake is reachable in two ways, through Pool by its interface and through the field's
    // GameState, and both must lead to the same object.
    if (fakeScreen) {
        Pool::Set<IScreenInGame>(fakeScreen);
        field->GameState = fakeScreen;
    }
    if (options.addParts) options.addParts(*this);
    root->SetActive(true);
    runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{FRAME, options.seed});
}

// The half width is the clear space inside, so the walls stand wholly outside it. With an inner
// half width of 2 and a thickness of 0.5, a wall's centre is at 2.25, its inner face at 2 and its
// outer face at 2.5, and the floor is 5 wide. The walls reach down to the floor's underside, which
// leaves no gap at the corners.
void GameWorld::BuildContainer(SceneObject& parent, const Options& options) {
    using C = ContainerSize;
    const float inner = options.innerHalfWidth;
    SceneObject* container = scene->CreateObject("ShapeT0", &parent);
    const float outer = inner + C::WALL_THICKNESS;
    const float wallBottom = C::FLOOR_TOP - C::WALL_THICKNESS;
    const float wallCentre = (wallBottom + options.wallTop) * 0.5f;
    const float wallHeight = options.wallTop - wallBottom;
    const float wallX = inner + C::WALL_THICKNESS * 0.5f;
    // The centre lies half a thickness below FLOOR_TOP, which puts the upper surface exactly at
    // that height.
    floor = AddBox(*scene, *container, "Floor", {0.0f, C::FLOOR_TOP - C::WALL_THICKNESS * 0.5f},
                   {outer * 2.0f, C::WALL_THICKNESS}, GameplayNames::TAG_WALL, false);
    leftWall = AddBox(*scene, *container, "LeftWall", {-wallX, wallCentre},
                      {C::WALL_THICKNESS, wallHeight}, GameplayNames::TAG_WALL, false);
    rightWall = AddBox(*scene, *container, "RightWall", {wallX, wallCentre},
                       {C::WALL_THICKNESS, wallHeight}, GameplayNames::TAG_WALL, false);
    // One unit high and centred half a unit above LINE, so its lower edge lies on LINE.
    topDeadBox = AddBox(*scene, *container, "TopDeadBox", {0.0f, C::LINE + 0.5f},
                        {inner * 2.0f, 1.0f}, "Untagged", true);
    if (options.withDangerLine) {
        // Fills the band from LINE to ZONE_TOP: the centre is their mean and the height their
        // difference.
        deadLine =
            &AddBox(*scene, *container, "DeadLine", {0.0f, (C::LINE + C::ZONE_TOP) * 0.5f},
                    {inner * 2.0f, C::ZONE_TOP - C::LINE}, GameplayNames::TAG_DEAD_LINE, true)
                 ->Owner();
    }
    // Made even without a danger line, because BuildField hands it to SetNewShape in either case.
    dashLine = scene->CreateObject("DashLine", container);
    if (!options.withDangerLine) return;
    SceneObject* warning = scene->CreateObject("NotificationObj", container);
    warning->transform.SetPosition({0.0f, C::LINE - 0.5f, 0.0f});
    warning->transform.SetLocalScale({inner * 2.0f, 1.0f, 1.0f});
    indicator = warning->AddComponent<NotificationObj>();
    // The layer is looked up by name, so EnsureGameplayLayers has to run before the container is
    // built.
    indicator->m_LayerMask =
        PhysicsLayers::MaskOf(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
}

// Needs the camera and the container's parts, so it comes after both in the constructor.
void GameWorld::BuildField(SceneObject& parent, bool withFakeScreen) {
    SceneObject* fieldObject = scene->CreateObject("GamePlay", &parent);
    field = fieldObject->AddComponent<GamePlayGroup>();
    SceneObject* box = scene->CreateObject("BoxFruit", fieldObject);
    SceneObject* drop = scene->CreateObject("SpawnObj", fieldObject);
    drop->transform.SetPosition({0.0f, ContainerSize::DROP_HEIGHT, 0.0f});
    field->mainCamera = camera;
    field->boxFruit = box;
    field->spawnObj = drop;
    field->SetNewShape({floor, leftWall, rightWall, topDeadBox, dashLine});
    pool = scene->CreateObject("ObjectPooling", &parent)->AddComponent<ObjectPooling>();
    control = scene->CreateObject("UserControl", &parent)->AddComponent<UserControl>();
    control->gamePlayGroup = field;
    control->mainCamera = camera;
    if (withFakeScreen) {
        fakeScreen = scene->CreateObject("ScreenInGame", &parent)->AddComponent<FakeScreenInGame>();
    }
}

void GameWorld::BuildInputSurface(SceneObject& parent) {
    canvas = scene->CreateObject("Canvas", &parent);
    canvas->AddComponent<Canvas>();
    SceneObject* surface = scene->CreateObject("InputSurface", canvas);
    auto* rect = surface->AddComponent<RectTransform>();
    // Anchors at opposite corners and no extra size stretch the surface over the whole canvas, so
    // a press anywhere on it lands here.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    surface->AddComponent<Image>()->color = Color::Clear();
    control->m_EventTrigger = surface->AddComponent<EventTrigger>();
}

void GameWorld::RunFrames(int frames) {
    runner->RunFrames(frames);
}

void GameWorld::RunSeconds(float seconds) {
    // Adding a half rounds to the nearest frame instead of cutting off. The float 0.7 is slightly
    // below 0.7 and gives 41.9999993 frames, which would be cut to 41; here it becomes 42.
    RunFrames(static_cast<int>(seconds / FRAME + 0.5));
}

bool GameWorld::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    // The namespace is spelled out because the member of the same name hides the free function.
    return test::RunUntil(*runner, done, maxSeconds);
}

// Puts a fruit straight onto the board without holding and dropping it. Returns null when the pool
// has none to give.
Fruit* GameWorld::PlaceFruit(TypeFruit type, Vec3 position) {
    Fruit* fruit = pool->GetFruitFromPool(type);
    if (!fruit) return nullptr;
    fruit->Owner().SetParent(field->boxFruit.Get(), true);
    fruit->Owner().transform.SetPosition(position);
    fruit->typeFruit = type;
    fruit->SetupFruit(true);
    fruit->SetFruitLayer(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    fruit->SetPhysicBodyMaterial();
    // Without this entry the fruit would be missing from CountOnBoard and from the boards the fake
    // screen records.
    field->allFruit.push_back(fruit);
    return fruit;
}

BoxCollider* GameWorld::AddShelf(Vec2 centre, Vec2 size) {
    return AddBox(*scene, *root, "Shelf", centre, size, GameplayNames::TAG_WALL, false);
}

// Sets the coming fruit and the ones after it: SetNextFruit takes from the queue first and asks
// the field again once it is empty. Needs a world built with the fake screen.
void GameWorld::Hand(TypeFruit held, std::deque<TypeFruit> after) {
    field->DestroyCurrentFruit();
    fakeScreen->typeNextFruit = held;
    fakeScreen->queuedNext = std::move(after);
}

// Runs frames until the held fruit may drop, for at most 3 seconds of game time, and returns null
// if that moment does not come. The returned fruit has just been let go; no frame has run since.
Fruit* GameWorld::DropHeldAt(float x) {
    const bool ready = RunUntil(
        [this] {
            Fruit* held = field->currentFruit.Get();
            return held && held->canDrop;
        },
        3.0f);
    if (!ready) return nullptr;
    Fruit* held = field->currentFruit.Get();
    SceneObject* drop = field->spawnObj.Get();
    Vec3 at = drop->transform.Position();
    at.x = x;
    // The wanted place goes through the control's own GetPosMoving, so the fruit drops where that
    // puts it, which need not be exactly x.
    drop->transform.SetPosition(control->GetPosMoving(at));
    control->DropCurrentFruit();
    return held;
}

Vec2 GameWorld::ToScreen(Vec2 world) const {
    return camera->WorldToScreen(world);
}

// Positions are given in world units and converted through the camera. The one frame afterwards
// lets the game take in the input before the test goes on.
void GameWorld::PressAt(Vec2 world) {
    Input::FeedPointerDown(0, ToScreen(world), false);
    RunFrames(1);
}

void GameWorld::DragTo(Vec2 world) {
    Input::FeedPointerMove(0, ToScreen(world), false);
    RunFrames(1);
}

void GameWorld::ReleaseAt(Vec2 world) {
    // The pointer is first moved to the release point, so a release away from the last position
    // arrives as a move and then an up within one frame.
    Input::FeedPointerMove(0, ToScreen(world), false);
    Input::FeedPointerUp(0, ToScreen(world), false);
    RunFrames(1);
}

int GameWorld::CountOnBoard(TypeFruit type) const {
    return static_cast<int>(std::count_if(field->allFruit.begin(), field->allFruit.end(),
                                          [type](const Fruit* f) { return f->typeFruit == type; }));
}

// Null brings the fake screen back. Pool's IScreenInGame entry is left as it was, so code that
// asks there still gets the fake.
void GameWorld::SetFront(Component* front) {
    field->GameState = front ? front : static_cast<Component*>(fakeScreen);
}

}  // namespace vyr::test
