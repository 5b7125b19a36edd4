#pragma once

#include <cstdint>

namespace vyr {

/// What a theme card of the collection offers.
enum class CollectionThemeItemState : int32_t {
    Locked = 0,
    Unlocked = 1,
    Equipped = 2,
    COMING_SOON = 1000,
};

}  // namespace vyr
