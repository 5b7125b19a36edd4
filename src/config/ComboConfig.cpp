/*
 * Picks the combo row for a merge count, clamping counts beyond either end of the ordered rows.
 */
#include "config/ComboConfig.h"

namespace vyr {

const ComboConfigData* ComboConfig::GetConfigCombo(int comboCount) const {
    // Comes first, as front() and back() need a row.
    if (configData.empty()) return nullptr;
    if (comboCount < 2) return &configData.front();
    if (comboCount >= configData.back().multiply) return &configData.back();
    for (const ComboConfigData& row : configData) {
        if (row.multiply == comboCount) return &row;
    }
    return nullptr;
}

}  // namespace vyr
