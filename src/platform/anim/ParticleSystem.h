#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/anim/ParticleSettings.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vyr {

class Texture;

/// One live particle. Position and velocity are in world units in world space, in the
/// emitter object's units in local space.
struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float rotation = 0.0f;         ///< degrees
    float angularVelocity = 0.0f;  ///< degrees per second
    float age = 0.0f;              ///< seconds since birth
    float lifetime = 1.0f;         ///< seconds from birth to death
    float startSize = 0.2f;        ///< world units across at birth
    Color color = Color::White();  ///< its own colour, before the tint over life

    /// 0 at birth, 1 at death.
    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

/// A particle emitter drawn in the world pass: bursts (`Emit`, or timed `bursts`) and
/// continuous emission (`rateOverTime`) while playing; each particle moves with its velocity,
/// gravity and drag, turns, and grows and fades over its life. Simulated in Update with the
/// frame's scaled time (or real time when `settings.useUnscaledTime`); drawn by the renderer's
/// `DrawWorld` as one textured batch, at `sortingOrder` like any sprite. Random picks come
/// from `vyr::EffectRandom` (seeded with `vyr::Random`).
class ParticleSystem : public Drawable {
public:
    /// The most particles one system may hold, whatever `maxParticles` asks.
    static constexpr int PARTICLE_LIMIT = 100000;

    explicit ParticleSystem(ParticleSettings settings = {});

    /// How it emits, moves and looks; may be changed at any time (new values act from the next
    /// emission or step).
    ParticleSettings settings;
    /// The picture of every particle, tinted by the particle's colour; an invalid sprite draws
    /// a soft round dot.
    Sprite sprite;
    BlendMode blend = BlendMode::Alpha;

    /// Starts emitting from the start of a cycle; bursts timed at 0 come with the next step.
    /// Playing already: nothing changes.
    void Play();
    /// Stops emitting; the live particles finish their lives or, when asked, vanish now.
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle (emission goes on if playing).
    void Clear();
    /// Makes up to `count` particles now, playing or not, within `maxParticles`; returns how
    /// many were made.
    int Emit(int count);
    /// Advances the system by `seconds` (ages, moves and emits). Update calls it with the
    /// frame time; tests and pre-warming may call it directly. Negative or non-finite: 0.
    void Simulate(float seconds);

    /// Emitting: between Play and Stop (or the end of a cycle that does not loop).
    bool IsPlaying() const { return m_Playing; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    std::size_t ParticleCount() const { return m_Particles.size(); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    /// Seconds into the current emission cycle.
    float CycleTime() const { return m_CycleTime; }

    /// Recolours what is emitted from now on (both ends of the start-colour blend).
    void SetStartColor(Color color);
    /// Recolours the particles already alive (their own colour; the tint over life still
    /// applies).
    void RecolorLiveParticles(Color color);

    /// The colour, size (world units) and world position a particle is drawn with now.
    Color ParticleColor(const Particle& particle) const;
    float ParticleSize(const Particle& particle) const;
    Vec2 ParticleWorldPosition(const Particle& particle) const;

    void Awake() override;
    void Update() override;
    void Draw(Renderer& renderer, const CameraView& view) const override;

private:
    void StepParticles(float seconds);
    void EmitOverTime(float from, float to);
    void FireBursts(float from, float to, bool includeEnd);
    bool SpawnOne();
    int Capacity() const;
    /// The picture drawn when no sprite is set: a soft white dot, made once.
    static const std::shared_ptr<Texture>& DefaultDot();

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_CycleTime = 0.0f;
    float m_RateCarry = 0.0f;  ///< the fraction of a particle owed by rate emission
    mutable std::vector<Vertex> m_Vertices;
    mutable std::vector<int> m_Indices;
};

}  // namespace vyr
