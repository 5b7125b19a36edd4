/*
 * Keeps one process-wide record of the output size, pixel scale and optional safe-area override,
 * shared by the static setters and getters without locking. Setters refuse bad input with a
 * warning and leave the earlier value standing. The override is stored as given and cut to the
 * output only when read, so it survives size changes.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float pixelScale = 1.0f;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    // Built on the first call, so code running during static initialisation can already use it.
    static ScreenState state;
    return state;
}

const EngineState::Facility kScreen{[] { Screen::Reset(); }};

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: refused the size " + std::to_string(width) + "x" +
                     std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

float Screen::PixelScale() {
    return State().pixelScale;
}

void Screen::SetPixelScale(float scale) {
    // NaN compares false with `<= 0`, so it needs the finite test.
    if (!std::isfinite(scale) || scale <= 0.0f) {
        Log::Warning("Screen: refused the pixel scale " + std::to_string(scale));
        return;
    }
    State().pixelScale = scale;
}

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    const Rect full{0, 0, float(s.width), float(s.height)};
    if (!s.safeArea) return full;
    // The output may have changed size since the override was set; keep it inside.
    const float x0 = std::clamp(s.safeArea->x, 0.0f, full.w);
    const float y0 = std::clamp(s.safeArea->y, 0.0f, full.h);
    // Using x0 as the lower bound keeps the width from going negative. On a 540-wide output, x 500
    // with width 100 yields 40; x 600 yields 0.
    const float x1 = std::clamp(s.safeArea->XMax(), x0, full.w);
    const float y1 = std::clamp(s.safeArea->YMax(), y0, full.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(const Rect& area) {
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.w) ||
        !std::isfinite(area.h) || area.w < 0.0f || area.h < 0.0f) {
        Log::Warning("Screen: refused a malformed safe area");
        return;
    }
    State().safeArea = area;
}

void Screen::ClearSafeArea() {
    State().safeArea.reset();
}

SafeAreaInsets Screen::SafeInsets() {
    const Rect area = SafeArea();
    // Never negative, as SafeArea is already clipped.
    return {area.x, area.y, float(Width()) - area.XMax(), float(Height()) - area.YMax()};
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace vyr
