/*
 * Compares colours within a tolerance and turns one into text, so that a failed pixel check can
 * show both values in 0..255 terms.
 */
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Color.h"
#include "support/LogCapture.h"

namespace vyr::test {

/// Colours equal within `tolerance` per channel (8-bit rounding, filtering).
inline bool Near(Color a, Color b, float tolerance = 2.5f / 255.0f) {
    // The default tolerance passes a difference of two 8-bit steps and fails three.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

inline std::string Describe(Color c) {
    char text[40];
    std::snprintf(text, sizeof text, "(%ld,%ld,%ld,%ld)", std::lround(c.r * 255),
                  std::lround(c.g * 255), std::lround(c.b * 255), std::lround(c.a * 255));
    return text;
}

}  // namespace vyr::test
