#pragma once

#include <cstdint>

namespace vyr {

/// Where an SDK's start-up stands.
enum class SdkState : int32_t {
    NotInit = 0,
    Initializing = 1,
    Initialized = 2,
    FailInit = 3,
};

}  // namespace vyr
