#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/core/Xoshiro.h"

namespace vyr {

/// A random generator object with its own sequence: seeded (reproducible within a build) or
/// unseeded, which takes its seed from the process-wide `Random` so seeded runs repeat.
class RandomPro {
public:
    RandomPro();
    explicit RandomPro(int seed);

    /// Uniform integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    /// Uniform integer in [min, max], both ends included.
    int RangeFromTo(int min, int max);
    /// min + (max - min) * uniform [0, 1).
    float Range(float min, float max);
    /// True with probability 1/2.
    bool BinaryChoice();

    /// A uniformly chosen element; null for an empty list.
    template <class T>
    T* Sample(std::vector<T>& list) {
        return list.empty() ? nullptr : &list[Range(0, static_cast<int>(list.size()))];
    }
    template <class T>
    const T* Sample(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list[Range(0, static_cast<int>(list.size()))];
    }
    /// Fisher-Yates from the last position down, with this object's generator.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            using std::swap;
            swap(list[n - 1], list[Range(0, n)]);
        }
    }
    /// Visits the indices in a shuffled order and returns the first element that passes the
    /// filter; null when the list is empty or nothing passes.
    template <class T, class Filter>
    T* SampleWhere(std::vector<T>& list, Filter&& filter) {
        int index =
            ShuffledFirst(static_cast<int>(list.size()), [&](int i) { return filter(list[i]); });
        return index < 0 ? nullptr : &list[index];
    }
    template <class T, class Filter>
    const T* SampleWhere(const std::vector<T>& list, Filter&& filter) {
        int index =
            ShuffledFirst(static_cast<int>(list.size()), [&](int i) { return filter(list[i]); });
        return index < 0 ? nullptr : &list[index];
    }
    /// r = total * uniform [0, 1); the first index whose running sum exceeds r; when none does,
    /// the last index with a positive weight; 0 for an empty list.
    int WeightRandom(const std::vector<float>& weights);
    /// The key at the index chosen by `WeightRandom` over the weights, in the list's
    /// (insertion) order; none for an empty list.
    template <class K>
    std::optional<K> WeightRandom(const std::vector<std::pair<K, float>>& weightedKeys) {
        if (weightedKeys.empty()) return std::nullopt;
        std::vector<float> weights;
        weights.reserve(weightedKeys.size());
        for (const auto& entry : weightedKeys) weights.push_back(entry.second);
        return weightedKeys[WeightRandom(weights)].first;
    }
    /// Each coordinate uniform in [-1, 1): a point in the cube, not the ball.
    Vec3 InsideUnitSphere();

private:
    template <class Pass>
    int ShuffledFirst(int count, Pass&& pass) {
        m_ListIndex.clear();
        for (int i = 0; i < count; ++i) m_ListIndex.push_back(i);
        Shuffle(m_ListIndex);
        for (int i : m_ListIndex) {
            if (pass(i)) return i;
        }
        return -1;
    }

    vyr::Xoshiro m_RNG;
    std::vector<int> m_ListIndex;
};

}  // namespace vyr
