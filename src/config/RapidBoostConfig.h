#pragma once

#include <vector>

#include "config/TypeFruit.h"

namespace vyr {

/// One kind of fruit the rapid boost rains, and how many of it.
struct RapidBoostConfigData {
    TypeFruit typeFruit = TypeFruit::T1;
    int numberSpawn = 0;
};

/// The rapid boost (`GameConfig::rapidBoostConfig`): the fruits it rains into an empty
/// container, over how long, and how long the helpers wait after the rain.
struct RapidBoostConfig {
    std::vector<RapidBoostConfigData> tutorialFruitStart;
    /// Seconds of game time the rain lasts; 0 rains everything at once.
    float timeEffect = 2.0f;
    /// Seconds after the rain before the helper buttons are refreshed.
    float timeExtendBlockShowPopup = 1.0f;
    /// Read and kept; no rule uses it.
    float sizeSpawn = 1.0f;

    /// Each row's type repeated `numberSpawn` times, rows in order, then shuffled uniformly.
    std::vector<TypeFruit> GetListFruitSpawnRapidBoost() const;
    /// The boost has something to rain: without, it is never offered.
    bool IsAvailable() const;
};

}  // namespace vyr
