/*
 * Drives a scene from a window: each pass drains the SDL event queue, runs one frame that is
 * painted through a callback, then sleeps off what is left of the frame's time. Events become
 * input and application notifications on the way, so a frame sees what arrived just before it.
 * Quitting goes through the application's quit request, which the loop checks both before and
 * after the events. The optional ImGui overlay gets each event first, and one it takes goes no
 * further.
 */
#include "platform/app/WindowRunner.h"

#include "platform/app/ImGuiLayer.h"

#include <SDL.h>

#include <optional>

#include "platform/app/Application.h"
#include "platform/app/FramePainter.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace vyr {

namespace {

// The three ranges rely on both SDL and KeyCode listing letters, digits and F1 to F12
// consecutively: SDLK_c is SDLK_a + 2 and so becomes KeyCode::A + 2. Reordering KeyCode would
// silently shift these keys. A key without a match gives nullopt, and HandleEvent then drops the
// event.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back key
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

// SDL gives mouse positions in window units, which can differ from pixels on a high-density
// display, so they are converted first.
Vec2 MousePixels(int x, int y) {
    return Screen::WindowToPixels({float(x), float(y)});
}

// SDL gives touches as fractions of the window, unlike mouse positions: x = 0.5 on a screen 1080
// pixels wide becomes 540.
Vec2 FingerPixels(float x, float y) {
    return {x * Screen::Width(), y * Screen::Height()};
}

}  // namespace

// A runner exists only with a working renderer, which is why the other methods use m_Renderer
// unchecked. Plain `new` is needed because std::make_unique cannot reach the private constructor.
std::unique_ptr<WindowRunner> WindowRunner::Create(Scene& scene, const WindowDef& def) {
    auto renderer = WindowRenderer::Create(def);
    if (!renderer) return nullptr;
    return std::unique_ptr<WindowRunner>(new WindowRunner(scene, std::move(renderer)));
}

WindowRunner::WindowRunner(Scene& scene, std::unique_ptr<WindowRenderer> renderer)
    : m_Loop(scene), m_Renderer(std::move(renderer)) {
    Application::SetHeadless(false);
}

// Defined here because the header only forward-declares ImGuiLayer, and std::unique_ptr needs the
// full type to destroy it. m_Overlay is declared after m_Renderer, so it goes first, while the
// window it was built on still exists.
WindowRunner::~WindowRunner() = default;

// A later call swaps the build function and keeps the existing ImGui layer.
void WindowRunner::SetDeveloperOverlay(std::function<void()> build) {
    m_BuildOverlay = std::move(build);
    if (!m_Overlay) {
        m_Overlay = std::make_unique<ImGuiLayer>(m_Renderer->NativeWindow(), m_Renderer->Native());
    }
}

// With `maxFrames` 0, or a quit already requested, no frame runs, but the quit notification is
// still sent.
int64_t WindowRunner::Run(int64_t maxFrames) {
    int64_t frames = 0;
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!Application::IsQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        uint64_t start = SDL_GetPerformanceCounter();
        PumpEvents();
        // A quit found among the events ends the run at once; that pass runs no frame and is not
        // counted.
        if (Application::IsQuitRequested()) break;
        // Measured from start to start, so it includes the previous frame's painting and waiting.
        // The first frame gets nearly zero, as `last` was taken just before the loop.
        double elapsed = static_cast<double>(start - last) / frequency;
        last = start;
        m_Loop.RunFrame(elapsed, [this] {
            PaintFrame(m_Loop.GetScene(), *m_Renderer, m_ClearColor, [this] {
                if (m_Overlay) m_Overlay->Draw(m_BuildOverlay);
            });
        });
        ++frames;
        WaitForFrameBudget(start);
    }
    Application::NotifyQuit();
    return frames;
}

void WindowRunner::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// Mouse and touch feed the same pointer calls; the last argument is false for the mouse and true
// for a finger.
void WindowRunner::HandleEvent(const SDL_Event& event) {
    // The developer windows keep the pointer and keys aimed at them.
    if (m_Overlay && m_Overlay->HandleEvent(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself comes too
            // Left is 0 and right is 1; the middle button and any side buttons all become 2.
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : 2;
            Vec2 at = MousePixels(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::FeedPointerDown(button, at, false);
            } else {
                Input::FeedPointerUp(button, at, false);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as mouse motion; skipping it keeps one finger from
            // moving two pointers.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::FeedPointerMove(0, MousePixels(event.motion.x, event.motion.y), false);
            break;
        case SDL_FINGERDOWN:
            // SDL's finger id serves as the pointer id, so several fingers down at once stay apart
            // from press to release.
            Input::FeedPointerDown(event.tfinger.fingerId,
                                   FingerPixels(event.tfinger.x, event.tfinger.y), true);
            break;
        case SDL_FINGERMOTION:
            Input::FeedPointerMove(event.tfinger.fingerId,
                                   FingerPixels(event.tfinger.x, event.tfinger.y), true);
            break;
        case SDL_FINGERUP:
            Input::FeedPointerUp(event.tfinger.fingerId,
                                 FingerPixels(event.tfinger.x, event.tfinger.y), true);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym.sym)) {
                if (event.type == SDL_KEYDOWN) {
                    Input::FeedKeyDown(*key);
                } else {
                    Input::FeedKeyUp(*key);
                }
            }
            break;
        // Typed text arrives apart from the key events, so one key press can feed both a key and
        // its text.
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    m_Minimised = true;
                    Application::NotifyFocus(false);
                    Application::NotifyPause(true);
                    break;
                // Restoring lifts only the pause; focus comes back with its own event below.
                case SDL_WINDOWEVENT_RESTORED:
                    m_Minimised = false;
                    Application::NotifyPause(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::NotifyFocus(false);
                    Application::NotifyPause(true);
                    break;
                // The reverse order of losing focus: the pause ends before the focus returns.
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::NotifyPause(false);
                    Application::NotifyFocus(true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void WindowRunner::WaitForFrameBudget(uint64_t frameStart) const {
    // Vsync usually paces the loop; this keeps the target rate without it, and a minimised
    // window (which presents nothing) from spinning.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // At a target of 60 the budget is about 16.7 ms; a frame that took 10 ms leaves 6.7, cut to a
    // delay of 6 whole milliseconds. A frame over budget does not wait, and its excess is not
    // taken from the next one.
    double budget = 1.0 / Application::TargetFrameRate();
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

}  // namespace vyr
