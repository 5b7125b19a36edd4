/*
 * Assembles a test world in which the game's controllers run together under one event bus, with
 * fake result screens in place of the real ones. The constructor does the work in a fixed order:
 * it settles the data folder, builds the base world, hangs the screens and confetti on its root,
 * then adds the controllers under a bus object that is switched on last. Tests then drive the
 * world by dropping fruits or raising events, and read the result from the controllers, the player
 * record and the list of pushed names.
 */
#include "gameplay/GameFlowWorld.h"

#include <algorithm>

#include "framework/EventController.h"
#include "framework/Pool.h"
#include "gameplay/BoardSave.h"
#include "gameplay/ConfettiGroup.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameController.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/DataController.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/TestSettings.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "services/ServicesConfigLoader.h"
#include "services/ServicesController.h"

namespace vyr::test {

namespace {

// The object is switched off before the component is added, so the component joins an object that
// is already hidden.
template <class T>
T* AddHidden(Scene& scene, SceneObject& parent, const char* name) {
    SceneObject* object = scene.CreateObject(name, &parent);
    object->SetActive(false);
    return object->AddComponent<T>();
}

}  // namespace

// A load error is recorded as a non-fatal test failure, so the function still returns whatever
// configuration the loader left and the caller carries on.
std::shared_ptr<ServicesConfig> GameFlowWorld::AuthoredServicesConfig() {
    ServicesConfigLoadResult loaded =
        LoadServicesConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config");
    if (!loaded) ADD_FAILURE() << "services configuration: " << loaded.error;
    return loaded.config;
}

GameFlowWorld::GameFlowWorld(Options options) {
    dataFolder = options.dataFolder;
    // Only a folder made here is owned. It is declared before the world, so it is destroyed after
    // it; a folder passed in stays with the caller and can serve a second world.
    if (dataFolder.empty()) {
        ownFolder = std::make_unique<TempFolder>();
        dataFolder = ownFolder->Path();
    }
    GameWorld::Options worldOptions;
    worldOptions.withBus = false;
    worldOptions.seed = options.seed;
    // Holds the constructor's parameter by reference, so it must run before this constructor
    // returns.
    worldOptions.environment = [this, &options] {
        Application::SetPersistentDataPath(dataFolder);
        Application::SetDevelopment(options.development);
        Application::SetHeadless(true);
        SecurityPlayerPrefs::Configure(TestEncryptionSettings());
        if (options.storeOnDisk) {
            PlayerPrefs::OpenFolder(dataFolder);
        } else {
            PlayerPrefs::Bind(PreferenceStore::InMemory());
        }
    };
    worldOptions.configure = options.configure;
    world = std::make_unique<GameWorld>(std::move(worldOptions));
    Scene& scene = *world->scene;
    SceneObject& root = *world->root;
    continuePopup = AddHidden<FakeContinuePopup>(scene, root, "PopupContinue");
    losePopup = AddHidden<FakeLosePopup>(scene, root, "PopupLevelLose");
    winScreen = AddHidden<FakeWinScreen>(scene, root, "ScreenLevelWin");
    SceneObject* confettiObject = scene.CreateObject("ConfettiGroup", &root);
    confetti = confettiObject->AddComponent<ConfettiGroup>();
    ParticleSettings confettiSettings;
    confettiSettings.playOnAwake = false;
    confetti->mainVfx = scene.CreateObject("Confetti", confettiObject)
                            ->AddComponent<ParticleSystem>(confettiSettings);

    // Switched off while its controllers are added, so the bus finds them all when it wakes.
    SceneObject* busObject = scene.CreateObject("EventController", &root);
    busObject->SetActive(false);
    bus = busObject->AddComponent<EventController>();
    auto addBoardSave = [&] {
        boardSave = scene.CreateObject("BoardSave", busObject)->AddComponent<BoardSave>();
    };
    if (options.boardSaveFirst) addBoardSave();
    if (options.withData) {
        data = scene.CreateObject("DataController", busObject)
                   ->AddComponent<DataController>(world->config);
    }
    services =
        scene.CreateObject("ServicesController", busObject)->AddComponent<ServicesController>();
    services->Setup(options.servicesConfig ? options.servicesConfig : AuthoredServicesConfig(),
                    options.settings);
    // Hooked up before the bus object is switched on, so names pushed while the controllers wake
    // are recorded too.
    services->onPushEvent = [this](std::string_view name) { pushed.emplace_back(name); };
    flow = scene.CreateObject("GameController", busObject)->AddComponent<GameController>();
    if (!options.boardSaveFirst) addBoardSave();
    events = scene.CreateObject("EventProbe", busObject)->AddComponent<EventProbe>();
    busObject->SetActive(true);
}

// Looks the record up on each call instead of keeping a pointer, so a record replaced in the pool
// is picked up.
PlayerSecret& GameFlowWorld::Player() const {
    return *Pool::Get<PlayerSecret>();
}

int GameFlowWorld::Pushed(std::string_view name) const {
    return static_cast<int>(std::count(pushed.begin(), pushed.end(), name));
}

// Gives null if there was no fruit to drop. After the 4 seconds the fruit is returned even if it
// touched nothing, so wasCol tells whether it landed.
Fruit* GameFlowWorld::DropAndLand(float x) {
    Fruit* fruit = world->DropHeldAt(x);
    if (!fruit) return nullptr;
    world->RunUntil([fruit] { return fruit->wasCol; }, 4.0f);
    return fruit;
}

void GameFlowWorld::Raise(std::string_view name) {
    EventController::RaiseEvent(name);
}

void GameFlowTest::TearDown() {
    flowWorld.reset();
}

GameFlowWorld& GameFlowTest::Build(GameFlowWorld::Options options) {
    // The old world must go first: both would set the same process-wide paths and preferences.
    // References from an earlier Build end here.
    flowWorld.reset();
    flowWorld = std::make_unique<GameFlowWorld>(std::move(options));
    return *flowWorld;
}

}  // namespace vyr::test
