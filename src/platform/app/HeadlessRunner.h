#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/app/FrameLoop.h"

namespace vyr {

class Scene;

/// Runs a scene without a window, deterministically: a fixed frame time, a seeded random
/// source, and actions queued for given frames (scripted input). Real time advances by the
/// fixed frame time too, so real-time waits behave the same on every run.
class HeadlessRunner {
public:
    struct Options {
        double frameTime = 1.0 / 60.0;  ///< seconds per frame, game and real
        uint64_t seed = 0;
    };

    /// Resets the clocks and seeds the random source; the scene is not touched.
    HeadlessRunner(Scene& scene, Options options);

    /// Queues an action to run at the start of frame `frame` (1 = the first frame run), before
    /// input is routed. Actions of one frame run in the order they were queued.
    void At(int64_t frame, std::function<void()> action);
    /// Runs up to `frames` frames; stops early when the application asks to quit. Returns the
    /// number of frames run.
    int64_t RunFrames(int64_t frames, const std::function<void()>& render = {});
    /// Frames run so far.
    int64_t FramesRun() const { return m_Frames; }
    FrameLoop& Loop() { return m_Loop; }

private:
    FrameLoop m_Loop;
    Options m_Options;
    int64_t m_Frames = 0;
    std::map<int64_t, std::vector<std::function<void()>>> m_Queue;
};

}  // namespace vyr
