#pragma once

#include <cstdint>

namespace vyr {

/// The face a fruit shows. The numbers are fixed.
enum class EmotionFruit : int32_t {
    IDLE = 0,     ///< the theme's normal picture
    CONTACT = 1,  ///< the theme's sad picture
    EMO = 2,      ///< the theme's emotional picture
    FREEZE = 3,   ///< the theme's frozen picture
};

}  // namespace vyr
