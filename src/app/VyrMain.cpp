#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/FramePainter.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowRunner.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/DemoScene.h"

namespace {

struct Options {
    bool headless = false;
    int64_t frames = -1;
    uint64_t seed = 0;
    std::string dataDir;
    std::string screenshot;
};

int RunHeadless(vyr::Scene& scene, const Options& options) {
    int64_t frames = options.frames < 0 ? 600 : options.frames;
    vyr::HeadlessRunner runner(scene, {1.0 / 60.0, options.seed});
    if (options.screenshot.empty()) {
        runner.RunFrames(frames);
    } else {
        // Only the last frame is drawn: headless runs skip rendering otherwise.
        auto renderer = vyr::OffscreenRenderer::Create();
        if (!renderer) return 1;
        runner.RunFrames(frames - 1);
        runner.RunFrames(1, [&] { vyr::PaintFrame(scene, *renderer, vyr::DemoScene::CLEAR_COLOR); });
        if (!renderer->SavePng(options.screenshot)) return 1;
        std::cout << "screenshot: " << options.screenshot << "\n";
    }
    vyr::Application::NotifyQuit();
    std::cout << "headless: ran " << runner.FramesRun() << " frames\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Vyr: a drop-and-merge physics puzzle game"};
    Options options;
    app.add_flag("--headless", options.headless, "Run without a window (fixed frame time 1/60 s)");
    app.add_option("--frames", options.frames, "Stop after N frames (headless default: 600)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataDir, "Folder for saves and logs");
    app.add_option("--screenshot", options.screenshot, "Headless: write a PNG of the last frame");
    CLI11_PARSE(app, argc, argv);

    if (!options.dataDir.empty()) vyr::Application::SetPersistentDataPath(options.dataDir);

    vyr::Scene scene;
    vyr::DemoScene::Build(scene);
    if (options.headless) return RunHeadless(scene, options);

    auto runner = vyr::WindowRunner::Create(scene);
    if (!runner) {
        std::cout << "No display is available; running headless instead.\n";
        return RunHeadless(scene, options);
    }
    runner->SetClearColor(vyr::DemoScene::CLEAR_COLOR);
    runner->Run(options.frames);
    return 0;
}
