/*
 * Checks that a single `EngineState::Reset` returns the engine's shared state to what a new
 * process would have. A table pairs an action that disturbs one facility with a question that is
 * true when that facility is fresh. All the actions run first, then the one reset, then all the
 * questions, so nothing is tidied up between entries. The navigation page is handled apart from
 * the table, because it needs a scene that stays alive across the reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "framework/CameraHelper.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "framework/RandomUtils.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SaveLog.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "persistence/TestSettings.h"
#include "platform/app/Application.h"
#include "platform/core/EngineState.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/PaintQueue.h"
#include "platform/render/Screen.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/LogCapture.h"
#include "ui/NavigateButton.h"
#include "ui/ScreenUI.h"

namespace vyr::test {
namespace {

// These two are read while the program's globals are initialised, before any test runs, so they
// hold the process's own starting values and not ones left by another test.
const uint64_t START_SEED = Random::CurrentSeed();
const std::filesystem::path START_DATA_PATH = Application::PersistentDataPath();

Routine Forever() {
    // The coroutine has no end, so the scheduler's count cannot fall to zero by the routine
    // finishing; it has to be dropped.
    for (;;) co_await WaitFrame{};
}

// The state a game leaves in each facility of every layer, and how a fresh process reads it.
struct Facility {
    const char* name;
    // Leaves the facility in a state for which `fresh` is meant to be false.
    std::function<void()> dirty;
    // Asked after the reset. It may itself change the facility, as the random entry does by
    // seeding again.
    std::function<bool()> fresh;
};

TEST(EngineResetTest, TheOneResetPutsEveryLayersFacilityBackAsAFreshProcessHasIt) {
    const LogCapture log;
    float tweened = 0.0f;
    std::vector<int> values(100);
    // Each value equals its index, so equal samples mean that the same index was drawn.
    for (int i = 0; i < 100; ++i) values[i] = i;
    // Held here across the reset, so the queue becoming empty cannot be explained by the texture
    // having been released.
    std::shared_ptr<Texture> waiting;
    const std::vector<Facility> facilities = {
        {"input",
         [] {
             Input::FeedPointerDown(0, {10.0f, 10.0f}, true);
         },
         [] { return Input::PointerEvents().empty() && Input::TouchCount() == 0; }},
        {"screen", [] { Screen::SetSize(100, 200); },
         [] { return Screen::Width() == Screen::DEFAULT_WIDTH; }},
        {"routines", [] { RoutineScheduler::Start(Forever(), nullptr); },
         [] { return RoutineScheduler::Count() == 0; }},
        {"tweens",
         [&tweened] {
             // The tween lasts 5 seconds and no time is stepped in this test, so it is still live
             // when the reset comes.
             Tween::To<float>(
                 {}, [&tweened](float value) { tweened = value; }, 1.0f, 5.0f);
         },
         [] { return TweenManager::LiveCount() == 0; }},
        {"physics layers", [] { PhysicsLayers::SetLayerName(20, "Probe"); },
         [] { return PhysicsLayers::NameToLayer("Probe") < 0; }},
        {"gravity",
         [] {
             Physics::SetGravity({1.0f, 2.0f});
         },
         [] { return Physics::Gravity().y == -9.81f && Physics::Gravity().x == 0.0f; }},
        {"random",
         [&values] {
             // Two things are disturbed: the process-wide seed, and the list helpers through a
             // sample taken with a seed of their own.
             Random::Seed(12345);
             RandomUtils::SampleWithSeed(values, 9);
         },
         [&values] {
             // The list helpers draw from the process-wide source again.
             const bool started = Random::CurrentSeed() == START_SEED;
             // The starting seed has to be compared before this line replaces it. Seeding with 5
             // twice makes both draws start from the same point, so `Sample` must pick the element
             // whose index `Random::Range` then gives; a helper still on its own source would not
             // follow that seed.
             Random::Seed(5);
             const int sampled = *RandomUtils::Sample(values);
             Random::Seed(5);
             return started && sampled == values[Random::Range(0, int(values.size()))];
         }},
        {"application facts",
         [] {
             Application::SetDevelopment(true);
             Application::SetHeadless(true);
             Application::SetPersistentDataPath("/nowhere");
             // The quit request is checked as well, since one left behind would be seen by the
             // next game in the same process.
             Application::Quit();
         },
         [] {
             return !Application::IsDevelopment() && !Application::IsHeadless() &&
                    Application::PersistentDataPath() == START_DATA_PATH &&
                    !Application::IsQuitRequested();
         }},
        {"art waiting to be painted",  // queued while drawing is on
         [&waiting] { waiting = CairoCanvas::Deferred(4, 4, [](CairoCanvas&) {}); },
         [] { return PaintQueue::Size() == 0; }},
        {"canvas drawing switch", [] { CairoCanvas::SetDrawingEnabled(false); },
         [] { return CairoCanvas::DrawingEnabled(); }},
        {"registries", [] { Pool::Set(std::make_shared<Game>()); },
         [] { return !Pool::Has<Game>(); }},
        {"camera measures",
         [] {
             // The scene is local, so it and its camera end with this lambda. What remains for the
             // reset to clear is what `CameraHelper` keeps for itself, such as the measured
             // height.
             Scene scene;
             auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
             camera->SetOrthographicSize(8.0f);
             CameraHelper::SetMainCam(camera);
         },
         [] {
             return CameraHelper::MainCamHeight() == 0.0f && CameraHelper::MainCam() == nullptr;
         }},
        {"preference store and keys",
         [] {
             SecurityPlayerPrefs::Configure(TestEncryptionSettings());
             PlayerPrefs::Bind(PreferenceStore::InMemory());
         },
         [] { return !PlayerPrefs::IsBound() && !SecurityPlayerPrefs::IsConfigured(); }},
        {"support log",
         [] {
             SaveLog::AddLog({"kept", "", LogLevel::Warning, ""});
         },
         [] { return SaveLog::GetLog().empty(); }},
    };
    // Every facility is disturbed before the reset, so one call has to put them all back, and
    // restoring one must not disturb another.
    for (const Facility& facility : facilities) facility.dirty();

    // The navigation bar's shared pages are weak: they are forgotten even while a page lives.
    auto scene = std::make_unique<Scene>();
    NavigateButton::CurrentScreen = scene->CreateObject("Home")->AddComponent<ScreenUI>();

    EngineState::Reset();

    // The checks do not stop at the first failure, and the name in the message tells which
    // facility was left over.
    for (const Facility& facility : facilities) EXPECT_TRUE(facility.fresh()) << facility.name;
    // The scene still owns the page here, so a null comes from the reset and not from the page
    // being destroyed. The same holds for the current scene below, and that is why `scene` is
    // released after both checks.
    EXPECT_EQ(NavigateButton::CurrentScreen.Get(), nullptr);
    EXPECT_EQ(Scene::Current(), nullptr);
    scene.reset();
}

}  // namespace
}  // namespace vyr::test
