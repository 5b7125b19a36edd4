// One physics step of a container holding 50, 100 or 200 resting circles: through our layer
// (transform sync, Box2D step, pose write-back, contact reports to the components) and with
// Box2D alone on the same bodies. BM_PhysicsOverhead times both alternately and reports
// ours / box2d as the counter "ratio". The second argument: 1 keeps every body awake (the
// costly case, a pile that is still settling), 0 lets resting bodies sleep.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace {

using namespace vyr;

// Builds the same pile of circles twice, once as scene objects stepped by Physics::FixedStep and
// once as bare Box2D bodies, and times single steps of each. Both piles take their geometry from
// WALLS and StartPositions and run SETTLE_STEPS steps in their constructors, so timing starts on a
// pile that has already fallen. The benchmark arguments come in the order circles, awake,
// listening, and Sizes fills them in that order.
constexpr float RADIUS = 0.5f;
constexpr float WIDTH = 8.0f;  // inside width of the container
constexpr int SETTLE_STEPS = 400;

// Centre and full size. BoxCollider receives the size as it is, while b2PolygonShape::SetAsBox
// takes half extents, so RawPile halves it.
struct Wall {
    float x, y, w, h;
};
// The floor is centred at y -0.5 and is 1 high, so its top lies at y 0. The side walls are centred
// at x -4.5 and 4.5 and are 1 wide, which puts their inner faces at -4 and 4, WIDTH apart.
constexpr Wall WALLS[] = {{0.0f, -0.5f, WIDTH + 2.0f, 1.0f},
                          {-WIDTH * 0.5f - 0.5f, 15.0f, 1.0f, 31.0f},
                          {WIDTH * 0.5f + 0.5f, 15.0f, 1.0f, 31.0f}};

/// Start positions on a grid with a small deterministic jitter, the same for both worlds.
std::vector<b2Vec2> StartPositions(int count) {
    std::vector<b2Vec2> out;
    unsigned seed = 12345u;
    // The shift keeps the upper 24 bits, which a float holds exactly; divided by 2^24 they give a
    // value from 0 up to but not including 1, so the jitter runs from -0.05 to just under 0.05.
    auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 0.1f;
    };
    // 8 / 1 - 1 = 7 circles in a row, one fewer than would fit, which leaves room at the walls for
    // the jitter.
    const int perRow = static_cast<int>(WIDTH / (2.0f * RADIUS)) - 1;
    for (int i = 0; i < count; ++i) {
        // Columns run from x -3 to 3, so the outer circles start about 0.5 from the walls.
        // Neighbours are exactly one diameter apart before jitter and may overlap slightly at
        // first; settling pushes them apart.
        float x = -WIDTH * 0.5f + RADIUS * 2.0f + static_cast<float>(i % perRow) * 2.0f * RADIUS;
        // Rows are 1.05 apart. With 200 circles the last one is in row 28, at y 0.6 + 29.4 = 30,
        // just below the wall tops at 30.5; a larger count needs higher walls.
        float y = RADIUS + 0.1f + static_cast<float>(i / perRow) * 2.0f * RADIUS * 1.05f;
        out.push_back({x + jitter(), y});
    }
    return out;
}

/// Counts reports, as a game component would look at them.
class Listener : public Component {
public:
    void OnContactEnter(const ContactInfo& info) override { Note(info); }
    void OnContactStay(const ContactInfo& info) override { Note(info); }
    long heard = 0;

private:
    // Enter and stay reports both end here, so a lasting contact counts again with every report.
    // DoNotOptimize keeps the read of the normal from being dropped.
    void Note(const ContactInfo& info) {
        heard += info.other != nullptr;
        benchmark::DoNotOptimize(info.normal);
    }
};

/// The container through our layer: scene objects with RigidBody and CircleCollider.
struct OurPile {
    Scene scene;
    OurPile(int count, bool awake, bool listening) {
        for (const Wall& w : WALLS) {
            SceneObject* o = scene.CreateObject("wall");
            o->transform.SetPosition({w.x, w.y, 0.0f});
            o->AddComponent<BoxCollider>(Vec2{w.w, w.h});
        }
        SceneObject* box = scene.CreateObject("boxFruit");
        for (const b2Vec2& p : StartPositions(count)) {
            SceneObject* o = scene.CreateObject("fruit", box);
            o->SetTag("Fruit");
            o->transform.SetPosition({p.x, p.y, 0.0f});
            auto* body = o->AddComponent<RigidBody>();
            // Set before the settling steps, so in the awake case the bodies cannot fall asleep
            // before timing begins.
            body->SetSleepingAllowed(!awake);
            o->AddComponent<CircleCollider>(RADIUS);
            if (listening) o->AddComponent<Listener>();
        }
        for (int i = 0; i < SETTLE_STEPS; ++i) Step();
    }
    // Flushing destroyed objects is part of the timed step.
    void Step() {
        Physics::FixedStep(scene);
        scene.FlushDestroyed();
    }
};

