#pragma once

#include <vector>

namespace vyr {

/// List queries.
class LinqHelper {
public:
    /// The first element, in list order, that satisfies the predicate; null when none does.
    template <class T, class Predicate>
    static T* Find(std::vector<T>& list, Predicate&& predicate) {
        for (T& item : list) {
            if (predicate(item)) return &item;
        }
        return nullptr;
    }
    template <class T, class Predicate>
    static const T* Find(const std::vector<T>& list, Predicate&& predicate) {
        for (const T& item : list) {
            if (predicate(item)) return &item;
        }
        return nullptr;
    }
};

}  // namespace vyr
