#pragma once

#include <optional>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace vyr {

/// Distances in pixels from each output edge that the device reserves (notches, rounded
/// corners, home bars).
struct SafeAreaInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

/// Facts about the output the game is shown on, in output pixels (y down, origin top-left).
/// The primary renderer keeps the size up to date; headless code without a renderer sees the
/// default portrait size (540 x 960). Main thread only.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    static int Width();
    static int Height();
    static Vec2 Size() { return {float(Width()), float(Height())}; }
    /// Sets the output size; non-positive sides are refused with a warning. Called by the
    /// primary renderer; tests may call it.
    static void SetSize(int width, int height);

    /// Output pixels per window point (2 on a high-DPI display, 1 otherwise). Pointer events
    /// arrive in window points; multiply by this to get output pixels.
    static float PixelScale();
    static void SetPixelScale(float scale);
    /// A window point in output pixels.
    static Vec2 WindowToPixels(Vec2 windowPoint) { return windowPoint * PixelScale(); }

    /// The part of the output not covered by device cut-outs, in pixels (y down): the full
    /// output unless an override is set. Desktops have no cut-outs.
    static Rect SafeArea();
    /// Overrides the safe area (a phone's cut-outs, or a test); clipped to the output.
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();
    /// The safe area as distances from the four edges.
    static SafeAreaInsets SafeInsets();

    /// Back to the defaults (size, pixel scale, no safe-area override); for tests.
    static void Reset();
};

}  // namespace vyr
