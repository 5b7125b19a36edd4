#pragma once

#include "config/TypeFruit.h"

namespace vyr {

/// How frozen fruits come (`GameConfig::freezeFruitConfig`): the chance that a newly handed
/// fruit freezes one, growing by a step after every spawn that froze nothing and back to the
/// start after a freeze; the most frozen fruits the board may hold before no new one freezes;
/// the smallest type that can freeze.
struct FreezeFruitConfig {
    /// Probability, [0, 1]: right after a new game and after each freeze.
    float startRateFreezeFruit = 0.1f;
    /// Probability, [0, 1]: added after each spawn that froze nothing.
    float stepIncreaseRateFruit = 0.05f;
    /// No new freeze while more than this many fruits of the board are frozen.
    int maxFruitFreeze = 2;
    /// The smallest type that can freeze (a chain fruit).
    TypeFruit minimumTypeFruitCanFreeze = TypeFruit::T2;
    /// False when the configuration has no usable record: nothing ever freezes.
    bool available = false;
};

}  // namespace vyr
