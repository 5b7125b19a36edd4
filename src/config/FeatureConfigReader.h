#pragma once

#include "config/ConfigReader.h"
#include "config/ConfigWarnings.h"
#include "config/DailyChallengeConfig.h"
#include "config/SurvivalRewardConfig.h"
#include "config/TutorialConfig.h"
#include "config/VariousShapeConfig.h"

namespace vyr {

// Readers of the configuration of the container shapes, the daily challenge, the tutorial and
// the survival stage rewards. These features play on from a bad entry: it is reported in
// `warnings` (naming the file and member) and left out, clamped or replaced, never fatal.

/// One entry per kind 0 ... 6, in kind order: an unknown or repeated kind is left out, a kind
/// the file lacks is the plain container; a bad obstacle is left out.
VariousShapeConfig ReadVariousShapeConfig(const ConfigReader& root, ConfigWarnings& warnings);
/// Rows with a known, unrepeated weekday; merge amounts of at least 1; rewards of at least 1;
/// targets outside the fruit chain reported (the game clamps them); at most six stages.
DailyChallengeConfig ReadDailyChallengeConfig(const ConfigReader& root, ConfigWarnings& warnings);
/// Rows with a chain fruit and finite position and angles.
TutorialConfig ReadTutorialConfig(const ConfigReader& root, ConfigWarnings& warnings);
/// Rows with a stage from 1 and coins from 0.
SurvivalRewardConfig ReadSurvivalRewardConfig(const ConfigReader& root, ConfigWarnings& warnings);

}  // namespace vyr
