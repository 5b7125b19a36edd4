#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

/// The theme families of the collection.
enum class ThemeType : int32_t {
    FRUIT = 0,
    PLANET = 1,
    CAKE = 2,
    ANIMAL = 3,
    TOY = 4,
    COMING_SOON = 1000,
};

std::optional<ThemeType> ThemeTypeFromInt(int64_t value);
/// The enumerator's name: "FRUIT", ..., "COMING_SOON".
std::string ThemeTypeName(ThemeType type);

}  // namespace vyr
