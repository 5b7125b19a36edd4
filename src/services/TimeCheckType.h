#pragma once

#include <cstdint>

namespace vyr {

/// How the server clock is consulted.
enum class TimeCheckType : int32_t {
    AllOffline = 0,  ///< never ask the server
    AllOnline = 1,   ///< ask; a failed request counts as failure
    Mix = 2,         ///< ask; readers fall back to the device clock while no answer is held
};

}  // namespace vyr
