#pragma once

#include <filesystem>
#include <string_view>

namespace vyr::fuzz {

/// A folder of this process's own for targets whose code under test reads files; removed at exit.
const std::filesystem::path& ScratchFolder();
/// Writes the bytes to a file, replacing it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vyr::fuzz
