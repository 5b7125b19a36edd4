#pragma once

#include <memory>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/render/Renderer.h"

struct SDL_Window;

namespace vyr {

/// How the game window is made. Sizes are window points; on a high-DPI display the output has
/// more pixels (see `Screen::PixelScale`).
struct WindowDef {
    std::string title = "Vyr";
    int width = 540;  ///< portrait by default
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    /// Try the GPU first (falling back to software); false draws in software from the start,
    /// for machines whose graphics driver misbehaves.
    bool accelerated = true;
    /// SDL video driver to use ("x11", "wayland", "offscreen"...); empty: SDL's own choice,
    /// which honours SDL_VIDEODRIVER.
    std::string videoDriver;
};

/// A renderer that shows its frames in an SDL window. A window larger than the display's
/// usable area is shrunk keeping its aspect.
class WindowRenderer : public Renderer {
public:
    /// Opens the window and its renderer (accelerated with vsync, else software). Without a
    /// display it logs an error saying so and returns null: the program can go on headless.
    static std::unique_ptr<WindowRenderer> Create(const WindowDef& def = {});
    ~WindowRenderer() override;

    SDL_Window* NativeWindow() const { return m_Window; }
    /// Window size in points (not pixels).
    Vec2 WindowSize() const;
    /// Output pixels per window point.
    float PixelScale() const;
    void SetTitle(const std::string& title);
    /// Drops the pending window events, for a window that shows without taking input; false
    /// once one of them asked to close the window.
    bool DrainEvents();

private:
    WindowRenderer(SDL_Window* window, SDL_Renderer* renderer);
    void Present() override;

    SDL_Window* m_Window = nullptr;
};

}  // namespace vyr
