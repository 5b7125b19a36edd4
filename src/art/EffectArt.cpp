/*
 * Builds the sprites and particle settings for merge bursts, the drop guide and confetti. `Unit`
 * gives the square pictures a common coordinate system, and `Burst` supplies the one-shot defaults
 * that the merge and confetti builders then adjust. Most pictures are white so that a tint can
 * colour them at draw time. Merge effects are built at scale 1, and `ForScale` later derives
 * resized copies without drawing anything again.
 */
#include "art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

using namespace art;

constexpr float PI = 3.14159265358979f;

/// A canvas of `pixels` square with body units of half its side (origin at the centre).
template <class Draw>
Sprite Unit(int pixels, Draw draw) {
    // The origin is the centre and the edges lie at -1 and 1, so drawing code is independent of
    // resolution. A radius of 0.9 covers 90% of the width at any pixel count.
    auto paint = [pixels, draw](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            cairo_translate(cr, pixels / 2.0, pixels / 2.0);
            cairo_scale(cr, pixels / 2.0, pixels / 2.0);
            draw(cr);
        }
    };
    // Pixels per unit equals the side in pixels, so the sprite is 1 world unit across whatever
    // `pixels` is; a larger value only adds sharpness.
    return Sprite::FromTexture(CairoCanvas::Deferred(pixels, pixels, std::move(paint)),
                               static_cast<float>(pixels));
}

// Adds a four-pointed star to the path without painting it; the caller fills. Eight corners 45
// degrees apart alternate between `outer` and `inner`, starting at -90 degrees, which is straight
// up because y points down.
void Star(cairo_t* cr, float outer, float inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 8; ++i) {
        float a = PI / 4 * static_cast<float>(i) - PI / 2;
        float r = (i % 2) ? inner : outer;
        if (i == 0) {
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        } else {
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

// One burst at time 0, spread over the full circle and fading to transparent. A negative count
// emits nothing, while `maxParticles` stays at least 1 and the duration at least 0.05 s. It
// returns a complete settings object, so assign it before setting individual fields.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.duration = std::max(lifetime, 0.05f);
    s.looping = false;
    s.playOnAwake = true;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, std::max(count, 0)}};
    s.maxParticles = std::max(count, 1);
    s.spread = 360.0f;
    s.endTint = Color::White().WithAlpha(0.0f);
    return s;
}

}  // namespace

ParticleSettings ScaleParticles(const ParticleSettings& settings, float scale) {
    // NaN, infinite, zero and negative scales all become 0, which collapses sizes and motion
    // instead of spreading bad numbers into the emitter.
    float k = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
    ParticleSettings s = settings;
    // Sizes, speeds, gravity and shape scale together while lifetimes stay the same. At 0.5, a
    // particle covers half the distance in the same time, so the burst keeps its look.
    s.startSize = {settings.startSize.min * k, settings.startSize.max * k};
    s.startSpeed = {settings.startSpeed.min * k, settings.startSpeed.max * k};
    s.gravity = settings.gravity * k;
    s.shapeRadius = settings.shapeRadius * k;
    s.shapeBox = settings.shapeBox * k;
    return s;
}

MergeEffectArt MergeEffectArt::ForScale(float scale) const {
    MergeEffectArt scaled = *this;
    scaled.droplets.settings = ScaleParticles(droplets.settings, scale);
    scaled.sparkles.settings = ScaleParticles(sparkles.settings, scale);
    return scaled;
}

namespace EffectArt {

Sprite Ring(int pixels) {
    return Unit(pixels, [](cairo_t* cr) {
        // The gradient runs from radius 0.55 to 0.98, so the stop at 0.55 lands at 0.55 + 0.43 *
        // 0.55, about 0.79 of the half side: that is the brightest band. Inside radius 0.55 the
        // first stop's zero alpha carries on, leaving the middle clear.
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 0.98);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
        cairo_set_source(cr, p);
        CirclePath(cr, {0, 0}, 0.98f);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only the one taken
        // at creation. Leaving it out would leak a pattern on each paint.
        cairo_pattern_destroy(p);
    });
}

