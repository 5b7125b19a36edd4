/*
 * Runs a particle emitter: each Update hands a frame time to Simulate, which ages and moves the
 * live particles, then walks the emission cycle and adds new ones, and Draw turns what is left
 * into one batch of textured quads. Rate emission, timed bursts and direct calls all go through
 * Emit and SpawnOne, so the cap and the checks on start values hold for each of them. The cycle
 * position and the fraction of a particle still owed carry over from step to step until Play
 * resets them. Draw is const yet refills shared vertex and index buffers, so two draws of one
 * system must not overlap.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
// Cycles shorter than this are taken as this long, so a looping system with a zero duration
// cannot wrap without end inside one step.
constexpr float MIN_CYCLE = 0.01f;
// Bounds the work of one very long step. With the shortest cycle of 0.01 s, 100 wraps cover 1 s;
// time left after that is dropped and the cycle stands at 0.
constexpr int MAX_WRAPS_PER_STEP = 100;

// A constant range takes nothing from EffectRandom, so turning a constant into a real range shifts
// the picks that follow it in a seeded run.
float Pick(FloatRange range) {
    return range.min == range.max ? range.min : EffectRandom::Range(range.min, range.max);
}

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

Vec2 Turn(Vec2 v, float cosA, float sinA) {
    return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings_) : settings(std::move(settings_)) {}

void ParticleSystem::Play() {
    // Without this return a repeated call would rewind the cycle and fire its early bursts again.
    if (m_Playing) return;
    m_Playing = true;
    m_CycleTime = 0.0f;
    m_RateCarry = 0.0f;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    m_Playing = false;
    m_RateCarry = 0.0f;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    m_Particles.clear();
}

int ParticleSystem::Capacity() const {
    // Read again before each spawn, so lowering `maxParticles` only blocks new particles; those
    // already alive above the new cap live out their time.
    return std::clamp(settings.maxParticles, 0, PARTICLE_LIMIT);
}

int ParticleSystem::Emit(int count) {
    int made = 0;
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(m_Particles.size()) >= Capacity()) break;
        // A refused spawn uses up one of the `count` tries and is not retried, so the result can
        // be below `count` even with room to spare.
        if (SpawnOne()) ++made;
    }
    return made;
}

// With a fixed seed the order of the random picks is part of the result: moving or adding one
// changes this particle and those after it.
bool ParticleSystem::SpawnOne() {
    Particle p;
    p.lifetime = Finite(Pick(settings.startLifetime), 0.0f);
    if (p.lifetime <= 0.0f) return false;  // a particle with no life is never seen

    // `spread` is the full angle, so half of it falls on each side: direction 90 with spread 30
    // gives angles from 75 to 105 degrees.
    const float spread = Finite(settings.spread, 0.0f);
    const float angle = (Finite(settings.direction, 90.0f) +
                         (spread != 0.0f ? EffectRandom::Range(-0.5f, 0.5f) * spread : 0.0f)) *
                        DEG_TO_RAD;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    Vec2 offset{};
    if (settings.shapeRadius > 0.0f) {
        // The square root spreads points evenly over the disc instead of crowding the centre.
        const float r = settings.shapeRadius * std::sqrt(EffectRandom::Value());
        const float a = EffectRandom::Value() * 360.0f * DEG_TO_RAD;
        offset += Vec2{std::cos(a), std::sin(a)} * r;
    }
    if (settings.shapeBox.x > 0.0f || settings.shapeBox.y > 0.0f) {
        offset += Vec2{EffectRandom::Range(-0.5f, 0.5f) * settings.shapeBox.x,
                       EffectRandom::Range(-0.5f, 0.5f) * settings.shapeBox.y};
    }
    const float speed = Pick(settings.startSpeed);
    if (settings.simulationSpace == ParticleSpace::World) {
        const Affine world = Owner().transform.WorldMatrix();
        p.position = world.Apply(Vec3(offset)).XY();
        // The matrix gives the direction the emitter's turn but also its scale; normalising takes
        // the scale out, so speed stays in world units. If nothing is left of the vector, the
        // unturned direction is used.
        Vec2 turned = world.ApplyVector(Vec3(direction)).XY().Normalized();
        p.velocity = (turned == Vec2{} ? direction : turned) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    p.rotation = Pick(settings.startRotation);
    p.angularVelocity = Pick(settings.angularVelocity);
    p.startSize = std::max(0.0f, Pick(settings.startSize));
    p.color = settings.startColor == settings.startColorAlt
                  ? settings.startColor
                  : Color::Lerp(settings.startColor, settings.startColorAlt, EffectRandom::Value());
    // Speed, rotation and size were picked without a finite check. A bad value must stop here,
    // because StepParticles would carry it along in each later step and Draw would put it into
    // vertices.
    if (!p.position.IsFinite() || !p.velocity.IsFinite() || !std::isfinite(p.rotation) ||
        !std::isfinite(p.angularVelocity) || !std::isfinite(p.startSize)) {
        return false;
    }
    m_Particles.push_back(p);
    return true;
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    // Old particles move first; the ones born in this step start at the emitter.
    StepParticles(dt);
    if (!m_Playing) return;
    const float duration = std::max(MIN_CYCLE, Finite(settings.duration, MIN_CYCLE));
    float left = dt;
    for (int wrap = 0; wrap < MAX_WRAPS_PER_STEP && m_Playing; ++wrap) {
        // A step that crosses the cycle's end is split there. With duration 1, cycle time 0.9 and
        // a step of 0.3, the first pass emits over 0.9 to 1 and leaves 0.2; the second emits over
        // 0 to 0.2.
        const float to = m_CycleTime + left;
        if (to < duration) {
            EmitOverTime(m_CycleTime, to);
            FireBursts(m_CycleTime, to, false);
            m_CycleTime = to;
            return;
        }
        EmitOverTime(m_CycleTime, duration);
        FireBursts(m_CycleTime, duration, !settings.looping);
        left = to - duration;
        if (!settings.looping) {
            m_Playing = false;
            m_CycleTime = duration;
            return;
        }
        m_CycleTime = 0.0f;
        // A step ending exactly on the boundary stops at cycle time 0; bursts timed at 0 then
        // belong to the next step.
        if (left <= 0.0f) return;
    }
}

void ParticleSystem::StepParticles(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : m_Particles) p.age += dt;
    // Dead particles go before anything is moved or drawn, which keeps NormalizedAge below 1 for
    // those that remain.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    Vec2 gravity = settings.gravity.IsFinite() ? settings.gravity : Vec2{};
    if (settings.simulationSpace == ParticleSpace::Local && gravity != Vec2{}) {
        // Gravity pulls down in the world, whatever way the emitter is turned.
        gravity = Owner().transform.WorldMatrix().Inverse().ApplyVector(Vec3(gravity)).XY();
    }
    // Clamped at 0 so strong drag stops a particle instead of reversing it: drag 2 keeps 0.8 of
    // the speed over 0.1 s, but over 0.6 s the raw factor would be -0.2.
    const float keep = std::max(0.0f, 1.0f - std::max(0.0f, Finite(settings.drag, 0.0f)) * dt);
    for (Particle& p : m_Particles) {
        // Velocity is updated first and position then uses the new value, so the path depends
        // slightly on the step length.
        p.velocity += gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
}

// Keeps fractions so that low rates work at high frame rates: rate 10 with steps of 0.016 s adds
// 0.16 each time, the seventh step reaches 1.12, one particle is made and 0.12 is kept. The whole
// part is limited before the cast, since a float too large for int has no defined conversion.
void ParticleSystem::EmitOverTime(float from, float to) {
    const float rate = std::max(0.0f, Finite(settings.rateOverTime, 0.0f));
    m_RateCarry += rate * (to - from);
    const float whole = std::floor(m_RateCarry);
    m_RateCarry -= whole;
    // Particles over the cap are dropped, not owed: a full system does not burst once it drains.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(PARTICLE_LIMIT))));
}

// The window includes `from` but not `to`, so a burst on the border of two steps fires once, in
// the later one. `includeEnd` is for the last stretch of a cycle that does not loop, where no
// later step would pick up a burst timed at the very end.
void ParticleSystem::FireBursts(float from, float to, bool includeEnd) {
    for (const ParticleBurst& burst : settings.bursts) {
        const float t = burst.time;
        if (t >= from && (t < to || (includeEnd && t <= to))) Emit(burst.count);
    }
}

void ParticleSystem::SetStartColor(Color color) {
    settings.startColor = color;
    settings.startColorAlt = color;
}

void ParticleSystem::RecolorLiveParticles(Color color) {
    for (Particle& p : m_Particles) p.color = color;
}

Color ParticleSystem::ParticleColor(const Particle& particle) const {
    return particle.color *
           Color::Lerp(settings.startTint, settings.endTint, particle.NormalizedAge());
}

float ParticleSystem::ParticleSize(const Particle& particle) const {
    // Linear from 1 at birth: an end scale of 3 gives 2 at half life. A negative end scale reaches
    // 0 early, and the clamp below keeps the size there.
    const float scale =
        1.0f + (Finite(settings.endSizeScale, 1.0f) - 1.0f) * particle.NormalizedAge();
    return std::max(0.0f, particle.startSize * scale);
}

Vec2 ParticleSystem::ParticleWorldPosition(const Particle& particle) const {
    if (settings.simulationSpace == ParticleSpace::World) return particle.position;
    return Owner().transform.TransformPoint(Vec3(particle.position)).XY();
}

void ParticleSystem::Awake() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

const std::shared_ptr<Texture>& ParticleSystem::DefaultDot() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int SIZE = 32;
        auto texture = Texture::Create(SIZE, SIZE);
        const float r = SIZE * 0.5f;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Distance from the pixel's centre to the middle, 1 at the rim. Alpha follows a
                // smoothstep, so it is 0.5 at half the radius and 0 in the corners, where the
                // distance exceeds 1.
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                texture->SetPixel(x, y, Color::White().WithAlpha(a * a * (3.0f - 2.0f * a)));
            }
        }
        return texture;
    }();
    return dot;
}

void ParticleSystem::Draw(Renderer& renderer, const CameraView& view) const {
    if (m_Particles.empty()) return;
    const bool own = sprite.IsValid();
    const std::shared_ptr<Texture>& texture = own ? sprite.texture : DefaultDot();
    const Rect source = own ? sprite.SourceRect() : texture->Bounds();
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    const Vec2 uv0{source.x / w, source.y / h};
    const Vec2 uv1{source.XMax() / w, source.YMax() / h};
    // Size sets the height and the width follows the picture: a 64 by 32 source at size 0.2 is
    // drawn 0.4 wide and 0.2 high.
    const float aspect = source.h > 0.0f ? source.w / source.h : 1.0f;

    const bool local = settings.simulationSpace == ParticleSpace::Local;
    const Affine world = local ? Owner().transform.WorldMatrix() : Affine{};
    // In local space the emitter's matrix places the centres, but the quads take only its z turn,
    // so its scale does not stretch them.
    const float baseTurn = local ? Owner().transform.EulerAngles().z : 0.0f;

    m_Vertices.clear();
    m_Indices.clear();
    for (const Particle& p : m_Particles) {
        const Color color = ParticleColor(p);
        const float size = ParticleSize(p);
        if (color.a <= 0.0f || size <= 0.0f) continue;
        const Vec2 center = local ? world.Apply(Vec3(p.position)).XY() : p.position;
        const float turn = (p.rotation + baseTurn) * DEG_TO_RAD;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const float hx = 0.5f * size * aspect;
        const float hy = 0.5f * size;
        const Vec2 corners[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
        const Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
        const int base = static_cast<int>(m_Vertices.size());
        for (int i = 0; i < 4; ++i) {
            m_Vertices.push_back(
                {view.WorldToScreen(center + Turn(corners[i], c, s)), color, uvs[i]});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. `base` counts vertices
        // already written, not particles, because invisible particles are skipped above.
        for (int i : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(base + i);
    }
    if (!m_Vertices.empty()) renderer.DrawGeometry(texture.get(), m_Vertices, m_Indices, blend);
}

}  // namespace vyr
