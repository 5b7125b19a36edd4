#pragma once

#include <cstdint>
#include <optional>

#include "config/ThemeType.h"
#include "progression/CurrencyType.h"

namespace vyr {

/// What a reward popup can present: the displayed currencies (same numbers as
/// `CurrencyType`) and the four theme families.
enum class RewardType : int32_t {
    Ticket = 0,
    Hammer = 1,
    Shard = 2,
    ThemeAnimal = 3,
    ThemeCake = 4,
    ThemePlanet = 5,
    ThemeToy = 6,
};

/// The type with that number, or nothing.
std::optional<RewardType> RewardTypeFromInt(int64_t value);
/// PLANET, CAKE, ANIMAL and TOY map to their theme rewards; any other theme type to nothing.
std::optional<RewardType> RewardTypeFromTheme(ThemeType themeType);
/// The reward of the same number.
RewardType RewardTypeOf(CurrencyType currencyType);
/// The currency a reward pays, or nothing for a theme reward.
std::optional<CurrencyType> CurrencyOf(RewardType rewardType);

}  // namespace vyr
