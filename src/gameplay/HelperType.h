#pragma once

#include <cstdint>

namespace vyr {

/// The four boosters of the in-game screen. The numbers are fixed.
enum class HelperType : int32_t {
    Clear = 0,
    Bomb = 1,
    Upgrade = 2,
    Shake = 3,
};

}  // namespace vyr
