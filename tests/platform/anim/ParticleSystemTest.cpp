/*
 * Checks ParticleSystem's emission, motion, colours, limits and drawing, with settings narrowed so
 * that one effect shows at a time. A test adds the component to a shared emitter object, starts
 * particles with Emit or Play, then advances them in fixed 1/60 s frames or with a direct Simulate
 * call. Expected counts come from rate, lifetime and number of frames, so changing FRAME or a
 * frame count means working them out again. The random generator is seeded during set-up, which
 * keeps ranged values repeatable.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "support/FreshEngine.h"

namespace vyr {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color GREEN{0, 1, 0, 1};

/// Settings that emit nothing by themselves and keep particles still, long-lived and opaque,
/// so each test turns on only what it looks at.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.playOnAwake = false;
    s.rateOverTime = 0.0f;
    s.startSpeed = 0.0f;
    s.spread = 0.0f;
    // Outlasts the longest run that relies on it, 93 frames or 1.55 s, so the count there equals
    // the number of particles born.
    s.startLifetime = 10.0f;
    s.endTint = Color::White();
    return s;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Seed(42);
        emitter = scene.CreateObject("Emitter");
        // Away from the origin, so a particle placed at world zero by mistake cannot pass for one
        // placed at the emitter.
        emitter->transform.SetPosition({1.0f, 2.0f, 0.0f});
    }

    ParticleSystem* Add(const ParticleSettings& settings) {
        return emitter->AddComponent<ParticleSystem>(settings);
    }
    // Time must advance before the update, which reads the new frame's delta; components destroyed
    // meanwhile go at the end of the frame.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(FRAME);
            scene.RunUpdate();
            scene.FlushDestroyed();
        }
    }

    // Declared before the scene, so it is built first and is still there while the scene and its
    // components are torn down.
    test::FreshEngine engine;
    Scene scene;
    SceneObject* emitter = nullptr;
};

TEST_F(ParticleSystemTest, BurstSpawnsEveryParticleAtTheEmitterAndAllDieAfterTheirLifetime) {
    ParticleSettings s = Quiet();
    s.startLifetime = 0.5f;
    ParticleSystem* ps = Add(s);
    EXPECT_EQ(ps->Emit(25), 25);
    ASSERT_EQ(ps->ParticleCount(), 25u);
    for (const Particle& p : ps->Particles()) EXPECT_EQ(p.position, (Vec2{1.0f, 2.0f}));
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying()) << "a burst does not start emission";

    // 29 frames are 0.483 s, just short of the 0.5 s life, and two more make 0.517 s. Frame 30 is
    // left unchecked because summed float steps may land on either side of 0.5.
    RunFrames(29);
    EXPECT_EQ(ps->ParticleCount(), 25u);
    RunFrames(2);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSettings s = Quiet();
    s.gravity = {0.0f, -10.0f};
    ParticleSystem* ps = Add(s);
    ps->Emit(1);
    RunFrames(30);
    const Particle& p = ps->Particles().at(0);
    // 30 steps of 1/60 s at -10 add up to -5. The position bounds below are wider than the exact
    // 1.25 because stepping adds an error: moving before the velocity change gives a fall of about
    // 1.21, moving after it about 1.29, and both fit.
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-3f);
    EXPECT_LT(p.position.y, 2.0f - 1.2f);  // about g t^2 / 2 = 1.25 below the emitter
    EXPECT_GT(p.position.y, 2.0f - 1.35f);
    EXPECT_FLOAT_EQ(p.position.x, 1.0f);
}

TEST_F(ParticleSystemTest, RateEmitsAboutRateParticlesPerSecondAndRepeatsWithTheSeed) {
    // Seeds, emits for one second and returns the positions. The system is destroyed and flushed
    // before returning, so the next run starts with a new one and no second emitter draws from the
    // same random sequence.
    auto run = [this](uint64_t seed) {
        Random::Seed(seed);
        ParticleSettings s;
        s.playOnAwake = true;
        s.rateOverTime = 30.0f;
        // Longer than the 1 s run, so no particle dies and the final count is the number emitted:
        // 30 per second for 60 frames, give or take one for the fraction carried between frames.
        s.startLifetime = FloatRange(5.0f, 6.0f);
        s.spread = 90.0f;
        s.startSpeed = FloatRange(1.0f, 2.0f);
        ParticleSystem* ps = Add(s);
        RunFrames(60);
        std::vector<Vec2> positions;
        for (const Particle& p : ps->Particles()) positions.push_back(p.position);
        scene.Destroy(ps);
        scene.FlushDestroyed();
        return positions;
    };
    std::vector<Vec2> first = run(7);
    EXPECT_NEAR(static_cast<int>(first.size()), 30, 1);
    // Positions are compared exactly, so any added, dropped or reordered random draw that differs
    // between two runs with one seed shows up here.
    EXPECT_EQ(run(7), first) << "the same seed gives the same particles";
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsLiveParticlesFinishOrClearsThem) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 60.0f;
    s.startLifetime = 1.0f;
    ParticleSystem* ps = Add(s);
    ps->Play();
    RunFrames(30);
    const std::size_t live = ps->ParticleCount();
    EXPECT_NEAR(static_cast<int>(live), 30, 1);

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    RunFrames(10);
    // The oldest particle is about 40 frames old here, 0.67 s of its 1 s life. The next 60 frames
    // take even the youngest past one second.
    EXPECT_EQ(ps->ParticleCount(), live) << "no particle is born after Stop, none dies yet";
    RunFrames(60);
    EXPECT_EQ(ps->ParticleCount(), 0u);

    ps->Play();
    RunFrames(10);
    ASSERT_GT(ps->ParticleCount(), 0u);
    // Unlike the plain Stop above, this empties the system in the call itself, with no frame run
    // in between.
    ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, RecolourActsOnNewParticlesAndOnLiveOnesWhenAsked) {
    ParticleSettings s = Quiet();
    // Both start colours are set alike, so the result does not depend on which of them a particle
    // takes.
    s.startColor = s.startColorAlt = RED;
    ParticleSystem* ps = Add(s);
    ps->Emit(3);
    ps->SetStartColor(BLUE);
    ps->Emit(2);
    // The checks below rely on birth order: indices 0 to 2 are the particles emitted before the
    // colour change, 3 and 4 those after it.
    const auto& all = ps->Particles();
    ASSERT_EQ(all.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i].color, RED);
    for (int i = 3; i < 5; ++i) EXPECT_EQ(all[i].color, BLUE);
    EXPECT_EQ(ps->ParticleColor(all[4]), BLUE);

    ps->RecolorLiveParticles(GREEN);
    for (const Particle& p : ps->Particles()) EXPECT_EQ(p.color, GREEN);
}

TEST_F(ParticleSystemTest, MaxParticlesIsNeverExceeded) {
    ParticleSettings s = Quiet();
    s.maxParticles = 10;
    // About 16 births are due per frame, more than the cap of 10, so a single frame can replace a
    // whole generation that has died. With a 0.3 s life this happens several times within the 60
    // frames.
    s.rateOverTime = 1000.0f;
    s.startLifetime = 0.3f;
    ParticleSystem* ps = Add(s);
    // Emit returns how many particles were made, not how many were asked for.
    EXPECT_EQ(ps->Emit(50), 10);
    ps->Play();
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        ASSERT_LE(ps->ParticleCount(), 10u) << "frame " << i;
    }
    EXPECT_EQ(ps->ParticleCount(), 10u) << "a full system refills as particles die";
}

TEST_F(ParticleSystemTest, TimedBurstsFollowTheCycle) {
    struct Case {
        bool looping;
        std::size_t afterHalf;   // 0.55 s
        std::size_t afterCycle;  // 1.55 s
        bool playingAtEnd;
    };
    // At 0.55 s both bursts have fired, 5 + 3 = 8. By 1.55 s the looping system has fired both
    // again, giving 16, while the other has stayed at 8 and stopped playing.
    const Case cases[] = {{false, 8, 8, false}, {true, 8, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping ? "looping" : "one cycle");
        ParticleSettings s = Quiet();
        s.bursts = {{0.0f, 5}, {0.5f, 3}};
        s.looping = c.looping;
        ParticleSystem* ps = Add(s);
        ps->Play();
        EXPECT_EQ(ps->ParticleCount(), 0u) << "bursts come with the next step";
        RunFrames(1);
        EXPECT_EQ(ps->ParticleCount(), 5u);
        // 1 + 32 frames make 33, or 0.55 s, and the 60 below bring the total to 93, or 1.55 s.
        // Both times lie 0.05 s past a burst, clear of rounding at the burst itself.
        RunFrames(32);
        EXPECT_EQ(ps->ParticleCount(), c.afterHalf);
        RunFrames(60);
        EXPECT_EQ(ps->ParticleCount(), c.afterCycle);
        EXPECT_EQ(ps->IsPlaying(), c.playingAtEnd);
        scene.Destroy(ps);
        scene.FlushDestroyed();
    }
}

TEST_F(ParticleSystemTest, SizeAndAlphaChangeOverLife) {
    ParticleSettings s = Quiet();
    s.startLifetime = 1.0f;
    s.startSize = 1.0f;
    s.endSizeScale = 0.5f;
    s.endTint = Color::White().WithAlpha(0.0f);
    ParticleSystem* ps = Add(s);
    ps->Emit(1);
    // Half of the 1 s life: size runs from 1 to 0.5 and is 0.75 here, alpha runs from 1 to 0 and
    // is 0.5.
    ps->Simulate(0.5f);
    const Particle& p = ps->Particles().at(0);
    EXPECT_FLOAT_EQ(ps->ParticleSize(p), 0.75f);
    EXPECT_FLOAT_EQ(ps->ParticleColor(p).a, 0.5f);
}

TEST_F(ParticleSystemTest, DirectionTurnsWithTheEmitterAndLocalParticlesFollowIt) {
    ParticleSettings s = Quiet();
    s.direction = 0.0f;
    s.startSpeed = 1.0f;
    // Direction 0 points along +x, so a quarter turn of the emitter must send the particle along
    // +y.
    emitter->transform.SetEulerAngles({0.0f, 0.0f, 90.0f});
    ParticleSystem* world = Add(s);
    world->Emit(1);
    EXPECT_NEAR(world->Particles()[0].velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(world->Particles()[0].velocity.y, 1.0f, 1e-5f);

    s.startSpeed = 0.0f;
    s.simulationSpace = ParticleSpace::Local;
    ParticleSystem* local = Add(s);
    local->Emit(1);
    // No time passes after this second emission, so the world particle still sits at its birth
    // point, (1, 2), when the emitter moves away.
    world->Clear();
    world->Emit(1);
    emitter->transform.SetPosition({-3.0f, 0.0f, 0.0f});
    EXPECT_EQ(local->ParticleWorldPosition(local->Particles()[0]), (Vec2{-3.0f, 0.0f}));
    EXPECT_EQ(world->ParticleWorldPosition(world->Particles()[0]), (Vec2{1.0f, 2.0f}));
}

TEST_F(ParticleSystemTest, BadInputMakesNoParticlesAndNoNonFiniteOnes) {
    ParticleSettings s = Quiet();
    s.startLifetime = 0.0f;
    ParticleSystem* ps = Add(s);
    EXPECT_EQ(ps->Emit(5), 0) << "a particle with no life is not made";
    EXPECT_EQ(ps->Emit(-3), 0);
    // A valid lifetime goes in first, so the NaN speed is the one reason left for Emit to refuse.
    // Changes to the public settings take effect at the next Emit.
    ps->settings.startLifetime = 1.0f;
    ps->settings.startSpeed = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ps->Emit(2), 0);
    ps->settings.startSpeed = 1.0f;
    ps->Emit(1);
    // Neither an infinite nor a negative step may age or move the particle, hence the exact age of
    // 0 below.
    ps->Simulate(std::numeric_limits<float>::infinity());
    ps->Simulate(-1.0f);
    ASSERT_EQ(ps->ParticleCount(), 1u);
    EXPECT_TRUE(ps->Particles()[0].position.IsFinite());
    EXPECT_FLOAT_EQ(ps->Particles()[0].age, 0.0f);
}

// Drawn output: 200x200 pixels looking at world -1..1, so world (0.5, 0.5) is pixel (150, 50).
TEST_F(ParticleSystemTest, DrawsItsParticlesInTheWorldPassAboveLowerSortingOrders) {
    auto renderer = OffscreenRenderer::Create(200, 200);
    ASSERT_NE(renderer, nullptr);
    SceneObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the view height is 1 unit, so 200 pixels cover 2 units and one unit is 100 pixels.
    camera->SetOrthographicSize(1.0f);
    camera->backgroundColor = Color::Black();

    SceneObject* backdrop = scene.CreateObject("Backdrop");
    auto* back = backdrop->AddComponent<SpriteRenderer>();
    back->sprite = Sprite::FromTexture(Texture::Solid(BLUE, 4, 4), 2.0f);  // 2 x 2 world units
    back->sortingOrder = 0;

    emitter->transform.SetPosition({0.5f, 0.5f, 0.0f});
    ParticleSettings s = Quiet();
    s.startSize = 0.4f;
    s.startColor = s.startColorAlt = RED;
    ParticleSystem* sprites = Add(s);
    // White, so the drawn colour is the particle's own tint. At 0.4 units it covers 40 pixels,
    // rows 30 to 70 around row 50, which puts row 80 outside.
    sprites->sprite = Sprite::FromTexture(Texture::Solid(Color::White(), 4, 4));
    sprites->sortingOrder = 5;
    sprites->Emit(1);

    renderer->BeginFrame(Color::Black());
    renderer->DrawWorld(scene);
    renderer->EndFrame();
    auto pixels = renderer->ReadPixels();
    EXPECT_EQ(pixels->PixelAt(150, 50), RED) << "the particle, tinted, over the backdrop";
    EXPECT_EQ(pixels->PixelAt(150, 80), BLUE) << "outside the particle's 0.4 units";
    EXPECT_EQ(pixels->PixelAt(50, 150), BLUE);

    // Without a sprite a soft dot is drawn: solid in the middle, faded at the edge.
    sprites->sprite = Sprite{};
    renderer->BeginFrame(Color::Black());
    renderer->DrawWorld(scene);
    renderer->EndFrame();
    pixels = renderer->ReadPixels();
    Color middle = pixels->PixelAt(150, 50);
    EXPECT_GT(middle.r, 0.9f);
    // 18 pixels from the centre of a dot with a radius of 20, so inside its quad but where it has
    // mostly faded.
    Color edge = pixels->PixelAt(168, 50);
    EXPECT_GT(edge.b, 0.5f) << "the backdrop shows through the dot's edge";
}

}  // namespace
}  // namespace vyr
