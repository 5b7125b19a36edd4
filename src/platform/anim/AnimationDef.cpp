/*
 * Turns keyed animation data into a value at a given moment. Sampling finds the two keys around
 * the time, converts the time to progress between them, shapes it with the earlier key's ease and
 * blends the two values. It relies on keys sorted by time.
 */
#include "platform/anim/AnimationDef.h"

#include <algorithm>
#include <cmath>

namespace vyr {

AnimValue AnimValue::Identity(AnimProperty property) {
    switch (property) {
        case AnimProperty::Position:
        case AnimProperty::Rotation:
            return {};
        case AnimProperty::Scale:
            return {1.0f, 1.0f};
        case AnimProperty::Color:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return {};
}

bool AnimValue::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w);
}

float EvaluateEase(AnimEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case AnimEase::Linear:
            return t;
        case AnimEase::Smooth:
            return t * t * (3.0f - 2.0f * t);
        case AnimEase::In:
            return t * t;
        case AnimEase::Out:
            return t * (2.0f - t);
        case AnimEase::Step:
            // Sampling moves to the next key at that key's own time, so a stepped segment holds
            // its start value throughout.
            return t >= 1.0f ? 1.0f : 0.0f;
    }
    return t;
}

AnimValue AnimTrackDef::Sample(float time) const {
    if (keys.empty()) return AnimValue::Identity(property);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Keys are few (a handful per track), so a linear walk beats a binary search here.
    std::size_t next = 1;
    while (next < keys.size() && keys[next].time <= time) ++next;
    const AnimKey& a = keys[next - 1];
    const AnimKey& b = keys[next];
    float span = b.time - a.time;
    // With keys at 0 s and 2 s, time 0.5 gives t = 0.25, which Smooth eases to 0.15625.
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return AnimValue::Lerp(a.value, b.value, EvaluateEase(a.ease, t));
}

}  // namespace vyr
