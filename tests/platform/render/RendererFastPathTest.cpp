// The software renderer's shortcuts against its reference, SDL's triangle geometry: the same
// pixels (within blending rounding where a cached picture is blended), in the first frame a
// quad is seen and in the frames that reuse its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/Screen.h"
#include "support/FreshEngine.h"

namespace vyr {
namespace {

constexpr int SIZE = 200;

// A soft-edged disc with a colour ramp and a see-through hole: every blend and filter
// rounding shows somewhere on it.
std::shared_ptr<Texture> Picture(int w = 48, int h = 40) {
    auto texture = Texture::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distances are taken from pixel centres and as a share of the width and height, so
            // the disc becomes an ellipse in a texture that is not square.
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Inside 0.1 the hole has alpha 0.3. Further out the ramp is opaque up to d = 1/3,
            // where (0.5 - d) * 6 reaches 1, and gives 0 from d = 0.5 on: at d = 0.4 alpha is 0.6.
            const float alpha = d < 0.1f ? 0.3f : std::clamp((0.5f - d) * 6.0f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(float(x) / w, float(y) / h, 0.6f, alpha));
        }
    }
    return texture;
}

// A quad of w x h pixels turned by `degrees` about `centre`, mirrored first when asked.
Quad Turned(Vec2 centre, float w, float h, float degrees, bool mirrored = false) {
    const float c = std::cos(degrees * 3.14159265f / 180.0f);
    const float s = std::sin(degrees * 3.14159265f / 180.0f);
    // Corners run round the outline from the top left, in output pixels with y down, so a positive
    // angle turns the quad clockwise on screen.
    const Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        // Only x changes sign, and before the turn, so corner 0 starts at the right: the corners
        // keep their numbers while the picture between them is mirrored.
        const float x = mirrored ? -local[i].x : local[i].x;
        quad.corners[i] = centre + Vec2{c * x - s * local[i].y, s * x + c * local[i].y};
    }
    return quad;
}

// Largest difference of any channel of any pixel, 0..255.
int MaxDifference(const Texture& a, const Texture& b) {
    int worst = 0;
    // Walks by a's length, so b must hold at least as many values. Both come from SIZE x SIZE
    // outputs here.
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        worst = std::max(worst, std::abs(int(a.Pixels()[i]) - int(b.Pixels()[i])));
    }
    return worst;
}

struct Frame {
    std::shared_ptr<Texture> pixels;
    int reused = 0;
};

class RendererFastPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = OffscreenRenderer::Create(SIZE, SIZE);
        reference = OffscreenRenderer::Create(SIZE, SIZE);
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(reference, nullptr);
        // Were the shortcuts off from the start, both renderers would take the same path and the
        // pixel comparisons would prove nothing.
        ASSERT_TRUE(renderer->FastPathsEnabled());
        reference->SetFastPathsEnabled(false);
    }

    // One frame over a striped, partly see-through backdrop, so blending is visible.
    static Frame DrawOn(Renderer& r, const std::function<void(Renderer&)>& content) {
        r.BeginFrame(Color::Black());
        // Stripe 0 is green at alpha 0.5, stripe 19 nearly red at 0.88. A quad that spans several
        // stripes is blended over several colours and alphas.
        for (int i = 0; i < SIZE / 10; ++i) {
            r.FillRect({float(i * 10), 0, 10, float(SIZE)},
                       Color(i * 0.05f, 1.0f - i * 0.05f, 0.3f, 0.5f + i * 0.02f));
        }
        content(r);
        // Pixels and count are taken while the frame is still open, after the content has drawn,
        // so the count covers this frame's draws.
        Frame frame{r.ReadPixels(), r.Stats().reused};
        r.EndFrame();
        return frame;
    }
    Frame Draw(const std::function<void(Renderer&)>& content) { return DrawOn(*renderer, content); }
    // The same content drawn through SDL's geometry alone.
    std::shared_ptr<Texture> Reference(const std::function<void(Renderer&)>& content) {
        return DrawOn(*reference, content).pixels;
    }

    test::FreshEngine engine;
    std::unique_ptr<OffscreenRenderer> renderer;
    std::unique_ptr<OffscreenRenderer> reference;
};

