/*
 * Opens an SDL window and attaches a renderer to it. Create starts video, fits the size to the
 * display, makes the window and then the renderer; a failure at any of the required steps undoes
 * the earlier ones in reverse order and returns null. The finished object owns the window and one
 * reference to the video subsystem, which its destructor gives back. When it drives the screen, it
 * passes its pixel scale to Screen on construction and after each presented frame.
 */
#include "platform/render/WindowRenderer.h"

#include <SDL.h>

#include <cstdlib>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Screen.h"

namespace vyr {

namespace {

// The floor for both automatic shrinking and resizing by the user. It has the same 9:16 shape as
// the default 540x960.
constexpr int MIN_WINDOW_WIDTH = 180;
constexpr int MIN_WINDOW_HEIGHT = 320;
// Leaves room for the title bar and task bars when a default-size window would not fit.
constexpr float DISPLAY_FILL = 0.9f;

bool InitVideo(const std::string& driver) {
    if (!driver.empty()) {
        // Override priority makes this choice win over the SDL_VIDEODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint matters only while the subsystem starts; resetting it keeps this choice from
    // affecting a later start.
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

// Shrinks a window that would not fit on the display, keeping its shape (portrait stays
// portrait on a short laptop screen).
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    // If the first display's bounds cannot be read, the requested size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The tighter side decides. For 540x960 on a usable area of 1366x728 the ratios are about 2.28
    // and 0.68, so the window becomes 368x655.
    const float fit = std::min(DISPLAY_FILL * usable.w / width, DISPLAY_FILL * usable.h / height);
    if (fit >= 1.0f) return;
    // Each side is clamped by itself, so on a very small display the minimum wins over both the
    // fit and the shape.
    width = std::max(MIN_WINDOW_WIDTH, int(width * fit));
    height = std::max(MIN_WINDOW_HEIGHT, int(height * fit));
}

void SetIcon(SDL_Window* window, const Texture& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
        icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    // An icon is optional, so a failure here leaves the window with its default one.
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so neither the surface nor the texture's bytes need to
    // outlive this call.
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowDef& def) {
    // Refused before anything is acquired, which also keeps zero out of the divisions in
    // FitToDisplay.
    if (def.width <= 0 || def.height <= 0) {
        Log::Error("WindowRenderer: refused the window size " + std::to_string(def.width) + "x" +
                   std::to_string(def.height));
        return nullptr;
    }
    if (!def.appId.empty()) {
        // Read by SDL's X11 and Wayland back ends when the window is made; a value the user
        // set stands.
        setenv("SDL_VIDEO_X11_WMCLASS", def.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", def.appId.c_str(), 0);
    }
    if (!InitVideo(def.videoDriver)) {
        Log::Error(std::string("WindowRenderer: no display available (") + SDL_GetError() +
                   "); running without a window");
        return nullptr;
    }
    int width = def.width, height = def.height;
    FitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        Log::Error(std::string("WindowRenderer: cannot open a window (") + SDL_GetError() +
                   "); running without a window");
        // Balances the successful InitVideo; SDL counts starts and stops of each subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    if (def.icon && !def.icon->IsEmpty()) SetIcon(window, *def.icon);
    const Uint32 vsync = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    if (def.accelerated) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (renderer == nullptr) {
            Log::Info(std::string("WindowRenderer: no accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
        }
    }
    // Reached both when software drawing was requested and when the accelerated attempt failed.
    if (renderer == nullptr) {
        // Otherwise SDL backs a software window with a GPU texture, loading the GL stack.
        if (!def.accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("WindowRenderer: cannot draw into the window (") + SDL_GetError() +
                   "); running without a window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it. From here the object owns
    // both handles.
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, renderer));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer)
    : Renderer(renderer), m_Window(window) {
    if (DrivesScreen()) Screen::SetPixelScale(PixelScale());
}

WindowRenderer::~WindowRenderer() {
    // Done by hand because the base destructor runs only after this body, when the window is
    // already gone, and an SDL renderer depends on its window.
    ReleaseDevice();
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 WindowRenderer::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return {float(w), float(h)};
}

float WindowRenderer::PixelScale() const {
    const Vec2 window = WindowSize();
    // An output 1080 pixels wide in a window of 540 points gives 2. The tests avoid dividing by
    // zero and fall back to 1.
    return window.x > 0.0f && OutputWidth() > 0 ? OutputWidth() / window.x : 1.0f;
}

void WindowRenderer::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_Window, title.c_str());
}

bool WindowRenderer::DrainEvents() {
    bool open = true;
    SDL_Event event;
    // Polling goes on after a quit event so that the queue is emptied. The events are discarded,
    // and later pollers will not see them.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
    }
    return open;
}

void WindowRenderer::Present() {
    SDL_RenderPresent(Native());
    // The scale changes when the window moves to a display of another density.
    if (DrivesScreen()) Screen::SetPixelScale(PixelScale());
}

}  // namespace vyr
