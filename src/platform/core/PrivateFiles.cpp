/*
 * Creates folders with an owner-only mode and narrows the mode of existing files, reporting
 * failures through return values and error codes rather than by throwing.
 */
#include "platform/core/PrivateFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace vyr {

bool PrivateFiles::MakeFolder(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    if (::mkdir(folder.c_str(), FOLDER_MODE) == 0) return true;
    // An existing folder leaves `error` clear; a plain file of that name falls through and is
    // reported as an error.
    if (errno == EEXIST && std::filesystem::is_directory(folder, error)) return false;
    if (!error) error = std::error_code(errno, std::generic_category());
    return false;
}

bool PrivateFiles::CreateFolders(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty()) return false;
    // From the folder up to the first that exists, then made top down.
    std::vector<std::filesystem::path> missing;
    // For `a/b/c` with only `a` present, this collects `a/b/c` and `a/b`, later made in reverse.
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        // A root is its own parent, so the walk would not end without this.
        if (at == at.parent_path()) break;
    }
    if (error) return false;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        MakeFolder(*it, error);
        if (error) return false;
    }
    return std::filesystem::is_directory(folder, error);
}

bool PrivateFiles::Restrict(const std::filesystem::path& file) {
    return ::chmod(file.c_str(), FILE_MODE) == 0;
}

}  // namespace vyr
