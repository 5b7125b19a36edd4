/*
 * Finds a program and starts it with posix_spawn, then leaves a background thread to wait for its
 * end. The program is resolved and checked before anything is set up, which is how a missing
 * program is told apart from one that fails to start. Signal state and descriptors are prepared in
 * two spawn objects, which are destroyed again on every path once initialised.
 */
#include "platform/sdk/ProcessLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

extern char** environ;

namespace vyr {
namespace {

// Folders can carry the execute bit too, hence the regular-file test. The error_code overload
// makes an unreadable or missing path give false instead of an exception.
bool IsExecutableFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// Starts the child with default signal handling and an empty signal mask, whatever ours are.
bool SetUpAttributes(posix_spawnattr_t& attributes) {
    if (posix_spawnattr_init(&attributes) != 0) return false;
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // A signal that is ignored here would stay ignored in the child across exec, so these are
    // reset by name.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The mask and the default set take effect only when their flags are set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    return true;
}

bool SetUpFileActions(posix_spawn_file_actions_t& actions) {
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child must not hold our databases, sockets or record files open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    return true;
}

}  // namespace

std::optional<std::filesystem::path> ProcessLauncher::FindOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    // A name with a slash is a path, not something to look up; it is refused so that it cannot
    // lead out of the PATH folders.
    if (!path || name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    std::string_view folders = path;
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        // On the last entry `colon` is npos and substr takes the rest. With "/usr/bin:bin:/bin"
        // the loop tries /usr/bin, skips "bin", then tries /bin and stops on the empty remainder.
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // Relative entries would depend on the working folder; only absolute ones count.
        if (folder.empty() || folder.front() != '/') continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (IsExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

LaunchOutcome ProcessLauncher::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return LaunchOutcome::NotFound;
    std::filesystem::path program = argv[0];
    // Only a bare name is searched for; "./tool" or "/opt/tool" is used as given, a relative one
    // from the working folder.
    if (argv[0].find('/') == std::string::npos) {
        auto found = FindOnPath(argv[0]);
        if (!found) return LaunchOutcome::NotFound;
        program = *found;
    } else if (!IsExecutableFile(program)) {
        return LaunchOutcome::NotFound;
    }
    std::vector<char*> arguments;
    // The pointers borrow the strings of `argv`, which stay alive through the spawn call. The list
    // must end in a null pointer.
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    if (!SetUpAttributes(attributes)) return LaunchOutcome::Failed;
    if (!SetUpFileActions(actions)) {
        posix_spawnattr_destroy(&attributes);
        return LaunchOutcome::Failed;
    }
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno. It gets the resolved path,
    // while the child still sees argv[0] as the caller wrote it.
    const int error =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return LaunchOutcome::Failed;
    // Reap the child whenever it ends, so it never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        // Only an interrupted wait is repeated; any other failure ends the thread.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return LaunchOutcome::Started;
}

}  // namespace vyr
