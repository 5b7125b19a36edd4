#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "config/SurvivalRewardConfig.h"

namespace vyr {

/// File of the configuration root inside the configuration folder.
inline constexpr const char* GAME_CONFIG_FILE = "game_config.json";
/// The survival stage rewards: an asset of its own beside the root.
inline constexpr const char* SURVIVAL_REWARD_CONFIG_FILE = "survival_reward_config.json";

/// The outcome of a configuration load: the records, or the one message naming the file and
/// member at fault.
struct GameConfigLoadResult {
    std::unique_ptr<GameConfig> config;
    std::string error;
    /// Problems the game plays on from (each also logged as a warning), naming file and member.
    std::vector<std::string> warnings;
    SurvivalRewardConfig survivalRewardConfig;

    explicit operator bool() const { return config != nullptr; }
};

/// Loads and validates the whole configuration of a folder (the game's assets/config, or another
/// folder a balance tool points at): the root `game_config.json` and the files its members name.
/// A file or member that is missing, of the wrong type or out of range gives an error and no
/// records, except in the files of the container shapes, the daily challenge, the tutorial and
/// the survival rewards, whose problems are `warnings` with a fallback. Each theme file is loaded
/// once and shared by every record that names it.
GameConfigLoadResult LoadGameConfig(const std::filesystem::path& directory);

}  // namespace vyr
