#pragma once

#include <filesystem>
#include <string>

namespace vyr {

/// The fingerprint of a configuration folder: SHA-256 (lower-case hex) over its regular files
/// in name order, each as its name, a zero byte, its size and its bytes. Any edit, added,
/// removed or renamed file changes it. Empty with `error` when the folder cannot be read.
std::string ConfigHash(const std::filesystem::path& folder, std::string& error);

}  // namespace vyr
