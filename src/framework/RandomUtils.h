#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Xoshiro.h"

namespace vyr {

/// Random choices over lists with one process-wide generator `rng`. Until `SampleWithSeed`
/// replaces it, `rng` is the process-wide `Random`, so seeded runs repeat. Main thread
/// only.
class RandomUtils {
public:
    /// A uniformly chosen element; null for an empty list.
    template <class T>
    static T* Sample(std::vector<T>& list) {
        return list.empty() ? nullptr : &list[Index(static_cast<int>(list.size()))];
    }
    template <class T>
    static const T* Sample(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list[Index(static_cast<int>(list.size()))];
    }
    /// In-place Fisher-Yates from the last position down: for n = count ... 2, swaps element
    /// n - 1 with a uniform index in [0, n).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            using std::swap;
            swap(list[n - 1], list[Index(n)]);
        }
    }
    /// Replaces `rng` with a generator seeded with seed, then samples as `Sample`.
    template <class T>
    static const T* SampleWithSeed(const std::vector<T>& list, int seed) {
        Reseed(seed);
        return Sample(list);
    }
    /// r = uniform in [0, total]; the first index whose running sum exceeds r. When none does
    /// (r landed on the total), the last index with a positive weight, so a zero weight is
    /// never chosen; 0 for an empty list or when no weight is positive.
    static int WeightRandom(const std::vector<float>& weights);

    /// Back to the process-wide source (a fresh run or a test).
    static void ResetToProcessRandom();

private:
    /// Uniform in [0, n).
    static int Index(int n);
    static float RangeInclusive(float min, float max);
    static void Reseed(int seed);
    static std::optional<vyr::Xoshiro>& rng();
};

}  // namespace vyr
