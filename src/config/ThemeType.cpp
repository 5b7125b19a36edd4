/*
 * Turns integers into themes and themes into text. The range is tested on the full 64-bit value
 * before the cast narrows it, so 5 gives nothing while 1000 passes.
 */
#include "config/ThemeType.h"

namespace vyr {

std::optional<ThemeType> ThemeTypeFromInt(int64_t value) {
    if ((value >= 0 && value <= 4) || value == 1000) return static_cast<ThemeType>(value);
    return std::nullopt;
}

std::string ThemeTypeName(ThemeType type) {
    switch (type) {
        case ThemeType::FRUIT:
            return "FRUIT";
        case ThemeType::PLANET:
            return "PLANET";
        case ThemeType::CAKE:
            return "CAKE";
        case ThemeType::ANIMAL:
            return "ANIMAL";
        case ThemeType::TOY:
            return "TOY";
        case ThemeType::COMING_SOON:
            return "COMING_SOON";
    }
    // Reached only by a value outside the enumerators, such as a cast 7.
    return "UNKNOWN";
}

}  // namespace vyr
