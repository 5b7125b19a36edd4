#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace vyr {

/// A value picked uniformly in [min, max] for each new particle (min == max: a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: implicit
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// Where particles live once emitted.
enum class ParticleSpace {
    World,  ///< they stay where they were emitted when the emitter moves (trails, sparks)
    Local,  ///< they move with the emitter's object (a glow around a held item)
};

/// What `ParticleSystem::Stop` does with the particles already alive.
enum class ParticleStopBehavior {
    StopEmitting,          ///< no new particles; the live ones finish their lives
    StopEmittingAndClear,  ///< no new particles, and the live ones vanish now
};

/// `count` particles at `time` seconds into each emission cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

/// How a particle system emits and how its particles move and look, with defaults that give a
/// visible fountain. Units: world units, seconds, degrees (0 is +x, 90 is up). Random picks come
/// from the seeded `vyr::EffectRandom`, so a headless run with a seed is repeatable.
struct ParticleSettings {
    // Emission
    float duration = 1.0f;    ///< seconds of one emission cycle (bursts are timed within it)
    bool looping = true;      ///< cycles repeat while playing; otherwise emission stops after one
    bool playOnAwake = true;  ///< starts playing when the component wakes
    float rateOverTime = 10.0f;         ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;  ///< extra particles at set times of each cycle
    int maxParticles = 1000;  ///< live particles never exceed this; extra ones are not made

    // Emitter shape: particles start within a circle of `shapeRadius` around the emitter,
    // offset by a random point of a `shapeBox` centred on it (a line when one side is 0); both
    // turn and scale with the emitter's object.
    float shapeRadius = 0.0f;
    Vec2 shapeBox{};
    float direction = 90.0f;  ///< degrees, relative to the emitter's turn
    float spread = 30.0f;     ///< the full angle of directions around `direction` (360: any)

    // Start values
    FloatRange startLifetime{1.0f};     ///< seconds; particles with none are not made
    FloatRange startSpeed{2.0f};        ///< world units per second
    FloatRange startSize{0.2f};         ///< world units across
    FloatRange startRotation{0.0f};     ///< degrees
    FloatRange angularVelocity{0.0f};   ///< degrees per second
    Color startColor = Color::White();  ///< with `startColorAlt`, a random blend of the two
    Color startColorAlt = Color::White();

    // Over life (from birth to death, linear)
    Vec2 gravity{};                    ///< world units per second squared (down is -y)
    float drag = 0.0f;                 ///< fraction of speed lost per second
    float endSizeScale = 1.0f;         ///< size at death over size at birth
    Color startTint = Color::White();  ///< multiplies the particle's colour at birth...
    Color endTint = Color::White().WithAlpha(0.0f);  ///< ...blending to this at death (a fade)

    ParticleSpace simulationSpace = ParticleSpace::World;
    bool useUnscaledTime = false;  ///< advance with real time, for effects over a paused game
};

}  // namespace vyr
