#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/TypeVariousShape.h"
#include "persistence/DataFruitSave.h"

namespace vyr {

/// The saved board of the last normal game.
struct PlayerLevelDataSave {
    std::vector<DataFruitSave> allFruitData;  ///< the fruits lying in the container
    int fruitSpawned = 0;                     ///< fruits handed out so far in that game
    int currentScore = 0;                     ///< score of that game
    TypeVariousShape typeVariousShape = TypeVariousShape::ShapeT0;

    bool operator==(const PlayerLevelDataSave&) const = default;
};

/// The JSON form (see PlayerSecretJson.h).
void to_json(nlohmann::ordered_json& json, const PlayerLevelDataSave& board);
void from_json(const nlohmann::ordered_json& json, PlayerLevelDataSave& board);

}  // namespace vyr
