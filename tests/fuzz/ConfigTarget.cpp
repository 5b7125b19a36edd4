#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "config/GameConfigLoader.h"
#include "platform/core/Log.h"

namespace vyr::fuzz {

namespace {

struct AuthoredFile {
    std::filesystem::path path;
    std::string text;
};

/// The authored configuration copied into the scratch folder, once.
const std::vector<AuthoredFile>& Authored() {
    static const std::vector<AuthoredFile> files = [] {
        std::vector<AuthoredFile> copied;
        const std::filesystem::path folder = ScratchFolder() / "config";
        std::filesystem::create_directories(folder);
        for (const auto& entry :
             std::filesystem::directory_iterator(VYR_SOURCE_DIR "/assets/config")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            AuthoredFile file{folder / entry.path().filename(), text.str()};
            WriteFile(file.path, file.text);
            copied.push_back(std::move(file));
        }
        // By name, so the first byte of an input names the same file on every machine.
        std::sort(copied.begin(), copied.end(),
                  [](const AuthoredFile& a, const AuthoredFile& b) { return a.path < b.path; });
        return copied;
    }();
    return files;
}

}  // namespace

// The authored configuration with one file replaced by the input (its first byte chooses the
// file): loaded and checked, or refused with a message, never a crash.
void Config(std::string_view input) {
    Log::SetEcho(false);
    const std::vector<AuthoredFile>& files = Authored();
    if (input.empty() || files.empty()) return;
    const AuthoredFile& replaced = files[static_cast<unsigned char>(input[0]) % files.size()];
    WriteFile(replaced.path, input.substr(1));
    GameConfigLoadResult result = LoadGameConfig(replaced.path.parent_path());
    Require(result.config != nullptr || !result.error.empty(), "a configuration or a message");
    WriteFile(replaced.path, replaced.text);
}

}  // namespace vyr::fuzz

VYR_FUZZ_TARGET(vyr::fuzz::Config)
