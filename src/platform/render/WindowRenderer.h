#pragma once

#include <memory>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

struct SDL_Window;

namespace vyr {

/// How the game window is made. Sizes are window points; on a high-DPI display the output has
/// more pixels (see `Screen::PixelScale`).
struct WindowDef {
    std::string title = "Vyr";
    /// The desktop's name for the program (its .desktop file's name), so the dock shows the
    /// window under the program's entry; empty: SDL's default.
    std::string appId;
    /// The window's icon (straight-alpha RGBA); none: the desktop's default.
    std::shared_ptr<const Texture> icon;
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
