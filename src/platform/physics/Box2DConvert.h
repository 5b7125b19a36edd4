#pragma once

#include <box2d/b2_math.h>

#include "platform/core/Vec2.h"

namespace vyr::physics_detail {

// The API speaks degrees and Vec2; Box2D speaks radians and b2Vec2. Internal to the facility.
constexpr float DEG_TO_RAD = 0.017453292519943295f;
constexpr float RAD_TO_DEG = 57.29577951308232f;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 ToVec2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline bool IsFinite(const b2Vec2& v) {
    return v.IsValid();
}

}  // namespace vyr::physics_detail
