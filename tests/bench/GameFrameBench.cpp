// One frame of the whole game with a full container, against Box2D alone stepping the same
// bodies, and one offscreen frame of the game with its HUD.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "framework/Controllers.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/app/FramePainter.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/GameSession.h"
#include "scene/PlayFieldLayout.h"

namespace vyr {
namespace {

constexpr int FRUITS = 70;

/// The game started on a scratch data folder with a pile of small fruits settled in the
/// container. They are frozen, so that none merges away: every contact still runs the whole
/// merge check, which stops only at the frozen test.
struct FullContainer {
    /// Each benchmark run starts from what a fresh process has: the clocks, schedulers and
    /// registries of the run before (the ad network's start is due on the old clock) would keep
    /// the game from starting, and the pile would be cleared when it does.
    struct FreshEngine {
        FreshEngine() { EngineState::Reset(); }
    } fresh;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vyr-bench-game";
    Scene scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;

    FullContainer() {
        Log::SetFilter(LogFilter::WarningsAndErrors);
        Log::SetEcho(false);
        std::filesystem::remove_all(dataDir);
        GamePaths paths;
        paths.dataDir = dataDir;
        std::string error;
        session = GameSession::Start(scene, GamePaths::Resolve(paths), error);
        if (!session) return;
        runner = std::make_unique<HeadlessRunner>(scene, HeadlessRunner::Options{1.0 / 60.0, 3});
        runner->RunFrames(5);
        SpawnPile();
        runner->RunFrames(600);
    }
    /// Rows of small frozen fruits over the floor, in the air: the pile before it settles.
    void SpawnPile() {
        auto* board = Controllers::Get<BoardSave>();
        // Each placed fruit is made the current one (as a restore does); the fruit in hand
        // stays the current one here, or every new pile would leave one more fruit in hand.
        auto* field = scene.FindObjectOfType<GamePlayGroup>();
        const WeakRef<Fruit> held = field ? field->currentFruit : WeakRef<Fruit>();
        const float floor = PlayFieldLayout::FLOOR_TOP;
        for (int i = 0; i < FRUITS; ++i) {
            const int row = i / 10, column = i % 10;
            const auto type = static_cast<TypeFruit>(1 + (column + row * 2) % 3);
            Fruit* fruit = board->SpawnFruitByTypePosition(
                type, {-3.8f + 0.85f * column + 0.3f * (row % 2), floor + 0.6f + 0.95f * row, 0.0f},
                {});
            if (fruit) fruit->FreezeFruit();
        }
        if (field) field->currentFruit = held;
    }
    void ClearPile() {
        auto* field = scene.FindObjectOfType<GamePlayGroup>();
        const std::vector<Fruit*> fruits = field->allFruit;
        for (Fruit* fruit : fruits) field->RemoveFruit(fruit);
        runner->RunFrames(1);  // removals end at the frame's end
    }
    ~FullContainer() {
        runner.reset();
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    std::size_t Fruits() const {
        auto* field = scene.FindObjectOfType<GamePlayGroup>();
        return field ? field->allFruit.size() : 0;
    }
};

/// A bare Box2D world holding copies of every body of `source`.
std::unique_ptr<b2World> CloneWorld(const b2World& source) {
    auto world = std::make_unique<b2World>(source.GetGravity());
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.gravityScale = body->GetGravityScale();
        def.awake = body->IsAwake();
        def.enabled = body->IsEnabled();
        b2Body* copy = world->CreateBody(&def);
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            copy->CreateFixture(&fixture);
        }
    }
    return world;
}

void WakeAll(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody && body->IsEnabled()) body->SetAwake(true);
    }
}

int AwakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        awake += body->IsEnabled() && body->IsAwake() && body->GetType() != b2_staticBody;
    }
    return awake;
}

void BM_GameFrameFullContainer(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    for (auto _ : state) game.runner->RunFrames(1);
    state.counters["fruits"] = static_cast<double>(game.Fruits());
    state.counters["components"] = static_cast<double>(game.scene.ComponentCount());
    if (PhysicsWorld* physics = PhysicsWorld::Find(game.scene)) {
        state.counters["awake"] = static_cast<double>(AwakeBodies(physics->Box2D()));
    }
}
BENCHMARK(BM_GameFrameFullContainer)->Unit(benchmark::kMicrosecond);

