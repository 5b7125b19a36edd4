#include <filesystem>

#include "UiFixture.h"
#include "art/ArtTestSupport.h"
#include "config/GameConfigLoader.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/FramePainter.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/ui/InGameScreenLayout.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/UiCanvasLayout.h"
#include "ui/BaseHelper.h"
#include "ui/PopupContinue.h"
#include "ui/ScreenInGame.h"

namespace vyr::test {

namespace {

// Serves both as the camera's background and as the colour expected where the field shows through,
// so the two cannot drift apart.
constexpr Color FIELD_BACKGROUND = Color::Rgba8(0xF4, 0xD7, 0xA6);
constexpr Color WALL = Color::Rgba8(0xB9, 0x8A, 0x5E);
constexpr float CAMERA_SIZE = 11.0f;

/// The in-game HUD over an empty play field (a camera and the outline of a container), with
/// the real configuration and the drawn fruit icons of the current theme, painted offscreen.
class HudRenderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto loaded = LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets/config");
        ASSERT_TRUE(loaded) << loaded.error;
        config = std::shared_ptr<GameConfig>(std::move(loaded.config));
        Pool::Set(config);
        player = Pool::Get<PlayerSecret>();
        player->bestScore = 2480;
        // The counts differ on purpose: one picture covers an empty helper, small counts and a
        // two-digit number.
        player->numberUseBombHelper = 2;
        player->numberUseClearHelper = 0;
        player->numberUseUpgradeHelper = 1;
        player->numberUseShakeHelper = 12;
        art = PaintedTheme(*config->GetCurrentThemeConfig(player->themeSelected));
        auto templates = std::make_shared<GameplayTemplates>();
        // Capturing the shared pointer by value keeps the painted sprites alive for as long as the
        // lookup exists. Unknown pictures give a default Sprite.
        templates->pictureSprite = [a = art](const Picture& p) {
            const Sprite* s = a->Find(p);
            return s ? *s : Sprite{};
        };
        Pool::Set(templates);
    }

