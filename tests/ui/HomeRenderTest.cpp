/*
 * Saves PNG pictures of the home page, the menu and the quit confirmation and compares one pixel
 * of each with an expected colour. SetUp fills Pool with the configuration and the sprite lookup
 * before the canvas is built, then leaves the in-game screen showing. A test opens a page or
 * popup, gives it 0.4 s to settle and calls Paint, whose returned pixels it samples. The sampled
 * points are fixed, so moving a panel in the layouts can fail a test without any colour having
 * changed.
 */
#include <filesystem>

#include "HomeFixture.h"
#include "art/ArtTestSupport.h"
#include "config/GameConfigLoader.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/FramePainter.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "scene/ui/HomeScreensLayout.h"
#include "scene/ui/InGameScreenLayout.h"
#include "scene/ui/UiCanvasLayout.h"
#include "ui/NavigateButton.h"
#include "ui/PopupQuitConfirm.h"
#include "ui/PopupScreenHome.h"
#include "ui/PopupSettingInGame.h"
#include "ui/ScreenInGame.h"

namespace vyr::test {

namespace {

constexpr Color PANEL_CREAM = Color::Rgba8(0xFF, 0xF7, 0xE8);

/// The home page, its bottom bar and the menus as the game scene builds them, with the real
/// configuration and the drawn fruits of the current theme, painted offscreen.
class HomeRenderTest : public HomeUiTest {
protected:
    void SetUp() override {
        HomeUiTest::SetUp();
        auto loaded = LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets/config");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null config or player.
        ASSERT_TRUE(loaded) << loaded.error;
        config = std::shared_ptr<GameConfig>(std::move(loaded.config));
        Pool::Set(config);
        player = Pool::Get<PlayerSecret>();
        player->bestScore = 12840;
        art = PaintedTheme(*config->GetCurrentThemeConfig(player->themeSelected));
        auto templates = std::make_shared<GameplayTemplates>();
        // The lambda holds its own shared pointer to the art, so the sprites outlive the fixture's
        // member if the templates do. A picture the theme lacks yields an empty Sprite instead of
        // a null dereference.
        templates->pictureSprite = [a = art](const Picture& p) {
            const Sprite* s = a->Find(p);
            return s ? *s : Sprite{};
        };
        Pool::Set(templates);
        SceneObject* cameraObject = scene->CreateObject("Main Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject->AddComponent<Camera>()->backgroundColor = Color::Rgba8(0xF4, 0xD7, 0xA6);
        BuildGameCanvas([&](SceneObject& canvasRoot) {
            SceneObject* inGameObject =
                canvasRoot.GetScene().CreateObject("ScreenInGame", &canvasRoot);
            // BuildPages takes inGame as an argument, so the game screen has to exist before the
            // pages.
            inGame = BuildInGameScreen(*inGameObject, {.developerButtons = false});
            home = HomeScreensLayout::BuildPages(canvasRoot, *canvasRoot.GetComponent<UIGroup>(),
                                                 inGame);
            popups = HomeScreensLayout::BuildPopups(canvasRoot);
        });
        ui->ShowScreen(inGame);
        inGame->SetNewGame();
    }

    // Returns null after recording a failure if no renderer can be made, so callers must check the
    // result before sampling. EXPECT is used because ASSERT cannot return from a function that has
    // a value to return.
    std::shared_ptr<Texture> Paint(int width, int height, const std::string& name) {
        auto renderer = OffscreenRenderer::Create(width, height);
        EXPECT_NE(renderer, nullptr);
        if (!renderer) return nullptr;
        PaintFrame(*scene, *renderer);
        EXPECT_TRUE(renderer->SavePng((std::filesystem::current_path() / name).string()));
        return renderer->ReadPixels();
    }

    void ShowHome() {
        home->Show();
        // Show is called on the page directly, so its navigate button is notified by hand.
        ui->GetNavigateButton(home)->OnShowScreen();
        Seconds(0.4f);
    }

    std::shared_ptr<GameConfig> config;
    PlayerSecret* player = nullptr;
    std::shared_ptr<const ThemeArt> art;
    ScreenInGame* inGame = nullptr;
    PopupScreenHome* home = nullptr;
    HomeScreensLayout::Popups popups;
};

// Compares red, green and blue separately and ignores alpha. The limit is exclusive: at 0.12,
// channels of 0.95 and 0.85 match, while 0.95 and 0.80 do not.
bool Near(Color a, Color b, float tolerance = 0.12f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

}  // namespace

TEST_F(HomeRenderTest, HomePageWithItsBarsFitsPortraitScreens) {
    player->playerLevelDataSave.allFruitData.push_back({});
    ShowHome();
    // The first two sizes share the 9:16 shape at different scales; 720x1600 is the taller 9:20.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{720, 1600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto pixels = Paint(w, h, "home_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_NE(pixels, nullptr);
        // The bottom bar is cream along the bottom edge, the play button green above it.
        EXPECT_TRUE(Near(pixels->PixelAt(w / 2, h - 6), Color::Rgba8(0xFB, 0xE6, 0xC4), 0.1f));
    }
}

TEST_F(HomeRenderTest, MenuAndQuitConfirmationReadOverTheirScreens) {
    popups.menu->Show();
    Seconds(0.4f);
    auto menu = Paint(540, 960, "menu_540x960.png");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Near(menu->PixelAt(270, 380), PANEL_CREAM, 0.15f));
    // The menu is closed and given time to leave, so that it cannot cover the home page or the
    // confirmation in the second picture.
    popups.menu->Hide();
    Seconds(0.4f);
    ShowHome();
    popups.quitConfirm->Show();
    Seconds(0.4f);
    auto quit = Paint(540, 960, "quit_540x960.png");
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(Near(quit->PixelAt(270, 440), PANEL_CREAM, 0.15f));
}

}  // namespace vyr::test