/// Box2D alone over the same bodies, stepped as often per frame as the game steps on average
/// (50 fixed steps per 60 frames), so the two figures compare frame to frame.
void BM_Box2DAloneSameBodies(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    PhysicsWorld* physics = PhysicsWorld::Find(game.scene);
    if (!physics) return state.SkipWithError("no physics world");
    auto world = CloneWorld(physics->Box2D());
    int frame = 0;
    for (auto _ : state) {
        // 5 steps in every 6 frames: the step count of 1/60 s frames with a 0.02 s step.
        if (frame++ % 6 != 5) {
            world->Step(0.02f, PhysicsWorld::VELOCITY_ITERATIONS,
                        PhysicsWorld::POSITION_ITERATIONS);
        }
    }
    state.counters["bodies"] = static_cast<double>(world->GetBodyCount());
    state.counters["awake"] = static_cast<double>(AwakeBodies(*world));
}
BENCHMARK(BM_Box2DAloneSameBodies)->Unit(benchmark::kMicrosecond);

/// The same pile kept awake: every body is woken before each frame (a pile that never rests).
void BM_GameFrameFullContainerAwake(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    PhysicsWorld* physics = PhysicsWorld::Find(game.scene);
    for (auto _ : state) {
        WakeAll(physics->Box2D());
        game.runner->RunFrames(1);
    }
    state.counters["awake"] = static_cast<double>(AwakeBodies(physics->Box2D()));
}
BENCHMARK(BM_GameFrameFullContainerAwake)->Unit(benchmark::kMicrosecond);

void BM_Box2DAloneSameBodiesAwake(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    auto world = CloneWorld(PhysicsWorld::Find(game.scene)->Box2D());
    int frame = 0;
    for (auto _ : state) {
        WakeAll(*world);
        if (frame++ % 6 != 5) {
            world->Step(0.02f, PhysicsWorld::VELOCITY_ITERATIONS,
                        PhysicsWorld::POSITION_ITERATIONS);
        }
    }
    state.counters["awake"] = static_cast<double>(AwakeBodies(*world));
}
BENCHMARK(BM_Box2DAloneSameBodiesAwake)->Unit(benchmark::kMicrosecond);

constexpr int SETTLING_FRAMES = 120;

/// The first 120 frames of the pile, from the rows in the air to a pile that settles; one
/// iteration is the 120 frames (divide by 120 for one frame).
void BM_GameFramesPileSettling(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    for (auto _ : state) {
        state.PauseTiming();
        game.ClearPile();
        game.SpawnPile();
        state.ResumeTiming();
        game.runner->RunFrames(SETTLING_FRAMES);
    }
    state.SetItemsProcessed(state.iterations() * SETTLING_FRAMES);
}
BENCHMARK(BM_GameFramesPileSettling)->Unit(benchmark::kMillisecond);

void BM_Box2DAlonePileSettling(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    game.ClearPile();
    game.SpawnPile();
    auto start = CloneWorld(PhysicsWorld::Find(game.scene)->Box2D());
    for (auto _ : state) {
        state.PauseTiming();
        auto world = CloneWorld(*start);
        state.ResumeTiming();
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            if (frame % 6 != 5) {
                world->Step(0.02f, PhysicsWorld::VELOCITY_ITERATIONS,
                            PhysicsWorld::POSITION_ITERATIONS);
            }
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SETTLING_FRAMES);
}
BENCHMARK(BM_Box2DAlonePileSettling)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrameWithHud(benchmark::State& state) {
    FullContainer game;
    if (!game.runner) return state.SkipWithError("the game did not start");
    auto renderer = OffscreenRenderer::Create(540, 960);
    for (auto _ : state) PaintFrame(game.scene, *renderer);
    state.counters["fruits"] = static_cast<double>(game.Fruits());
    // Of the last frame: a steady frame uploads nothing.
    state.counters["draws"] = renderer->Stats().drawCalls;
    state.counters["uploads"] = renderer->Stats().uploads;
    state.counters["reused"] = renderer->Stats().reused;
}
BENCHMARK(BM_OffscreenFrameWithHud)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyr

BENCHMARK_MAIN();
