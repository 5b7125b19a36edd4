#pragma once

#include <vector>

namespace vyr {

/// The first index whose running sum of weights exceeds r. When none does (r at or past the
/// total), the last index with a positive weight rather than index 0, which may weigh nothing;
/// 0 for an empty list or when no weight is positive.
int WeightedIndex(const std::vector<float>& weights, float r);

}  // namespace vyr
