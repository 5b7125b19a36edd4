// One offscreen frame of a busy play field: 100 Cairo-drawn sprites at mixed sorting orders and
// turns, plus 20 text labels, drawn through the scene's camera by the software renderer.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace vyr;

// Times drawing a fixed scene into an offscreen target, and saving the result as a PNG. Field
// builds the scene from a handful of shared ball textures and keeps pointers to its labels so that
// a benchmark can change their text. DrawOneFrame runs the begin, draw and end sequence, and each
// benchmark calls it once before its loop, so that first-use work is not timed or a picture is
// ready to save.
constexpr int SPRITES = 100;
constexpr int LABELS = 20;

// Appending keeps GCC 12 from a false -Wrestrict warning on `"literal" + std::to_string(n)`.
std::string Numbered(std::string prefix, int n) {
    prefix += std::to_string(n);
    return prefix;
}

std::shared_ptr<Texture> BallTexture(Color color) {
    CairoCanvas canvas(128, 128);
    // The gradient starts from a small off-centre circle: white at its start, the full colour at
    // 35% of the way and 60% of its brightness at the rim.
    canvas.FillCircle(
        {64, 64}, 60,
        Paint::Radial({48, 44}, 4, {64, 64}, 62,
                      {{0, Color::White()}, {0.35f, color}, {1, color * Color(0.6f, 0.6f, 0.6f)}}));
    // Half of the 3 pixel line lies outside the radius, so the ball reaches 61.5 pixels from the
    // centre and stays inside the 64 available.
    canvas.StrokeCircle({64, 64}, 60, Color(0, 0, 0, 0.5f), 3);
    return canvas.ToTexture();
}

struct Field {
    Scene scene;
    // Plain pointers to components created in scene; they are usable only while those components
    // exist.
    std::vector<TextRenderer*> labels;

    Field() {
        SceneObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->SetOrthographicSize(11.0f);
        const Color palette[] = {{0.9f, 0.2f, 0.2f},
                                 {0.3f, 0.8f, 0.3f},
                                 {0.3f, 0.4f, 0.9f},
                                 {0.95f, 0.8f, 0.2f},
                                 {0.8f, 0.4f, 0.9f}};
        std::vector<std::shared_ptr<Texture>> textures;
        for (const Color& c : palette) textures.push_back(BallTexture(c));
        for (int i = 0; i < SPRITES; ++i) {
            SceneObject* o = scene.CreateObject(Numbered("ball", i));
            // Ten columns 1 apart and ten rows 1.6 apart. Ball 37 is in column 7 of row 3, at (2,
            // -3.2).
            o->transform.SetPosition({-5.0f + (i % 10), -8.0f + (i / 10) * 1.6f, 0});
            // 37 shares no factor with 360, so the hundred angles all differ; ball 37 gets 1369 %
            // 360 = 289 degrees.
            o->transform.SetLocalEulerAngles({0, 0, float(i * 37 % 360)});
            // Seven sizes from 0.6 to 1.5. Larger balls overlap their neighbours, which gives the
            // sorting order something to decide.
            const float scale = 0.6f + (i % 7) * 0.15f;
            o->transform.SetLocalScale({scale, scale, 1});
            auto* sprite = o->AddComponent<SpriteRenderer>();
            sprite->sprite = Sprite::FromTexture(textures[i % textures.size()], 100.0f);
            // The palette has five colours, so the texture index is also i % 5 and each colour
            // sits on a single sorting order.
            sprite->sortingOrder = i % 5;
        }
        for (int i = 0; i < LABELS; ++i) {
            SceneObject* o = scene.CreateObject(Numbered("label", i));
            // Four columns 2.7 apart and five rows 4 apart, spread over the same area as the
            // balls.
            o->transform.SetPosition({-4.0f + (i % 4) * 2.7f, -9.0f + (i / 4) * 4.0f, 0});
            auto* label = o->AddComponent<TextRenderer>();
            label->text = Numbered("+", 100 * (i + 1));
            label->pixelSize = 36;
            // The balls use orders 0 to 4, so the labels sort after all of them.
            label->sortingOrder = 10;
            labels.push_back(label);
        }
    }
};

void DrawOneFrame(Renderer& renderer, Field& field) {
    renderer.BeginFrame(Color::Black());
    renderer.DrawWorld(field.scene);
    renderer.EndFrame();
}

// Labels keep their text: their rasters are reused, as in most frames.
void BM_OffscreenFrame_100Sprites_20Labels(benchmark::State& state) {
    Log::SetFilter(LogFilter::WarningsAndErrors);
    const int width = int(state.range(0)), height = int(state.range(1));
    auto renderer = OffscreenRenderer::Create(width, height);
    Field field;
    DrawOneFrame(*renderer, field);  // uploads happen once, outside the timing
    for (auto _ : state) {
        DrawOneFrame(*renderer, field);
        // Makes the compiler treat memory as read and written here, so pixel writes cannot be
        // discarded as unused.
        benchmark::ClobberMemory();
    }
    state.counters["drawables"] = renderer->Stats().drawables;
    // kIsRate divides by the elapsed time: 100 iterations in 2 seconds show as 50.
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffscreenFrame_100Sprites_20Labels)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

// Every label changes its text each frame (counting scores): text is rasterised and uploaded
// again, the worst case.
void BM_OffscreenFrame_100Sprites_20ChangingLabels(benchmark::State& state) {
    Log::SetFilter(LogFilter::WarningsAndErrors);
    auto renderer = OffscreenRenderer::Create(540, 960);
    Field field;
    DrawOneFrame(*renderer, field);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The counter rises by one per frame, so a label never gets the text of the frame before:
        // "+1", "+2" and so on.
        for (TextRenderer* label : field.labels) label->text = Numbered("+", frame);
        DrawOneFrame(*renderer, field);
        benchmark::ClobberMemory();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffscreenFrame_100Sprites_20ChangingLabels)->Unit(benchmark::kMillisecond);

// What a screenshot adds on top of a frame.
void BM_ReadPixelsAndSavePng(benchmark::State& state) {
    Log::SetFilter(LogFilter::WarningsAndErrors);
    auto renderer = OffscreenRenderer::Create(540, 960);
    Field field;
    DrawOneFrame(*renderer, field);
    for (auto _ : state) {
        // The frame was drawn once above, so each iteration saves the same picture over the same
        // file. The time covers encoding and writing, not drawing.
        benchmark::DoNotOptimize(renderer->SavePng("/tmp/vyr_bench_render.png"));
    }
}
BENCHMARK(BM_ReadPixelsAndSavePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