/// The same bodies in a bare Box2D world.
struct RawPile {
    b2World world{b2Vec2(0.0f, -9.81f)};
    RawPile(int count, bool awake) {
        for (const Wall& w : WALLS) {
            b2BodyDef def;
            def.position.Set(w.x, w.y);
            b2PolygonShape shape;
            shape.SetAsBox(w.w * 0.5f, w.h * 0.5f);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.friction = 0.4f;
            // Box2D copies the definitions and clones the shape, so these locals may go out of
            // scope after the call.
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (const b2Vec2& p : StartPositions(count)) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = p;
            // Set explicitly because Box2D's own default is 0; the friction below likewise
            // replaces a default of 0.2.
            def.angularDamping = 0.05f;
            def.allowSleep = !awake;
            b2CircleShape shape;
            shape.m_radius = RADIUS;
            b2FixtureDef fd;
            fd.shape = &shape;
            // Box2D computes a circle's mass as density times area: the area is about 0.785, the
            // density about 1.273, and the product 1.
            fd.density = 1.0f / (b2_pi * RADIUS * RADIUS);  // mass 1, as our bodies have
            fd.friction = 0.4f;
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (int i = 0; i < SETTLE_STEPS; ++i) Step();
    }
    void Step() {
        world.Step(Time::FIXED_STEP, PhysicsWorld::VELOCITY_ITERATIONS,
                   PhysicsWorld::POSITION_ITERATIONS);
    }
};

void Quiet() {
    Log::SetEcho(false);
}

void BM_PhysicsStepOurLayer(benchmark::State& state) {
    Quiet();
    OurPile pile(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    for (auto _ : state) pile.Step();
    // Box2D also counts pairs whose bounding boxes overlap without the shapes touching, so this
    // can exceed the number of real touches.
    state.counters["contacts"] = PhysicsWorld::Find(pile.scene)->Box2D().GetContactCount();
}

void BM_PhysicsStepBox2DAlone(benchmark::State& state) {
    RawPile pile(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) pile.Step();
    state.counters["contacts"] = pile.world.GetContactCount();
}

void BM_PhysicsOverhead(benchmark::State& state) {
    Quiet();
    const int count = static_cast<int>(state.range(0));
    const bool awake = state.range(1) != 0;
    OurPile ours(count, awake, state.range(2) != 0);
    RawPile raw(count, awake);
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0.0, rawSeconds = 0.0;
    for (auto _ : state) {
        // Both piles advance once per iteration, so drift in machine speed affects both sums
        // alike. t1 ends one measurement and starts the other.
        auto t0 = Clock::now();
        ours.Step();
        auto t1 = Clock::now();
        raw.Step();
        auto t2 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += a;
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only our layer's time is reported as the iteration time; the Box2D time appears just in
        // the counters.
        state.SetIterationTime(a);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / n * 1e6;
    state.counters["box2d_us"] = rawSeconds / n * 1e6;
    // For example, 30 us against 20 us gives 1.5. The guard avoids dividing by zero.
    state.counters["ratio"] = rawSeconds > 0.0 ? oursSeconds / rawSeconds : 0.0;
}

// Crosses three counts with awake and asleep: 6 runs, or 12 when the listening case is included.
void Sizes(benchmark::internal::Benchmark* b, bool withListeners) {
    for (int listening : withListeners ? std::vector<int>{0, 1} : std::vector<int>{0}) {
        for (int awake : {1, 0}) {
            for (int n : {50, 100, 200}) b->Args({n, awake, listening});
        }
    }
    b->ArgNames({"circles", "awake", "listening"});
}
void OurSizes(benchmark::internal::Benchmark* b) {
    Sizes(b, true);
}
void RawSizes(benchmark::internal::Benchmark* b) {
    Sizes(b, false);
}

BENCHMARK(BM_PhysicsStepOurLayer)->Apply(OurSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepBox2DAlone)->Apply(RawSizes)->Unit(benchmark::kMicrosecond);
// UseManualTime is what makes the benchmark use the value given to SetIterationTime; without it
// the raw step would be counted too.
BENCHMARK(BM_PhysicsOverhead)->Apply(OurSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
