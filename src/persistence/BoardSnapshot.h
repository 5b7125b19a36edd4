#pragma once

#include <vector>

#include "config/TypeVariousShape.h"
#include "persistence/DataFruitSave.h"

namespace vyr {

/// What the play field hands the player record for a board snapshot: the fruits of its fruit
/// list in order (type, frozen flag, world position, world rotation in degrees; the held fruit
/// is not among them), the installed container and the game's counters.
struct BoardSnapshot {
    bool inChangeShape = false;  ///< the container is being exchanged: no snapshot is taken
    std::vector<DataFruitSave> fruits;
    TypeVariousShape typeVariousShape = TypeVariousShape::ShapeT0;
    int fruitSpawned = 0;
    int currentScore = 0;
};

}  // namespace vyr
