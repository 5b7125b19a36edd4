#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "config/GameConfig.h"

namespace vyr {

/// File of the configuration root inside the configuration folder.
inline constexpr const char* GAME_CONFIG_FILE = "game_config.json";

/// The outcome of a configuration load: the records, or the one message naming the file and
/// member at fault.
struct GameConfigLoadResult {
    std::unique_ptr<GameConfig> config;
    std::string error;

    explicit operator bool() const { return config != nullptr; }
};

/// Loads and validates the whole configuration of a folder (the game's assets/config, or another
/// folder a balance tool points at): the root `game_config.json` and the files its members name.
/// A file or member that is missing, of the wrong type or out of range gives an error and no
/// records. Each theme file is loaded once and shared by every record that names it.
GameConfigLoadResult LoadGameConfig(const std::filesystem::path& directory);

}  // namespace vyr
