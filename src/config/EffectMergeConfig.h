#pragma once

#include <vector>

#include "config/EffectTemplate.h"

namespace vyr {

/// The merge effect made for a fruit type.
struct EffectMergeConfigData {
    int typeFruit = 0;
    EffectTemplate effectTemplate;
};

/// The merge effects by fruit type.
struct EffectMergeConfig {
    /// The rows (the name is historical: it lists merge effects).
    std::vector<EffectMergeConfigData> tutorialFruitStart;

    /// k = 100 (a rainbow's merge or removal): the first row's effect; otherwise the effect of
    /// the first row of type k. Null when there is none.
    const EffectTemplate* GetEffect(int typeFruit) const;
};

}  // namespace vyr
