/*
 * Converts between reward types, raw numbers, theme types and currencies, relying on currencies
 * and their rewards sharing the same numbers.
 */
#include "progression/RewardType.h"

namespace vyr {

std::optional<RewardType> RewardTypeFromInt(int64_t value) {
    // 6 is `ThemeToy`, the highest number; a further enumerator needs a higher bound here, or its
    // number yields nothing.
    if (value < 0 || value > 6) return std::nullopt;
    return static_cast<RewardType>(value);
}

std::optional<RewardType> RewardTypeFromTheme(ThemeType themeType) {
    switch (themeType) {
        case ThemeType::PLANET:
            return RewardType::ThemePlanet;
        case ThemeType::CAKE:
            return RewardType::ThemeCake;
        case ThemeType::ANIMAL:
            return RewardType::ThemeAnimal;
        case ThemeType::TOY:
            return RewardType::ThemeToy;
        default:
            return std::nullopt;
    }
}

RewardType RewardTypeOf(CurrencyType currencyType) {
    return static_cast<RewardType>(static_cast<int32_t>(currencyType));
}

std::optional<CurrencyType> CurrencyOf(RewardType rewardType) {
    return CurrencyTypeFromInt(static_cast<int32_t>(rewardType));
}

}  // namespace vyr
