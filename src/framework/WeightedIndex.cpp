/*
 * Maps a point on the summed weights to an index.
 */
#include "framework/WeightedIndex.h"

namespace vyr {

int WeightedIndex(const std::vector<float>& weights, float r) {
    float sum = 0.0f;
    int lastPositive = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        sum += weights[i];
        // Strictly greater, so r = 0 skips a leading zero weight: 0, 2 gives index 1.
        if (sum > r) return i;
        if (weights[i] > 0.0f) lastPositive = i;
    }
    return lastPositive;
}

}  // namespace vyr