Sprite Flash(int pixels) {
    return Unit(pixels, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.0, 0, 0, 0.98);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
        cairo_set_source(cr, p);
        CirclePath(cr, {0, 0}, 0.98f);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

Sprite Sparkle(int pixels) {
    return Unit(pixels, [](cairo_t* cr) {
        SetRadial(cr, {0, 0}, {0, 0}, 0.6f, Color::White().WithAlpha(0.7f), Color::Clear());
        CirclePath(cr, {0, 0}, 0.6f);
        cairo_fill(cr);
        Star(cr, 0.95f, 0.22f);
        SetColor(cr, Color::White());
        cairo_fill(cr);
    });
}

Sprite Droplet(int pixels) {
    return Unit(pixels, [](cairo_t* cr) {
        SetRadial(cr, {-0.25f, -0.25f}, {0, 0}, 0.95f, Color::White(),
                  Color::White().WithAlpha(0.75f));
        CirclePath(cr, {0, 0}, 0.9f);
        cairo_fill(cr);
    });
}

Sprite Coin(float worldSize, float pixelsPerUnit) {
    // Defaults give 0.5 * 160 = 80 pixels. The minimum of 8 keeps tiny coins drawable, at the
    // price of a larger world size: 0.01 units still yields 8 pixels, or 0.05 units.
    int pixels = std::max(8, static_cast<int>(std::lround(worldSize * pixelsPerUnit)));
    Sprite coin = Unit(pixels, [](cairo_t* cr) {
        const Color gold = Color::Rgba8(0xFF, 0xC8, 0x2E), light = Color::Rgba8(0xFF, 0xEE, 0x9A),
                    dark = Color::Rgba8(0xC7, 0x7A, 0x0A), edge = Color::Rgba8(0x8A, 0x4E, 0x05);
        CirclePath(cr, {0, 0}, 0.92f);
        SetRadial(cr, {-0.3f, -0.35f}, {0, 0}, 0.95f, light, dark);
        cairo_fill_preserve(cr);
        SetColor(cr, edge);
        cairo_set_line_width(cr, 0.08);
        cairo_stroke(cr);
        CirclePath(cr, {0, 0}, 0.66f);
        SetRadial(cr, {-0.2f, -0.25f}, {0, 0}, 0.7f, light, gold);
        cairo_fill_preserve(cr);
        SetColor(cr, dark);
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
        Star(cr, 0.42f, 0.18f);
        SetColor(cr, dark);
        cairo_fill(cr);
        EllipsePath(cr, {-0.38f, -0.45f}, {0.16f, 0.08f}, -35);
        SetColor(cr, Color::White(), 0.8f);
        cairo_fill(cr);
    });
    // `Unit` made the sprite 1 unit across; the requested density brings it to its real size, 80 /
    // 160 = 0.5 units by default.
    coin.pixelsPerUnit = pixelsPerUnit;
    return coin;
}

MergeEffectArt MergeEffect(const EffectTemplate& effect) {
    MergeEffectArt art;
    int count = effect.IsEmpty() ? 0 : effect.particleCount;
    float life = std::max(effect.lifetime, 0.0f);

    ParticleSettings& drops = art.droplets.settings;
    drops = Burst(count, life);
    drops.startSpeed = {effect.speed * 0.55f, effect.speed};
    drops.startLifetime = {life * 0.7f, life};
    drops.startSize = {effect.particleSize * 0.5f, effect.particleSize};
    drops.startColor = effect.color;
    drops.startColorAlt = Mix(effect.color, Color::White(), 0.25f);
    // Gravity grows with speed, so the arc keeps its timing: leaving drag aside, a droplet shot
    // straight up at full speed turns after speed / (2 * speed) = 0.5 s.
    drops.gravity = {0.0f, -effect.speed * 2.0f};
    drops.drag = 2.0f;
    drops.endSizeScale = 0.35f;
    art.droplets.sprite = Droplet();

    ParticleSettings& stars = art.sparkles.settings;
    // Half as many sparkles as droplets, rounded up: 9 droplets give 5 sparkles, and a single
    // droplet still gets one.
    stars = Burst((count + 1) / 2, life);
    stars.startSpeed = {effect.speed * 0.3f, effect.speed * 0.75f};
    stars.startLifetime = {life * 0.6f, life * 0.9f};
    stars.startSize = {effect.particleSize * 0.8f, effect.particleSize * 1.5f};
    stars.startRotation = {0.0f, 90.0f};
    stars.angularVelocity = {-240.0f, 240.0f};
    stars.startColor = effect.secondaryColor;
    stars.startColorAlt = effect.color;
    stars.drag = 3.0f;
    stars.endSizeScale = 0.2f;
    art.sparkles.sprite = Sparkle();
    art.sparkles.blend = BlendMode::Additive;  // sparkles glow over the fruits

    art.ring = Ring();
    art.ringColor = Mix(effect.color, Color::White(), 0.35f).WithAlpha(0.9f);
    // A life of 0.6 s gives a 0.36 s ring; very short or long effects stop at 0.2 s and 0.5 s.
    art.ringDuration = std::clamp(life * 0.6f, 0.2f, 0.5f);
    // The effect is scaled by half the fruit's radius and the ring's bright band is 0.62 of
    // its sprite across: 6.5 puts it on the fruit's outline, from where it spreads out.
    art.ringStartScale = 6.0f;
    art.ringEndScale = 10.0f;
    art.flash = Flash();
    art.flashStartScale = 5.0f;
    art.flashEndScale = 7.0f;
    art.flashDuration = 0.15f;
    // The ring can outlast the particles: a life of 0.1 s still needs 0.2 s. The flash, at 0.15 s,
    // is always shorter than the ring. A count of zero or less gives 0, although the ring and
    // flash fields are filled in.
    art.lifetime = count > 0 ? std::max(life, art.ringDuration) : 0.0f;
    return art;
}

std::vector<MergeEffectArt> MergeEffects(const std::vector<EffectTemplate>& effects) {
    std::vector<MergeEffectArt> out;
    out.reserve(effects.size());
    // Empty templates get an entry too, so an index into the result matches the index into
    // `effects`.
    for (const EffectTemplate& effect : effects) out.push_back(MergeEffect(effect));
    return out;
}

EmitterArt DropLine(float length) {
    float len = std::isfinite(length) && length > 0.0f ? length : 0.0f;
    EmitterArt art;
    ParticleSettings& s = art.settings;
    s.looping = true;
    s.playOnAwake = true;
    s.duration = 1.0f;
    s.rateOverTime = std::clamp(len * 9.0f, 0.0f, 200.0f);
    // Dots live at most 0.7 s, so rate * 0.8 plus 8 leaves room above the number alive. A length
    // of 4 gives a rate of 36 and a cap of 28 + 8 = 36, with about 25 alive.
    s.maxParticles = std::max(1, static_cast<int>(s.rateOverTime * 0.8f) + 8);
    s.shapeBox = {0.0f, len};
    s.direction = -90.0f;
    s.spread = 0.0f;
    s.startSpeed = {0.15f, 0.4f};
    s.startLifetime = {0.45f, 0.7f};
    s.startSize = {0.07f, 0.12f};
    s.endSizeScale = 0.5f;
    // Short-lived dots that shrink and fade as they drift down make the line twinkle.
    s.startTint = Color::White();
    s.endTint = Color::White().WithAlpha(0.0f);
    s.simulationSpace = ParticleSpace::Local;
    art.sprite = Droplet(32);
    return art;
}

ConfettiArt Confetti(Vec2 areaX, Vec2 areaY) {
    ConfettiArt art;
    art.center = {(areaX.x + areaX.y) * 0.5f, (areaY.x + areaY.y) * 0.5f};
    // Each area vector holds the two ends of a range, not a point. The absolute value accepts ends
    // in either order: x from -3 to 3 and y from 2 to 6 give a 6 by 4 box centred on (0, 4).
    Vec2 box{std::abs(areaX.y - areaX.x), std::abs(areaY.y - areaY.x)};
    const Color pairs[][2] = {
        {Color::Rgba8(0xFF, 0x4D, 0x6D), Color::Rgba8(0xFF, 0x9F, 0x1C)},
        {Color::Rgba8(0x3F, 0xB6, 0xFF), Color::Rgba8(0x5C, 0xD8, 0x6B)},
        {Color::Rgba8(0xFF, 0xE1, 0x4D), Color::Rgba8(0xB3, 0x88, 0xEB)},
    };
    Sprite strip = [] {
        auto paint = [](CairoCanvas& canvas) {
            canvas.FillRoundedRect({2, 4, 44, 16}, 4, Color::White());
        };
        return Sprite::FromTexture(CairoCanvas::Deferred(48, 24, paint), 48.0f);
    }();
    Sprite shapes[] = {strip, Droplet(32), Sparkle(48)};
    // `shapes` and `pairs` are read with the same index, so both need an entry for each pass.
    // Every pass adds a burst of 30 pieces.
    for (int i = 0; i < 3; ++i) {
        EmitterArt emitter;
        ParticleSettings& s = emitter.settings;
        s = Burst(30, 3.0f);
        s.shapeBox = box;
        s.direction = 90.0f;
        s.spread = 70.0f;
        s.startSpeed = {1.5f, 4.5f};
        s.startLifetime = {2.0f, 3.0f};
        s.startSize = i == 0 ? FloatRange{0.22f, 0.32f} : FloatRange{0.12f, 0.2f};
        s.startRotation = {0.0f, 360.0f};
        s.angularVelocity = {-360.0f, 360.0f};
        s.startColor = pairs[i][0];
        s.startColorAlt = pairs[i][1];
        s.gravity = {0.0f, -3.5f};
        s.drag = 0.8f;
        s.endTint = Color::White().WithAlpha(0.0f);
        s.useUnscaledTime = true;  // celebrations play over a paused game
        emitter.sprite = shapes[i];
        art.emitters.push_back(std::move(emitter));
    }
    return art;
}

}  // namespace EffectArt

}  // namespace vyr
