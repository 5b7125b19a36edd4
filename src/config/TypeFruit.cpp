#include "config/TypeFruit.h"

namespace vyr {

std::optional<TypeFruit> TypeFruitFromInt(int64_t value) {
    if ((value >= 0 && value <= 14) || value == 99) return static_cast<TypeFruit>(value);
    return std::nullopt;
}

std::string TypeFruitName(TypeFruit type) {
    if (type == TypeFruit::RAINBOW) return "RAINBOW";
    // Appending (rather than "T" + text) avoids a false -Wrestrict report of GCC 12.
    std::string name = "T";
    name += std::to_string(static_cast<int32_t>(type));
    return name;
}

}  // namespace vyr
