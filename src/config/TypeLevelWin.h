#pragma once

#include <cstdint>

namespace vyr {

/// Kind of a level's victory condition.
enum class TypeLevelWin : int32_t {
    SCOREWIN = 0,
    FRUITWIN = 1,
};

}  // namespace vyr
