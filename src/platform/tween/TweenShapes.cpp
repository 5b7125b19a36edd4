/*
 * Computes tween offsets from progress and keeps no state between calls. Punch and Hop are closed
 * formulas, while a shake is built once by ShakePath as a list of corners and then sampled by
 * OnPath. Random numbers are drawn only while the path is built, so sampling one path twice at the
 * same progress gives the same point.
 */
#include "platform/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace vyr {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180.0f;

}  // namespace

Vec3 TweenShapes::Punch(Vec3 punch, float t, int vibrato, float elasticity) {
    t = std::clamp(t, 0.0f, 1.0f);
    const int swings = std::max(1, vibrato);
    float wave = std::sin(t * static_cast<float>(swings) * PI);
    // Negative half waves are the swings to the opposite side. With vibrato 2, elasticity 0.5 and
    // t 0.75 the sine is -1, the wave -0.5 and the result -0.125 of the punch.
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return punch * (wave * (1.0f - t));
}

std::vector<Vec3> TweenShapes::ShakePath(float duration, Vec3 strength, int vibrato,
                                         float randomness, bool fadeOut) {
    // A vibrato of 10 over 0.5 s gives 5 segments. The minimum of two leaves one corner between
    // the zero ends and keeps the fade's division by segments - 1 away from zero.
    const int segments =
        std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> path;
    path.reserve(segments + 1);
    path.push_back({});
    float angle = EffectRandom::Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) angle += 180.0f + EffectRandom::Range(-randomness, randomness);
        // With 5 segments the four inner corners reach 1, 0.75, 0.5 and 0.25.
        const float reach = fadeOut ? 1.0f - static_cast<float>(i - 1) / (segments - 1) : 1.0f;
        const float c = std::cos(angle * DEG_TO_RAD), s = std::sin(angle * DEG_TO_RAD);
        path.push_back(Vec3{strength.x * c, strength.y * s, strength.z * c} * reach);
    }
    path.push_back({});
    return path;
}

Vec3 TweenShapes::OnPath(const std::vector<Vec3>& path, float t) {
    if (path.size() < 2) return {};
    const int segments = static_cast<int>(path.size()) - 1;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * segments;
    // At t = 1 the scaled value equals the segment count, so the cap keeps index + 1 inside the
    // path and the fraction becomes 1.
    const int index = std::min(segments - 1, static_cast<int>(scaled));
    return Vec3::Lerp(path[index], path[index + 1], scaled - index);
}

float TweenShapes::Hop(float t, int jumps) {
    jumps = std::max(1, jumps);
    const float scaled = std::clamp(t, 0.0f, 1.0f) * jumps;
    const float phase = scaled - std::floor(scaled);
    return 4.0f * phase * (1.0f - phase);
}

}  // namespace vyr
