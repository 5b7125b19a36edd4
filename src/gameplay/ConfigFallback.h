#pragma once

#include "config/ComboConfig.h"
#include "config/EffectMergeConfig.h"

namespace vyr {

class GamePlayGroup;

/// Look-ups of the merge configuration that never hand out "nothing" as if it were a row: when
/// the exact row is missing, the nearest row below is used (the first row when none is below)
/// and a warning is logged once per play field. Only an empty list gives null.
class ConfigFallback {
public:
    /// The combo row of `comboCount` (see `ComboConfig::GetConfigCombo`).
    static const ComboConfigData* ComboRow(const ComboConfig& config, int comboCount,
                                           GamePlayGroup* field);
    /// The merge effect of `typeFruit` (see `EffectMergeConfig::GetEffect`).
    static const EffectTemplate* MergeEffect(const EffectMergeConfig& config, int typeFruit,
                                             GamePlayGroup* field);
};

}  // namespace vyr
