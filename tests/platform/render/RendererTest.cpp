/*
 * Checks drawing by reading output pixels back and comparing them with colours worked out by hand.
 * Most tests share one fixture; those about sprites and text build scene objects, pass the scene
 * through the renderer and its cameras with DrawFrame, then look at single pixels. A change to a
 * sprite, camera or transform shows only after another DrawFrame. Other tests call the renderer
 * directly between BeginFrame and EndFrame, for clips, quads and loose triangles. The last two
 * create window renderers without the fixture, one expected to fail and one on a driver that needs
 * no display.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/FreshEngine.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

using test::Describe;
using test::LogCapture;
using test::Near;

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

// A 200x200 output looking at world -1..1 on both axes: 100 output pixels per world unit,
// world (0, 0) at pixel (100, 100), world y up.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = OffscreenRenderer::Create(200, 200);
        ASSERT_NE(renderer, nullptr);
        SceneObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        // The size is half the visible height: 1.0 shows world -1..1, so 200 pixels span 2 units.
        camera->SetOrthographicSize(1.0f);
        // Differs from the black of DrawFrame, so a test can tell the camera's clear from the
        // frame's.
        camera->backgroundColor = GREY;
    }

    /// A square sprite of `color`, `units` world units wide, at `position`.
    SpriteRenderer* AddSprite(const char* name, Vec2 position, Color color, float units = 0.5f,
                              SceneObject* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->transform.SetPosition(Vec3(position));
        auto* sprite = o->AddComponent<SpriteRenderer>();
        // The texture is 8 pixels wide, so 8 / units pixels per unit gives the wanted width: 0.5
        // units needs 16 pixels per unit. units must not be 0.
        sprite->sprite = Sprite::FromTexture(Texture::Solid(color, 8, 8), 8.0f / units);
        return sprite;
    }

    void DrawFrame() {
        renderer->BeginFrame(Color::Black());
        renderer->DrawWorld(scene);
        renderer->EndFrame();
    }

    // Reads back the whole output for one pixel; scans of many pixels should keep one ReadPixels
    // result instead.
    Color At(int x, int y) { return renderer->ReadPixels()->PixelAt(x, y); }

    // Member order matters: the engine is built first and destroyed last, after the renderer and
    // the scene.
    test::FreshEngine engine;
    Scene scene;
    std::unique_ptr<OffscreenRenderer> renderer;
    // Owned by its scene object; it dangles once that object is destroyed.
    Camera* camera = nullptr;
};

// The locals evaluate each argument once, which matters because At reads back a whole frame, and
// the do-while makes the macro a single statement that needs its own semicolon.
#define EXPECT_COLOR(actual, expected)                                             \
    do {                                                                           \
        const Color a_ = (actual), e_ = (expected);                                \
        EXPECT_TRUE(Near(a_, e_)) << Describe(a_) << " expected " << Describe(e_); \
    } while (0)

TEST_F(RendererTest, HeadlessPngHasTheOutputSizeAndTheSpriteWhereItWasDrawn) {
    AddSprite("red", {0.5f, 0.5f}, RED, 0.4f);  // covers pixels 130..170 x 30..70
    DrawFrame();
    const test::TempFolder folder;
    const std::string path = (folder / "headless.png").string();
    ASSERT_TRUE(renderer->SavePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted so that the bytes lie in memory as r, g, b, a on any machine, whatever format the
    // loader chose.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 200);
    auto pixel = [png](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
        return Color::Rgba8(p[0], p[1], p[2], p[3]);
    };
    EXPECT_COLOR(pixel(150, 50), RED);
    // Two pixels inside the corner at (130, 30), so a sprite that is too small or shifted fails
    // here.
    EXPECT_COLOR(pixel(132, 32), RED);
    EXPECT_COLOR(pixel(150, 150), GREY);  // below the sprite: the camera's background
    EXPECT_COLOR(pixel(100, 50), GREY);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(RendererTest, SortingOrderDecidesOverlapAndTiesKeepHierarchyOrder) {
    struct Case {
        int firstOrder;
        int secondOrder;
        Color expectedOnTop;
    };
    const Case cases[] = {
        {0, 0, GREEN},  // tie: the later object in the hierarchy is drawn last
        {5, 0, RED},    // a higher order wins even when created first
        {-3, 2, GREEN},
        {10, 9, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstOrder << " vs " << c.secondOrder);
        SpriteRenderer* first = AddSprite("first", {0, 0}, RED);
        // Sprites are 50 pixels wide: the first covers x 75..125, the second 85..135. They overlap
        // in 85..125, which gives the three probe columns below.
        SpriteRenderer* second = AddSprite("second", {0.1f, 0}, GREEN);
        first->sortingOrder = c.firstOrder;
        second->sortingOrder = c.secondOrder;
        DrawFrame();
        EXPECT_COLOR(At(103, 100), c.expectedOnTop);  // where both overlap
        EXPECT_COLOR(At(80, 100), RED);               // only the first
        EXPECT_COLOR(At(130, 100), GREEN);            // only the second
        // Both go before the next case, or the old sprites would still be drawn in the same place
        // and could hide the new order.
        scene.Destroy(&first->Owner());
        scene.Destroy(&second->Owner());
        scene.FlushDestroyed();
    }
}

TEST_F(RendererTest, TintAndTextureAlphaBlendOverTheBackground) {
    camera->backgroundColor = Color::White();
    struct Case {
        float textureAlpha;
        float tintAlpha;
        Color expected;  // red over white at the combined coverage
    };
    // Coverage is texture alpha times tint alpha. For 0.5 and 0.5 it is 0.25, so green and blue
    // drop from 1 to 0.75 while red stays 1.
    const Case cases[] = {
        {1.0f, 1.0f, RED},
        {1.0f, 0.5f, {1, 0.5f, 0.5f, 1}},
        {0.5f, 0.5f, {1, 0.75f, 0.75f, 1}},
        {1.0f, 0.0f, Color::White()},
    };
    SpriteRenderer* sprite = AddSprite("red", {0, 0}, RED);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.textureAlpha << " x " << c.tintAlpha);
        sprite->sprite.texture->Fill(RED.WithAlpha(c.textureAlpha));
        sprite->color = Color::White().WithAlpha(c.tintAlpha);
        DrawFrame();
        // A little wider than the default of 2.5 steps, since the texture alpha and the blend can
        // each round to 8 bits.
        EXPECT_TRUE(Near(At(100, 100), c.expected, 3.0f / 255.0f))
            << Describe(At(100, 100)) << " expected " << Describe(c.expected);
    }
    // A colour tint multiplies the texture.
    sprite->sprite.texture->Fill(Color::White());
    sprite->color = BLUE;
    DrawFrame();
    EXPECT_COLOR(At(100, 100), BLUE);
}

TEST_F(RendererTest, FlipsRotationAndPivotPlaceThePicture) {
    // Left half red, right half blue.
    auto texture = Texture::Create(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, x < 4 ? RED : BLUE);
    }
    // Smooth filtering would mix red and blue along the middle.
    texture->SetFilter(TextureFilter::Nearest);
    SceneObject* o = scene.CreateObject("split");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromTexture(texture, 8.0f);  // one world unit: pixels 50..150

    struct Case {
        const char* name;
        bool flipX;
        float turn;
        Vec2 pivot;
        Vec2 probe;  // output pixel
        Color expected;
    };
    // A positive turn is counter-clockwise with world y up, so 90 degrees bring the left half to
    // the bottom. With the pivot at the bottom left the picture covers pixels 100..200 x 0..100;
    // flipX mirrors it about the pivot to x 0..100, where the red half lies next to the pivot at
    // 50..100.
    const Case cases[] = {
        {"plain, left half", false, 0, {0.5f, 0.5f}, {70, 100}, RED},
        {"plain, right half", false, 0, {0.5f, 0.5f}, {130, 100}, BLUE},
        {"flipX", true, 0, {0.5f, 0.5f}, {70, 100}, BLUE},
        {"turned 180", false, 180, {0.5f, 0.5f}, {70, 100}, BLUE},
        {"turned 90: left half at the bottom", false, 90, {0.5f, 0.5f}, {100, 130}, RED},
        {"pivot bottom-left: up and right of the origin", false, 0, {0, 0}, {120, 80}, RED},
        {"pivot bottom-left, nothing below the origin", false, 0, {0, 0}, {120, 120}, GREY},
        {"flipX about a bottom-left pivot: mirrored to the left", true, 0, {0, 0}, {80, 80}, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->flipX = c.flipX;
        sprite->sprite.pivot = c.pivot;
        o->transform.SetLocalEulerAngles({0, 0, c.turn});
        DrawFrame();
        EXPECT_COLOR(At(int(c.probe.x), int(c.probe.y)), c.expected);
    }
}

TEST_F(RendererTest, ScaleAndParentTransformsSizeTheSprite) {
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetLocalScale({2, 2, 1});
    parent->transform.SetPosition({-0.5f, 0, 0});
    SpriteRenderer* child = AddSprite("child", {0, 0}, RED, 0.25f, parent);
    // Replaces the position AddSprite set. The parent's scale applies first: 0.5 * 2 - 0.5 = 0.5.
    child->Owner().transform.SetLocalPosition({0.5f, 0, 0});  // world x = 0.5
    DrawFrame();
    // 0.25 units x 2 = 0.5 units = 50 pixels wide, centred on world (0.5, 0) = pixel (150, 100).
    EXPECT_COLOR(At(127, 100), RED);
    EXPECT_COLOR(At(173, 100), RED);
    EXPECT_COLOR(At(122, 100), GREY);
    EXPECT_COLOR(At(178, 100), GREY);
}

TEST_F(RendererTest, TurnsAboutXOrYShowAsSqueezes) {
    SpriteRenderer* sprite = AddSprite("s", {0, 0}, RED, 1.0f);  // pixels 50..150 both ways
    struct Case {
        Vec3 turn;
        Vec2 inside;
        Vec2 outside;
    };
    // A turn squeezes the other axis by its cosine, about the centre: 60 degrees leave pixels
    // 75..125. At 180 the cosine is -1, so the sprite shows its back and must still be drawn.
    const Case cases[] = {
        {{0, 60, 0}, {120, 140}, {130, 100}},   // cos 60 = 0.5: 50 pixels wide, full height
        {{60, 0, 0}, {140, 120}, {100, 130}},   // 50 pixels high, full width
        {{0, 180, 0}, {145, 145}, {155, 100}},  // a half turn about y mirrors: full size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn.x << "," << c.turn.y);
        sprite->Owner().transform.SetLocalEulerAngles(c.turn);
        DrawFrame();
        EXPECT_COLOR(At(int(c.inside.x), int(c.inside.y)), RED);
        EXPECT_COLOR(At(int(c.outside.x), int(c.outside.y)), GREY);
    }
}

TEST_F(RendererTest, OnlyActiveEnabledAndVisibleLayersAreDrawn) {
    SpriteRenderer* disabled = AddSprite("disabled", {-0.5f, 0}, RED);
    SpriteRenderer* inactive = AddSprite("inactive", {0.5f, 0}, RED);
    SpriteRenderer* hidden = AddSprite("hidden", {0, 0.5f}, RED);
    AddSprite("shown", {0, -0.5f}, GREEN);
    disabled->SetEnabled(false);
    inactive->Owner().SetActive(false);
    hidden->Owner().SetLayer(5);
    camera->cullingMask = ~(1u << 5);
    DrawFrame();
    EXPECT_COLOR(At(50, 100), GREY);
    EXPECT_COLOR(At(150, 100), GREY);
    EXPECT_COLOR(At(100, 50), GREY);
    EXPECT_COLOR(At(100, 150), GREEN);
    EXPECT_EQ(renderer->Stats().drawables, 1);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderAndAnOverlayKeepsWhatIsBelow) {
    SpriteRenderer* world = AddSprite("world", {0, 0}, RED);
    SpriteRenderer* overlay = AddSprite("overlay", {0.5f, 0}, GREEN);
    overlay->Owner().SetLayer(3);
    // The masks split the layers between the cameras: this one draws everything but layer 3, the
    // overlay camera only layer 3.
    camera->cullingMask = ~(1u << 3);
    SceneObject* overlayCamObject = scene.CreateObject("overlay camera");
    auto* overlayCam = overlayCamObject->AddComponent<Camera>();
    overlayCam->SetOrthographicSize(1.0f);
    overlayCam->cullingMask = 1u << 3;
    overlayCam->clearFlags = CameraClear::Nothing;
    // A higher depth than the main camera's puts this one on top.
    overlayCam->depth = 1.0f;
    DrawFrame();
    EXPECT_COLOR(At(100, 100), RED);
    EXPECT_COLOR(At(150, 100), GREEN);
    // Drawn first, a clearing camera would have wiped nothing; drawn last it wipes the world.
    overlayCam->clearFlags = CameraClear::SolidColor;
    overlayCam->backgroundColor = BLUE;
    DrawFrame();
    // The clear covers the whole output, also where the overlay camera draws nothing.
    EXPECT_COLOR(At(100, 100), BLUE);
    (void)world;
}

TEST_F(RendererTest, ClipRectanglesNestAndPop) {
    renderer->BeginFrame(Color::Black());
    renderer->PushClip({0, 0, 100, 200});
    renderer->PushClip({50, 0, 100, 100});  // intersected: 50..100 x 0..100
    EXPECT_EQ(renderer->CurrentClip(), (Rect{50, 0, 50, 100}));
    renderer->FillRect({0, 0, 200, 200}, RED);
    // Brings back the outer clip, not an unclipped state: the green fill below is still cut at x =
    // 100.
    renderer->PopClip();
    renderer->FillRect({0, 150, 200, 50}, GREEN);  // left half only
    renderer->PopClip();
    EXPECT_FALSE(renderer->CurrentClip().has_value());
    renderer->FillRect({190, 190, 10, 10}, BLUE);
    renderer->EndFrame();
    EXPECT_COLOR(At(75, 50), RED);
    EXPECT_COLOR(At(25, 50), Color::Black());
    EXPECT_COLOR(At(125, 50), Color::Black());
    EXPECT_COLOR(At(75, 140), Color::Black());
    EXPECT_COLOR(At(50, 175), GREEN);
    EXPECT_COLOR(At(150, 175), Color::Black());
    EXPECT_COLOR(At(195, 195), BLUE);

    LogCapture log;
    // One pop more than pushes must be reported in the log.
    renderer->PopClip();
    EXPECT_TRUE(log.Mentions("PopClip without a matching PushClip"));
}

TEST_F(RendererTest, QuadCornersColoursAndGeometryDrawInOutputPixels) {
    renderer->BeginFrame(Color::Black());
    auto white = Texture::Solid(Color::White(), 4, 4);
    // One colour per corner, going round from the top left: the two upper corners are red, the
    // lower ones blue, so the mix runs from top to bottom.
    const Color corners[4] = {RED, RED, BLUE, BLUE};
    renderer->DrawTexture(*white, white->Bounds(), Quad::FromRect(0, 0, 100, 100), corners);
    const Vertex triangle[3] = {
        {{100, 100}, GREEN, {}}, {{200, 100}, GREEN, {}}, {{200, 200}, GREEN, {}}};
    // Without a texture the vertex colours are used as they are; without indices the vertices are
    // taken three at a time in order.
    renderer->DrawGeometry(nullptr, triangle);
    renderer->EndFrame();
    const Color top = At(50, 2);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.b, 0.1f);
    const Color middle = At(50, 50);
    EXPECT_NEAR(middle.r, 0.5f, 0.03f);
    EXPECT_NEAR(middle.b, 0.5f, 0.03f);
    EXPECT_COLOR(At(190, 110), GREEN);
    EXPECT_COLOR(At(110, 190), Color::Black());  // the other side of the diagonal

    LogCapture log;
    const int badIndices[3] = {0, 1, 7};
    renderer->DrawGeometry(nullptr, triangle, badIndices);
    const Vertex two[2] = {triangle[0], triangle[1]};
    renderer->DrawGeometry(nullptr, two);
    EXPECT_TRUE(log.Mentions("points outside the vertices"));
    EXPECT_TRUE(log.Mentions("not whole triangles"));
}

TEST_F(RendererTest, TexturesUploadOnceReuploadWhenChangedAndAreDroppedWhenGone) {
    SpriteRenderer* sprite = AddSprite("s", {0, 0}, RED);
    DrawFrame();
    // The count is per frame: the second frame shows 0 because the texture has already been
    // uploaded.
    EXPECT_EQ(renderer->Stats().uploads, 1);
    DrawFrame();
    EXPECT_EQ(renderer->Stats().uploads, 0);
    sprite->sprite.texture->Fill(GREEN);
    DrawFrame();
    EXPECT_EQ(renderer->Stats().uploads, 1);
    EXPECT_COLOR(At(100, 100), GREEN);
    EXPECT_EQ(renderer->CachedTextureCount(), 1u);
    sprite->sprite = Sprite{};  // the last reference to the texture goes
    DrawFrame();
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}

TEST_F(RendererTest, ZeroSizeTexturesAndBrokenTransformsDrawNothingSafely) {
    LogCapture log;
    auto empty = Texture::Create(0, 0);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_TRUE(log.Mentions("empty or too large"));
    SceneObject* o = scene.CreateObject("empty");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromTexture(empty);
    EXPECT_FALSE(sprite->sprite.IsValid());
    EXPECT_EQ(sprite->sprite.WorldSize(), Vec2{});
    SpriteRenderer* zeroScale = AddSprite("flat", {0, 0}, RED);
    // A zero scale collapses the quad to a point, and zero pixels per unit leaves nothing valid to
    // divide by.
    zeroScale->Owner().transform.SetLocalScale({0, 0, 1});
    SpriteRenderer* zeroPpu = AddSprite("noPpu", {0, 0}, RED);
    zeroPpu->sprite.pixelsPerUnit = 0.0f;
    // This frame only has to get through the broken sprites; the pixel check below belongs to the
    // next frame.
    DrawFrame();
    renderer->BeginFrame();
    renderer->DrawTexture(*empty, Rect{0, 0, 10, 10});
    // The target covers pixel (10, 10), but with an empty source rectangle it must stay black.
    renderer->DrawTexture(*Texture::Solid(RED, 4, 4), Rect{}, Quad::FromRect(0, 0, 50, 50));
    renderer->EndFrame();
    EXPECT_COLOR(At(10, 10), Color::Black());
    EXPECT_FALSE(empty->SavePng("/tmp/vyr_never_written.png"));
    EXPECT_TRUE(log.Mentions("cannot save an empty picture"));
}

TEST_F(RendererTest, SceneWithoutCameraWarnsOnceAndDrawsNothing) {
    scene.Destroy(&camera->Owner());
    scene.FlushDestroyed();
    AddSprite("s", {0, 0}, RED);
    LogCapture log;
    DrawFrame();
    DrawFrame();
    // Two frames but one message, so a scene without a camera does not fill the log.
    EXPECT_EQ(log.Count("no active camera"), 1);
    EXPECT_COLOR(At(100, 100), Color::Black());
}

TEST_F(RendererTest, RendererKeepsTheScreenSizeUnlessTold) {
    EXPECT_EQ(Screen::Width(), 200);
    EXPECT_EQ(Screen::Height(), 200);
    // Creating a renderer sets the screen size, so the newest one decides until another begins a
    // frame.
    auto thumbnail = OffscreenRenderer::Create(64, 32);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(Screen::Width(), 64);
    // With this off, the thumbnail's BeginFrame leaves the size at 200, while the main renderer's
    // sets it back from 64.
    thumbnail->SetDrivesScreen(false);
    renderer->BeginFrame();
    EXPECT_EQ(Screen::Width(), 200);
    thumbnail->BeginFrame();
    EXPECT_EQ(Screen::Width(), 200);
    EXPECT_EQ(OffscreenRenderer::Create(0, 10), nullptr);
}

TEST_F(RendererTest, WorldTextIsDrawnTintedAtItsPositionAndRasterisedOnlyOnChange) {
    SceneObject* o = scene.CreateObject("combo");
    o->transform.SetPosition({0, 0.5f, 0});  // centred on pixel (100, 50)
    auto* label = o->AddComponent<TextRenderer>();
    label->text = "COMBO";
    label->pixelSize = 40;
    label->pixelsPerUnit = 100.0f;  // one raster pixel per output pixel here
    label->color = RED;
    DrawFrame();
    auto frame = renderer->ReadPixels();
    int red = 0, elsewhere = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color c = frame->PixelAt(x, y);
            // Counts only nearly pure red, so blended glyph edges are left out. Rows 25..74 are
            // the 50 pixels around the label's centre at 50; any red outside them means it is
            // misplaced.
            if (c.r > 0.9f && c.g < 0.1f) (y >= 25 && y < 75 ? red : elsewhere) += 1;
        }
    }
    EXPECT_GT(red, 150);
    EXPECT_EQ(elsewhere, 0);
    const Vec2 size = label->WorldSize();
    EXPECT_GT(size.x, 1.0f);  // "COMBO" at 40 px is well over 100 px wide
    EXPECT_LT(size.y, 0.6f);

    label->color = GREEN;  // a tint change does not rasterise again
    DrawFrame();
    EXPECT_EQ(renderer->Stats().uploads, 0);
    label->text = "COMBO x2";
    DrawFrame();
    EXPECT_EQ(renderer->Stats().uploads, 1);
    EXPECT_GT(label->WorldSize().x, size.x);
    label->text.clear();
    DrawFrame();
    EXPECT_FALSE(label->CurrentSprite().IsValid());
}

TEST(WindowRendererTest, WithoutADisplayItSaysSoAndOffscreenStillWorks) {
    const test::FreshEngine engine;
    // A real display driver with no display to talk to.
    const char* display = std::getenv("DISPLAY");
    // Copied because the pointer from getenv may no longer hold after unsetenv.
    const std::string savedDisplay = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    LogCapture log;
    WindowDef def;
    def.videoDriver = "x11";
    EXPECT_EQ(WindowRenderer::Create(def), nullptr);
    EXPECT_TRUE(log.Mentions("running without a window"));
    // Put back because the environment belongs to the whole process and later tests share it.
    if (!savedDisplay.empty()) setenv("DISPLAY", savedDisplay.c_str(), 1);

    // A failed window must not stop offscreen drawing in the same engine.
    auto offscreen = OffscreenRenderer::Create(32, 32);
    ASSERT_NE(offscreen, nullptr);
    offscreen->BeginFrame(GREEN);
    offscreen->EndFrame();
    EXPECT_COLOR(offscreen->ReadPixels()->PixelAt(5, 5), GREEN);
}

TEST(WindowRendererTest, OpensAPortraitWindowOnTheOffscreenVideoDriver) {
    const test::FreshEngine engine;
    WindowDef def;
    def.videoDriver = "offscreen";
    def.accelerated = false;  // keeps the GL stack (llvmpipe) out of the test process
    def.width = 270;
    def.height = 480;
    auto window = WindowRenderer::Create(def);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowSize(), (Vec2{270, 480}));
    // At least, not exactly: on a high-density display the output can have more pixels than the
    // window has units.
    EXPECT_GE(window->OutputWidth(), 270);
    EXPECT_GT(window->OutputHeight(), window->OutputWidth());
    EXPECT_EQ(Screen::Width(), window->OutputWidth());
    window->BeginFrame(RED);
    window->FillRect({0, 0, 10, 10}, BLUE);
    // Once a frame is shown SDL does not promise to keep the back buffer, so the read comes first.
    auto pixels = window->ReadPixels();  // before EndFrame: the frame being drawn
    window->EndFrame();
    EXPECT_COLOR(pixels->PixelAt(5, 5), BLUE);
    EXPECT_COLOR(pixels->PixelAt(50, 50), RED);
    window.reset();
}

}  // namespace
}  // namespace vyr
