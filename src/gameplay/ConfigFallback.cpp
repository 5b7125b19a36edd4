/*
 * Tries the exact look-up first, then scans for the nearest lower row and reports the
 * substitution. Fallback results point into the configuration passed in, so they must not be kept
 * beyond its lifetime or a change to its rows.
 */
#include "gameplay/ConfigFallback.h"

#include <string>

#include "gameplay/GamePlayGroup.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// Keys contain the missing count or type, so each value gets its own warning. Without a play field
// nothing remembers the keys, and every call logs.
void Warn(GamePlayGroup* field, const std::string& key, const std::string& message) {
    if (field) {
        field->WarnOnce(key, message);
    } else {
        Log::Warning(message);
    }
}

}  // namespace

const ComboConfigData* ConfigFallback::ComboRow(const ComboConfig& config, int comboCount,
                                                GamePlayGroup* field) {
    if (const ComboConfigData* row = config.GetConfigCombo(comboCount)) return row;
    if (config.configData.empty()) {
        Warn(field, "combo:none", "Gameplay: no combo rows are configured; combos give no bonus");
        return nullptr;
    }
    // The rows are ordered by `multiply`: the last one not above the count is the nearest below.
    const ComboConfigData* chosen = &config.configData.front();
    // With rows 2, 3 and 5, a count of 4 picks 3, a count of 9 picks 5, and a count of 1 keeps the
    // first row.
    for (const ComboConfigData& row : config.configData) {
        if (row.multiply <= comboCount) chosen = &row;
    }
    Warn(field, "combo:" + std::to_string(comboCount),
         "Gameplay: no combo row for a combo of " + std::to_string(comboCount) + "; the row of " +
             std::to_string(chosen->multiply) + " is used");
    return chosen;
}

const EffectTemplate* ConfigFallback::MergeEffect(const EffectMergeConfig& config, int typeFruit,
                                                  GamePlayGroup* field) {
    if (const EffectTemplate* effect = config.GetEffect(typeFruit)) return effect;
    const auto& rows = config.tutorialFruitStart;
    if (rows.empty()) {
        Warn(field, "effect:none", "Gameplay: no merge effects are configured; merges show none");
        return nullptr;
    }
    const EffectMergeConfigData* chosen = &rows.front();
    for (const EffectMergeConfigData& row : rows) {
        // A row must beat the type chosen so far, so the first row has to hold the lowest type.
        // Types 1, 3 and 6 give 3 for type 4.
        if (row.typeFruit <= typeFruit && row.typeFruit > chosen->typeFruit) chosen = &row;
    }
    Warn(field, "effect:" + std::to_string(typeFruit),
         "Gameplay: no merge effect for fruit type " + std::to_string(typeFruit) +
             "; the effect of type " + std::to_string(chosen->typeFruit) + " is used");
    return &chosen->effectTemplate;
}

}  // namespace vyr
