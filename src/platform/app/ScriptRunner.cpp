/*
 * Carries out a parsed automation script by looking up each line's command in a table of callbacks
 * and calling them in order. A callback returns an empty string for success or a message, and the
 * first message ends the script with its line number in front. Pointer and key commands only feed
 * Input; the game reacts when frames run, through `wait` or the single frame inside `tap` and
 * `key`. Commands here advance the game through RunFrames, so the frame hooks see each of those
 * frames.
 */
#include "platform/app/ScriptRunner.h"

#include <cmath>

#include "platform/app/Application.h"
#include "platform/app/FramePainter.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace vyr {

namespace {

// Unscoped enums, so their values convert to the plain int `phase` that Pointer and Key take.
enum PointerPhase { PRESS = 0, DRAG = 1, RELEASE = 2, TAP = 3 };
enum KeyPhase { KEY_TAP = 0, KEY_DOWN = 1, KEY_UP = 2 };

// A scripted wait longer than this is surely a mistake (about an hour of game at 60 fps).
constexpr int64_t MAX_WAIT_FRAMES = 216'000;

// Searches root by root and returns null when nothing fits. An object with the right name but no
// Button leaves `found` null, so the search goes on to later objects of the same name.
Button* FindButton(const Scene& scene, const std::string& name) {
    Button* found = nullptr;
    for (SceneObject* root : scene.Roots()) {
        root->Walk(false, [&](const SceneObject& o) {
            if (o.Name() == name) found = o.GetComponent<Button>();
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

}  // namespace

ScriptRunner::ScriptRunner(Scene& scene, HeadlessRunner& runner)
    : m_Scene(scene), m_Runner(runner) {
    RegisterBuiltIns();
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Register(const std::string& name, Command command) {
    // A later registration under the same name replaces the earlier one, so a caller can override
    // a built-in, which the constructor has already added.
    m_Commands[name] = std::move(command);
}

void ScriptRunner::RegisterBuiltIns() {
    Register("wait", [this](const ScriptLine& l) { return WaitCommand(l); });
    Register("press", [this](const ScriptLine& l) { return Pointer(l, PRESS); });
    Register("drag", [this](const ScriptLine& l) { return Pointer(l, DRAG); });
    Register("release", [this](const ScriptLine& l) { return Pointer(l, RELEASE); });
    Register("tap", [this](const ScriptLine& l) { return Pointer(l, TAP); });
    Register("key", [this](const ScriptLine& l) { return Key(l, KEY_TAP); });
    Register("keydown", [this](const ScriptLine& l) { return Key(l, KEY_DOWN); });
    Register("keyup", [this](const ScriptLine& l) { return Key(l, KEY_UP); });
    Register("button", [this](const ScriptLine& l) { return ButtonCommand(l); });
    // The return type is spelled out because the body returns both a string literal and a
    // std::string, which deduction would reject.
    Register("screenshot", [this](const ScriptLine& l) -> std::string {
        if (l.args.size() != 1) return "screenshot takes one file name";
        std::string error;
        return Screenshot(l.args[0], error) ? std::string() : error;
    });
    Register("quit", [this](const ScriptLine& l) -> std::string {
        if (!l.args.empty()) return "quit takes no arguments";
        // Ends the script only; the application itself is not asked to quit.
        m_Quit = true;
        return {};
    });
}

bool ScriptRunner::Run(const Script& script, std::string& error) {
    for (const ScriptLine& line : script.lines) {
        auto it = m_Commands.find(line.command);
        std::string message =
            it == m_Commands.end() ? "unknown command '" + line.command + "'" : it->second(line);
        if (!message.empty()) {
            error = "line " + std::to_string(line.number) + ": " + message;
            return false;
        }
        // Checked after the line has succeeded, so a failing command is still reported when a quit
        // is pending. Stopping early counts as success.
        if (m_Quit || Application::IsQuitRequested()) break;
    }
    return true;
}

void ScriptRunner::RunFrames(int64_t frames) {
    // Without hooks the whole batch goes to the runner, which stops by itself on a quit request.
    // With hooks the frames go one at a time, so the hooks run after each, and the loop must test
    // for the quit itself.
    if (m_FrameHooks.empty()) {
        m_Runner.RunFrames(frames);
        return;
    }
    for (int64_t i = 0; i < frames && !Application::IsQuitRequested(); ++i) {
        m_Runner.RunFrames(1);
        for (const auto& hook : m_FrameHooks) hook();
    }
}

void ScriptRunner::AddFrameHook(std::function<void()> hook) {
    m_FrameHooks.push_back(std::move(hook));
}

bool ScriptRunner::Screenshot(const std::filesystem::path& file, std::string& error) {
    // Created at the first screenshot and kept for later ones, so a script without pictures needs
    // no renderer. After a failure the next screenshot tries again.
    if (!m_Renderer) m_Renderer = OffscreenRenderer::Create();
    if (!m_Renderer) {
        error = "no offscreen renderer";
        return false;
    }
    // Paints the scene as it stands without running a frame, so input fed just before does not
    // show yet.
    PaintFrame(m_Scene, *m_Renderer, m_ClearColor);
    if (!m_Renderer->SavePng(file.string())) {
        error = "cannot write the picture '" + file.string() + "'";
        return false;
    }
    return true;
}

std::string ScriptRunner::WaitCommand(const ScriptLine& line) {
    if (line.args.size() != 1) return "wait takes one argument: frames, or seconds such as 1.5s";
    std::string text = line.args[0];
    bool seconds = !text.empty() && text.back() == 's';
    if (seconds) text.pop_back();
    // ScriptNumber reads from a line, so the text without its suffix is wrapped in a temporary
    // one: "1.5s" is parsed as "1.5". Messages still quote the original argument.
    ScriptLine number{line.number, line.command, {text}};
    auto value = ScriptNumber(number, 0);
    if (!value || *value < 0) return "wait needs a non-negative number, got '" + line.args[0] + "'";
    if (!seconds) {
        // Refuses fractions such as 2.5, and checks the limit before the cast so that the value
        // fits the integer.
        if (*value != std::floor(*value) || *value > MAX_WAIT_FRAMES)
            return "wait needs a whole number of frames";
        RunFrames(static_cast<int64_t>(*value));
        return {};
    }
    // Seconds are game time, so the number of frames depends on the time scale: at 1/60 s per
    // frame, 1.5s takes 90 frames at scale 1 and 180 at scale 0.5.
    double until = Time::GameTime() + *value;
    int64_t frames = 0;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    while (Time::GameTime() + 1e-6 < until && !Application::IsQuitRequested()) {
        // If game time stands still the target is never reached; the frame limit turns an endless
        // loop into an error.
        if (++frames > MAX_WAIT_FRAMES) return "game time does not advance (time scale 0?)";
        RunFrames(1);
    }
    return {};
}

std::string ScriptRunner::Pointer(const ScriptLine& line, int phase) {
    bool world = !line.args.empty() && line.args[0] == "world";
    // With `tap world 3 4` the numbers start at index 1 and the line must have exactly three
    // arguments; with `tap 3 4` they start at 0 and it must have two.
    std::size_t first = world ? 1 : 0;
    auto x = ScriptNumber(line, first);
    auto y = ScriptNumber(line, first + 1);
    if (!x || !y || line.args.size() != first + 2) {
        return line.command + " needs X Y (screen pixels) or world X Y";
    }
    Vec2 at{static_cast<float>(*x), static_cast<float>(*y)};
    if (world) {
        Camera* camera = Camera::Main();
        if (!camera) return "no main camera to place a world point";
        // Converted once, when the command runs; a tap therefore releases at the same screen point
        // even if the camera moves during its frame.
        at = camera->WorldToScreen(at);
    }
    switch (phase) {
        case PRESS:
            Input::FeedPointerDown(0, at, false);
            break;
        case DRAG:
            Input::FeedPointerMove(0, at, false);
            break;
        case RELEASE:
            Input::FeedPointerUp(0, at, false);
            break;
        case TAP:
            Input::FeedPointerDown(0, at, false);
            // The frame between lets the press be routed before the release is fed; the release
            // itself waits for the next frame that runs.
            RunFrames(1);
            Input::FeedPointerUp(0, at, false);
            break;
        default:
            break;
    }
    return {};
}

std::string ScriptRunner::Key(const ScriptLine& line, int phase) {
    if (line.args.size() != 1) return line.command + " takes one key name";
    auto key = KeyFromName(line.args[0]);
    if (!key) return "unknown key '" + line.args[0] + "'";
    // A tap passes all three tests: down, one frame, up. KEY_DOWN passes only the first, leaving
    // the key held until a `keyup`, and KEY_UP only the last.
    if (phase != KEY_UP) Input::FeedKeyDown(*key);
    if (phase == KEY_TAP) RunFrames(1);
    if (phase != KEY_DOWN) Input::FeedKeyUp(*key);
    return {};
}

std::string ScriptRunner::ButtonCommand(const ScriptLine& line) {
    if (line.args.size() != 1) return "button takes the name of the button's object";
    Button* button = FindButton(m_Scene, line.args[0]);
    if (!button) return "no active button named '" + line.args[0] + "'";
    if (!button->IsInteractable()) return "the button '" + line.args[0] + "' is not interactable";
    // Clicks the button directly instead of feeding Input, so it needs neither a screen position
    // nor a frame; the interactable test above has to be made here.
    button->Click();
    return {};
}

}  // namespace vyr
