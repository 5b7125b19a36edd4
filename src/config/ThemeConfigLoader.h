#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfigReader.h"
#include "config/ThemeConfig.h"

namespace vyr {

/// Reads one theme file: its shop identity, the entries of every fruit `T1` ... `T11` (each
/// exactly once, growing in radius), the rainbow record and the default material. Picture ids
/// are derived from the theme id, the fruit type and the picture kind. Throws `ConfigError`.
std::shared_ptr<const ThemeConfig> ReadThemeConfig(const std::filesystem::path& file,
                                                   const std::string& label);

}  // namespace vyr
