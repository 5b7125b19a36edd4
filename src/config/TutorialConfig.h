#pragma once

#include <vector>

#include "config/TypeFruit.h"
#include "platform/core/Vec3.h"

namespace vyr {

/// One fruit of the tutorial's prepared starting board.
struct TutorialConfigData {
    /// World position, world units.
    Vec3 positionFruit{};
    ::vyr::TypeFruit TypeFruit = ::vyr::TypeFruit::T0;
    /// Euler angles, degrees.
    Vec3 rotFruit{};
};

/// The fruits of the tutorial's prepared starting board, placed in list order. Authored data,
/// read-only at run time.
struct TutorialConfig {
    std::vector<TutorialConfigData> tutorialFruitStart;
};

}  // namespace vyr
