/*
 * Makes a one-shot particle burst whose object removes itself. Build sets up the particle system
 * from the effect row and the root's scale, then Update adds up frame time until the longest
 * particle life has passed.
 */
#include "gameplay/MergeEffect.h"

#include <algorithm>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// Effects are drawn over the fruits.
constexpr int EFFECT_SORTING_ORDER = 40;
// Leeway after the longest particle life before the object goes.
constexpr float REMOVE_AFTER_EXTRA = 0.1f;

}  // namespace

void MergeEffect::Build(SceneObject& root, const EffectTemplate& effect) {
    // Speeds and sizes are multiplied by this: speed 4 at scale 0.5 gives start speeds from 1 to
    // 2. The 0.01 floor covers a zero or negative scale.
    const float scale = std::max(root.transform.LocalScale().x, 0.01f);
    root.AddComponent<MergeEffect>(effect);
    ParticleSettings settings;
    settings.duration = std::max(effect.lifetime, 0.05f);
    settings.looping = false;
    settings.playOnAwake = true;
    settings.rateOverTime = 0.0f;
    settings.bursts = {ParticleBurst{0.0f, effect.particleCount}};
    settings.maxParticles = std::max(effect.particleCount, 1);
    settings.spread = 360.0f;
    settings.startLifetime = {effect.lifetime * 0.6f, effect.lifetime};
    settings.startSpeed = {effect.speed * 0.5f * scale, effect.speed * scale};
    settings.startSize = {effect.particleSize * 0.6f * scale, effect.particleSize * scale};
    settings.startColor = effect.color;
    settings.startColorAlt = effect.secondaryColor;
    settings.drag = 1.5f;
    settings.endSizeScale = 0.3f;
    auto* particles = root.AddComponent<ParticleSystem>(settings);
    particles->sortingOrder = EFFECT_SORTING_ORDER;
}

void MergeEffect::Start() {
    m_Age = 0.0f;
}

void MergeEffect::Update() {
    m_Age += Time::DeltaTime();
    // With a lifetime of 0.5, the object goes on the first frame whose summed time passes 0.6.
    if (m_Age > m_Effect.lifetime + REMOVE_AFTER_EXTRA) GetScene().Destroy(&Owner());
}

}  // namespace vyr
