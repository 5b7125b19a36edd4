/*
 * Supplies the pictures and the motion of a short burst of light. Two functions paint sprites, a
 * fan of rays and a round glow, whose alpha falls to zero at the rim so that no hard edge shows.
 * LightFxData holds the motion separately: tracks that scale, turn and fade parts addressed by
 * name. Nothing here ties a sprite to a part, so whoever assembles the figure must use the same
 * LIGHT_FX names.
 */
#include "art/LightBurstArt.h"

#include <cmath>
#include <string>

#include "art/CandyPalette.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::hud {

namespace {

constexpr int RAYS_SIDE = 512;
constexpr int GLOW_SIDE = 384;
constexpr float PI = 3.14159265f;

// Replaces the colour's alpha and ignores the one it had.
Color Alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Takes the keys by value so that the temporary lists written below can be moved into the track.
AnimTrackDef Track(const char* part, AnimProperty property, std::vector<AnimKey> keys) {
    return {std::string(part), property, std::move(keys)};
}

}  // namespace

Sprite LightRaysSprite(int count) {
    auto paint = [count](CairoCanvas& canvas) {
        const Vec2 c{RAYS_SIDE * 0.5f, RAYS_SIDE * 0.5f};
        const float r = RAYS_SIDE * 0.5f;
        // Half a ray's angle. Each ray has a slot of 2 PI / count and fills 42% of it: with 12
        // rays the slot is 30 degrees, the ray 12.6 and the gap 17.4.
        const float half = PI / count * 0.42f;
        for (int i = 0; i < count; ++i) {
            const float a = i * 2.0f * PI / count;
            canvas.BeginPath();
            canvas.MoveTo(c);
            // The outer corners lie on the circle that touches the texture's sides. The gradient
            // reaches zero alpha at that same radius, so the ray's straight end is not noticeable.
            canvas.LineTo({c.x + std::cos(a - half) * r, c.y + std::sin(a - half) * r});
            canvas.LineTo({c.x + std::cos(a + half) * r, c.y + std::sin(a + half) * r});
            canvas.ClosePath();
            canvas.Fill(Paint::Radial(c, r,
                                      {{0.0f, Alpha(palette::LIGHT_RAY, 0.95f)},
                                       {0.55f, Alpha(palette::LIGHT_RAY, 0.45f)},
                                       {1.0f, Alpha(palette::LIGHT_RAY, 0.0f)}}));
        }
    };
    return Sprite::FromTexture(CairoCanvas::Deferred(RAYS_SIDE, RAYS_SIDE, std::move(paint)),
                               LIGHT_FX_PIXELS_PER_UNIT);
}

Sprite LightGlowSprite() {
    auto paint = [](CairoCanvas& canvas) {
        const Vec2 c{GLOW_SIDE * 0.5f, GLOW_SIDE * 0.5f};
        // Circle and gradient share their radius, half the texture; changing one alone would cut
        // the glow off or leave a visible rim.
        canvas.FillCircle(c, GLOW_SIDE * 0.5f,
                          Paint::Radial(c, GLOW_SIDE * 0.5f,
                                        {{0.0f, Alpha(Color::White(), 0.95f)},
                                         {0.25f, Alpha(palette::LIGHT_GLOW, 0.75f)},
                                         {1.0f, Alpha(palette::LIGHT_GLOW, 0.0f)}}));
    };
    return Sprite::FromTexture(CairoCanvas::Deferred(GLOW_SIDE, GLOW_SIDE, paint),
                               LIGHT_FX_PIXELS_PER_UNIT);
}

std::shared_ptr<const SkeletonData> LightFxData() {
    // Built at the first call and kept for the whole run, so later calls return the same object.
    // Initialising a local static is thread-safe in C++.
    static const std::shared_ptr<const SkeletonData> data = [] {
        const float end = LIGHT_FX_DURATION;
        // Both are white and differ in alpha alone, so fading between them does not shift the tint
        // of the pictures.
        const Color clear{1, 1, 1, 0}, lit{1, 1, 1, 1};
        AnimationDef anim;
        anim.name = LIGHT_FX_ANIMATION;
        anim.duration = end;
        // Key times are in seconds and must rise within a track. The last key sits at `end`, but
        // the middle ones are fixed, the latest at 0.3, so the duration has to stay above that.
        // The parts peak one after another: glow at 0.1, rays at 0.12, back rays at 0.18 with a
        // lower alpha of 0.6.
        anim.tracks = {
            Track(LIGHT_FX_GLOW, AnimProperty::Scale,
                  {{0.0f, Vec2{0.3f, 0.3f}, AnimEase::Out},
                   {0.25f, Vec2{1.25f, 1.25f}, AnimEase::Smooth},
                   {end, Vec2{1.0f, 1.0f}}}),
            Track(LIGHT_FX_GLOW, AnimProperty::Color,
                  {{0.0f, clear, AnimEase::Out}, {0.1f, lit, AnimEase::In}, {end, clear}}),
            Track(LIGHT_FX_RAYS, AnimProperty::Scale,
                  {{0.0f, Vec2{0.3f, 0.3f}, AnimEase::Out},
                   {0.3f, Vec2{1.1f, 1.1f}},
                   {end, Vec2{1.3f, 1.3f}}}),
            Track(LIGHT_FX_RAYS, AnimProperty::Rotation, {{0.0f, 0.0f}, {end, -50.0f}}),
            Track(LIGHT_FX_RAYS, AnimProperty::Color,
                  {{0.0f, clear, AnimEase::Out},
                   {0.12f, Color{1, 1, 1, 0.9f}, AnimEase::In},
                   {end, clear}}),
            Track(LIGHT_FX_RAYS_BACK, AnimProperty::Scale,
                  {{0.0f, Vec2{0.5f, 0.5f}, AnimEase::Out}, {end, Vec2{1.15f, 1.15f}}}),
            Track(LIGHT_FX_RAYS_BACK, AnimProperty::Rotation, {{0.0f, 0.0f}, {end, 35.0f}}),
            Track(LIGHT_FX_RAYS_BACK, AnimProperty::Color,
                  {{0.0f, clear, AnimEase::Out},
                   {0.18f, Color{1, 1, 1, 0.6f}, AnimEase::In},
                   {end, clear}}),
        };
        return std::shared_ptr<const SkeletonData>(SkeletonData::Create("LightFx", {anim}));
    }();
    return data;
}

}  // namespace vyr::hud
