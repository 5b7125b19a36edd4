#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// The progression part of the automation state: one member per feature, null while the
/// player record or configuration is not there.
///   dailyReward  the next day to claim (1 = the first), the number of days, whether it can be
///                claimed today, whether the calendar is finished, the day of the last claim
void AddProgressionState(nlohmann::ordered_json& state);

}  // namespace vyr
