/*
 * Keeps one set of clocks that `BeginFrame` advances and the getters read. The fixed-step flag
 * changes only what `DeltaTime` reports, not the clocks themselves.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

// These initial values are the fresh state: `Reset` assigns a default-built `Clocks`, so a new
// field is reset by its initialiser.
struct Clocks {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

Clocks g_Clocks;

const EngineState::Facility kClocks{[] { Time::Reset(); }};

}  // namespace

float Time::DeltaTime() {
    return g_Clocks.inFixedStep ? FIXED_STEP : g_Clocks.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return g_Clocks.unscaledDeltaTime;
}
float Time::TimeScale() {
    return g_Clocks.timeScale;
}
void Time::SetTimeScale(float scale) {
    // Written as `scale > 0` so that NaN also becomes 0.
    g_Clocks.timeScale = scale > 0.0f ? scale : 0.0f;
}
double Time::GameTime() {
    return g_Clocks.gameTime;
}
double Time::UnscaledTime() {
    return g_Clocks.unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return g_Clocks.realTime;
}
int64_t Time::FrameCount() {
    return g_Clocks.frameCount;
}
bool Time::InFixedStep() {
    return g_Clocks.inFixedStep;
}

void Time::BeginFrame(double realElapsed) {
    // A negative duration counts as 0, so no clock runs backwards.
    realElapsed = std::max(0.0, realElapsed);
    g_Clocks.realTime += realElapsed;
    g_Clocks.unscaledDeltaTime = static_cast<float>(std::min<double>(realElapsed, MAX_DELTA));
    g_Clocks.deltaTime = g_Clocks.unscaledDeltaTime * g_Clocks.timeScale;
    g_Clocks.unscaledTime += g_Clocks.unscaledDeltaTime;
    g_Clocks.gameTime += g_Clocks.deltaTime;
    ++g_Clocks.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) {
    g_Clocks.inFixedStep = inFixedStep;
}
void Time::Reset() {
    g_Clocks = Clocks{};
}

}  // namespace vyr
