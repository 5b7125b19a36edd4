#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/app/Script.h"
#include "platform/core/Color.h"

namespace vyr {

class OffscreenRenderer;
class Scene;

/// Plays an automation script on a headless run. Built-in commands:
///   wait N | wait Ss           N frames, or S seconds of game time (e.g. "wait 1.5s")
///   press X Y | drag X Y | release X Y | tap X Y
///                              pointer at screen pixels; "world" before X Y takes world units
///                              through the main camera (e.g. "press world 0 4")
///   key NAME | keydown NAME | keyup NAME   a key pressed for one frame, held, or let go
///   button NAME                clicks the active, interactable button of the named object
///   screenshot FILE            writes a PNG of the current frame
///   quit                       ends the run
/// Commands run in order; a command that waits lets frames pass, the others act at once (the
/// pointer and key commands feed input that the next frame routes). Games add their own
/// commands with `Register`. Any error stops the script with "line N: message".
class ScriptRunner {
public:
    /// Runs the command; returns an empty text on success, else the error message.
    using Command = std::function<std::string(const ScriptLine&)>;

    ScriptRunner(Scene& scene, HeadlessRunner& runner);
    ~ScriptRunner();

    void Register(const std::string& name, Command command);
    /// Plays the whole script. Returns false with `error` set ("line N: ...") when a command
    /// failed or is unknown.
    bool Run(const Script& script, std::string& error);

    /// Lets `frames` frames pass (used by commands that wait); the frame hooks run after each.
    void RunFrames(int64_t frames);
    /// `hook` runs after every frame a command lets pass, for the whole run (standing answers
    /// to screens that come at unknown moments).
    void AddFrameHook(std::function<void()> hook);
    /// Writes a PNG of the scene as it is now; false with `error` on failure.
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    void SetClearColor(Color color) { m_ClearColor = color; }
    Scene& GetScene() const { return m_Scene; }

private:
    void RegisterBuiltIns();
    std::string Pointer(const ScriptLine& line, int phase);
    std::string Key(const ScriptLine& line, int phase);
    std::string WaitCommand(const ScriptLine& line);
    std::string ButtonCommand(const ScriptLine& line);

    Scene& m_Scene;
    HeadlessRunner& m_Runner;
    std::map<std::string, Command> m_Commands;
    std::vector<std::function<void()>> m_FrameHooks;
    std::unique_ptr<OffscreenRenderer> m_Renderer;
    Color m_ClearColor = Color::Black();
    bool m_Quit = false;
};

}  // namespace vyr
