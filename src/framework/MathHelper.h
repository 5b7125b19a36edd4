#pragma once

#include <vector>

namespace vyr {

/// Index helpers.
class MathHelper {
public:
    /// A uniformly drawn index among 0 ... itemCount - 1 that `listUsed` does not contain
    /// (collected in increasing order into one process-wide scratch list). When every index is
    /// used, logs an error and returns -1 instead of an index that is taken.
    static int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);
};

}  // namespace vyr
