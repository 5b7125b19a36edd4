#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

enum class LaunchOutcome {
    Started = 0,
    NotFound = 1,  ///< no such program
    Failed = 2,    ///< the program exists but could not be started
};

/// Starts a program from an argument vector (argv[0] is the program). Injected where tests
/// must not open anything.
using ProgramLauncher = std::function<LaunchOutcome(const std::vector<std::string>& argv)>;

/// Starts other programs the safe way: straight from an argument vector, never through a
/// shell, so no argument is ever read as shell syntax.
class ProcessLauncher {
public:
    /// The executable file `name` in one of the absolute PATH folders (empty and relative
    /// entries, which depend on the working folder, are skipped); nullopt when there is none.
    static std::optional<std::filesystem::path> FindOnPath(std::string_view name);
    /// Starts argv[0] (looked up on PATH when it holds no '/') with argv as its arguments,
    /// input from /dev/null and no descriptor of ours but the output streams; does not wait
    /// for it (it is reaped in the background). Any thread.
    static LaunchOutcome SpawnDetached(const std::vector<std::string>& argv);
};

}  // namespace vyr
