#pragma once

#include <cstdint>
#include <string_view>

namespace vyr {

/// The ad-revenue buckets of the count milestones.
enum class RevAdType : int32_t {
    BANNER = 0,
    INTER = 1,
    REWARD = 2,
    INTER_N_REWARD = 3,  ///< interstitial and rewarded together
};

/// "BANNER", "INTER", "REWARD", "INTER_N_REWARD".
std::string_view RevAdTypeName(RevAdType type);

}  // namespace vyr
