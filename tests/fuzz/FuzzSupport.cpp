/*
 * Supplies what the fuzz targets share: the property check that aborts, the name of the input
 * being run, and file access in a scratch folder. SetCurrentInput stores the name that Require
 * adds to its message; with no name set, the message ends after the property.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "ScratchFolder.h"

namespace vyr::fuzz {

namespace {

std::string& CurrentInput() {
    static std::string input;
    return input;
}

}  // namespace

void SetCurrentInput(std::string input) {
    CurrentInput() = std::move(input);
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s%s%s\n", what,
                 CurrentInput().empty() ? "" : " by ", CurrentInput().c_str());
    std::abort();
}

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps fuzz processes running side by side out of each other's files.
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("vyr-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return made;
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vyr::fuzz
