#pragma once

#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace vyr::test {

/// What a program run printed (stdout and stderr together) and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string output;

    /// The last line printed, without its newline.
    std::string LastLine() const {
        std::string text = output;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        const std::size_t start = text.rfind('\n');
        return start == std::string::npos ? text : text.substr(start + 1);
    }
};

/// Runs a command line through the shell and waits for it.
inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun ran;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return ran;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) ran.output += buffer;
    const int status = ::pclose(pipe);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

/// The game's command with a data folder; the settings are the repository's development ones.
inline std::string Game(const std::filesystem::path& dataDir, const std::string& arguments) {
    return std::string(VYR_GAME_PROGRAM) + " --data-dir '" + dataDir.string() + "' " + arguments;
}

inline std::string SaveTool(const std::filesystem::path& dataDir, const std::string& arguments) {
    return std::string(VYR_SAVE_PROGRAM) + " --data-dir '" + dataDir.string() + "' " + arguments;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What a program printed on each stream and how it ended.
struct SeparateRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs `command` (a shell line of fixed test paths) from `workingDir`, each stream captured
/// through a file in `scratch`.
inline SeparateRun RunProgram(const std::string& command, const std::filesystem::path& scratch,
                              const std::filesystem::path& workingDir = "/") {
    const auto out = scratch / "stdout.txt";
    const auto err = scratch / "stderr.txt";
    const std::string line = "cd '" + workingDir.string() + "' && " + command + " > '" +
                             out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(line.c_str());
    SeparateRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(out);
    run.err = ReadText(err);
    return run;
}

}  // namespace vyr::test
