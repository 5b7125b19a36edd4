/*
 * Keeps the process-wide facts about the program in one struct and passes pause, focus and quit
 * changes on to registered callbacks. Setters and Notify functions write that struct and the
 * getters read it; nothing is locked, so all calls belong on one thread. A Notify call first
 * compares with the stored state, so a repeated report reaches no listener. Language and folders
 * are worked out from the environment on each call, not cached.
 */
#include "platform/app/Application.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/EngineState.h"

#ifndef VYR_VERSION
#define VYR_VERSION "0.0.0"
#endif

namespace vyr {

namespace {

// One record serves all three kinds of listener: each Add function fills one callback and leaves
// the others empty, so the Notify functions test a callback before calling it.
struct Listener {
    int id;
    std::function<void(bool)> onPause;
    std::function<void(bool)> onFocus;
    std::function<void()> onQuit;
};

struct AppState {
    std::filesystem::path dataPath;
    int targetFrameRate = 60;
    bool development = false;
    bool headless = false;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    // Separate from `quitRequested`, which is only a flag for the runner to poll; this one limits
    // the quit listeners to a single run.
    bool quitNotified = false;
    int nextId = 1;
    std::vector<Listener> listeners;
};

// The state is built on the first call, so static initialisers in other source files can use it
// whatever order they run in.
AppState& S() {
    static AppState state;
    return state;
}

// Facts, notices and listeners alike: callers set their facts again after a reset.
const EngineState::Facility kApplication{[] { S() = AppState{}; }};

int AddListener(Listener listener) {
    // Overwrites the 0 the Add functions pass as a placeholder; real ids count up from 1.
    listener.id = S().nextId++;
    S().listeners.push_back(std::move(listener));
    return S().listeners.back().id;
}

// Listeners may add or remove listeners; walk a copy.
template <class F>
void ForEachListener(F&& call) {
    // A listener removed during the walk still gets this notice, and one added waits for the next.
    // The copy also keeps a callback alive while it removes itself.
    std::vector<Listener> copy = S().listeners;
    for (auto& l : copy) call(l);
}

}  // namespace

std::string Application::Version() {
    return VYR_VERSION;
}

std::string Application::PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

std::string Application::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string text(value);
        // A neutral locale does not end the search: LC_ALL=C with LANG=de_DE.UTF-8 skips the first
        // and gives "de".
        if (text == "C" || text == "POSIX" || text.size() < 2) continue;
        return text.substr(0, 2);
    }
    return "en";
}

std::filesystem::path Application::ExecutableDir() {
    std::error_code error;
    // The error-code overload does not throw; where this link does not exist the result is an
    // empty path.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path Application::InstalledContentDir() {
    const std::filesystem::path program = ExecutableDir();
    if (program.empty()) return {};
    // For /opt/game/bin/vyr the program folder is /opt/game/bin, its parent /opt/game, and the
    // candidate /opt/game/share/vyr. It counts only if it has a `config` folder.
    const std::filesystem::path installed = program.parent_path() / "share" / "vyr";
    std::error_code error;
    return std::filesystem::is_directory(installed / "config", error) ? installed
                                                                      : std::filesystem::path();
}

std::filesystem::path Application::PersistentDataPath() {
    if (!S().dataPath.empty()) return S().dataPath;
    // An empty variable counts as unset; otherwise the result would be a path relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "vyr";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "vyr";
    }
    return std::filesystem::current_path() / "vyr-data";
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    S().dataPath = std::move(path);
}

int Application::TargetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps < 1 ? 60 : fps;
}

bool Application::IsDevelopment() {
    return S().development;
}
void Application::SetDevelopment(bool development) {
    S().development = development;
}
bool Application::IsHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}

bool Application::IsFocused() {
    return S().focused;
}
bool Application::IsPaused() {
    return S().paused;
}
void Application::Quit() {
    S().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return S().quitRequested;
}

int Application::AddPauseListener(std::function<void(bool)> listener) {
    return AddListener({0, std::move(listener), nullptr, nullptr});
}

int Application::AddFocusListener(std::function<void(bool)> listener) {
    return AddListener({0, nullptr, std::move(listener), nullptr});
}

int Application::AddQuitListener(std::function<void()> listener) {
    return AddListener({0, nullptr, nullptr, std::move(listener)});
}

void Application::RemoveListener(int id) {
    std::erase_if(S().listeners, [id](const Listener& l) { return l.id == id; });
}

void Application::NotifyPause(bool paused) {
    if (S().paused == paused) return;
    // Stored before the walk, so a listener that asks IsPaused sees the new value and a nested
    // report of the same value returns at once.
    S().paused = paused;
    ForEachListener([paused](Listener& l) {
        if (l.onPause) l.onPause(paused);
    });
}

void Application::NotifyFocus(bool focused) {
    if (S().focused == focused) return;
    S().focused = focused;
    ForEachListener([focused](Listener& l) {
        if (l.onFocus) l.onFocus(focused);
    });
}

void Application::NotifyQuit() {
    if (S().quitNotified) return;
    // Set before the listeners run, so one that leads back here does not start a second round.
    S().quitNotified = true;
    ForEachListener([](Listener& l) {
        if (l.onQuit) l.onQuit();
    });
}

}  // namespace vyr
