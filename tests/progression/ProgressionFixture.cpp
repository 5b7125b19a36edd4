/*
 * Builds the interface around the progression layer for each test and offers helpers that compare
 * the visible counters with the player record. Setup resets the engine, registers configuration
 * and picture templates in the pool, builds the screens under a sleeping root and wakes that root
 * once everything is wired. The raw pointers kept by the fixture refer to objects owned by the
 * scene or the pool, so they are good only until TearDown.
 */
#include "ProgressionFixture.h"

#include <algorithm>
#include <filesystem>

#include "art/ArtTestSupport.h"
#include "config/GameConfigLoader.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "framework/StringHelper.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/Application.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "progression/PopupClaimReward.h"
#include "progression/PopupDailyReward.h"
#include "progression/PopupScreenCollection.h"
#include "progression/TopCurrencyBar.h"
#include "scene/progression/CollectionPageLayout.h"
#include "scene/progression/ProgressionUi.h"
#include "scene/ui/HomeScreensLayout.h"
#include "scene/ui/InGameScreenLayout.h"
#include "scene/ui/UiCanvasLayout.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr::test {

int SaveProbe::Count(std::string_view name) const {
    return int(std::count(events.begin(), events.end(), std::string(name)));
}

void ProgressionTest::SetUp() {
    // Starts from a clean engine state, before anything is registered in the pool.
    EngineState::Reset();
    Application::SetHeadless(true);
    Application::SetDevelopment(false);
    auto loaded = LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets/config");
    // A failure here ends SetUp and the test body is not run. TearDown still is, and copes with
    // the pointers that were never set.
    ASSERT_TRUE(loaded) << loaded.error;
    config = std::shared_ptr<GameConfig>(std::move(loaded.config));
    Pool::Set(config);
    player = Pool::Get<PlayerSecret>();
    auto art = PaintedTheme(*config->GetCurrentThemeConfig(player->themeSelected));
    auto templates = std::make_shared<GameplayTemplates>();
    // The lambda keeps its own hold on the painted art, so it can be called after SetUp returns. A
    // picture that is not found gives an empty sprite.
    templates->pictureSprite = [art](const Picture& p) {
        const Sprite* s = art->Find(p);
        return s ? *s : Sprite{};
    };
    Pool::Set(templates);

    scene = std::make_unique<Scene>();
    SceneObject* root = scene->CreateObject("Game");
    // Everything below the root stays asleep while it is being built, so nothing acts on a
    // half-wired tree.
    root->SetActive(false);
    SceneObject* busObject = scene->CreateObject("EventController", root);
    busObject->AddComponent<EventController>();
    probe = scene->CreateObject("SaveProbe", busObject)->AddComponent<SaveProbe>();
    SceneObject* cameraObject = scene->CreateObject("Main Camera", root);
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(11.0f);
    // Created without a parent on purpose of the wiring: waking the root at the end must not wake
    // the play field.
    SceneObject* fieldObject = scene->CreateObject("GamePlay");
    fieldObject->SetActive(false);
    Pool::Set<GamePlayGroup>(fieldObject->AddComponent<GamePlayGroup>());

    canvas = scene->CreateObject("Canvas", root);
    ui = BuildUiCanvas(*canvas);
    inGame = BuildInGameScreen(*scene->CreateObject("ScreenInGame", canvas),
                               {.developerButtons = false});
    collection = BuildCollectionPage(*scene->CreateObject("PopupScreenCollection", canvas));
    // The home pages take the in-game screen and the collection as arguments, so those two are
    // built first.
    home = HomeScreensLayout::BuildPages(*canvas, *ui, inGame, collection);
    InstallProgressionUi(*canvas, config.get());
    // These lookups search the canvas tree and must follow the call that installs the progression
    // parts there.
    calendar = canvas->GetComponentInChildren<PopupDailyReward>(true);
    bar = canvas->GetComponentInChildren<TopCurrencyBar>(true);
    popup = canvas->GetComponentInChildren<PopupClaimReward>(true);
    inGameCounter = dynamic_cast<CurrencyGroup*>(inGame->claimCurrencyGroup);
    // Wakes the whole interface in one step, now that the fixture's pointers are filled.
    root->SetActive(true);
    runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{FRAME, 7});
}

// The runner works on the scene and goes first; the engine state is reset once no scene is left.
void ProgressionTest::TearDown() {
    runner.reset();
    scene.reset();
    EngineState::Reset();
}

std::string ProgressionTest::TextOf(const CurrencyGroup& group) {
    return group.currencyCountTMP ? group.currencyCountTMP->text : "";
}

std::string ProgressionTest::BarText(CurrencyType type) const {
    const CurrencyGroup* group = bar->GetCurrencyGroup(type);
    return group ? TextOf(*group) : "";
}

std::string ProgressionTest::InGameText() const {
    return inGameCounter ? TextOf(*inGameCounter) : "";
}

// Formatted as text so that it can be compared directly with a counter's label.
std::string ProgressionTest::Stored(CurrencyType type) {
    return StringHelper::GetNumber(Currencies::Get(type));
}

void ProgressionTest::ExpectCountersMatchStore() const {
    for (CurrencyType type : ALL_CURRENCY_TYPES) {
        EXPECT_EQ(BarText(type), Stored(type)) << CurrencyTypeName(type);
    }
    // The in-game counter shows hammers only, so it is held against that one currency.
    EXPECT_EQ(InGameText(), Stored(CurrencyType::Hammer)) << "in-game hammers";
}

// Returns as soon as both the counters and the bar's claim animation are idle, without running a
// frame if they already are. A fly-in that has not started yet is not waited for, so callers let
// the popup act first. With the default of five seconds it gives up after about 300 frames and
// reports nothing; the checks after it have to notice.
void ProgressionTest::Settle(float seconds) {
    for (int i = 0; i < int(seconds / FRAME); ++i) {
        bool running = inGameCounter && !inGameCounter->AnimCompleted();
        for (CurrencyType type : ALL_CURRENCY_TYPES) {
            const CurrencyGroup* group = bar->GetCurrencyGroup(type);
            running = running || (group && !group->AnimCompleted());
        }
        if (!running && !bar->IsClaimAnimationRunning()) return;
        Frames(1);
    }
}

}  // namespace vyr::test
