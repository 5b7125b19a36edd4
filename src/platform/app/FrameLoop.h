#pragma once

#include <functional>

namespace vyr {

class Scene;

/// Runs frames of one scene in the engine's fixed order. The window runner and the headless
/// runner both drive the game through it, so a frame means the same thing in both.
class FrameLoop {
public:
    /// Subscribes to the application's focus and pause notifications for the scene's
    /// components; unsubscribes when destroyed.
    explicit FrameLoop(Scene& scene);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// One frame that took `realElapsed` real seconds. `render` draws the frame (step 6); the
    /// headless runner passes it only when a picture is wanted.
    void RunFrame(double realElapsed, const std::function<void()>& render = {});

    Scene& GetScene() const { return m_Scene; }

    /// Told at the start of every frame of any frame loop, before anything of the frame runs,
    /// of the real seconds the frame took; for replay recorders (a window's frames vary). Empty
    /// removes it; one observer at a time.
    static void SetFrameObserver(std::function<void(double realElapsed)> observer);

private:
    void RunFixedSteps();

    Scene& m_Scene;
    double m_Accumulator = 0.0;
    int m_FocusListener = 0;
    int m_PauseListener = 0;
};

}  // namespace vyr
