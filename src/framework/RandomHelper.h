#pragma once

namespace vyr {

/// Draws from the process-wide random source (`Random`, seeded by the runner).
class RandomHelper {
public:
    /// Uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    /// Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
};

}  // namespace vyr
