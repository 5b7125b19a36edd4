/*
 * Expands the rapid boost's rows into a shuffled list of fruits.
 */
#include "config/RapidBoostConfig.h"

#include "framework/RandomUtils.h"

namespace vyr {

std::vector<TypeFruit> RapidBoostConfig::GetListFruitSpawnRapidBoost() const {
    std::vector<TypeFruit> list;
    for (const RapidBoostConfigData& row : tutorialFruitStart) {
        // A count of zero or below adds nothing, so the list is empty exactly when `IsAvailable`
        // is false.
        for (int i = 0; i < row.numberSpawn; ++i) list.push_back(row.typeFruit);
    }
    RandomUtils::Shuffle(list);
    return list;
}

bool RapidBoostConfig::IsAvailable() const {
    for (const RapidBoostConfigData& row : tutorialFruitStart) {
        if (row.numberSpawn > 0) return true;
    }
    return false;
}

}  // namespace vyr
