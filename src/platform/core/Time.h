#pragma once

#include <cstdint>

namespace vyr {

/// The frame clocks, process-wide. Game code only reads them; the runner advances them through
/// BeginFrame and marks the fixed steps. All values are seconds.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    /// The longest frame the game clocks accept; longer frames (a stall, a debugger) are cut.
    static constexpr float MAX_DELTA = 0.1f;

    /// The scaled duration of the current frame; inside a fixed step, the fixed step.
    static float DeltaTime();
    /// The duration of the current frame ignoring the time scale.
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return FIXED_STEP; }
    static float TimeScale();
    /// Scale of game time; 0 stops game time (and fixed steps). Negative values are taken as 0.
    static void SetTimeScale(float scale);
    /// Scaled game seconds since the run started.
    static double GameTime();
    /// Unscaled game seconds since the run started.
    static double UnscaledTime();
    /// Real seconds since the run started: the wall clock in a window, the fixed frame time
    /// summed in the headless runner.
    static double RealtimeSinceStartup();
    /// Frames begun since the run started.
    static int64_t FrameCount();
    static bool InFixedStep();

    /// Runner only: starts a frame that took `realElapsed` real seconds.
    static void BeginFrame(double realElapsed);
    /// Runner only: brackets the fixed steps so DeltaTime reports the fixed step inside them.
    static void SetInFixedStep(bool inFixedStep);
    /// Runner only: back to the state of a fresh run (time scale 1, all clocks 0).
    static void Reset();
};

}  // namespace vyr
