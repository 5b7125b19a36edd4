#pragma once

#include <functional>
#include <memory>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace vyr {

/// A Dear ImGui layer drawn over a window's frames with the SDL renderer, for developer tools.
/// It sees every window event first and keeps those aimed at its own windows from the game.
/// One at a time (ImGui has one context). Main thread only.
class ImGuiLayer {
public:
    /// `window` and `renderer` must outlive the layer.
    ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Feeds one event; true when the layer takes it (the pointer or keyboard is on its windows).
    bool HandleEvent(const SDL_Event& event);
    /// Builds this frame's windows with `build` (ImGui calls) and draws them; call after the
    /// game's frame is drawn and before it is presented.
    void Draw(const std::function<void()>& build);
};

}  // namespace vyr
