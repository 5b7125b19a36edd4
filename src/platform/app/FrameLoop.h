#pragma once

#include <functional>

namespace vyr {

class Scene;

/// Runs frames of one scene in the engine's fixed order. The window runner and the headless
/// runner both drive the game through it, so a frame means the same thing in both.
class FrameLoop {
public:
    explicit FrameLoop(Scene& scene) : m_Scene(scene) {}

    /// One frame that took `realElapsed` real seconds. `render` draws the frame (step 6); the
    /// headless runner passes it only when a picture is wanted.
    void RunFrame(double realElapsed, const std::function<void()>& render = {});

    Scene& GetScene() const { return m_Scene; }

private:
    void RunFixedSteps();

    Scene& m_Scene;
    double m_Accumulator = 0.0;
};

}  // namespace vyr
