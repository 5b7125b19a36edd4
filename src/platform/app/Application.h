#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vyr {

/// Facts about the running application and its notifications (pause, focus, quit).
/// Process-wide; main thread only.
class Application {
public:
    /// The version text of the build, e.g. "0.1.0".
    static std::string Version();
    /// "Linux", "Windows", "macOS", "Android" or "iOS".
    static std::string PlatformName();
    /// Two-letter language of the device from the locale environment ("en" when unknown).
    static std::string SystemLanguage();

    /// The folder holding the running program (empty when the system cannot tell).
    static std::filesystem::path ExecutableDir();
    /// The read-only content of an installed program, `<prefix>/share/vyr` beside its
    /// `<prefix>/bin`; empty when the program does not run from an installed tree.
    static std::filesystem::path InstalledContentDir();

    /// The folder for saves and logs: set at start (the --data-dir flag), else
    /// $XDG_DATA_HOME/vyr, else ~/.local/share/vyr. Not created here.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static int TargetFrameRate();
    /// Frames per second the window runner aims for; values below 1 mean 60.
    static void SetTargetFrameRate(int fps);

    /// The development environment: substitute services, full logging, developer buttons.
    static bool IsDevelopment();
    static void SetDevelopment(bool development);
    /// True for a run without a window (tests, automation, simulation).
    static bool IsHeadless();
    static void SetHeadless(bool headless);

    static bool IsFocused();
    static bool IsPaused();
    /// Asks the runner to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    /// Listeners of the application's notifications; each returns an id for removal.
    static int AddPauseListener(std::function<void(bool paused)> listener);
    static int AddFocusListener(std::function<void(bool focused)> listener);
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveListener(int id);

    /// Runner only: report a change; listeners run only when the state really changes.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    /// Runner only: the application is ending; runs the quit listeners once.
    static void NotifyQuit();
};

}  // namespace vyr