    void BuildField() {
        SceneObject* cameraObject = scene->CreateObject("Main Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(CAMERA_SIZE);
        camera->backgroundColor = FIELD_BACKGROUND;
        auto wall = Texture::Solid(WALL);
        // Each pair is a centre and a size: the floor, then the left and right walls. With a
        // centred sprite one unit wide and high, the side walls run from y = -1.75 - 5.4 = -7.15
        // up to 3.65, and the floor's underside is also at -7.15, so the corners close.
        for (auto [pos, size] : {std::pair{Vec2{0.0f, -7.0f}, Vec2{7.6f, 0.3f}},
                                 std::pair{Vec2{-3.8f, -1.75f}, Vec2{0.3f, 10.8f}},
                                 std::pair{Vec2{3.8f, -1.75f}, Vec2{0.3f, 10.8f}}}) {
            SceneObject* part = scene->CreateObject("Wall");
            part->transform.SetPosition({pos.x, pos.y, 0.0f});
            part->transform.SetLocalScale({size.x, size.y, 1.0f});
            part->AddComponent<SpriteRenderer>()->sprite = Sprite::FromTexture(wall, 1.0f);
        }
    }

    // Must run once per test, before anything uses screen or offer, which are null until then.
    void BuildHud() {
        BuildField();
        Build([&](SceneObject& canvasRoot) {
            BuildUiCanvas(canvasRoot);
            SceneObject* screenObject =
                canvasRoot.GetScene().CreateObject("ScreenInGame", &canvasRoot);
            screen = BuildInGameScreen(*screenObject, {.developerButtons = true});
            SceneObject* offerObject =
                canvasRoot.GetScene().CreateObject("PopupContinue", &canvasRoot);
            offer = BuildPopupContinue(*offerObject);
        });
        ui->ShowScreen(screen);
        screen->SetNewGame();
        // The score is written straight into the field, after SetNewGame so that starting a game
        // cannot overwrite it. UpdateScore is then called by hand to bring the label up to date.
        field->currentScore = 1260;
        screen->UpdateScore();
        screen->SetNextFruit();
        screen->UpdateStatusHelper();
    }

    // Writes the picture to the working directory under the given name, replacing an earlier one,
    // and also returns the pixels. A failed save is reported with its full path but does not stop
    // the sampling.
    std::shared_ptr<Texture> Paint(int width, int height, const std::string& name) {
        auto renderer = OffscreenRenderer::Create(width, height);
        EXPECT_NE(renderer, nullptr);
        if (!renderer) return nullptr;
        PaintFrame(*scene, *renderer);
        const std::filesystem::path out = std::filesystem::current_path() / name;
        EXPECT_TRUE(renderer->SavePng(out.string())) << out;
        return renderer->ReadPixels();
    }

    std::shared_ptr<GameConfig> config;
    PlayerSecret* player = nullptr;
    std::shared_ptr<const ThemeArt> art;
    ScreenInGame* screen = nullptr;
    PopupContinue* offer = nullptr;
};

// All three colour channels must differ by less than the tolerance; alpha plays no part. Callers
// widen it to 0.15 where a looser match is enough.
bool Near(Color a, Color b, float tolerance = 0.12f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

}  // namespace

TEST_F(HudRenderTest, InGameHudFitsPortraitScreensAtBothSizes) {
    // Set before BuildHud, so that the screen is already built in development mode, together with
    // its developer buttons.
    Application::SetDevelopment(true);
    BuildHud();
    // A running game: the helpers are usable (the board's fruits are not drawn here).
    for (BaseHelper* helper : screen->Helpers()) helper->SetButtonInteractable(true);
    Seconds(0.2f);
    // The row comes from the real configuration, so a missing entry for 3 stops the test here
    // instead of being dereferenced below.
    const ComboConfigData* row = config->comboConfig.GetConfigCombo(3);
    ASSERT_NE(row, nullptr);
    screen->SetTextCombo(*row);
    Seconds(0.3f);
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto pixels = Paint(w, h, "hud_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_NE(pixels, nullptr);
        // Sample points are written for a 1080x1920 picture and scaled down. Both sizes are 9:16,
        // so one factor fits both axes: at 540 wide s is 0.5 and (350, 100) becomes (175, 50). A
        // size of another shape would need separate handling of y.
        const float s = float(w) / 1080.0f;
        // The score panel is cream at the top centre, left of the score; the field shows in
        // the middle.
        EXPECT_TRUE(
            Near(pixels->PixelAt(int(350 * s), int(100 * s)), Color::Rgba8(0xFF, 0xF7, 0xE8)));
        EXPECT_TRUE(Near(pixels->PixelAt(int(300 * s), int(1100 * s)), FIELD_BACKGROUND));
        // The bomb button (first of the helper row) is in its red-orange.
        const Color bomb = pixels->PixelAt(int((540 - 354) * s), int((1920 - 150 + 50) * s));
        EXPECT_GT(bomb.r, bomb.b + 0.2f) << bomb.r << " " << bomb.g << " " << bomb.b;
    }
}

TEST_F(HudRenderTest, PickPromptAndContinueOfferReadOverTheField) {
    BuildHud();
    // The field's flag is set before UpdateStatusHelper runs, so the helpers are refreshed with
    // the choice already in progress.
    field->inScreenHelperChooseFruit = true;
    screen->SetSelectFruitHelperPanelActive(true);
    screen->EnableScreenHelperSelectText(true, "PICK A FRUIT TO POP!");
    screen->UpdateStatusHelper();
    Frames(2);
    // No pixel is sampled here; the picture is for looking at, though Paint still fails the test
    // if it cannot be saved.
    Paint(540, 960, "hud_pick_540x960.png");

    // The prompt and its panel are taken down first to keep them out of the offer's picture.
    screen->SetSelectFruitHelperPanelActive(false);
    screen->EnableScreenHelperSelectText(false, {});
    ui->ShowScreen(offer);
    // Outlasts the offer's 0.3 s scale-in, so the card is sampled at full size.
    Seconds(0.4f);
    auto pixels = Paint(540, 960, "hud_loss_540x960.png");
    ASSERT_NE(pixels, nullptr);
    // The offer's card is in front, in the middle of the screen.
    EXPECT_TRUE(Near(pixels->PixelAt(100, 400), Color::Rgba8(0xFF, 0xF7, 0xE8), 0.15f));
}

}  // namespace vyr::test
