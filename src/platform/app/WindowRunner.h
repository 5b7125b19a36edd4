#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/app/FrameLoop.h"
#include "platform/core/Color.h"
#include "platform/render/WindowRenderer.h"

union SDL_Event;

namespace vyr {

class ImGuiLayer;
class Scene;

/// Runs a scene in an SDL window at the application's target frame rate: turns the window's
/// events into input and application notifications (minimising or leaving the window is a
/// pause and a focus loss, closing it is a quit), runs the frame loop and paints each frame.
class WindowRunner {
public:
    /// Opens the window; null (with the renderer's log line) when there is no display.
    static std::unique_ptr<WindowRunner> Create(Scene& scene, const WindowDef& def = {});
    ~WindowRunner();

    /// Runs until the window closes or the application quits, or `maxFrames` frames (< 0: no
    /// limit). Ends with the quit notification. Returns the frames run.
    int64_t Run(int64_t maxFrames = -1);

    void SetClearColor(Color color) { m_ClearColor = color; }
    /// Draws developer windows over every frame with Dear ImGui: `build` makes them (ImGui
    /// calls); events on them do not reach the game. Nothing of ImGui exists until this is
    /// called.
    void SetDeveloperOverlay(std::function<void()> build);
    WindowRenderer& GetRenderer() { return *m_Renderer; }

private:
    WindowRunner(Scene& scene, std::unique_ptr<WindowRenderer> renderer);
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void WaitForFrameBudget(uint64_t frameStart) const;

    FrameLoop m_Loop;
    std::unique_ptr<WindowRenderer> m_Renderer;
    Color m_ClearColor = Color::Black();
    bool m_Minimised = false;
    std::unique_ptr<ImGuiLayer> m_Overlay;
    std::function<void()> m_BuildOverlay;
};

}  // namespace vyr
