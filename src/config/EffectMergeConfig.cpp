/*
 * Finds a merge effect by fruit type in a linear scan and returns a pointer into the config's own
 * rows, which must outlive it.
 */
#include "config/EffectMergeConfig.h"

namespace vyr {

const EffectTemplate* EffectMergeConfig::GetEffect(int typeFruit) const {
    if (typeFruit == 100) {
        return tutorialFruitStart.empty() ? nullptr : &tutorialFruitStart.front().effectTemplate;
    }
    for (const EffectMergeConfigData& row : tutorialFruitStart) {
        if (row.typeFruit == typeFruit) return &row.effectTemplate;
    }
    return nullptr;
}

}  // namespace vyr
