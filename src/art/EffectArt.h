#pragma once

#include <vector>

#include "config/EffectTemplate.h"
#include "platform/anim/ParticleSettings.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// One particle emitter of an effect: how it emits and the picture of its particles.
struct EmitterArt {
    ParticleSettings settings;
    Sprite sprite;
    BlendMode blend = BlendMode::Alpha;  ///< for `ParticleSystem::blend`
};

/// The merge effect of one fruit type, built from its `EffectTemplate` at a scale of 1: a burst
/// of juice droplets in the template's colour, a burst of star sparkles in its second colour,
/// a white flash over the fruit for `flashDuration`, and a ring that starts on the fruit's
/// outline and grows from `ringStartScale` to `ringEndScale` (sprite scales) while fading out
/// over `ringDuration`, so even a still frame shows where a merge happened and how big it was. The
/// merge scales the effect by half the fruit's radius; particles live in world units and ignore
/// their object's scale, so take `ForScale(scale)` for the emitters (the ring, a sprite, scales
/// with its object).
struct MergeEffectArt {
    EmitterArt droplets;
    EmitterArt sparkles;
    Sprite ring;
    Color ringColor = Color::White();
    float ringStartScale = 1.0f;
    float ringEndScale = 4.5f;
    float ringDuration = 0.35f;
    Sprite flash;
    float flashStartScale = 1.0f;
    float flashEndScale = 1.5f;
    float flashDuration = 0.15f;
    /// Seconds after which everything has finished and the effect may remove itself.
    float lifetime = 0.0f;

    /// A copy whose particle sizes, speeds, gravity and emitter shapes are multiplied by
    /// `scale` (non-finite or negative: 0).
    MergeEffectArt ForScale(float scale) const;
};

/// Particle settings whose world sizes, speeds, gravity and emitter shape are multiplied by
/// `scale`, for an effect drawn at another size.
ParticleSettings ScaleParticles(const ParticleSettings& settings, float scale);

/// The confetti of a celebration: emitters of different shapes and colours that together fill
/// an area of `areaX` (x range) by `areaY` (y range) world units; place each emitter at the
/// area's centre. `ConfettiGroup.mainVfx` plays them.
struct ConfettiArt {
    std::vector<EmitterArt> emitters;
    Vec2 center{};
};

/// Particle and sprite definitions of the small effects. Pure; sprites are drawn on each call,
/// so build once and keep.
namespace EffectArt {

/// The merge effect for one template; an empty template gives empty emitters (no particles).
MergeEffectArt MergeEffect(const EffectTemplate& effect);
/// One merge effect per row of the configuration, in row order.
std::vector<MergeEffectArt> MergeEffects(const std::vector<EffectTemplate>& effects);

/// The drop guide under the held fruit: a thin vertical line of `length` world units of
/// twinkling dots, emitted along the line in local space so it follows the dropper. Place the
/// emitter `length` / 2 below the fruit and recolour it per fruit with
/// `ParticleSystem::SetStartColor` and `RecolorLiveParticles` (the theme's `lineColor`).
EmitterArt DropLine(float length);

/// Confetti over an area (`areaX`, `areaY` as in `ConfettiGroup`).
ConfettiArt Confetti(Vec2 areaX, Vec2 areaY);

/// A gold coin for `EffectCoinGroup`'s coin template, `worldSize` units across.
Sprite Coin(float worldSize = 0.5f, float pixelsPerUnit = 160.0f);
/// A soft ring (white, tint it), 1 world unit across at scale 1.
Sprite Ring(int pixels = 128);
/// A soft round glow with a bright core (white), 1 world unit across at scale 1.
Sprite Flash(int pixels = 96);
/// A four-pointed star sparkle (white, tint it), 1 world unit across at scale 1.
Sprite Sparkle(int pixels = 64);
/// A round droplet with a bright core (white, tint it), 1 world unit across at scale 1.
Sprite Droplet(int pixels = 48);

}  // namespace EffectArt

}  // namespace vyr
