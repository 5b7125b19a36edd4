#include "scene/GameScene.h"

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "gameplay/BoardSave.h"
#include "gameplay/GameController.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/daily_challenge/DailyChallengeController.h"
#include "gameplay/freeze/FreezeFruitController.h"
#include "gameplay/rapid_boost/LuckyGiftController.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "persistence/DataController.h"
#include "persistence/PlayerPrefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Application.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/PopupScreenCollection.h"
#include "progression/ShopController.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "scene/ConsentLayout.h"
#include "scene/FeatureSwitches.h"
#include "scene/LuckyGiftLayout.h"
#include "scene/PlayFieldLayout.h"
#include "scene/ads/AdOverlayLayout.h"
#include "scene/dev/DeveloperPanel.h"
#include "scene/progression/CollectionPageLayout.h"
#include "scene/progression/ProgressionUi.h"
#include "scene/sound/GameSoundPlayer.h"
#include "scene/ui/BoosterScreensLayout.h"
#include "scene/ui/HomeScreensLayout.h"
#include "scene/ui/InGameScreenLayout.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/SurvivalTutorialLayout.h"
#include "scene/ui/TutorialOverlayLayout.h"
#include "scene/ui/UiCanvasLayout.h"
#include "services/ABTestController.h"
#include "services/AdsController.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"
#include "services/ServicesConfigLoader.h"
#include "services/ServicesController.h"
#include "ui/ScreenInGame.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// Gives the controller an object of its own under the bus and returns the component, so the caller
// can configure it while the tree is still switched off.
template <class T>
T* AddController(SceneObject& bus, const char* name) {
    return bus.GetScene().CreateObject(name, &bus)->template AddComponent<T>();
}

void BuildBus(SceneObject& root, std::shared_ptr<GameConfig> config,
              const ServicesStartup& services, const FeatureSwitches& features) {
    SceneObject* bus = root.GetScene().CreateObject("EventController", &root);
    bus->AddComponent<EventController>();
    AddController<DataController>(*bus, "DataController")->SetGameConfig(std::move(config));
    // Right after the player record is loaded, before anything reads the options.
    if (!features.Empty()) {
        AddController<FeatureSwitchController>(*bus, "FeatureSwitchController")->switches =
            features;
    }
    // After the data controller, which registers the configuration it reads.
    AddController<fakeleaderboard::FakeLeaderboardController>(*bus, "FakeLeaderboardController");
    AddController<ServicesController>(*bus, "ServicesController")->Setup(services);
    // Before everything that reads the game options at its start.
    AddController<ABTestController>(*bus, "ABTestController");
    AddController<AdsController>(*bus, "AdsController");
    AddController<NotificationController>(*bus, "NotificationController");
    AddController<GameController>(*bus, "GameController");
    AddController<BoardSave>(*bus, "BoardSave");
    AddController<VariousButtonShapeController>(*bus, "VariousButtonShapeController");
    AddController<DailyChallengeController>(*bus, "DailyChallengeController");
    AddController<UIController>(*bus, "UIController");
    // After the game flow and the screens: it lays its fruits on the board they have cleared.
    AddController<TutorialController>(*bus, "TutorialController");
    AddController<ShopController>(*bus, "ShopController");
    AddController<FreezeFruitController>(*bus, "FreezeFruitController");
    BuildLuckyGift(*AddController<LuckyGiftController>(*bus, "LuckyGiftController"), root);
}

/// The transparent full-screen surface under every screen that feeds the touch control.
EventTrigger* BuildInputSurface(SceneObject& canvas) {
    SceneObject* surface = canvas.GetScene().CreateObject("InputSurface", &canvas);
    surface->AddComponent<RectTransform>()->StretchToParent();
    // The image is fully transparent, so the surface can span the whole canvas without hiding the
    // play field.
    surface->AddComponent<Image>()->color = Color::Clear();
    return surface->AddComponent<EventTrigger>();
}

}  // namespace

void GameScene::Build(Scene& scene, std::shared_ptr<GameConfig> config,
                      const ServicesStartup& services, const SceneAudio& audio,
                      const FeatureSwitches& features) {
    SceneObject* root = scene.CreateObject(ROOT_NAME);
    root->SetActive(false);
    const std::shared_ptr<const GameConfig> authored = config;
    // The module root sets the log filter from the stored developer switch; it persists.
    ModuleController::UsePreferences(&PlayerPrefs::Store());
    SceneObject* modules = scene.CreateObject("ModuleController", root);
    // The module root finds its parts when it wakes: they are built before it.
    scene.CreateObject("NotificationBehaviour", modules)->AddComponent<NotificationBehaviour>();
    // The developer panel exists in the development environment only.
    if (Application::IsDevelopment()) {
        scene.CreateObject("DeveloperPanel", modules)->AddComponent<DeveloperPanel>();
    }
    modules->AddComponent<ModuleController>();
    scene.CreateObject("GameSound", root)
        ->AddComponent<GameSoundPlayer>()
        ->Setup(audio.output, audio.bank);
    BuildBus(*root, std::move(config), services, features);

    SceneObject* canvas = scene.CreateObject("Canvas", root);
    BuildUiCanvas(*canvas);
    EventTrigger* input = BuildInputSurface(*canvas);
    auto* shapes = root->GetComponentInChildren<VariousButtonShapeController>(true);
    GamePlayGroup* field =
        PlayFieldLayout::Build(*root, input, authored->variousShapeConfig, *shapes);
    InGameScreenOptions inGame;
    inGame.comboBannerPosition = {0.0f, PlayFieldLayout::LineHeight() - 1.5f, 0.0f};
    SceneObject* inGameScreen = scene.Instantiate(InGameScreenTemplate(inGame), canvas);
    auto* hud = inGameScreen->GetComponent<ScreenInGame>();
    // The combo banner is drawn in the world: it follows the camera through an exchange.
    shapes->moveWithCamera = {&hud->comboTextInGame->Owner(), &hud->comboBoneEffect->Owner()};
    BuildTutorialOverlays(*inGameScreen, *root->GetComponentInChildren<TutorialController>(true));
    // The pages and their bottom bar cover the game; the menus open above everything else.
    ScreenUI* collection =
        BuildCollectionPage(*scene.CreateObject("PopupScreenCollection", canvas));
    HomeScreensLayout::BuildPages(*canvas, *canvas->GetComponent<UIGroup>(), hud, collection);
    BuildResultScreens(*canvas);
    BuildBoosterScreens(*canvas);
    HomeScreensLayout::BuildPopups(*canvas);
    root->GetComponentInChildren<AdsController>(true)->uiRoot = canvas;
    scene.Instantiate(ToastCanvasTemplate(), root);
    scene.Instantiate(AdOverlayTemplate(), root);
    BuildConsentGate(*root, services.config->consentPanel, {field});
    // Last: the currency bar finds the pages it belongs above.
    InstallProgressionUi(*canvas, authored.get());
    HomeScreensLayout::BuildSettings(*canvas);
    // Above the in-game menu it is opened from.
    BuildPopupSurvivalTutorial(*scene.CreateObject("PopupSurvivalTutorial", canvas));

    root->SetActive(true);
}

}  // namespace vyr