// Each case is drawn once by the reference and three times by the renderer under test. The first
// of the three must not reuse anything and must match exactly; the next two show whether a picture
// took over and how far it may differ.
TEST_F(RendererFastPathTest, SteadyQuadsMatchTheGeometryPathFromTheFirstFrameOn) {
    auto picture = Picture();
    auto crisp = Picture();
    // The filter belongs to the texture, so the nearest-sampled case needs a second texture rather
    // than a draw option.
    crisp->SetFilter(TextureFilter::Nearest);
    const Color halfBlue{0.4f, 0.6f, 1.0f, 0.5f};
    struct Case {
        const char* name;
        Quad quad;
        Color tint = Color::White();
        BlendMode blend = BlendMode::Alpha;
        std::optional<Rect> clip = std::nullopt;
        bool nearest = false;
        bool reused = true;  // drawn from a picture from the second frame on
        int tolerance = 2;   // blending rounding of a picture drawn over the backdrop
    };
    const Case cases[] = {
        {.name = "turned 30, between pixels", .quad = Turned({100.37f, 90.61f}, 41.3f, 35.2f, 30)},
        {.name = "turned 123, tinted see-through",
         .quad = Turned({60.5f, 120.2f}, 50, 50, 123),
         .tint = halfBlue},
        {.name = "turned, additive",
         .quad = Turned({100, 100}, 70, 30, 200),
         .tint = halfBlue,
         .blend = BlendMode::Additive},
        {.name = "mirrored and turned", .quad = Turned({110.8f, 70.1f}, 44, 38, 77, true)},
        {.name = "skewed",
         .quad = {{{20.5f, 30.25f}, {90.1f, 40.7f}, {110.3f, 120.9f}, {15.2f, 100.4f}}}},
        {.name = "turned, partly past the output's edge",
         .quad = Turned({-3.4f, 190.6f}, 60, 45, 15)},
        {.name = "turned, clipped",
         .quad = Turned({100, 100}, 90, 80, 45),
         .clip = Rect{80.4f, 70, 60, 50.6f}},
        {.name = "upright stretch between pixels",
         .quad = Quad::FromRect(20.3f, 30.7f, 101.4f, 77.9f),
         .tolerance = 0},
        {.name = "upright stretch, tinted",
         .quad = Quad::FromRect(50.6f, 10.1f, 33.3f, 150.2f),
         .tint = halfBlue,
         .tolerance = 0},
        {.name = "upright stretch past the output's edge",
         .quad = Quad::FromRect(-40.7f, -15.2f, 300.9f, 250.5f),
         .tolerance = 0},
        {.name = "upright stretch inside a clip",
         .quad = Quad::FromRect(60.2f, 60.8f, 40.1f, 30.3f),
         .clip = Rect{50, 50, 100, 100},
         .tolerance = 0},
        // Drawn as before from here on: no picture would give the same pixels.
        {.name = "upright stretch cut by a clip",
         .quad = Quad::FromRect(60.2f, 60.8f, 80.1f, 70.3f),
         .clip = Rect{50, 50, 50, 50},
         .reused = false,
         .tolerance = 0},
        {.name = "upright at the texture's size",
         .quad = Quad::FromRect(10, 20, 48, 40),
         .reused = false,
         .tolerance = 0},
        {.name = "upright stretch sampled nearest",
         .quad = Quad::FromRect(20.3f, 30.7f, 101.4f, 77.9f),
         .nearest = true,
         .reused = false,
         .tolerance = 0},
        {.name = "mirrored upright",
         .quad = Quad::FromRect(120.5f, 20.5f, -60, 50),
         .reused = false,
         .tolerance = 0},
        {.name = "a quarter turn, edges on the axes",
         .quad = {{{150, 20}, {150, 68}, {110, 68}, {110, 20}}},
         .reused = false,
         .tolerance = 0},
        {.name = "turned, opaque",
         .quad = Turned({100, 100}, 50, 40, 20),
         .blend = BlendMode::Opaque,
         .reused = false,
         .tolerance = 0},
        {.name = "far larger than the output",
         .quad = Quad::FromRect(-2000, -2000, 4200, 4100),
         .reused = false,
         .tolerance = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clip is pushed and popped inside the content, so it applies after the backdrop is
        // drawn and is gone before the frame ends.
        const auto draw = [&](Renderer& r) {
            if (c.clip) r.PushClip(*c.clip);
            const Texture& texture = c.nearest ? *crisp : *picture;
            r.DrawTexture(texture, texture.Bounds(), c.quad, c.tint, c.blend);
            if (c.clip) r.PopClip();
        };
        const auto reference = Reference(draw);
        const Frame first = Draw(draw);
        EXPECT_EQ(first.reused, 0);
        EXPECT_EQ(MaxDifference(*first.pixels, *reference), 0);
        // A third frame shows that a picture survives being used, not just that it was made after
        // the first.
        for (int frame = 2; frame <= 3; ++frame) {
            const Frame steady = Draw(draw);
            EXPECT_EQ(steady.reused, c.reused ? 1 : 0) << "frame " << frame;
            EXPECT_LE(MaxDifference(*steady.pixels, *reference), c.tolerance) << "frame " << frame;
        }
        Draw([](Renderer&) {});  // a frame without the quad drops its picture
        // Starting the next case with nothing cached keeps its first-frame count at 0, whatever
        // this case left behind.
        EXPECT_EQ(renderer->CachedPictureCount(), 0u);
    }
}

TEST_F(RendererFastPathTest, APictureFollowsWholePixelMovesTintsAndTextureChanges) {
    auto picture = Picture();
    Vec2 centre{80.3f, 90.7f};
    Color tint = Color::White();
    const auto draw = [&](Renderer& r) {
        r.DrawTexture(*picture, picture->Bounds(), Turned(centre, 40, 40, 33), tint);
    };
    Draw(draw);
    // The first frame makes the picture, the second must use it; without this the steps below
    // would have nothing to reuse.
    ASSERT_EQ(Draw(draw).reused, 1);
    ASSERT_EQ(renderer->CachedPictureCount(), 1u);

    struct Step {
        const char* name;
        std::function<void()> change;
        int reused;  // a picture that still fits, or a new shape seen for the first time
    };
    // The steps build on each other and must stay in this order. The first moves the centre from
    // (80.3, 90.7) to (97.3, 81.7), which keeps the fractions .3 and .7 and so the picture. Half a
    // pixel more gives (97.8, 82.2): new fractions, so a new shape.
    const Step steps[] = {
        {"moved by whole pixels",
         [&] {
             centre += Vec2{17, -9};
         },
         1},
        {"tint changed", [&] { tint = Color(1, 0.3f, 0.2f, 0.6f); }, 1},
        {"moved within its pixels",
         [&] {
             centre += Vec2{0.0f, 0.0f};
         },
         1},
        {"moved by half a pixel",
         [&] {
             centre += Vec2{0.5f, 0.5f};
         },
         0},
        {"texture repainted", [&] { picture->Fill(Color(0, 1, 0, 0.8f)); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const auto reference = Reference(draw);
        const Frame frame = Draw(draw);
        EXPECT_EQ(frame.reused, step.reused);
        EXPECT_LE(MaxDifference(*frame.pixels, *reference), 2);
        // A step that made a new shape draws once more, which checks the new picture and leaves it
        // ready for the next step.
        if (step.reused == 0) {
            EXPECT_EQ(Draw(draw).reused, 1);  // steady again
        }
    }
    // The draw lambda dereferences the texture pointer and must not run after this.
    picture.reset();
    Draw([](Renderer&) {});
    EXPECT_EQ(renderer->CachedPictureCount(), 0u);
}

TEST_F(RendererFastPathTest, RepeatsInOneFrameShareAPictureAndGeometryQuadsTakePart) {
    auto picture = Picture();
    const Vertex corners[4] = {{{30.2f, 40.6f}, Color::White(), {0, 0}},
                               {{95.7f, 40.6f}, Color::White(), {1, 0}},
                               {{95.7f, 88.1f}, Color::White(), {1, 1}},
                               {{30.2f, 88.1f}, Color::White(), {0, 1}}};
    const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    Vertex partUv[4];
    std::copy(std::begin(corners), std::end(corners), partUv);
    // The comma joins both changes into the loop body: uv is halved to cover only the top left
    // quarter of the texture, and y moves down 80 pixels, from 40.6 to 120.6 for the upper edge.
    for (Vertex& v : partUv) v.uv = v.uv * 0.5f, v.position.y += 80;
    const auto draw = [&](Renderer& r) {
        // The same stretch three times, at whole-pixel steps: one shape.
        for (int i = 0; i < 3; ++i) {
            // The tops are at 10.25, 50.25 and 90.25: the fraction stays .25, so one picture fits
            // all three.
            r.DrawTexture(*picture, picture->Bounds(),
                          Quad::FromRect(120.5f, 10.25f + 40 * i, 60.1f, 30.3f));
        }
        r.DrawGeometry(picture.get(), corners, quadIndices);  // a UI image's quad
        r.DrawGeometry(picture.get(), partUv, quadIndices);   // part of a texture: a mesh
    };
    const auto reference = Reference(draw);
    const Frame first = Draw(draw);
    EXPECT_EQ(first.reused, 2);  // the second and third stretch
    EXPECT_EQ(MaxDifference(*first.pixels, *reference), 0);
    const Frame steady = Draw(draw);
    // Three stretches and the whole-texture quad. The quad with partial uv takes no picture and
    // adds nothing to the count.
    EXPECT_EQ(steady.reused, 4);
    EXPECT_EQ(MaxDifference(*steady.pixels, *reference), 0);
    // One picture for the three stretches and one for the whole-texture quad.
    EXPECT_EQ(renderer->CachedPictureCount(), 2u);
}

// Plain fills go through one frame per case and must match exactly. The rectangles and clips
// include edges between pixels and ones past the output, where rounding or clipping could differ
// between the two paths.
TEST_F(RendererFastPathTest, FillsMatchTheGeometryPathInEveryMode) {
    struct Case {
        const char* name;
        Rect rect;
        Color color;
        BlendMode blend;
        std::optional<Rect> clip = std::nullopt;
    };
    const Case cases[] = {
        {"whole pixels, see-through",
         {10, 20, 120, 90},
         {0.9f, 0.2f, 0.1f, 0.4f},
         BlendMode::Alpha,
         {}},
        {"whole pixels, opaque colour replacing",
         {-10, 30, 300, 40},
         {0.2f, 0.4f, 0.9f, 1},
         BlendMode::Opaque,
         {}},
        {"the whole output", {0, 0, SIZE, SIZE}, {0.3f, 0.3f, 0.35f, 1}, BlendMode::Opaque, {}},
        {"whole pixels, clipped",
         {10, 20, 120, 90},
         {0.1f, 0.9f, 0.1f, 0.7f},
         BlendMode::Alpha,
         Rect{40.5f, 30, 50, 50}},
        // The software renderer blends these whatever the mode; that stays as it was.
        {"opaque mode, see-through colour",
         {30, 30, 50, 50},
         {1, 1, 0, 0.5f},
         BlendMode::Opaque,
         {}},
        {"additive", {30, 30, 50, 50}, {0.5f, 0.1f, 0.8f, 0.5f}, BlendMode::Additive, {}},
        {"between pixels",
         {30.5f, 30.25f, 50.1f, 49.7f},
         {0.5f, 0.1f, 0.8f, 0.6f},
         BlendMode::Alpha,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](Renderer& r) {
            if (c.clip) r.PushClip(*c.clip);
            r.FillRect(c.rect, c.color, c.blend);
            if (c.clip) r.PopClip();
        };
        const auto reference = Reference(draw);
        EXPECT_EQ(MaxDifference(*Draw(draw).pixels, *reference), 0);
    }
}

TEST_F(RendererFastPathTest, TurningTheShortcutsOffDropsThePictures) {
    auto picture = Picture();
    const auto draw = [&](Renderer& r) {
        r.DrawTexture(*picture, picture->Bounds(), Turned({100, 100}, 60, 50, 10));
    };
    Draw(draw);
    Draw(draw);
    EXPECT_EQ(renderer->CachedPictureCount(), 1u);
    // Two frames have made and reused the picture; turning the shortcuts off must drop it at once,
    // not at the next frame.
    renderer->SetFastPathsEnabled(false);
    EXPECT_EQ(renderer->CachedPictureCount(), 0u);
    EXPECT_EQ(Draw(draw).reused, 0);
    // The second frame is the one that matters: with the shortcuts still on it would reuse the
    // picture.
    EXPECT_EQ(Draw(draw).reused, 0);
    EXPECT_EQ(renderer->CachedPictureCount(), 0u);
}

// Pixels must come out the same whether the clear is carried out or replaced by a fill that hides
// it. The red clear colour makes a wrongly dropped clear show up wherever the content does not
// cover it.
TEST_F(RendererFastPathTest, TheFrameClearGivesWayOnlyToAnOpaqueFillOfTheWholeOutput) {
    const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    struct Case {
        const char* name;
        std::function<void(Renderer&)> draw;
    };
    const Case cases[] = {
        {"nothing drawn", [](Renderer&) {}},
        {"a whole opaque fill",
         [&](Renderer& r) {
             r.FillRect({0, 0, SIZE, SIZE}, blue);
         }},
        {"past the output's edges",
         [&](Renderer& r) {
             r.FillRect({-5, -5, SIZE + 10, SIZE + 10}, blue, BlendMode::Opaque);
         }},
        {"a see-through whole fill",
         [&](Renderer& r) {
             // Half of the red must show through, so the clear is still needed under this fill.
             r.FillRect({0, 0, SIZE, SIZE}, blue.WithAlpha(0.5f));
         }},
        {"a whole fill inside a clip",
         [&](Renderer& r) {
             // The clip limits the fill to 20..70 on both axes; the rest of the output must stay
             // red.
             r.PushClip({20, 20, 50, 50});
             r.FillRect({0, 0, SIZE, SIZE}, blue);
             r.PopClip();
         }},
        {"a part fill",
         [&](Renderer& r) {
             r.FillRect({0, 0, SIZE, SIZE - 1}, blue);
         }},
        {"read back before the end of the frame",
         [&](Renderer& r) {
             // The read must already see the clear. Red is 0.9 there, so the fill gets alpha 0.3;
             // a red value of 0.5 or less would pick 1.0 and change the whole picture.
             const Color before = r.ReadPixels()->PixelAt(5, 5);
             r.FillRect({0, 0, SIZE, SIZE}, blue.WithAlpha(before.r > 0.5f ? 0.3f : 1.0f));
         }},
        {"a sprite first",
         [&](Renderer& r) {
             auto dot = Texture::Solid(Color::White(), 4, 4);
             r.DrawTexture(*dot, dot->Bounds(), Quad::FromRect(10.5f, 10.5f, 30, 30));
             r.FillRect({0, 0, SIZE, SIZE}, blue.WithAlpha(0.5f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Texture> frames[2];
        Renderer* renderers[2] = {renderer.get(), reference.get()};
        for (int i = 0; i < 2; ++i) {
            // DrawOn is not used here because its stripes would come before the content, and a
            // fill has to be the first thing drawn after the clear to take its place.
            renderers[i]->BeginFrame(red);
            c.draw(*renderers[i]);
            renderers[i]->EndFrame();
            // Read after EndFrame, so the comparison covers the finished frame, including the case
            // with nothing drawn, where only the clear gives pixels.
            frames[i] = renderers[i]->ReadPixels();
        }
        EXPECT_EQ(MaxDifference(*frames[0], *frames[1]), 0);
    }
}

}  // namespace
}  // namespace vyr
