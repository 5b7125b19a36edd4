#pragma once

#include <cstdint>

namespace vyr {

/// The ad kinds; the two banner values are the banner kinds.
enum class AdsEnum : int32_t {
    BANNER_TOP = 0,
    BANNER_BOTTOM = 1,
    INTERSTITIAL = 2,
    REWARD = 3,
};

}  // namespace vyr
