#pragma once

#include "config/FreezeFruitConfig.h"
#include "config/RapidBoostConfig.h"

namespace vyr {

class ConfigReader;
struct ConfigWarnings;

// The boosters' configuration records. Their values only tune optional features, so a bad
// value never stops the game: each is mended to the nearest sound value (a chance clamped to
// [0, 1], a negative count to 0) or the row is left out (an unknown fruit type), with a warning
// naming the file and member (into `warnings`); a record that leaves nothing to play switches
// its feature off.

/// The frozen-fruit record; `available` set.
FreezeFruitConfig ReadFreezeFruitConfig(const ConfigReader& root, ConfigWarnings& warnings);
/// The rapid-boost record; without a row that rains something the boost is never offered.
RapidBoostConfig ReadRapidBoostConfig(const ConfigReader& root, ConfigWarnings& warnings);

}  // namespace vyr
