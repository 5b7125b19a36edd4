#pragma once

#include "config/TypeFruit.h"
#include "config/TypeLevelWin.h"

namespace vyr {

/// Victory condition of one level.
struct LevelWinConfig {
    int level = 1;
    TypeLevelWin typeLevelWin = TypeLevelWin::SCOREWIN;
    int scoreWin = 0;  ///< score needed (score levels)
    TypeFruit fruitWin1 = TypeFruit::T0;
    int numberWin1 = 0;
    TypeFruit fruitWin2 = TypeFruit::T0;
    int numberWin2 = 0;
};

}  // namespace vyr
