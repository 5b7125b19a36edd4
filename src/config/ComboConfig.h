#pragma once

#include <string>
#include <vector>

#include "config/LabelPicture.h"

namespace vyr {

/// One combo step: what reaching `multiply` merges after one drop adds and shows.
struct ComboConfigData {
    std::string textScore;
    int multiply = 1;    ///< the combo count of this row; 1 or less means no combo
    int bonusPoint = 0;  ///< score added when this count is reached
    int textSize = 0;
    LabelPicture imageX;      ///< multiplier picture of the floating combo label
    LabelPicture imageTextX;  ///< banner picture of the in-game screen
};

/// The combo rows, ordered by `multiply`, one for every count from 1 to the last row's.
struct ComboConfig {
    std::vector<ComboConfigData> configData;

    /// k < 2: the first row; k >= the last row's `multiply`: the last row; otherwise the first
    /// row whose `multiply` is k. Null when there is none.
    const ComboConfigData* GetConfigCombo(int comboCount) const;
};

}  // namespace vyr
