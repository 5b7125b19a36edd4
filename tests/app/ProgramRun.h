#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vyr::test {

/// What a program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// A scratch folder of the test's own, removed with it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() /
                 ("vyr-app-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs `command` (a shell line of fixed test paths) from `workingDir`, its output captured.
inline ProgramRun RunProgram(const std::string& command, const std::filesystem::path& scratch,
                             const std::filesystem::path& workingDir = "/") {
    const auto out = scratch / "stdout.txt";
    const auto err = scratch / "stderr.txt";
    const std::string line = "cd '" + workingDir.string() + "' && " + command + " > '" +
                             out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(line.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(out);
    run.err = ReadText(err);
    return run;
}

}  // namespace vyr::test
